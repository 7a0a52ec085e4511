// The statement log: switched on for the basket with QT_LOGGING_RULES (this program starts with
// "qiv.basket.debug=true"), the basket's statements reach the log with their names and
// milliseconds, through the statement object and the procedure object alike, and never a bound
// value or anything of the connection; the subsystems not switched on stay silent.

#include "basket/SepetDeyimleri.h"
#include "basket/SepetGunlugu.h"
#include "basket/SepetIslemleri.h"
#include "db/Baglanti.h"
#include "db/Sorgu.h"
#include "db/VeritabaniGunlugu.h"
#include "session/OturumDeyimleri.h"
#include "session/TProgramUser.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"

#include <memory>
#include <QCoreApplication>
#include <QMutex>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Satir
{
    QString kategori;
    QtMsgType tur;
    QString metin;
};

QMutex g_kilit;
QList<Satir> g_satirlar;

void yakala(QtMsgType tur, const QMessageLogContext &baglam, const QString &metin)
{
    QMutexLocker k(&g_kilit);
    g_satirlar.append({QString::fromLatin1(baglam.category ? baglam.category : ""), tur, metin});
}

QList<Satir> kategorisi(const QString &kategori)
{
    QMutexLocker k(&g_kilit);
    QList<Satir> s;
    for (const Satir &l : std::as_const(g_satirlar))
        if (l.kategori == kategori)
            s.append(l);
    return s;
}

} // namespace

class tst_Gunluk : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;

private Q_SLOTS:
    void initTestCase()
    {
        m_tdb = std::make_unique<TestDatabase>();
        qInstallMessageHandler(yakala);
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(nullptr);
        m_tdb.reset();
    }
    void init()
    {
        QMutexLocker k(&g_kilit);
        g_satirlar.clear();
    }

    // The categories are off below warnings unless a rule switches them on.
    void kurallar()
    {
        QVERIFY(qivBasket().isDebugEnabled());
        QVERIFY(!qivDb().isDebugEnabled() && !qivDb().isInfoEnabled());
        QVERIFY(!qivSession().isDebugEnabled());
        QVERIFY(qivSession().isWarningEnabled());
    }

    void deyimler_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::newRow("QPSQL") << false;
        QTest::newRow("QODBC") << true;
    }

    void deyimler()
    {
        QFETCH(bool, odbc);
        const QString etiket = u"gunluk_etiketi_"_s + (odbc ? u"odbc"_s : u"psql"_s);
        Baglanti b(u"gunluk"_s);
        b.ayarla(TestBaglantiAyarlari(*m_tdb, odbc, etiket));
        b.ac();
        TestOturumuAc(*m_tdb, b, u'C', u"B0001"_s);
        TProgramUser kullanici;
        kullanici.CariKodu = u"B0001"_s;
        kullanici.Plasiyermi = u"H"_s;
        kullanici.TerninalNo = 1;

        // A value that must never be written: a stock code nobody has.
        const QString gizli = u"GIZLI-DEGER-7731"_s;
        Sorgu q(b, SepetDeyimleri::StokKodu);
        q.bagla(u"stok_kodu"_s, gizli);
        q.ac();
        QVERIFY(q.bosMu());
        SepetIslemleri(b, kullanici).oku(true);
        // A statement of a subsystem that is not switched on.
        Sorgu(b, OturumDeyimleri::SunucuVersiyonu).ac();

        const QList<Satir> sepet = kategorisi(u"qiv.basket"_s);
        QStringList metinler;
        for (const Satir &s : sepet) {
            QCOMPARE(s.tur, QtDebugMsg);
            metinler << s.metin;
        }
        static const QRegularExpression satir(u"^(\\w+) (\\d+\\.\\d) ms (-?\\d+) satır$"_s);
        QStringList adlar;
        for (const QString &m : std::as_const(metinler)) {
            const auto e = satir.match(m);
            QVERIFY2(e.hasMatch(), qPrintable(m));
            QVERIFY(e.captured(2).toDouble() >= 0);
            adlar << e.captured(1);
        }
        QCOMPARE(adlar, (QStringList{u"StokKodu"_s, u"Sepet"_s}));
        QVERIFY(metinler.first().endsWith(u" 0 satır"_s));
        QVERIFY(kategorisi(u"qiv.session"_s).isEmpty());

        // Nothing of a value or of the connection, in any line of any category.
        QMutexLocker k(&g_kilit);
        for (const Satir &s : std::as_const(g_satirlar))
            for (const QString &yasak :
                 {gizli, u"B0001"_s, m_tdb->password(), m_tdb->user(), m_tdb->name(), etiket})
                QVERIFY2(!s.metin.contains(yasak), qPrintable(s.kategori + u": "_s + s.metin));
    }

    // A statement that fails is logged as failed, with its name.
    void hata()
    {
        Baglanti b(u"gunluk_hata"_s);
        b.ayarla(TestBaglantiAyarlari(*m_tdb, false));
        b.ac();
        // No identity: the server refuses the basket.
        Sorgu q(b, SepetDeyimleri::SatirSil);
        q.bagla(u"KEY"_s, 1);
        QVERIFY_THROWS_EXCEPTION(std::exception, q.ac());
        const QList<Satir> sepet = kategorisi(u"qiv.basket"_s);
        QCOMPARE(sepet.size(), 1);
        QVERIFY2(QRegularExpression(u"^SatirSil \\d+\\.\\d ms hata$"_s).match(sepet.first().metin).hasMatch(),
                 qPrintable(sepet.first().metin));
    }
};

int main(int argc, char **argv)
{
    // As a user switches the basket's statements on; the rules are read when the first category
    // is used.
    qputenv("QT_LOGGING_RULES", "qiv.basket.debug=true");
    QCoreApplication uygulama(argc, argv);
    tst_Gunluk test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_gunluk.moc"
