// A typical order from end to end through the real main windows against the reference database:
// a customer logs in, sends the marked lines of his basket with "Sipariş Gönder", head office
// logs in, finds the order in the approval monitor, opens it and transfers it into the ERP; the
// order is then "Aktarildi" with its ERP document, and the customer sees it among the approved.

#include "AnaPencereOrtami.h"
#include "app/TfrmListeMain.h"
#include "app/UygulamaNesneleri.h"
#include "basket/SepetCalismaSayfasi.h"
#include "basket/SepetSayfasi.h"
#include "basket/SiparisGonderimiPaneli.h"
#include "basket/TfrmSiparisBilgi.h"
#include "config/ProgramKlasoru.h"
#include "orders/SiparisOnayModeli.h"
#include "orders/SiparisOnaySayfasi.h"
#include "orders/SiparisSayfasi.h"
#include "orders/TfrmSiparisDetay.h"
#include "session/TfrmGirisEkrani.h"
#include "shared/TBaseRehberForm.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestDatabase.h"
#include "support/TUygulama.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace Qt::StringLiterals;

class tst_UcaUc : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

    std::unique_ptr<QTemporaryDir> kurulum(const QString &mp, const QString &musteri)
    {
        return AnaPencereOrtami::kurulum(*m_db, mp, musteri);
    }
    static bool baslat(TfrmListeMain *ana) { return AnaPencereOrtami::baslat(ana); }

    // What the database holds, over every customer and head office's tables.
    QString tek(const QString &sql) const { return m_db->adminDeger(sql).toString(); }

    // Logs in; a representative's guide takes its first customer; every other window is handled
    // by the given step, or closed.
    static void giris(KayitliYanitlayici &y, const QString &kod, const QString &sifre,
                      std::function<int(QDialog *)> adim = {})
    {
        y.modalIsleyici = [kod, sifre, adim](QDialog *p) {
            if (auto *g = qobject_cast<TfrmGirisEkrani *>(p)) {
                g->edtKullaniciKodu->setText(kod);
                g->edtKullaniciSifre->setText(sifre);
                g->btnEvet->click();
                return g->result();
            }
            if (auto *rehber = qobject_cast<TBaseRehberForm *>(p)) {
                rehber->btnBulClick();
                rehber->btnEvetClick();
                return rehber->result();
            }
            if (adim)
                return adim(p);
            p->reject();
            return p->result();
        };
    }

private Q_SLOTS:
    void initTestCase() { m_db = std::make_unique<TestDatabase>(); }
    void cleanupTestCase()
    {
        ProgramKlasoru::ayarla(QString());
        m_db.reset();
    }

    void siparistenErpye()
    {
        // The customer's whole basket is marked; what it is worth is what the order must be worth.
        m_db->execAdmin(u"UPDATE tb_sepet SET sp_onay = 1 WHERE cari_kodu = 'B0001'"_s);
        const int satirlar = tek(u"SELECT count(*) FROM tb_sepet WHERE cari_kodu = 'B0001'"_s).toInt();
        QVERIFY(satirlar > 0);
        const QString oncekiSon = tek(u"SELECT coalesce(max(siparis_no), 0) FROM tb_siparis"_s);

        int siparisNo = 0;
        double gosterilen = 0;
        {
            auto klasor = kurulum(u"1"_s, u"B0001"_s);
            QVERIFY(klasor);
            KayitliYanitlayici y;
            giris(y, u"B0001"_s, u"bayi1"_s, [](QDialog *p) {
                // The shipping dialog: the first real method after the prompt row.
                if (auto *bilgi = qobject_cast<TfrmSiparisBilgi *>(p)) {
                    bilgi->cmbSevkSekli()->setCurrentIndex(1);
                    bilgi->btnTamam()->click();
                    return bilgi->result();
                }
                p->reject();
                return p->result();
            });
            UygulamaNesneleri n;
            TfrmListeMain *ana = n.anaPencere();
            QVERIFY(baslat(ana));
            ana->sayfaAc(ana->tabSepet);
            SepetCalismaSayfasi *sepet = ana->calismaSayfasi<SepetCalismaSayfasi>();
            QVERIFY(sepet);
            QTRY_VERIFY(sepet->sepet()->SepetDoluMu());
            gosterilen = sepet->sepet()->toplamlar().genelToplam();
            QVERIFY(gosterilen > 0);
            // The status bar counts the basket's lines, and follows the order sent.
            auto *adet = ana->findChild<QLabel *>(u"StBarSepetAdedi"_s);
            QVERIFY(adet && adet->isVisibleTo(ana));
            QCOMPARE(adet->text(), u"Sepet : %1 kalem"_s.arg(satirlar));
            // From the note the key Tab reaches "Sipariş Gönder": the next widget of the focus
            // chain that takes Tab focus.
            QWidget *sonraki = sepet->sepet()->notKutusu()->nextInFocusChain();
            while (sonraki && !((sonraki->focusPolicy() & Qt::TabFocus) && sonraki->isVisibleTo(ana)))
                sonraki = sonraki->nextInFocusChain();
            QCOMPARE(sonraki, sepet->gonderim()->btnHemenGonder());
            QVERIFY(sepet->sepet()->notKutusu()->tabChangesFocus());
            y.uyarilar.clear();
            // "Evet" to the delivery place and to any limit question.
            y.varsayilanYanit = true;
            sepet->gonderim()->btnHemenGonder()->click();
            QCOMPARE(y.sonUyari(), u"Sipariş Başarıyla Kaydedildi"_s);
            QVERIFY(!sepet->sepet()->SepetDoluMu());
            QCOMPARE(adet->text(), u"Sepet : 0 kalem"_s);
            siparisNo = tek(u"SELECT max(siparis_no) FROM tb_siparis WHERE cari_kodu = 'B0001'"_s).toInt();
            QVERIFY(siparisNo > oncekiSon.toInt());
            ana->programiBitir();
        }
        const QString no = QString::number(siparisNo);
        QCOMPARE(tek(u"SELECT count(*) FROM tb_siparisdetay WHERE siparis_no = "_s + no).toInt(), satirlar);
        QCOMPARE(tek(u"SELECT round(genel_toplam, 2) FROM tb_siparis WHERE siparis_no = "_s + no).toDouble(),
                 qRound64(gosterilen * 100) / 100.0);

        // Head office: the monitor lists it; the detail window transfers it into the ERP.
        {
            auto klasor = kurulum(u"0"_s, u"P01"_s);
            QVERIFY(klasor);
            KayitliYanitlayici y;
            bool aktarimDenendi = false;
            giris(y, u"MERKEZ"_s, u"merkez"_s, [&aktarimDenendi](QDialog *p) {
                if (auto *detay = qobject_cast<TfrmSiparisDetay *>(p)) {
                    aktarimDenendi = true;
                    if (auto *basim = detay->findChild<QCheckBox *>(u"chkBasim"_s))
                        basim->setChecked(false);
                    detay->btnNetsiseAktar->click();
                    return detay->result();
                }
                p->reject();
                return p->result();
            });
            UygulamaNesneleri n;
            TfrmListeMain *ana = n.anaPencere();
            QVERIFY(baslat(ana));
            SiparisOnaySayfasi *onay = ana->findChild<SiparisOnaySayfasi *>();
            QVERIFY(onay);
            // The monitor reads itself again every minute for head office.
            QVERIFY(ana->tmrSiparisOnay.isActive());
            QCOMPARE(ana->tmrSiparisOnay.interval(), 60'000);
            onay->RefreshApprovalMonitor();
            const QAbstractItemModel *m = onay->grdSiparisOnay->model();
            int satir = -1;
            for (int r = 0; r < m->rowCount(); ++r)
                for (int c = 0; c < m->columnCount(); ++c)
                    if (m->headerData(c, Qt::Horizontal).toString() == u"Sipariş No"_s &&
                        m->index(r, c).data().toString() == no)
                        satir = r;
            QVERIFY2(satir >= 0, "the new order is not in the monitor");
            onay->setGecerliSatir(satir);
            y.uyarilar.clear();
            y.varsayilanYanit = true;
            onay->btnSiparisAcClick();
            QVERIFY(aktarimDenendi);
            QCOMPARE(y.sonUyari(), u"Sipariş hatasız bir şekilde Netsis'e aktarıldı..."_s);
            ana->programiBitir();
        }
        QCOMPARE(tek(u"SELECT onaylanmis || entegre FROM tb_siparis WHERE siparis_no = "_s + no), u"EE"_s);
        const QString erpNo = tek(u"SELECT entegre_no FROM tb_siparis WHERE siparis_no = "_s + no);
        QCOMPARE(erpNo.size(), 15);
        QCOMPARE(tek(u"SELECT count(*) FROM tblsipamas WHERE fatirs_no = '%1'"_s.arg(erpNo)).toInt(), 1);
        QCOMPARE(tek(u"SELECT count(*) FROM tblsipatra WHERE fisno = '%1'"_s.arg(erpNo)).toInt(), satirlar);
    }
};

// The program's own application object: errors of slots reach the error handler through it.
int main(int argc, char **argv)
{
    TUygulama uygulama(argc, argv);
    tst_UcaUc test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_UcaUc.moc"
