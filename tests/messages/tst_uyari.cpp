// The desktop alert and the ticker widget on the offscreen platform: the alert's place, header,
// picture, fading and self-removal, its click signal through the message manager; the ticker's
// scrolling, delay and stop.
#include "config/TProperties.h"
#include "db/TDataListeModul.h"
#include "messages/MesajYoneticisi.h"
#include "session/TOturum.h"
#include "ui/TMarquee.h"
#include "ui/TMasaustuUyari.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

class tst_uyari : public QObject
{
    Q_OBJECT

    TProperties m_ayarlar;
    TDataListeModul m_modul;
    TOturum m_oturum{m_ayarlar, m_modul};
    QTimer m_t1, m_t2, m_t3;

private Q_SLOTS:
    void init()
    {
        TMasaustuUyari::Zamanlama z;
        z.girisAdimMs = 2;
        z.beklemeMs = 40;
        z.cikisAdimMs = 2;
        TMasaustuUyari::setVarsayilanZamanlama(z);
    }

    // Header "Uyari (count)" and the message, at the bottom right of the available area; it
    // fades in to full opacity, stays, fades out and frees itself without a click.
    void yerVeOmur()
    {
        MesajYoneticisi y(m_oturum, m_t1, m_t2, m_t3, nullptr);
        QSignalSpy tik(&y, &MesajYoneticisi::uyariTiklandi);
        QPointer<TMasaustuUyari> u = y.PopupMessage(u"Onay bekleyen 3 sipariş var"_s, u"3"_s);
        QVERIFY(u);
        QCOMPARE(u->baslik(), u"Uyari (3)"_s);
        QCOMPARE(u->mesaj(), u"Onay bekleyen 3 sipariş var"_s);
        const QRect alan = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(u->frameGeometry().bottomRight(), alan.bottomRight());
        QVERIFY(u->isVisible());
        QVERIFY(u->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(u->windowFlags() & Qt::FramelessWindowHint);
        QTRY_COMPARE(u->windowOpacity(), 1.0);
        QTRY_VERIFY(u.isNull());
        QCOMPARE(tik.count(), 0);
    }

    // The alert shows the manager's picture, the built-in alert picture until another is given;
    // a larger one is made smaller to the picture place with its proportions, a smaller one is
    // shown as it is.
    void resim_data()
    {
        QTest::addColumn<QSize>("verilen"); // empty: the built-in picture
        QTest::addColumn<QSize>("gosterilen");
        QTest::newRow("yerleşik") << QSize() << QSize(48, 48);
        QTest::newRow("geniş") << QSize(96, 32) << QSize(48, 16);
        QTest::newRow("uzun") << QSize(30, 120) << QSize(12, 48);
        QTest::newRow("küçük") << QSize(16, 20) << QSize(16, 20);
    }
    void resim()
    {
        QFETCH(QSize, verilen);
        QFETCH(QSize, gosterilen);
        MesajYoneticisi y(m_oturum, m_t1, m_t2, m_t3, nullptr);
        QImage beklenen = MesajYoneticisi::yerlesikUyariResmi().toImage();
        QVERIFY(!beklenen.isNull());
        QCOMPARE(y.uyariResmi().toImage(), beklenen);
        if (verilen.isValid()) {
            QPixmap p(verilen);
            p.fill(Qt::red);
            y.setUyariResmi(p);
            beklenen = p.scaled(gosterilen).toImage();
        }
        QPointer<TMasaustuUyari> u = y.PopupMessage(u"Yeni sipariş"_s, u"1"_s);
        QCOMPARE(u->resim().size(), gosterilen);
        QCOMPARE(u->resim().toImage().convertToFormat(QImage::Format_ARGB32),
                 beklenen.convertToFormat(QImage::Format_ARGB32));
        u->close();
        QTRY_VERIFY(u.isNull());
    }

    // A click on the alert or on its texts emits the signal once and closes it at once.
    void tiklama_data()
    {
        QTest::addColumn<int>("hedef"); // 0 the alert, 1 a text of it
        QTest::newRow("pencere") << 0;
        QTest::newRow("metin") << 1;
    }
    void tiklama()
    {
        QFETCH(int, hedef);
        TMasaustuUyari::Zamanlama z = TMasaustuUyari::varsayilanZamanlama();
        z.beklemeMs = 60'000;
        TMasaustuUyari::setVarsayilanZamanlama(z);
        MesajYoneticisi y(m_oturum, m_t1, m_t2, m_t3, nullptr);
        QSignalSpy tik(&y, &MesajYoneticisi::uyariTiklandi);
        QPointer<TMasaustuUyari> u = y.PopupMessage(u"Yeni ödeme"_s, u"1"_s);
        QWidget *w = hedef == 0 ? static_cast<QWidget *>(u) : u->findChildren<QLabel *>().last();
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(tik.count(), 1);
        QTRY_VERIFY(u.isNull());
        QCOMPARE(tik.count(), 1);
    }

    // The ticker moves left while it runs and stands while stopped; the server's 0 delay is
    // raised so it never repaints without rest.
    void ticker()
    {
        TMarquee m;
        m.resize(300, 20);
        m.show();
        m.setMetin(u"Kampanya başladı"_s);
        QCOMPARE(m.konum(), 300);
        m.setKaymaGecikmesi(0);
        QCOMPARE(m.kaymaGecikmesi(), TMarquee::EnKisaGecikmeMs);
        m.setKaymaGecikmesi(15);
        QCOMPARE(m.kaymaGecikmesi(), 15);
        m.baslat();
        QTRY_VERIFY(m.konum() < 295);
        m.durdur();
        const int duran = m.konum();
        QTest::qWait(60);
        QCOMPARE(m.konum(), duran);
        // The text comes in again on the right after it has left on the left.
        m.setKaymaGecikmesi(TMarquee::EnKisaGecikmeMs);
        m.resize(20, 20);
        m.setMetin(u"ab"_s);
        m.baslat();
        int enSol = m.konum();
        QTRY_VERIFY((enSol = std::min(enSol, m.konum()), enSol < 0 && m.konum() > enSol + 5));
    }
};

QTEST_MAIN(tst_uyari)
#include "tst_uyari.moc"
