// Sending the basket against the reference database: every check of the submission in one table
// (right, order and cargo limits, branch question, lock states, zero total, the shipping dialog,
// the payment path, both scopes), the shipping dialog's validation and preselection, the
// delivery places and the customer warnings, on the offscreen platform over QPSQL and QODBC.
#include "basket/SepetSayfasi.h"
#include "basket/SevkiyatYerleri.h"
#include "basket/SevkiyatYerleriGrubu.h"
#include "basket/SiparisGonderimi.h"
#include "basket/SiparisGonderimiPaneli.h"
#include "basket/SiparisKaydi.h"
#include "basket/TfrmSiparisBilgi.h"
#include "basket/VadeUyarilari.h"
#include "config/TProperties.h"
#include "db/Baglanti.h"
#include "db/BaglantiAyarlari.h"
#include "db/BaglantiKoptuHatasi.h"
#include "session/TProgramUser.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"

#include <memory>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// TSTSIP orders normally, TSTODE must pay online first. TSS-1 was put in by the customer, TSS-2
// and TSS-3 by the representative TSTSPL (restricted to his own customers); TSS-3 is not marked.
// Three branches, two of which give the same value text "123".
const QString kFikstur = uR"SQL(
INSERT INTO tb_marka (marka) VALUES ('TSSMARKA') ON CONFLICT DO NOTHING;
INSERT INTO tb_carisabit (cari_kod, cari_isim, kosul_kodu, plasiyer_kodu) VALUES
    ('TSTSIP', 'SIPARIS OTO', '', 'TSTSPL'),
    ('TSTODE', 'ONCE ODER OTO', '', 'TSTSPL'),
    ('TSTBOS', 'BOS OTO', '', 'TSTSPL');
INSERT INTO tb_plasiyer (plasiyer_giris_kodu, plasiyer_kodu, kullanici_tipi, plskisit) VALUES
    ('TSTSPL', 'TSTSPL', 1, 'and PLASIYER_KODU=''TSTSPL''');
UPDATE tb_carisabit SET odeme_once = true WHERE cari_kod = 'TSTODE';
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, marka, grup_kodu, satis_fiat1, doviz_tipi, kdv_orani, aktif) VALUES
    ('TSS-1', 'SIPARIS FİLTRE', 'TSSMARKA', 'FLT', 100, 0, 20, true),
    ('TSS-2', 'SIPARIS BUJİ', 'TSSMARKA', 'ATS', 50, 0, 10, true),
    ('TSS-3', 'SIPARIS RULMAN', 'TSSMARKA', 'RLM', 200, 0, 20, true);
INSERT INTO tb_sevktipi (sevk_tipi, sevk_aciklama, sevk_detay, sira, plasiyer_ozel) VALUES
    ('KARGO', 'Anlaşmalı kargo firması ile gönderilir.', 'Ertesi gün teslim', 10, false),
    ('AMBAR', 'Şehirlerarası ambar ile gönderilir; ücreti alıcıya aittir.', '2-3 iş günü', 20, false)
ON CONFLICT (sevk_tipi) DO NOTHING;
DELETE FROM tb_subeler;
INSERT INTO tb_subeler (sube_kodu, depo_kodu, sube_adi) VALUES
    (1, 20, 'MERKEZ DEPO'), (12, 3, 'İZMİR ŞUBE'), (1, 23, 'ANKARA DEPO');
UPDATE tb_ayarlar SET sube_kodu = 2, depo_kodu = 7, sube_adi = 'TEK ŞUBE';
INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, belge_no, borc, alacak) VALUES
    ('TSTSIP', current_date - 100, current_date - 100, 'TSTF1', 1500, 0);
INSERT INTO tb_ceksenet (cari_kod, evrak_tipi, evrak_no, vade_tarihi, tutar, durum) VALUES
    ('TSTSIP', 'Senet', 'TST-S1', current_date, 500, 'B'),
    ('TSTODE', 'Çek', 'TST-C1', current_date + 1, 500, 'B');
)SQL"_s;

// Run by init() before each data row, so a row never sees the basket, orders or payment requests
// of the one before. TSTSIP's marked lines are TSS-1 (2 x 100 before tax) and TSS-2 (4 x 50);
// TSS-3 is in the basket with sp_onay 0 and must stay there after an order. TSTODE's single marked
// line has the same stock code as one of TSTSIP's, so a removal that ignored the customer would
// show.
const QString kSepet = uR"SQL(
DELETE FROM tb_sepet WHERE cari_kodu IN ('TSTSIP', 'TSTODE');
DELETE FROM tb_siparisdetay WHERE cari_kodu IN ('TSTSIP', 'TSTODE');
DELETE FROM tb_siparis WHERE cari_kodu IN ('TSTSIP', 'TSTODE');
DELETE FROM tb_odemeistek WHERE cari_kodu IN ('TSTSIP', 'TSTODE');
INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk, kayit_id,
                      ozelfiyat, sp_onay) VALUES
    ('TSTSIP', 'TSS-1', 2, 'H', '', 1, 0, 'TSTSIP', 0, 1),
    ('TSTSIP', 'TSS-2', 4, 'E', 'TSTSPL', 1, 0, 'TSTSPL', 0, 1),
    ('TSTSIP', 'TSS-3', 1, 'E', 'TSTSPL', 1, 0, 'TSTSPL', 0, 0),
    ('TSTODE', 'TSS-1', 1, 'H', '', 1, 0, 'TSTODE', 0, 1);
)SQL"_s;

// Snapshot of both baskets. gonder() picks the customer and the stock code out of each row by
// position, so these two must stay the first and second columns, and the fixed order lets two
// snapshots be compared as lists.
const QString kSepetSorgu =
    u"SELECT cari_kodu, stok_kodu, sp_onay FROM tb_sepet WHERE cari_kodu IN ('TSTSIP', 'TSTODE') ORDER BY 1, 2"_s;
// Typed into the page before sending. It must turn up in the stored order's siparis_not, or still
// be on the page when no order was made.
const QString kNot = u"ACELE GÖNDERİLSİN"_s;
const QString kYetkiYok = u"Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır.."_s;
const QString kSifir = u"Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."_s;
const QString kBasarili = u"Sipariş Başarıyla Kaydedildi"_s;
const QString kKaydedilemedi = u"Sipariş Kaydedilemedi"_s;
const QString kOdeme = u"Ödeme için Sanal pos'a yönlendiriliyorsunuz."_s;
const QString kSevkSeciniz = u"Lüften Sevk Şeklini seçiniz..."_s;
// The figure is the 1500 booked for TSTSIP in the fixture. The last sentence is not fixed text but
// the setting Vade_Mesaj, which the tests fill with a leading space to separate it from the first
// sentence.
const QString kVade = u"Vadesi Geçmiş Ödenmeyen Borç Tutarınız 1.500,00 TL Dir. Lütfen ödeyiniz."_s;

} // namespace

// One database serves the whole class, while the basket, the dialog recorder and the connection
// are renewed for each data row. What a test expects in the database is read through the admin
// connection, so the result does not depend on the driver or the session rights of the connection
// under test.
class tst_siparis_gonderim : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;
    // baglan() replaces this object. Pages and panels are built over *m_b, so a test has to call
    // baglan() before it creates them, or they would refer to a destroyed connection.
    std::unique_ptr<Baglanti> m_b;
    // Stands in for the user: it hands out the prepared answers, runs modalIsleyici for modal
    // dialogs and records warnings and questions. A new one per data row keeps recorded messages
    // from leaking into the next.
    std::unique_ptr<KayitliYanitlayici> m_yanit;

    // The client's connection over either driver, speaking for the customer (terminal 1) or the
    // representative TSTSPL.
    void baglan(bool odbc, QChar tur = u'C', const QString &kod = u"TSTSIP"_s)
    {
        // Releases the old connection before the new one is made; a plain assignment would build
        // the new object first and have both alive for a moment.
        m_b.reset();
        // Qt keeps connections in one list per process under their names, so a fresh name each
        // time rules out a clash with an earlier connection.
        m_b = std::make_unique<Baglanti>(u"siparis_"_s + QUuid::createUuid().toString(QUuid::Id128));
        m_b->ayarla(TestBaglantiAyarlari(*m_tdb, odbc, kod + u".t1.v1.0.0.1"_s));
        m_b->ac();
        TestOturumuAc(*m_tdb, *m_b, tur, kod);
    }

    // Rows of a statement read back on the admin connection, whatever driver the client used (head
    // office's order tables, two customers' baskets), each row's columns joined with '|' (NULL
    // empty).
    QStringList satirlar(const QString &sql) const
    {
        // Each row becomes JSON and is taken apart again into values numbered by column, so any
        // statement can be read without naming its columns here. Booleans therefore arrive as
        // "true" and "false", which the expected texts rely on. The record separator, character
        // 30, keeps rows apart even when a value contains a line break.
        const QString hepsi =
            m_tdb
                ->adminDeger(
                    u"SELECT string_agg((SELECT string_agg(coalesce(d.deger, ''), '|' ORDER BY d.sira) "
                    u"FROM json_each_text(row_to_json(x)) WITH ORDINALITY AS d(ad, deger, sira)), chr(30)) "
                    u"FROM ("_s +
                    sql + u") x"_s)
                .toString();
        // Aggregating no rows gives NULL, read as an empty string. Splitting that would yield a
        // list with one empty entry, so it is turned into an empty list, which tests compare with
        // QStringList().
        return hepsi.isEmpty() ? QStringList() : hepsi.split(QChar(30));
    }

    // Builds the user in memory, without a login. The codes must agree with the fixture: TSTSPL
    // and type 1 are its row in tb_plasiyer, and terminal 1 is the one on the basket lines.
    static TProgramUser kullanici(bool plasiyer, const QString &cari)
    {
        TProgramUser k;
        k.CariKodu = cari;
        k.Plasiyermi = plasiyer ? u"E"_s : u"H"_s;
        k.PlasiyerKodu = plasiyer ? u"TSTSPL"_s : QString();
        // A representative's installation is set up for one of them (P01); TSTSPL logged in on it.
        k.KullaniciKodu = plasiyer ? u"P01"_s : cari;
        k.KullaniciTipi = plasiyer ? 1 : 0;
        k.TerninalNo = 1;
        // Starts as allowed in every run. The case hakYok withdraws the right later, in the
        // musteriYukle hook, so a refusal there proves that the check reads the reloaded customer.
        k.SiparisGecebilme = true;
        return k;
    }

    // Answers the shipping dialog: "tamam" picks the first real method, "iptal" closes it, and
    // "sil" takes the marked lines away first (as another terminal sending them would).
    void sevkPenceresi(const QString &islem)
    {
        // Runs later, when the dialog opens, so islem is captured by value; a reference to the
        // parameter would be dead by then.
        m_yanit->modalIsleyici = [this, islem](QDialog *d) {
            auto *p = qobject_cast<TfrmSiparisBilgi *>(d);
            if (!p || islem == u"iptal")
                return int(QDialog::Rejected);
            // The deletion happens while the dialog is open, after the checks on the basket have
            // passed. That is why this run ends in Kaydedilemedi and not in the message about
            // marking at least one product.
            if (islem == u"sil")
                m_tdb->execAdmin(u"DELETE FROM tb_sepet WHERE cari_kodu = 'TSTSIP' AND sp_onay = 1"_s);
            // Row 0 is the prompt, so index 1 is the first real method, KARGO with this fixture.
            // The balance choice is left alone, which lets the case "bakiye takibi" see the
            // preselected BVAR.
            p->cmbSevkSekli()->setCurrentIndex(1);
            // Clicking OK sends the choice through the dialog's own validation, and the result
            // returned is the one the dialog decided on.
            p->btnTamam()->click();
            return p->result();
        };
    }

private Q_SLOTS:
    // Customers, stock, branches and debts are loaded once, as the tests do not change them. What
    // sending does change is reset in init().
    void initTestCase()
    {
        m_tdb = std::make_unique<TestDatabase>();
        m_tdb->execAdmin(kFikstur);
    }

    // Qt Test calls this before each data row. The connection opened here is a default over QPSQL
    // for the customer; tests that need another driver or user replace it through baglan().
    void init()
    {
        m_tdb->execAdmin(kSepet);
        m_yanit = std::make_unique<KayitliYanitlayici>();
        baglan(false);
    }

    // Runs after a failed row as well, so the connection is released before the next init() and
    // before the database object goes.
    void cleanup()
    {
        m_b.reset();
        m_yanit.reset();
    }

    // The database object goes last; cleanup() has already released the client connection that was
    // using it.
    void cleanupTestCase() { m_tdb.reset(); }

    // kosullar: words that set up the run — plasiyer, tumu, hakYok (the reloaded customer may not
    // order), durum=B/C, siparisLimit=N, kargo=N (the user's cargo limit on), cokluSube, fatura,
    // tum (the lock switches), vade (overdue warning on), sifir (nothing marked), cari=X.
    void gonder_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<QString>("kosullar");
        // Answers to the yes/no questions, in the order they are asked. The questions themselves
        // are compared separately, so a missing or additional one fails the row.
        QTest::addColumn<QList<bool>>("yanitlar");
        QTest::addColumn<QString>("pencere"); // tamam / iptal / sil
        // The enum Sonuc travels as an int in the table; gonder() casts it back where it has to
        // tell the outcomes apart.
        QTest::addColumn<int>("sonuc");
        QTest::addColumn<QStringList>("mesajlar");
        QTest::addColumn<QStringList>("sorular");
        QTest::addColumn<QStringList>("siparis"); // ordered stock codes; empty: no order
        QTest::addColumn<QString>("baslik");      // sevkfirma|sevktipi|sube|depo|nakliye|not|gonderen

        using S = SiparisGonderimi::Sonuc;
        const QStringList yok;
        const QStringList ikisi{u"TSS-1"_s, u"TSS-2"_s};
        const QString kargoSoru = u"Kargo limitinin altındasınız, nakliye ücreti eklenecek."_s;
        // Header of an ordinary order: no balance type, branch 2 and warehouse 7 from the single
        // place "TEK ŞUBE", no freight. The sender is TSTSPL, the representative who logged in,
        // not P01, the installation's code in KullaniciKodu.
        const QString normal = u"KARGO||2|7|false|"_s + kNot + u"|TSTSPL"_s;
        // Puts the values in column order. The last two parameters have defaults, so a row without
        // an order can leave out the header and a row over QPSQL the driver.
        const auto satir = [&](const char *ad, const QString &k, QList<bool> y, const QString &p, S s,
                               QStringList m, QStringList q, QStringList sip, const QString &b = QString(),
                               bool odbc = false) {
            QTest::newRow(ad) << odbc << k << y << p << int(s) << m << q << sip << b;
        };

        satir("hak yok", u"plasiyer tumu hakYok"_s, {}, u"tamam"_s, S::Durdu, {kYetkiYok}, yok, yok);
        // Without "tumu" the customer's scope holds just his own line TSS-1, 2 x 100 before tax,
        // far below 1000000. The next row uses the same basket with a limit of 1 and goes through.
        satir("müşteri sipariş limitinin altında", u"siparisLimit=1000000"_s, {}, u"tamam"_s, S::Durdu,
              {u"Limit altı sipariş verilemez."_s}, yok, yok);
        satir("müşteri limitin üstünde", u"siparisLimit=1"_s, {}, u"tamam"_s, S::Kaydedildi, {kBasarili}, yok,
              {u"TSS-1"_s}, u"KARGO||2|7|false|"_s + kNot + u"|TSTSIP"_s);
        satir("temsilci limite bağlı değil", u"plasiyer tumu siparisLimit=1000000"_s, {}, u"tamam"_s,
              S::Kaydedildi, {kBasarili}, yok, ikisi, normal);
        // Agreeing to the freight question is what sets isnakliye to true in the header. Declining
        // it in the next row stops the sending without a further message.
        satir("kargo limiti altında Evet", u"plasiyer tumu kargo=1000000"_s, {true}, u"tamam"_s,
              S::Kaydedildi, {kBasarili}, {kargoSoru}, ikisi, u"KARGO||2|7|true|"_s + kNot + u"|TSTSPL"_s);
        satir("kargo limiti altında Hayır", u"plasiyer tumu kargo=1000000"_s, {false}, u"tamam"_s, S::Durdu,
              yok, {kargoSoru}, yok);
        satir("kargo limitinin üstünde", u"plasiyer tumu kargo=1"_s, {}, u"tamam"_s, S::Kaydedildi,
              {kBasarili}, yok, ikisi, normal);
        // The question names the chosen branch, and its codes 12 and 3 replace 2 and 7 in the
        // header.
        satir("çok şube Evet, İzmir", u"plasiyer tumu cokluSube"_s, {true}, u"tamam"_s, S::Kaydedildi,
              {kBasarili}, {u"Sipariş İZMİR ŞUBE geçilecek eminmisiniz?"_s}, ikisi,
              u"KARGO||12|3|false|"_s + kNot + u"|TSTSPL"_s);
        satir("çok şube Hayır", u"plasiyer tumu cokluSube"_s, {false}, u"tamam"_s, S::Durdu, yok,
              {u"Sipariş İZMİR ŞUBE geçilecek eminmisiniz?"_s}, yok);
        // State B answers to FaturaKilit and state C to TumKilit. Each "kapalı" row turns on the
        // switch of the other state, so it also proves that the two are not mixed up.
        satir("B kilidi, ayar kapalı", u"plasiyer tumu durum=B tum"_s, {}, u"tamam"_s, S::Kaydedildi,
              {kBasarili}, yok, ikisi, normal);
        satir("B kilidi, ayar açık", u"plasiyer tumu durum=B fatura"_s, {}, u"tamam"_s, S::Durdu,
              {u"Fatura kilidiniz var."_s}, yok, yok);
        satir("C kilidi, ayar kapalı", u"plasiyer tumu durum=C fatura"_s, {}, u"tamam"_s, S::Kaydedildi,
              {kBasarili}, yok, ikisi, normal);
        satir("C kilidi, ayar açık", u"plasiyer tumu durum=C tum"_s, {}, u"tamam"_s, S::Durdu,
              {u"Hesabınız kilitli."_s}, yok, yok);
        satir("sıfır toplam", u"plasiyer tumu sifir"_s, {}, u"tamam"_s, S::Durdu, {kSifir}, yok, yok);
        // The overdue warning is shown first and the order is still stored, so both messages are
        // expected, in this order.
        satir("vade uyarısı durdurmaz", u"plasiyer tumu vade"_s, {}, u"tamam"_s, S::Kaydedildi,
              {kVade, kBasarili}, yok, ikisi, normal);
        satir("sevk penceresi kapatıldı", u"plasiyer tumu"_s, {}, u"iptal"_s, S::Durdu, yok, yok, yok);
        satir("satırlar başka terminalden gitti", u"plasiyer tumu"_s, {}, u"sil"_s, S::Kaydedilemedi,
              {kKaydedilemedi}, yok, yok);
        satir("bakiye takibi", u"plasiyer tumu bakiye"_s, {}, u"tamam"_s, S::Kaydedildi, {kBasarili}, yok,
              ikisi, u"KARGO|BVAR|2|7|false|"_s + kNot + u"|TSTSPL"_s);
        // Without "tumu" a representative sends the marked lines he put in himself. TSS-1 belongs
        // to the customer and TSS-3 is not marked, which leaves TSS-2.
        satir("Kullanıcı Sepeti", u"plasiyer"_s, {}, u"tamam"_s, S::Kaydedildi, {kBasarili}, yok,
              {u"TSS-2"_s}, normal);
        // The cargo question comes before the redirection to payment, and its answer is carried
        // into the payment request as the freight flag.
        satir("ödeme önce, sipariş yok", u"cari=TSTODE kargo=1000000"_s, {true}, u"tamam"_s,
              S::OdemeyeYonlendirildi, {kOdeme}, {kargoSoru}, yok);
        satir("QODBC Tüm Sepet", u"plasiyer tumu"_s, {}, u"tamam"_s, S::Kaydedildi, {kBasarili}, yok, ikisi,
              normal, true);
        satir("QODBC ödeme önce", u"cari=TSTODE"_s, {}, u"tamam"_s, S::OdemeyeYonlendirildi, {kOdeme}, yok,
              yok, QString(), true);
    }

    // Sets up one run from the table, presses the send button and compares the outcome, the
    // messages and questions, the stored tables and the page. The table's expectations split into
    // three ends: a payment request, no order, or a stored order.
    void gonder()
    {
        QFETCH(bool, odbc);
        QFETCH(QString, kosullar);
        QFETCH(QList<bool>, yanitlar);
        QFETCH(QString, pencere);
        QFETCH(int, sonuc);
        QFETCH(QStringList, mesajlar);
        QFETCH(QStringList, sorular);
        QFETCH(QStringList, siparis);
        QFETCH(QString, baslik);

        // "plasiyer kargo=1000000" becomes plasiyer with an empty value and kargo with "1000000".
        // A bare word is tested with contains(), so its empty value does not matter.
        QHash<QString, QString> k;
        for (const QString &s : kosullar.split(u' ', Qt::SkipEmptyParts)) {
            const qsizetype e = s.indexOf(u'=');
            k.insert(e < 0 ? s : s.left(e), e < 0 ? QString() : s.mid(e + 1));
        }
        const QString cari = k.value(u"cari"_s, u"TSTSIP"_s);
        TProgramUser kul = kullanici(k.contains(u"plasiyer"_s), cari);
        if (kul.PlasiyerOturumu())
            baglan(odbc, u'P', kul.PlasiyerKodu);
        else
            baglan(odbc, u'C', cari);
        TProperties ayar{TKurulum()};
        ayar.SiparisLimitAktif = k.contains(u"siparisLimit"_s);
        ayar.SiparisLimitTutar = k.value(u"siparisLimit"_s).toDouble();
        ayar.SiparisLimitMesaj = u"Limit altı sipariş verilemez."_s;
        // The switch of the cargo limit belongs to the user, whereas its amount and message belong
        // to the settings. Both objects must be filled for the question to appear.
        kul.KargoLimitAktif = k.contains(u"kargo"_s);
        ayar.KargoLimitTutar = k.value(u"kargo"_s).toDouble();
        ayar.KargoLimitMesaj = u"Kargo limitinin altındasınız, nakliye ücreti eklenecek."_s;
        ayar.IsCokluSube = k.contains(u"cokluSube"_s);
        ayar.FaturaKilit = k.contains(u"fatura"_s);
        ayar.FaturaMesaj = u"Fatura kilidiniz var."_s;
        ayar.TumKilit = k.contains(u"tum"_s);
        ayar.TumMesaj = u"Hesabınız kilitli."_s;
        ayar.Vade_UyariSistemi = k.contains(u"vade"_s);
        // The fixture's debt is 100 days overdue and amounts to 1500, beyond both the 30 days and
        // the 1000 set here, so the switch alone decides whether the warning appears.
        ayar.Vade_GecmisGun = 30;
        ayar.Vade_AltLimit = 1000;
        ayar.Vade_Mesaj = u" Lütfen ödeyiniz."_s;
        ayar.BakiyeTakibi = k.contains(u"bakiye"_s);
        ayar.SanalPosUrl = u"https://pos.example.invalid/"_s;
        ayar.PosExternal = true;
        // Has to come before the page opens the basket, so that the page and the database agree
        // that nothing is marked.
        if (k.contains(u"sifir"_s))
            m_tdb->execAdmin(u"UPDATE tb_sepet SET sp_onay = 0 WHERE cari_kodu = 'TSTSIP'"_s);

        SepetSayfasi sayfa(*m_b, kul);
        sayfa.setTumSepet(k.contains(u"tumu"_s));
        sayfa.actSepetOpenExecute();
        sayfa.findChild<QTextEdit *>(u"edtNot"_s)->setPlainText(kNot);
        // Taken before the click, as the state to which a refused sending is compared and from
        // which the expected remainder of an order is worked out.
        const QStringList sepetOnce = satirlar(kSepetSorgu);
        // Kept now because the page reads the basket again after an order and its total drops to
        // 0.
        const double gosterilen = sayfa.toplamlar().genelToplam();

        // The reloaded customer card is what counts, not the state at login.
        int yuklemeler = 0;
        int sayfayaGecis = 0;
        QList<QPair<int, QUrl>> acilanlar;
        SiparisGonderimi::Kancalar h;
        // Changes kul in place, the same object the panel was given, so the checks that follow see
        // the new right and lock state. A failing QCOMPARE in this lambda leaves just the lambda:
        // the row is marked as failed, but the sending goes on.
        h.musteriYukle = [&](const QString &c, int t) {
            QCOMPARE(c, cari);
            QCOMPARE(t, 1);
            ++yuklemeler;
            kul.SiparisGecebilme = !k.contains(u"hakYok"_s);
            kul.Durumu = k.value(u"durum"_s);
        };
        h.odemeSayfasinaGec = [&] { ++sayfayaGecis; };
        // Records the address in place of opening a browser, so the payment path can be checked
        // without leaving the test.
        h.odemeAdresiAc = [&](int no, const QUrl &adres, bool harici) {
            QVERIFY(harici);
            acilanlar.append({no, adres});
        };
        SiparisGonderimiPaneli panel(*m_b, ayar, kul, SiparisGonderimi::sepetSayfasi(sayfa), h);
        panel.rdoSevkiyatYeri()->yukle({{u"MERKEZ DEPO"_s, u"120"_s, 20, u"1"_s},
                                        {u"İZMİR ŞUBE"_s, u"123"_s, 3, u"12"_s},
                                        {u"ANKARA DEPO"_s, u"123"_s, 23, u"1"_s}},
                                       ayar.IsCokluSube);
        // The place is chosen by index because İZMİR ŞUBE and ANKARA DEPO share the value "123".
        // Index 1 must give branch 12 and warehouse 3; a lookup by value could end at 1 and 23.
        // Without several branches, the three places are replaced by the single one.
        if (ayar.IsCokluSube)
            panel.rdoSevkiyatYeri()->sec(1);
        else
            panel.rdoSevkiyatYeri()->yukle({{u"TEK ŞUBE"_s, u"27"_s, 7, u"2"_s}}, false);
        m_yanit->yanitlar = yanitlar;
        sevkPenceresi(pencere);

        // The click runs the whole sending before it returns, so the answers and the dialog
        // handler have to be in place by now and the results can be read straight after.
        panel.btnHemenGonder()->click();

        QCOMPARE(int(panel.sonSonuc()), sonuc);
        // The customer is reloaded exactly once per sending, including the runs that are refused.
        QCOMPARE(yuklemeler, 1);
        QStringList gorulen;
        for (const auto &u : std::as_const(m_yanit->uyarilar))
            gorulen << u.metin;
        QCOMPARE(gorulen, mesajlar);
        QCOMPARE(m_yanit->sorular, sorular);
        // Whatever the outcome, the action must be usable again for another attempt.
        QVERIFY(panel.actHemenSiparis()->isEnabled());

        // The order number comes first and the total last because both vary and are taken off
        // below. What is left in between must match the column "baslik", so the order of these
        // columns is part of the expectation.
        const QStringList basliklar =
            satirlar(u"SELECT siparis_no, sevkfirma, sevktipi, sube_kodu, depo_kodu, isnakliye, siparis_not, "
                     u"gonderen_id, "
                     "genel_toplam FROM tb_siparis WHERE cari_kodu IN ('TSTSIP', 'TSTODE')"_s);
        const QStringList istekler = satirlar(
            u"SELECT odeme_no, nakliye, tutar, sevkfirma FROM tb_odemeistek WHERE cari_kodu = 'TSTODE'"_s);
        const auto sonuc_ = SiparisGonderimi::Sonuc(sonuc);
        if (sonuc_ == SiparisGonderimi::Sonuc::OdemeyeYonlendirildi) {
            // A payment request with the total and the freight flag; no order, basket as it was.
            QCOMPARE(basliklar, QStringList());
            QCOMPARE(istekler.size(), 1);
            const QStringList i = istekler[0].split(u'|');
            // The one payment run with a cargo limit also answers Yes, so the word alone tells
            // which flag to expect.
            QCOMPARE(i[1], k.contains(u"kargo"_s) ? u"true"_s : u"false"_s);
            QVERIFY(i[2].toDouble() > 0);
            // The shipping dialog is not part of the payment path, so no shipping firm is known
            // yet.
            QCOMPARE(i[3], QString());
            QCOMPARE(sayfayaGecis, 1);
            QCOMPARE(acilanlar.size(), 1);
            // The number handed to the hook, the one in the address and the one stored must be the
            // same request.
            QCOMPARE(acilanlar[0].first, i[0].toInt());
            QCOMPARE(acilanlar[0].second.toString(),
                     u"https://pos.example.invalid/Home/IndexNewLite?SiparisOnNo="_s + i[0]);
        } else {
            QCOMPARE(istekler, QStringList());
            QCOMPARE(acilanlar.size(), 0);
        }

        if (siparis.isEmpty()) {
            QCOMPARE(basliklar, QStringList());
            QCOMPARE(sayfa.siparisNotu(), kNot);
            // In the Kaydedilemedi run the dialog handler itself deleted the marked lines, so the
            // basket cannot equal the snapshot there.
            if (sonuc_ != SiparisGonderimi::Sonuc::Kaydedilemedi)
                QCOMPARE(satirlar(kSepetSorgu), sepetOnce);
            return;
        }
        QCOMPARE(basliklar.size(), 1);
        QStringList b = basliklar[0].split(u'|');
        const QString no = b.takeFirst();
        const double genel = b.takeLast().toDouble();
        QCOMPARE(b.join(u'|'), baslik);
        QCOMPARE(
            satirlar(u"SELECT stok_kodu FROM tb_siparisdetay WHERE siparis_no = "_s + no + u" ORDER BY 1"_s),
            siparis);
        // The order is worth what the page showed before sending.
        QVERIFY2(qAbs(genel - gosterilen) < 0.005, qPrintable(u"%1 / %2"_s.arg(genel).arg(gosterilen)));
        // Exactly the ordered lines left the basket; the note is empty and the page was read again.
        QStringList kalan;
        // A line stays if it belongs to another customer or its stock was not ordered. After an
        // order of TSS-1 and TSS-2 for TSTSIP this leaves TSTODE's TSS-1 and TSTSIP's unmarked
        // TSS-3.
        for (const QString &s : sepetOnce)
            if (s.section(u'|', 0, 0) != cari || !siparis.contains(s.section(u'|', 1, 1)))
                kalan << s;
        QCOMPARE(satirlar(kSepetSorgu), kalan);
        QCOMPARE(sayfa.siparisNotu(), QString());
        QCOMPARE(sayfa.toplamlar().genelToplam(), 0.0);
    }
    void baglantiKoptu_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::newRow("QPSQL") << false;
        QTest::newRow("QODBC") << true;
    }

    // A connection lost while the order is stored is not the order's refusal: it goes on to the
    // silent reconnect (which tells the user that the action did not complete) instead of "Sipariş
    // Kaydedilemedi"; nothing was stored or taken from the basket, and after the reconnect the
    // same order goes through.
    void baglantiKoptu()
    {
        QFETCH(bool, odbc);
        baglan(odbc);
        TProgramUser kul = kullanici(false, u"TSTSIP"_s);
        TProperties ayar{TKurulum()};
        SepetSayfasi sayfa(*m_b, kul);
        sayfa.actSepetOpenExecute();
        const QStringList sepetOnce = satirlar(kSepetSorgu);
        SiparisGonderimi::Kancalar h;
        // Just the reload hook is set: TSTSIP does not pay first, so the payment hooks are not
        // reached.
        h.musteriYukle = [&](const QString &, int) { kul.SiparisGecebilme = true; };
        SiparisGonderimiPaneli panel(*m_b, ayar, kul, SiparisGonderimi::sepetSayfasi(sayfa), h);
        panel.rdoSevkiyatYeri()->yukle({{u"TEK ŞUBE"_s, u"27"_s, 7, u"2"_s}}, false);
        m_yanit->varsayilanYanit = true;
        // The connection goes while the shipping dialog is open, right before the order is stored.
        bool kes = true;
        // kes is captured by reference, so the same handler cuts the connection on the first
        // attempt and leaves it alone on the second.
        m_yanit->modalIsleyici = [&](QDialog *d) {
            auto *p = qobject_cast<TfrmSiparisBilgi *>(d);
            if (!p)
                return int(QDialog::Rejected);
            if (kes) {
                // Sent over the admin connection, which survives because the filter names the
                // client's application name.
                m_tdb->execAdmin(u"SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = "
                                 u"current_database() AND application_name = 'TSTSIP.t1.v1.0.0.1'"_s);
                // The server is merely signalled to end the process and the call does not wait for
                // it. The pause makes sure the connection is really gone when the dialog returns
                // and the order is stored.
                QTest::qWait(200);
            }
            p->cmbSevkSekli()->setCurrentIndex(1);
            p->btnTamam()->click();
            return p->result();
        };
        // Called directly and not through the button: Qt does not support exceptions passing
        // through signal and event handling, and here the exception has to reach the test.
        QVERIFY_THROWS_EXCEPTION(BaglantiKoptuHatasi, panel.gonderim().actHemenSiparisExecute());
        for (const auto &u : std::as_const(m_yanit->uyarilar))
            QVERIFY2(u.metin != kKaydedilemedi, qPrintable(u.metin));
        QCOMPARE(satirlar(kSepetSorgu), sepetOnce);
        QCOMPARE(satirlar(u"SELECT siparis_no FROM tb_siparis WHERE cari_kodu = 'TSTSIP'"_s), QStringList());

        // Reopens the same object. baglan() would replace it and leave the page and the panel with
        // a dead reference.
        m_b->ac();
        kes = false;
        m_yanit->uyarilar.clear();
        QCOMPARE(panel.gonderim().actHemenSiparisExecute(), SiparisGonderimi::Sonuc::Kaydedildi);
        QCOMPARE(m_yanit->sonUyari(), u"Sipariş Başarıyla Kaydedildi"_s);
        // Exactly one header shows that the interrupted attempt left nothing behind and the repeat
        // was not stored twice.
        QCOMPARE(satirlar(u"SELECT count(*) FROM tb_siparis WHERE cari_kodu = 'TSTSIP'"_s),
                 QStringList{u"1"_s});
    }

    // The shipping dialog over the customer's shipping methods (the first row is the prompt).
    // secim: the row chosen (-1 leaves the preselection); metin: typed into an empty list.
    void sevkPenceresiDogrulama_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<bool>("liste");
        QTest::addColumn<QString>("firma");
        QTest::addColumn<bool>("bakiye");
        QTest::addColumn<int>("secim");
        QTest::addColumn<int>("bakiyeSecim");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("kabul");
        QTest::addColumn<QString>("sevkFirma");
        QTest::addColumn<QString>("sevkTipi");
        QTest::newRow("istem satırı kabul edilmez") << false << true << u"Duvro"_s << false << -1 << -1
                                                    << QString() << false << QString() << QString();
        // For the firm "harvok" the dialog opens on row 1, so OK is accepted without a choice. The
        // row "istem satırına geri dönüldü" shows that going back to the prompt is still refused.
        QTest::newRow("harvok ikinci satırla açar") << false << true << u"harvok"_s << false << -1 << -1
                                                    << QString() << true << u"KARGO"_s << QString();
        QTest::newRow("AMBAR seçildi") << false << true << u"Duvro"_s << false << 2 << -1 << QString() << true
                                       << u"AMBAR"_s << QString();
        QTest::newRow("istem satırına geri dönüldü") << false << true << u"harvok"_s << false << 0 << -1
                                                     << QString() << false << QString() << QString();
        // Index 1 of the balance box gives BYOK. The next row leaves the box alone and gets the
        // preselected BVAR.
        QTest::newRow("bakiye takibi yapılmasın")
            << false << true << u"Duvro"_s << true << 1 << 1 << QString() << true << u"KARGO"_s << u"BYOK"_s;
        QTest::newRow("bakiye takibi var, önseçili")
            << false << true << u"Duvro"_s << true << 1 << -1 << QString() << true << u"KARGO"_s << u"BVAR"_s;
        QTest::newRow("liste yok, metin boş") << false << false << u"Duvro"_s << false << -1 << -1
                                              << QString() << false << QString() << QString();
        // With no methods to list, the typed text itself becomes the shipping firm.
        QTest::newRow("liste yok, elle yazıldı") << false << false << u"harvok"_s << false << -1 << -1
                                                 << u"KENDİ ARACI"_s << true << u"KENDİ ARACI"_s << QString();
        QTest::newRow("QODBC harvok") << true << true << u"harvok"_s << false << -1 << -1 << QString() << true
                                      << u"KARGO"_s << QString();
    }

    void sevkPenceresiDogrulama()
    {
        QFETCH(bool, odbc);
        QFETCH(bool, liste);
        QFETCH(QString, firma);
        QFETCH(bool, bakiye);
        QFETCH(int, secim);
        QFETCH(int, bakiyeSecim);
        QFETCH(QString, metin);
        QFETCH(bool, kabul);
        QFETCH(QString, sevkFirma);
        QFETCH(QString, sevkTipi);
        baglan(odbc);
        const QList<SevkTipi> tipler =
            liste ? SiparisKaydi(*m_b).sevkTipleri(u"TSTSIP"_s, false) : QList<SevkTipi>{};
        // The prompt, KARGO and AMBAR make three rows; the case that chooses index 2 depends on
        // this.
        QVERIFY(!liste || tipler.size() >= 3);
        TfrmSiparisBilgi p(tipler, firma, bakiye);
        // Shown without exec(), so the test can press OK itself and then see whether the dialog
        // stayed open.
        p.show();
        QCOMPARE(p.windowTitle(), u"Sipariş Bilgi"_s);
        QCOMPARE(p.findChild<QGroupBox *>(u"grpBakiyeTakibi"_s)->isHidden(), !bakiye);
        QCOMPARE(p.cmbSevkSekli()->isEditable(), !liste);
        // Checked before the test makes its own choice below, which would hide the preselection.
        if (liste)
            QCOMPARE(p.cmbSevkSekli()->currentIndex(), firma == u"harvok" ? 1 : 0);
        if (secim >= 0)
            p.cmbSevkSekli()->setCurrentIndex(secim);
        if (bakiyeSecim >= 0)
            p.cmbBakiyeTakibi()->setCurrentIndex(bakiyeSecim);
        if (!liste)
            p.cmbSevkSekli()->setEditText(metin);
        if (liste) {
            // The detail goes to the one-line box and the description to the memo.
            const SevkTipi &t = tipler[p.cmbSevkSekli()->currentIndex()];
            QCOMPARE(p.findChild<QLineEdit *>(u"txtAciklama"_s)->text(), t.detay);
            QCOMPARE(p.findChild<QPlainTextEdit *>(u"txtDetay"_s)->toPlainText(), t.aciklama);
        }
        p.btnTamam()->click();
        QCOMPARE(p.result() == QDialog::Accepted, kabul);
        // A refused OK leaves the dialog open for correction, with the prompt message as the last
        // warning; an accepted one closes it without any message.
        QCOMPARE(p.isVisible(), !kabul);
        QCOMPARE(m_yanit->sonUyari(), kabul ? QString() : kSevkSeciniz);
        if (kabul) {
            QCOMPARE(p.sonuc().sevkFirma, sevkFirma);
            QCOMPARE(p.sonuc().sevkTipi, sevkTipi);
        }
    }

    // Each item as "caption|value|warehouse|branch"; two branches share the value "123".
    void sevkiyatYerleri_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<bool>("cokluSube");
        QTest::addColumn<QStringList>("yerler");
        // The value is the branch code followed by the warehouse code: 1 and 20 give "120", while
        // 12 and 3 as well as 1 and 23 give "123". The list is in sorted order, with İ after the
        // plain Latin letters, to match the sorted result in the test.
        const QStringList subeler{u"ANKARA DEPO|123|23|1"_s, u"MERKEZ DEPO|120|20|1"_s,
                                  u"İZMİR ŞUBE|123|3|12"_s};
        QTest::newRow("şubeler") << false << true << subeler;
        QTest::newRow("tek şube ayarlardan") << false << false << QStringList{u"TEK ŞUBE|27|7|2"_s};
        QTest::newRow("QODBC şubeler") << true << true << subeler;
    }

    void sevkiyatYerleri()
    {
        QFETCH(bool, odbc);
        QFETCH(bool, cokluSube);
        QFETCH(QStringList, yerler);
        baglan(odbc);
        SevkiyatYerleriGrubu grup;
        grup.LoadShipmentPlaces(*m_b, cokluSube);
        QStringList gorulen;
        for (const SevkiyatYeri &y : grup.yerler())
            gorulen << u"%1|%2|%3|%4"_s.arg(y.baslik, y.deger).arg(y.depoKodu).arg(y.subeKodu);
        // Sorted so that the comparison does not depend on the order in which the places were
        // loaded.
        gorulen.sort();
        QCOMPARE(gorulen, yerler);
        QCOMPARE(grup.isHidden(), !cokluSube);
        // After loading, the first place is already selected. The whole place is compared, since
        // its value alone would not tell two branches apart.
        QCOMPARE(grup.secili(), std::optional<SevkiyatYeri>(grup.yerler().first()));
        grup.sec(grup.yerler().size() - 1);
        QCOMPARE(grup.secili(), std::optional<SevkiyatYeri>(grup.yerler().last()));
    }

    // The overdue debt of TSTSIP is 1 500 (strictly above the lower limit counts); a bill of it
    // is due today, a cheque of TSTODE only tomorrow.
    void musteriUyarilari_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<bool>("acik");
        QTest::addColumn<double>("altLimit");
        QTest::addColumn<QStringList>("mesajlar");
        const QString senet =
            u"Ödemesi gelen Senet Bulunmaktadır. Senet-Çek bilgilerinize  Finans – Beklemedeki "
            "evrak listesi bölümünden ulaşabilirsiniz "_s;
        QTest::newRow("borç ve senet") << false << u"TSTSIP"_s << true << 1000.0 << QStringList{kVade, senet};
        // 1500 is not above a limit of 1500, so the debt warning is missing while the bill due
        // today is still reported.
        QTest::newRow("borç alt limitte") << false << u"TSTSIP"_s << true << 1500.0 << QStringList{senet};
        QTest::newRow("uyarılar kapalı") << false << u"TSTSIP"_s << false << 1000.0 << QStringList();
        // Even a lower limit of 0 gives no warning, as TSTODE has no debt booked, and its cheque
        // falls due a day too late.
        QTest::newRow("yarınki çek, borç yok") << false << u"TSTODE"_s << true << 0.0 << QStringList();
        QTest::newRow("QODBC borç ve senet")
            << true << u"TSTSIP"_s << true << 1000.0 << QStringList{kVade, senet};
    }

    void musteriUyarilari()
    {
        QFETCH(bool, odbc);
        QFETCH(QString, cari);
        QFETCH(bool, acik);
        QFETCH(double, altLimit);
        QFETCH(QStringList, mesajlar);
        baglan(odbc, u'C', cari);
        TProperties ayar{TKurulum()};
        ayar.Vade_UyariSistemi = acik;
        ayar.Vade_GecmisGun = 30;
        ayar.Vade_AltLimit = altLimit;
        ayar.Vade_Mesaj = u" Lütfen ödeyiniz."_s;
        ayar.CekSenetBugunUyari = acik;
        // The return value tells whether the overdue warning was given, so it must agree with the
        // expected messages. This check runs before the bills and cheques, which fixes the order
        // of the recorded warnings.
        QCOMPARE(VadeKontrol(*m_b, ayar, cari), mesajlar.contains(kVade));
        CekSenetUyari(*m_b, ayar, cari);
        QStringList gorulen;
        for (const auto &u : std::as_const(m_yanit->uyarilar)) {
            QCOMPARE(u.tur, 1);
            gorulen << u.metin;
        }
        QCOMPARE(gorulen, mesajlar);
    }
};

QTEST_MAIN(tst_siparis_gonderim)
#include "tst_siparis_gonderim.moc"
