// The approval monitor against the reference database over QPSQL and QODBC, on the offscreen
// platform: which orders it lists and how, the locked orders it refuses to open, when it
// announces waiting orders (sound and desktop alert) and what the alert says, the order error
// view and its retry, which touches only an order still in the failed state, and a refresh that
// fails quietly.
#include "config/Sifreleme.h"
#include "orders/SiparisOnayIslemleri.h"
#include "orders/SiparisOnaySesi.h"
#include "orders/TfrmHataAciklama.h"
#include "tst_onay_ortam.h"
#include "ui/BicimDeseni.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

using namespace Qt::StringLiterals;
using onay_ortam::Ortam;

class tst_onay : public QObject
{
    Q_OBJECT

    std::unique_ptr<Ortam> m_o;

    SiparisOnaySayfasi &sayfa() { return m_o->sayfa(); }
    QString hucre(int satir, int sutun, int rol = Qt::DisplayRole)
    {
        return sayfa().model()->index(satir, sutun).data(rol).toString();
    }

private Q_SLOTS:
    void initTestCase() { m_o = std::make_unique<Ortam>(); }
    void cleanupTestCase() { m_o.reset(); }

    // The first showing fills the list. With "Kilitliler Gelmesin" ticked (as at start) only
    // unlocked waiting and failed orders come; unticked the locked one comes too, with its picture
    // and its reason as the hint. Transferred and deleted orders never come; the last row is the
    // newest order.
    void listelenenler_data() { onay_ortam::suruculer(); }
    void listelenenler()
    {
        QFETCH(bool, odbc);
        m_o->hazirla(odbc);
        QVERIFY(sayfa().chkKilit->isChecked() && sayfa().chkSes->isChecked() &&
                sayfa().chkMesaj->isChecked());
        // Showing the page reads it: no waiting for the timer's first tick.
        QCOMPARE(sayfa().model()->rowCount(), 0);
        sayfa().setMonitorOnde([] { return true; });
        sayfa().setProgramAktif([] { return true; });
        sayfa().show();
        QCOMPARE(m_o->numaralar(), (QStringList{u"990001"_s, u"990003"_s, u"990004"_s}));
        QCOMPARE(sayfa().lblSiparisSayisi->text(), u"3"_s);
        QCOMPARE(sayfa().lblTutarToplami->text(), u"1.294,50"_s);

        sayfa().chkKilit->setChecked(false);
        sayfa().RefreshApprovalMonitor();
        QCOMPARE(m_o->numaralar(), (QStringList{u"990001"_s, u"990002"_s, u"990003"_s, u"990004"_s}));
        QCOMPARE(sayfa().lblTutarToplami->text(), u"1.394,50"_s);

        using M = SiparisOnayModeli;
        const int acik = m_o->satir(990001), kilitli = m_o->satir(990002), hatali = m_o->satir(990003);
        QCOMPARE(hucre(acik, M::SevkiyatYeri), u"Test Şube Depo"_s);
        QCOMPARE(hucre(acik, M::Tutar), u"1.234,50"_s);
        QCOMPARE(hucre(acik, M::CariIsim), u"ONAY OTO"_s);
        QCOMPARE(hucre(acik, M::Ilce), u"Nilüfer"_s);
        QCOMPARE(hucre(acik, M::IslemDurumu), u"Beklemede"_s);
        QCOMPARE(hucre(hatali, M::IslemDurumu), u"Hata Aktarılamadı"_s);
        QVERIFY(sayfa().model()->index(hatali, M::IslemDurumu).data(Qt::DecorationRole).isValid());
        QVERIFY(!sayfa().model()->index(acik, M::Kilit).data(Qt::DecorationRole).isValid());
        QVERIFY(hucre(acik, M::Kilit, Qt::ToolTipRole).isEmpty());
        QVERIFY(sayfa().model()->index(kilitli, M::Kilit).data(Qt::DecorationRole).isValid());
        QVERIFY2(hucre(kilitli, M::Kilit, Qt::ToolTipRole).contains(u"Fiyat bekleniyor"_s),
                 qPrintable(hucre(kilitli, M::Kilit, Qt::ToolTipRole)));

        // The grid as laid out: captions in order, the reason column hidden, read-only rows.
        QTableView *g = sayfa().grdSiparisOnay;
        const QStringList basliklar{u"Sebep"_s,         u"Sipariş No"_s,
                                    u"Sevkiyat Yeri"_s, u"Sipariş Tarihi"_s,
                                    u"Bakiye Takip"_s,  u"Sevk Firma"_s,
                                    u"Kilit"_s,         u"Cari Kodu"_s,
                                    u"Koşul Kodu"_s,    u"Plasiyer Kodu"_s,
                                    u"Muhasebe Onay"_s, u"Cari İsim"_s,
                                    u"İlçe"_s,          u"İl"_s,
                                    u"Tutar"_s,         u"Siparis Not"_s,
                                    u"İşlem Durumu"_s};
        QStringList gorulen;
        for (int k = 0; k < g->model()->columnCount(); ++k)
            gorulen << g->model()->headerData(k, Qt::Horizontal).toString();
        QCOMPARE(gorulen, basliklar);
        QVERIFY(g->isColumnHidden(M::Sebep));
        QCOMPARE(g->horizontalHeader()->height(), 36);
        QCOMPARE(g->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(g->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(sayfa().HataGster1->text(), u"Hata  Göster"_s);
    }

    // The monitor's result carries no password, no digest of one and no stored hash, whatever the
    // driver.
    void sifreDonmez_data() { onay_ortam::suruculer(); }
    void sifreDonmez()
    {
        QFETCH(bool, odbc);
        m_o->hazirla(odbc);
        const BekleyenSiparisler s = BekleyenSiparisleriOku(m_o->baglanti(), false);
        QVERIFY(s.satirlar.size() == 4);
        const QString saklanan = m_o->depodaki(990002, u"kilit_sifre"_s);
        QVERIFY2(saklanan.startsWith(u"$2"_s), qPrintable(saklanan));
        for (int i = 0; i < s.alanlar.count(); ++i) {
            const QString ad = s.alanlar.fieldName(i).toLower();
            QVERIFY2(!ad.contains(u"sifre"_s) && !ad.contains(u"ozet"_s), qPrintable(ad));
        }
        for (const QList<QVariant> &satir : s.satirlar)
            for (const QVariant &v : satir)
                for (const QString &gizli : {saklanan, SifreOzeti(u"gizli"_s), u"gizli"_s})
                    QVERIFY(!v.toString().contains(gizli, Qt::CaseInsensitive));
    }

    // A locked order (shown once "Kilitliler Gelmesin" is unticked) is refused by "Sipariş Aç" and
    // by a double click and is not opened; an unlocked one opens with its number, and the monitor
    // is read again after the detail window.
    void kilitliAcilmaz_data() { onay_ortam::suruculer(); }
    void kilitliAcilmaz()
    {
        QFETCH(bool, odbc);
        m_o->hazirla(odbc);
        QList<int> acilan;
        sayfa().setSiparisAc([&](int no) {
            acilan << no;
            m_o->db().execAdmin(u"UPDATE tb_siparis SET onaylanmis = 'E' WHERE siparis_no = 990004"_s);
        });
        sayfa().show();
        QVERIFY(QTest::qWaitForWindowExposed(&sayfa()));
        m_o->kilitlilerleAc(990002);
        sayfa().btnSiparisAc->click();
        QTableView *g = sayfa().grdSiparisOnay;
        const QModelIndex i = g->model()->index(m_o->satir(990002), SiparisOnayModeli::CariKodu);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
        Q_EMIT g->doubleClicked(i); // the view's own double-click signal
        QCOMPARE(acilan, QList<int>{});
        QCOMPARE(m_o->yanit().uyarilar.size(), 2);
        for (const auto &u : m_o->yanit().uyarilar)
            QCOMPARE(u, (KayitliYanitlayici::Uyari{u"Sipariş Kilitlenmiş işlem yapamazsınız..."_s, 1}));

        m_o->yanit().temizle();
        sayfa().setGecerliSatir(m_o->satir(990001));
        sayfa().btnSiparisAc->click();
        QCOMPARE(acilan, QList<int>{990001});
        QVERIFY(m_o->yanit().uyarilar.isEmpty());
        QCOMPARE(m_o->numaralar(), (QStringList{u"990001"_s, u"990002"_s, u"990003"_s})); // read again
    }

    // Whether a refresh announces the waiting orders: not while the monitor tab is in front AND the
    // program is active; otherwise the sound and the alert as "Ses" and "Mesaj" say. The alert names
    // the customer of the last row and the number of rows; the cursor goes to the last row.
    void duyuru_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<bool>("onde");
        QTest::addColumn<bool>("aktif");
        QTest::addColumn<bool>("ses");
        QTest::addColumn<bool>("mesaj");
        QTest::addColumn<bool>("bos");
        QTest::addColumn<int>("sesSayisi");
        QTest::addColumn<int>("uyariSayisi");
        QTest::newRow("önde ve aktif") << false << true << true << true << true << false << 0 << 0;
        QTest::newRow("önde, program arkada") << false << true << false << true << true << false << 1 << 1;
        QTest::newRow("başka sekme, aktif") << true << false << true << true << true << false << 1 << 1;
        QTest::newRow("Ses kapalı") << false << false << false << false << true << false << 0 << 1;
        QTest::newRow("Mesaj kapalı") << true << false << false << true << false << false << 1 << 0;
        QTest::newRow("bekleyen yok") << false << false << false << true << true << true << 0 << 0;
    }
    void duyuru()
    {
        QFETCH(bool, odbc);
        QFETCH(bool, onde);
        QFETCH(bool, aktif);
        QFETCH(bool, ses);
        QFETCH(bool, mesaj);
        QFETCH(bool, bos);
        QFETCH(int, sesSayisi);
        QFETCH(int, uyariSayisi);
        m_o->hazirla(odbc);
        if (bos)
            m_o->db().execAdmin(u"UPDATE tb_siparis SET onaylanmis = 'E' WHERE siparis_no >= 990000"_s);
        int calinan = 0;
        QList<QStringList> uyarilar;
        sayfa().setSesCalici([&] { ++calinan; });
        sayfa().setMasaustuUyari([&](const QString &m, const QString &s) { uyarilar << QStringList{m, s}; });
        sayfa().setMonitorOnde([=] { return onde; });
        sayfa().setProgramAktif([=] { return aktif; });
        sayfa().chkSes->setChecked(ses);
        sayfa().chkMesaj->setChecked(mesaj);
        sayfa().RefreshApprovalMonitor();
        QCOMPARE(calinan, sesSayisi);
        QCOMPARE(uyarilar.size(), uyariSayisi);
        if (uyariSayisi) {
            QCOMPARE(uyarilar.first(), (QStringList{u"TSTONAY2 KİLİT OTO"_s, u"3"_s}));
            QCOMPARE(sayfa().gecerliSatir(), 2);
        }
    }

    // "Hata  Göster" opens the error view only for an order whose transfer failed, with the
    // server's explanation; "İptal" changes nothing.
    void hataGoster_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<int>("siparisNo");
        QTest::addColumn<bool>("acilir");
        QTest::newRow("H") << false << 990001 << false;
        QTest::newRow("kilitli H") << true << 990002 << false;
        QTest::newRow("X") << false << 990003 << true;
        QTest::newRow("X ODBC") << true << 990003 << true;
    }
    void hataGoster()
    {
        QFETCH(bool, odbc);
        QFETCH(int, siparisNo);
        QFETCH(bool, acilir);
        m_o->hazirla(odbc);
        QString gorulen;
        bool saltOkunur = false;
        m_o->yanit().modalIsleyici = [&](QDialog *d) {
            auto *f = qobject_cast<TfrmHataAciklama *>(d);
            if (!f)
                return int(QDialog::Rejected);
            gorulen = f->windowTitle() + u"|"_s + f->memHataAck->toPlainText() + u"|"_s + f->btnEvet->text();
            saltOkunur = f->memHataAck->isReadOnly();
            f->btnHayir->click();
            return f->result();
        };
        m_o->kilitlilerleAc(siparisNo);
        sayfa().HataGster1->trigger();
        QCOMPARE(m_o->yanit().modallar.size(), acilir ? 1 : 0);
        if (acilir) {
            QCOMPARE(gorulen, u"Hata Açıklama Ekranı|Risk limiti aşıldı|Tekrar Dene"_s);
            QVERIFY(saltOkunur);
        }
        QCOMPARE(m_o->depodaki(990003, u"onaylanmis"_s), u"X"_s);
    }

    // "Tekrar Dene" puts a failed order back to waiting; an order that moved on while the view
    // was open (transferred, deleted, already queued again) stays as it is and the user is told;
    // the monitor is read again either way.
    void tekrarDene_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<QString>("arada");
        QTest::addColumn<QString>("sonra");
        QTest::addColumn<bool>("uyarilir");
        QTest::newRow("hâlâ X") << false << u"X"_s << u"H"_s << false;
        QTest::newRow("hâlâ X ODBC") << true << u"X"_s << u"H"_s << false;
        QTest::newRow("aktarılmış") << false << u"E"_s << u"E"_s << true;
        QTest::newRow("silinmiş ODBC") << true << u"S"_s << u"S"_s << true;
        QTest::newRow("yeniden sırada") << false << u"H"_s << u"H"_s << true;
    }
    void tekrarDene()
    {
        QFETCH(bool, odbc);
        QFETCH(QString, arada);
        QFETCH(QString, sonra);
        QFETCH(bool, uyarilir);
        m_o->hazirla(odbc);
        m_o->yanit().modalIsleyici = [&](QDialog *d) {
            auto *f = qobject_cast<TfrmHataAciklama *>(d);
            m_o->db().execAdmin(
                u"UPDATE tb_siparis SET onaylanmis = '%1' WHERE siparis_no = 990003"_s.arg(arada));
            f->btnEvet->click();
            return f->result();
        };
        sayfa().RefreshApprovalMonitor();
        sayfa().setGecerliSatir(m_o->satir(990003));
        sayfa().HataGster1Click();
        QCOMPARE(m_o->depodaki(990003, u"onaylanmis"_s), sonra);
        if (uyarilir)
            QCOMPARE(m_o->yanit().uyarilar,
                     (QList<KayitliYanitlayici::Uyari>{
                         {u"Sipariş başka bir kullanıcı tarafından değiştirilmiş."_s, 1}}));
        else
            QVERIFY(m_o->yanit().uyarilar.isEmpty());
        const int satir = m_o->satir(990003);
        QCOMPARE(satir >= 0, sonra != u"E"_s && sonra != u"S"_s);
        if (satir >= 0)
            QCOMPARE(hucre(satir, SiparisOnayModeli::IslemDurumu), SiparisOnayModeli::durumAciklamasi(sonra));
    }

    // The signal is the program's own wave sound, held as a resource.
    void yerlesikSes()
    {
        SiparisOnaySesi ses;
        QFile f(SiparisOnaySesi::kaynak());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        QVERIFY(b.size() > 1000);
        QCOMPARE(b.left(4), QByteArray("RIFF"));
        QCOMPARE(b.mid(8, 4), QByteArray("WAVE"));
    }

    // A refresh on a lost connection shows nothing, throws nothing and keeps the rows it had.
    void yenilemeHatasiYutulur_data() { onay_ortam::suruculer(); }
    void yenilemeHatasiYutulur()
    {
        QFETCH(bool, odbc);
        m_o->hazirla(odbc);
        sayfa().RefreshApprovalMonitor();
        const QStringList once = m_o->numaralar();
        m_o->db().execAdmin(
            u"SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE application_name = '%1'"_s.arg(
                m_o->etiket()));
        int calinan = 0;
        sayfa().setSesCalici([&] { ++calinan; });
        sayfa().RefreshApprovalMonitor();
        QCOMPARE(m_o->numaralar(), once);
        QVERIFY(m_o->yanit().uyarilar.isEmpty());
        QCOMPARE(calinan, 0);
    }
};

QTEST_MAIN(tst_onay)
#include "tst_onay.moc"
