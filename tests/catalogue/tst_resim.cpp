// The picture window against the reference database (QPSQL and QODBC) on the offscreen platform:
// the pictures of the given product, browsing through the caller's list, a product without a
// picture, a file that is no picture, and a picture whose bytes are broken.
#include "config/QivHata.h"
#include "db/Baglanti.h"
#include "shared/TfrmResim.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"

#include <memory>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {
QByteArray png(int en, int boy)
{
    QImage goruntu(en, boy, QImage::Format_RGB32);
    goruntu.fill(Qt::red);
    QByteArray bayt;
    QBuffer tampon(&bayt);
    tampon.open(QIODevice::WriteOnly);
    goruntu.save(&tampon, "PNG");
    return bayt;
}

// The picture sizes of the window's pages in page order; "-" for a page without a picture.
QStringList sayfalar(const TfrmResim &p)
{
    QStringList l;
    for (int i = 0; i < p.pageResim->count(); ++i) {
        QWidget *sayfa = p.pageResim->widget(i);
        auto *resim = sayfa->findChild<QLabel *>(u"Image"_s + QString::number(i + 1));
        const QString ad = sayfa->objectName() + u'/' + p.pageResim->tabText(i) + u'/';
        if (!resim || resim->pixmap().isNull())
            l << ad + u'-';
        else
            l << ad + QString::number(resim->pixmap().width()) + u'x' +
                     QString::number(resim->pixmap().height());
    }
    return l;
}
} // namespace

class TestResim : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;

    // A customer's connection: the pictures are the catalogue's, for anyone logged in.
    std::unique_ptr<Baglanti> baglan(bool odbc) const
    {
        auto b = std::make_unique<Baglanti>(u"resim_"_s + QUuid::createUuid().toString(QUuid::Id128));
        b->ayarla(TestBaglantiAyarlari(*m_tdb, odbc, u"B0001.t1.v1.0.0.1"_s));
        b->ac();
        TestOturumuAc(*m_tdb, *b, u'C', u"B0001"_s);
        return b;
    }

    static QList<TfrmResim::Urun> liste()
    {
        return {{u"RSM-0"_s, u"Ayna"_s},
                {u"RSM-1"_s, u"Far sol"_s},
                {u"RSM-2"_s, u"Far sağ"_s},
                {u"RSM-3"_s, u"Stop lambası"_s}};
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_tdb = std::make_unique<TestDatabase>();
        // RSM-1: two pictures (one file name in lower case); RSM-2: none; RSM-3: a file that is
        // no picture; RSM-4: bytes that are not the PNG its name says.
        const QList<std::tuple<QString, QString, QByteArray>> satirlar{
            {u"RSM-1"_s, u"c:\\resim\\far.png"_s, png(12, 8)},
            {u"RSM-1"_s, u"FAR2.PNG"_s, png(30, 20)},
            {u"RSM-3"_s, u"katalog.pdf"_s, QByteArray("%PDF-1.4")},
            {u"RSM-4"_s, u"bozuk.png"_s, QByteArray("not a picture")},
        };
        for (const auto &[kod, ad, bilgi] : satirlar)
            m_tdb->adminDeger(u"INSERT INTO tblevrak (kod, dosyaadi, bilgi) VALUES (:kod, :ad, :bilgi)"_s,
                              {{u"kod"_s, kod}, {u"ad"_s, ad}, {u"bilgi"_s, bilgi}});
    }

    void pencere_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::newRow("QPSQL") << false;
        QTest::newRow("QODBC") << true;
    }

    // Opened through ModalGoster on the product found by its code in the list: its two pictures,
    // the look of the window; "İleri" to a product without pictures and to one whose file is no
    // picture, "İleri" at the end stays, "Geri" back; a click on a picture stretches it; Esc closes.
    void pencere()
    {
        QFETCH(bool, odbc);
        auto b = baglan(odbc);
        KayitliYanitlayici yanit;
        QList<int> konumlar;
        bool bakildi = false;
        yanit.modalIsleyici = [&](QDialog *d) {
            auto *p = qobject_cast<TfrmResim *>(d);
            if (!p)
                return 0;
            p->show();
            [&] {
                QCOMPARE(p->windowTitle(), u"Stok Resim"_s);
                QVERIFY(p->windowFlags().testFlag(Qt::Tool));
                QCOMPARE(p->size(), QSize(983, 654));
                QCOMPARE(p->edtKod->text(), u"RSM-1"_s);
                QCOMPARE(p->edtIsim->toPlainText(), u"Far sol"_s);
                QVERIFY(p->edtKod->isReadOnly() && p->edtIsim->isReadOnly());
                QCOMPARE(p->btnGeri->toolTip(), u"Geri"_s);
                QCOMPARE(p->btnIleri->toolTip(), u"İleri"_s);
                QCOMPARE(p->btnTamam->text(), u"Tamam"_s);
                QVERIFY(!p->rect().intersects(p->btnTamam->geometry()));
                // The pages are numbered in the order the rows come; the query sets none.
                QStringList adlar, boyutlar;
                for (const QString &sayfa : sayfalar(*p)) {
                    adlar << sayfa.section(u'/', 0, 1);
                    boyutlar << sayfa.section(u'/', 2);
                }
                boyutlar.sort();
                QCOMPARE(adlar, (QStringList{u"Page1/Resim 1"_s, u"Page2/Resim 2"_s}));
                QCOMPARE(boyutlar, (QStringList{u"12x8"_s, u"30x20"_s}));
                QCOMPARE(p->pageResim->currentIndex(), 0);

                auto *resim = p->pageResim->widget(0)->findChild<QLabel *>(u"Image1"_s);
                QVERIFY(!resim->hasScaledContents());
                QCOMPARE(resim->contextMenuPolicy(), Qt::PreventContextMenu);
                QTest::mouseClick(resim, Qt::LeftButton);
                QVERIFY(resim->hasScaledContents());
                QTest::mouseClick(resim, Qt::LeftButton);
                QVERIFY(!resim->hasScaledContents());

                QTest::mouseClick(p->btnIleri, Qt::LeftButton);
                QCOMPARE(p->edtKod->text(), u"RSM-2"_s);
                QCOMPARE(p->edtIsim->toPlainText(), u"Far sağ"_s);
                QCOMPARE(p->pageResim->count(), 0);
                QTest::mouseClick(p->btnIleri, Qt::LeftButton);
                QCOMPARE(p->edtKod->text(), u"RSM-3"_s);
                QCOMPARE(sayfalar(*p), QStringList{u"Page1/Resim 1/-"_s});
                QTest::mouseClick(p->btnIleri, Qt::LeftButton);
                QCOMPARE(p->edtKod->text(), u"RSM-3"_s);
                QCOMPARE(p->pageResim->count(), 1);
                QTest::mouseClick(p->btnGeri, Qt::LeftButton);
                QTest::mouseClick(p->btnGeri, Qt::LeftButton);
                QCOMPARE(p->edtKod->text(), u"RSM-1"_s);
                QCOMPARE(p->pageResim->count(), 2);
                bakildi = true;
            }();
            QTest::keyClick(p, Qt::Key_Escape);
            return p->isVisible() ? -1 : p->result();
        };
        TfrmResim::Goster(*b, u"RSM-1"_s, u"Far sol"_s, liste(), -1, nullptr,
                          [&](int konum) { konumlar << konum; });
        QVERIFY(bakildi);
        QCOMPARE(yanit.modallar, QStringList{u"frmResim"_s});
        // Moves at either end are no moves of the caller's row.
        QCOMPARE(konumlar, (QList<int>{2, 3, 2, 1}));
    }

    // Without a list both buttons do nothing; the product still shows, here one without pictures.
    void listesiz()
    {
        auto b = baglan(false);
        TfrmResim p(*b);
        p.sStok = u"RSM-2"_s;
        p.sIsim = u"Far sağ"_s;
        QSignalSpy hareket(&p, &TfrmResim::konumDegisti);
        p.show();
        QCOMPARE(p.pageResim->count(), 0);
        QCOMPARE(p.edtIsim->toPlainText(), u"Far sağ"_s);
        QTest::mouseClick(p.btnIleri, Qt::LeftButton);
        QTest::mouseClick(p.btnGeri, Qt::LeftButton);
        QCOMPARE(p.edtKod->text(), u"RSM-2"_s);
        QCOMPARE(hareket.count(), 0);
    }

    // Bytes that are not the picture the file name says end the loading with an error; the list
    // helper reads the caller's rows by field.
    void bozukResimVeListe()
    {
        auto b = baglan(false);
        TfrmResim p(*b);
        p.edtKod->setText(u"RSM-4"_s);
        try {
            p.ResimYukle();
            QFAIL("no error for a broken picture");
        } catch (const QivHata &h) {
            QCOMPARE(h.sinifAdi(), u"EInvalidGraphic"_s);
            QVERIFY(h.mesaj().contains(u"RSM-4"_s));
        }

        const QList<QVariantMap> satirlar{{{u"stok_kodu"_s, u"A"_s}, {u"stok_adi"_s, u"Bir"_s}},
                                          {{u"stok_kodu"_s, u"B"_s}, {u"stok_adi"_s, u"İki"_s}}};
        const auto l = TfrmResim::listeOku(2, [&](int s, const QString &alan) { return satirlar[s][alan]; });
        QCOMPARE(l.size(), 2);
        QCOMPARE(l[1].stokKodu, u"B"_s);
        QCOMPARE(l[1].stokAdi, u"İki"_s);
        p.setListe(l, 7);
        QCOMPARE(p.konum(), 1);
    }
};

QTEST_MAIN(TestResim)
#include "tst_resim.moc"
