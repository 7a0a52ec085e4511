// The transfer of a waiting order into the ERP against the reference database (QPSQL and QODBC):
// the checks before it and their messages, the header, notes and lines the ERP document gets,
// the representative choice, the numbers kept after a failure, two users transferring the same
// order at once, a transfer taken over after its company session ended, and the printed document.
#include "db/Baglanti.h"
#include "db/Sorgu.h"
#include "db/TDataListeModul.h"
#include "erp/ErpHatasi.h"
#include "orders/SiparisAktarimi.h"
#include "session/GirisTesti.h"
#include "session/OturumOrtami.h"
#include "session/TOturum.h"
#include "support/KayitliYanitlayici.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

using namespace Qt::StringLiterals;
using Sonuc = SiparisAktarimi::Sonuc;

namespace {

// One login with all that it works on. Members are built in the order declared and destroyed in
// reverse, so ayarlar and modul exist before oturum is bound to them and outlive it. Tests change
// ayarlar after the login and hand only oturum to the transfer, so they rely on the session seeing
// this very object.
struct Kurulmus
{
    explicit Kurulmus(TProperties p) : ayarlar(std::move(p)) {}
    TProperties ayarlar;
    TDataListeModul modul;
    TOturum oturum{ayarlar, modul};
};

// One order line for siparis(). The tests fill it by position, as in {m_stok1, 2, 100, {}} for
// stock, quantity, price and note, so changing the order of the fields would silently swap
// quantity and price.
struct Kalem
{
    QString stok;
    double miktar = 1;
    double fiyat = 100;
    QString not_;
};

// Turns text into an SQL literal by doubling each single quote and wrapping the result: O'N
// becomes 'O''N'. An empty string gives '' and not NULL. The copy is needed because replace()
// changes the string it is called on.
QString tirnak(const QString &s)
{
    return u"'"_s + QString(s).replace(u"'"_s, u"''"_s) + u"'"_s;
}

// Data rows shared by the tests that must hold for both drivers. Such a test calls this from its
// _data slot and passes the fetched "surucu" to giris().
void suruculer()
{
    QTest::addColumn<QString>("surucu");
    QTest::newRow("QPSQL") << u"QPSQL"_s;
    QTest::newRow("QODBC") << u"QODBC"_s;
}

} // namespace

// The tests share one database and leave their orders and documents in it. Each makes its own
// order with siparis(), runs TransferOrderToErp() on it and then looks only at rows found through
// that order's number or its ERP number, so earlier tests do not disturb the counts. A test that
// changes a shared card has to keep the later ones in mind.
class tst_Aktarim : public QObject
{
    Q_OBJECT

    std::unique_ptr<OturumOrtami> m_ortam;
    // Holds the replies a test queues in yanitlar before a transfer, and records the warnings and
    // questions that come up during it. A test that runs two transfers needs a reply for each
    // question of both, or has to refill the list in between.
    KayitliYanitlayici m_yanit;
    QString m_stok1, m_stok2;

    // A head-office login, MERKEZ or the fixture's MERKEZ2, on the installation of kurulum
    // (several users may log in on one installation).
    std::unique_ptr<Kurulmus> giris(const QString &surucu = u"QPSQL"_s, const QString &kod = u"MERKEZ"_s,
                                    const QString &sifre = u"merkez"_s, const QString &kurulum = u"MERKEZ"_s)
    {
        // Built on the heap because oturum is tied to its sibling members, whose addresses must
        // not change when the result is handed to the test.
        auto s = std::make_unique<Kurulmus>(
            m_ortam->ayarlar({.surucu = surucu, .mp = u"0"_s, .musteri = kurulum}));
        s->oturum.kullanici().TerninalNo = 1;
        s->oturum.kullanici().KullaniciKodu = kurulum; // as the login window sets it
        // A failed login ends the whole run. The QTest check macros leave a function with a plain
        // return, which does not fit one that has to return a pointer, and no test could go on
        // without a session.
        if (s->oturum.KullaniciGirisTest(kod, sifre, 0, false) != GirisSonucu::Basarili)
            qFatal("login failed");
        return s;
    }
    // Runs any statement, not just queries: tests also use it for INSERT and UPDATE and ignore the
    // result. It goes through the environment and not through a login's connections, so it still
    // works after a test has ended the company session.
    QString deger(const QString &sql) const { return m_ortam->deger(sql); }

    // A waiting order of B0001 with the given lines; "extra" are further column=value pairs.
    int siparis(const QList<Kalem> &kalemler, const QString &ekKolonlar = {}, const QString &ekDegerler = {})
    {
        // The extra columns and values must begin with a comma, since they are appended to the
        // fixed lists. Both go into one arg() call, which replaces the markers in a single pass,
        // so a percent marker inside a value is not taken for another one. RETURNING hands back
        // the new order's number.
        const int no = deger(u"INSERT INTO tb_siparis (cari_kodu, kayit_carikodu, plasiyermi, plasiyer_kodu, "
                             u"sube_kodu, depo_kodu%1) VALUES ('B0001', 'B0001', 'E', 'P01', 0, 3%2) "
                             u"RETURNING siparis_no"_s.arg(ekKolonlar, ekDegerler))
                           .toInt();
        // Every line gets VAT 20 and discounts 10 and 5, which belgeAlanlari() expects again in
        // the ERP line. The note is put in last, so no later arg() can replace something inside
        // its text.
        for (const Kalem &k : kalemler)
            deger(u"INSERT INTO tb_siparisdetay (siparis_no, stok_kodu, miktar, brutfiyat, kdv_orani, isk1, "
                  u"isk2, "
                  u"cari_kodu, sp_not) VALUES (%1, %2, %3, %4, 20, 10, 5, 'B0001', %5)"_s.arg(no)
                      .arg(tirnak(k.stok))
                      .arg(k.miktar)
                      .arg(k.fiyat)
                      .arg(tirnak(k.not_)));
        return no;
    }
    // Counts ERP documents by the order number that the transfer leaves in aciklama. This works
    // even where the test has no ERP number yet, and a result of 2 would show an order written
    // twice.
    int belgeSayisi(int siparisNo) const
    {
        return deger(u"SELECT count(*) FROM tblsipamas WHERE aciklama = '%1'"_s.arg(siparisNo)).toInt();
    }
    // Input with an empty erpNo lets the transfer take a number itself and write it back into
    // erpSiparisNo, so tests keep the object and read it after the call, even after an exception.
    // The fixed date matters: kosulluAktarim() and basim() compare against it.
    SiparisAktarimiGirdisi girdi(int no, const QString &erpNo = {}) const
    {
        SiparisAktarimiGirdisi g;
        g.siparisNo = no;
        g.erpSiparisNo = erpNo;
        g.belgeTarihi = QDate(2026, 3, 14);
        g.seri = u"A"_s;
        g.cevap = u"Onaylandı"_s;
        return g;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_ortam = std::make_unique<OturumOrtami>();
        // Both codes are read before the next insert adds K1234 and AB, so the general test stocks
        // are never one of the two cards meant for the suffix rows. OFFSET 1 makes the second
        // differ from the first, and the check below stops the tests if there is only one card.
        m_stok1 = deger(u"SELECT stok_kodu FROM tblstsabit ORDER BY stok_kodu LIMIT 1"_s);
        m_stok2 = deger(u"SELECT stok_kodu FROM tblstsabit ORDER BY stok_kodu OFFSET 1 LIMIT 1"_s);
        QVERIFY(!m_stok2.isEmpty());
        deger(u"INSERT INTO tblstsabit (stok_kodu, stok_adi, satis_fiat1) VALUES ('K1234', 'Deneme', 50), "
              u"('AB', 'Deneme 2', 60)"_s);
        // A second head-office user with an ERP user of his own.
        deger(u"INSERT INTO tb_plasiyer (plasiyer_giris_kodu, plasiyer_adi, plasiyer_kodu, sifre, "
              u"kullanici_tipi, netsis_adi, netsis_sifre) VALUES ('MERKEZ2', 'Can Demir', 'MERKEZ2', "
              u"dbo.af_sifresakla(upper(md5('merkez2'))), 2, 'CAND', dbo.af_radix64kodla('Erp.Can'))"_s);
        // The ERP side keeps only a hash of the password, while the row above keeps an encoded
        // form the client can read back. Both must come from the same text, or MERKEZ2 could log
        // in but not open the company.
        deger(u"INSERT INTO tblerpkullanici (kullanici_adi, sifre_ozet) "
              u"VALUES ('CAND', crypt('Erp.Can', gen_salt('bf', 6)))"_s);
    }
    // Runs after every test function and after each data row, so unused replies and old messages
    // do not carry over. Database rows are left as they are.
    void cleanup()
    {
        m_yanit.temizle();
        m_ortam->dosyalariTemizle();
    }

    // The checks before and after the confirmation, and what a transfer leaves behind.
    void kenarDurumlari_data()
    {
        // In each row mesaj is the last warning, empty where none may appear, and soruldu tells
        // whether the confirmation question was reached. Together they pin the order of the
        // checks: a row that stops with soruldu false was turned down before the question.
        QTest::addColumn<QString>("erpNo");
        QTest::addColumn<bool>("evet");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("seriOtomatik");
        QTest::addColumn<bool>("muhasebeAyari");
        QTest::addColumn<QString>("muhasebe");
        QTest::addColumn<QString>("stok"); // empty: no line; "*": two stocks of the ERP
        QTest::addColumn<int>("sonuc");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<bool>("soruldu");
        QTest::addColumn<QString>("erpStok");
        QTest::addColumn<QString>("noDeseni");

        const QString aktarildi = u"Sipariş hatasız bir şekilde Netsis'e aktarıldı..."_s;
        // The letter of the series and 14 digits, 15 characters in all.
        const QString seriNo = u"^A\\d{14}$"_s;
        // One character short of 15: the transfer sends the user back to the number field without
        // a warning or a question.
        QTest::newRow("14 karakter") << u"A0000000000001"_s << true << u"H"_s << true << false << u"H"_s
                                     << u"*"_s << int(Sonuc::SiparisNoOdak) << QString() << false << QString()
                                     << QString();
        QTest::newRow("hayır") << QString() << false << u"H"_s << true << false << u"H"_s << u"*"_s
                               << int(Sonuc::Kapat) << QString() << true << QString() << QString();
        // That the order is already transferred comes out only after the user has agreed, so this
        // row expects both the question and the warning. The status stays E and no document is
        // written.
        QTest::newRow("aktarılmış sipariş")
            << QString() << true << u"E"_s << true << false << u"H"_s << u"*"_s << int(Sonuc::Kapat)
            << u"Sipariş sisteme aktarılmış tekrar aktaramazsınız.."_s << true << QString() << QString();
        QTest::newRow("K1234_K") << QString() << true << u"H"_s << true << false << u"H"_s << u"K1234_K"_s
                                 << int(Sonuc::Aktarildi) << aktarildi << true << u"K1234"_s << seriNo;
        // The code is cut at the first "_K" and not at the last: AB_KX_K has to become AB, while
        // cutting only the final suffix would leave AB_KX, which has no stock card.
        QTest::newRow("AB_KX_K") << QString() << true << u"H"_s << true << false << u"H"_s << u"AB_KX_K"_s
                                 << int(Sonuc::Aktarildi) << aktarildi << true << u"AB"_s << seriNo;
        // With the automatic series off, the "A" that girdi() supplies is not used and the number
        // is 15 digits without a letter.
        QTest::newRow("seri otomatik kapalı")
            << QString() << true << u"H"_s << false << false << u"H"_s << u"*"_s << int(Sonuc::Aktarildi)
            << aktarildi << true << QString() << u"^\\d{15}$"_s;
        QTest::newRow("verilen numara")
            << u"B00000000000777"_s << true << u"H"_s << true << false << u"H"_s << u"*"_s
            << int(Sonuc::Aktarildi) << aktarildi << true << QString() << u"^B00000000000777$"_s;
        // Accounting approval counts only when the setting asks for it. Here it does and the order
        // has H, so the transfer stops before the question; the next row differs only in the
        // approval E and goes through.
        QTest::newRow("muhasebe onayı yok")
            << QString() << true << u"H"_s << true << true << u"H"_s << u"*"_s << int(Sonuc::Durdu)
            << u"Muhasebe Onayından sonra netsise çevirebilirsiniz...."_s << false << QString() << QString();
        QTest::newRow("muhasebe onaylı") << QString() << true << u"H"_s << true << true << u"E"_s << u"*"_s
                                         << int(Sonuc::Aktarildi) << aktarildi << true << QString() << seriNo;
        QTest::newRow("kalemsiz") << QString() << true << u"H"_s << true << false << u"H"_s << QString()
                                  << int(Sonuc::Durdu) << u"Siparişte Kalem Bilgileri Bulunamadı"_s << false
                                  << QString() << QString();
    }
    void kenarDurumlari()
    {
        QFETCH(QString, erpNo);
        QFETCH(bool, evet);
        QFETCH(QString, durum);
        QFETCH(bool, seriOtomatik);
        QFETCH(bool, muhasebeAyari);
        QFETCH(QString, muhasebe);
        QFETCH(QString, stok);
        QFETCH(int, sonuc);
        QFETCH(QString, mesaj);
        QFETCH(bool, soruldu);
        QFETCH(QString, erpStok);
        QFETCH(QString, noDeseni);

        auto s = giris();
        s->ayarlar.SeriOtomatik = seriOtomatik;
        s->ayarlar.MuhasebeOnay = muhasebeAyari;
        QList<Kalem> kalemler;
        if (stok == u"*")
            kalemler = {{m_stok1, 2, 100, {}}, {m_stok2, 1, 50, {}}};
        else if (!stok.isEmpty())
            kalemler = {{stok, 3, 10, {}}};
        const int no = siparis(kalemler, u", onaylanmis, muhasebe_onay"_s,
                               u", %1, %2"_s.arg(tirnak(durum), tirnak(muhasebe)));
        // Rows that stop before the question leave this reply unused, and cleanup() removes it.
        m_yanit.yanitlar = {evet};

        SiparisAktarimi a(SiparisAktarimi::OturumOrtami(s->oturum));
        SiparisAktarimiGirdisi g = girdi(no, erpNo);
        QCOMPARE(int(a.TransferOrderToErp(g)), sonuc);
        QCOMPARE(m_yanit.sonUyari(), mesaj);
        QCOMPARE(m_yanit.sorular.isEmpty(), !soruldu);
        // The window is to close once the question has been asked, whatever the answer: the
        // "hayır" row expects true here, and the rows stopped by an earlier check expect false.
        QCOMPARE(g.pencereyiKapat, soruldu);

        const bool aktarildi = sonuc == int(Sonuc::Aktarildi);
        QCOMPARE(belgeSayisi(no), aktarildi ? 1 : 0);
        // An order that was not transferred must keep the status it started with, which is E and
        // not H in the row of the already transferred order.
        QCOMPARE(deger(u"SELECT onaylanmis FROM tb_siparis WHERE siparis_no = %1"_s.arg(no)),
                 aktarildi ? u"E"_s : durum);
        if (!aktarildi)
            return;
        QVERIFY2(QRegularExpression(noDeseni).match(g.erpSiparisNo).hasMatch(), qPrintable(g.erpSiparisNo));
        QCOMPARE(deger(u"SELECT concat(entegre, '|', entegre_no, '|', aktaran, '|', siparis_yanit, '|', "
                       u"(onay_tarih IS NOT NULL)::text) FROM tb_siparis WHERE siparis_no = %1"_s.arg(no)),
                 u"E|%1|MERKEZ|Onaylandı|true"_s.arg(g.erpSiparisNo));
        QCOMPARE(deger(u"SELECT fatirs_no FROM tblsipamas WHERE aciklama = '%1'"_s.arg(no)), g.erpSiparisNo);
        // string_agg needs no ordering here because the rows that name an erpStok have a single
        // order line.
        if (!erpStok.isEmpty())
            QCOMPARE(deger(u"SELECT string_agg(stok_kodu, ',') FROM tblsipatra WHERE fisno = '%1'"_s.arg(
                         g.erpSiparisNo)),
                     erpStok);
    }

    // Header, notes and lines of the ERP document as the order and the settings give them; each
    // line with its own warehouse.
    void belgeAlanlari_data() { suruculer(); }
    void belgeAlanlari()
    {
        QFETCH(QString, surucu);
        auto s = giris(surucu);
        s->ayarlar.SeriOtomatik = true;
        s->ayarlar.KdvDahil = true;
        s->ayarlar.ProjeAktif = true;
        s->ayarlar.ProjeKodu = u"PRJ-7"_s;
        s->ayarlar.CompanyBr = u"tovemi"_s;
        s->ayarlar.IsIrsaliye = true;
        // A multiplier of 2 sets the third value field apart from the first two, which would all
        // be equal at 1. It is put back to 1 straight after the transfer because B0001 is the
        // customer of every order here.
        deger(u"UPDATE tb_carisabit SET caricarpan = 2 WHERE cari_kod = 'B0001'"_s);
        QString not_;
        // Builds 28 blocks of ten equal digits, 280 characters, which must spread over three note
        // fields as 100, 100 and 80. Neighbouring blocks differ, so a lost or swapped part shows
        // when the fields are joined and compared with the original.
        for (int i = 0; i < 28; ++i)
            not_ += QString(u"%1"_s.arg(i % 10)).repeated(10);
        const int no = siparis({{m_stok1, 2, 100, u"ilk not"_s}, {m_stok2 + u"_K9"_s, 4, 25.5, u"ikinci"_s}},
                               u", siparis_not, sevktipi, sevkfirma, isnakliye, nakliye_tutar"_s,
                               u", %1, 'KARGO', 'Aras Kargo', true, 75"_s.arg(tirnak(not_)));
        deger(u"UPDATE tblstsabit SET stok_adi = stok_adi WHERE stok_kodu = %1"_s.arg(tirnak(m_stok2)));
        // The second line is delivered from a warehouse of its own, the first from the order's,
        // which the window changes from 3 to 7 (saved as the transfer begins).
        deger(u"UPDATE tb_siparisdetay SET depo_kodu = 5 WHERE siparis_no = %1 AND stok_kodu = %2"_s.arg(no)
                  .arg(tirnak(m_stok2 + u"_K9"_s)));
        // Two questions come up in this run: the transfer itself and then, because IsIrsaliye is
        // set, turning the order into a delivery note.
        m_yanit.yanitlar = {true, true};
        SiparisAktarimi::Ortam o = SiparisAktarimi::OturumOrtami(s->oturum);
        // Stands in for the window saving its header. The first line's expected warehouse 7 proves
        // that this runs before the transfer reads the order; read earlier, it would still be 3.
        o.baslikKaydet = [&] {
            deger(u"UPDATE tb_siparis SET depo_kodu = 7 WHERE siparis_no = %1"_s.arg(no));
        };
        QString irsaliyeCari;
        o.irsaliyeAc = [&](const QString &c) { irsaliyeCari = c; };
        SiparisAktarimi a(o);
        SiparisAktarimiGirdisi g = girdi(no);
        QCOMPARE(int(a.TransferOrderToErp(g)), int(Sonuc::Aktarildi));
        deger(u"UPDATE tb_carisabit SET caricarpan = 1 WHERE cari_kod = 'B0001'"_s);
        QCOMPARE(irsaliyeCari, u"B0001"_s);
        QCOMPARE(m_yanit.sorular.last(), u"Siparişi ve bakiyeleri irsaliyeye çevirmek istiyormusunuz?"_s);

        // concat_ws leaves out NULL arguments, so ektarih5 is replaced by "-" to show that it is
        // empty. Without that the later values would simply move up one place.
        QCOMPARE(
            deger(
                u"SELECT concat_ws('|', cari_kodu, aciklama, tarih, ektarih1, ektarih2, ektarih3, ektarih4, "
                u"coalesce(ektarih5::text, '-'), kdv_dahilmi, plasiyer_kodu, proje_kodu, firma_bayrak, "
                u"nakliye_tutar, fatkalem_adedi) FROM tblsipamas WHERE fatirs_no = '%1'"_s.arg(
                    g.erpSiparisNo)),
            u"B0001|%1|2026-03-14 00:00:00|2026-03-14 00:00:00|2026-03-14 00:00:00|2026-03-14 00:00:00|"
            u"2026-03-14 00:00:00|-|E|P01|PRJ-7|E|75|2"_s.arg(no));
        // The expected text ends with a bar, which concat_ws writes only if acik1 is an empty
        // string; a NULL would drop the bar as well.
        QCOMPARE(
            deger(
                u"SELECT concat_ws('|', acik3, acik4, length(acik8), length(acik9), length(acik10), "
                u"acik8 || acik9 || acik10 = %1, acik11, acik14, acik1) FROM tblfatuek WHERE fkod = '6' AND "
                u"fatirsno = '%2' AND ckod = 'B0001'"_s.arg(tirnak(not_), g.erpSiparisNo)),
            u"KARGO|Aras Kargo|100|100|80|t|P01|NAKLİYE YAZILACAK|"_s);
        // The value fields: 1 and 2 the stock card's price, 3 that price times the customer multiplier.
        QCOMPARE(
            deger(
                u"SELECT string_agg(concat_ws('|', t.stra_sipkont, t.stok_kodu, t.sthar_gcmik, t.depo_kodu, "
                u"t.sthar_bf, t.sthar_satisk, t.sthar_satisk2, t.sthar_kdv, t.ekalan1, t.proje_kodu, "
                u"t.f_yedek3 = s.satis_fiat1, t.f_yedek4 = s.satis_fiat1, t.f_yedek5 = 2 * s.satis_fiat1, "
                u"t.sthar_aciklama, t.sthar_htur), ';' ORDER BY t.stra_sipkont) FROM tblsipatra t "
                u"JOIN tblstsabit s ON s.stok_kodu = t.stok_kodu WHERE t.fisno = '%1'"_s.arg(g.erpSiparisNo)),
            u"1|%1|2|7|100|10|5|20|ilk not|PRJ-7|t|t|t|B0001|H;"
            u"2|%2|4|5|25.5|10|5|20|ikinci|PRJ-7|t|t|t|B0001|H"_s.arg(m_stok1, m_stok2));
    }

    // In a branch that prices by condition, for a customer with a condition: the lines keep the
    // order's prices but take the condition's payment days and due date, and the value fields
    // the condition's price.
    void kosulluAktarim()
    {
        auto s = giris();
        s->ayarlar.SeriOtomatik = true;
        const int no = siparis({{m_stok1, 2, 100, {}}});
        // siparis() creates orders in branch 0; branch 1 is the one that prices by condition.
        deger(u"UPDATE tb_siparis SET sube_kodu = 1 WHERE siparis_no = %1"_s.arg(no));
        m_yanit.yanitlar = {true};
        SiparisAktarimi a(SiparisAktarimi::OturumOrtami(s->oturum));
        SiparisAktarimiGirdisi g = girdi(no);
        QCOMPARE(int(a.TransferOrderToErp(g)), int(Sonuc::Aktarildi));
        // The order's price of 100 stays in sthar_bf, while the value fields hold the card price
        // less 10 percent. The due date is the document date plus the 60 payment days: 14 March
        // 2026 gives 13 May 2026.
        QCOMPARE(
            deger(u"SELECT concat_ws('|', m.kosulkodu, m.plasiyer_kodu, m.sube_kodu, t.sthar_bf, "
                  u"t.sthar_odegun, "
                  u"t.vade_tarihi, t.f_yedek3 = round((s.satis_fiat1 * 0.9)::numeric, 4)::float8, "
                  u"t.f_yedek4 = t.f_yedek3) FROM tblsipamas m JOIN tblsipatra t ON t.fisno = m.fatirs_no "
                  u"JOIN tblstsabit s ON s.stok_kodu = t.stok_kodu WHERE m.fatirs_no = '%1'"_s.arg(
                      g.erpSiparisNo)),
            u"K1|P01|1|100|60|2026-05-13 00:00:00|t|t"_s);
    }

    // The representative of the document: the one chosen in the list only where the setting
    // shows the list; the customer card's otherwise.
    void plasiyer_data()
    {
        QTest::addColumn<bool>("degisebilir");
        QTest::addColumn<QString>("secilen");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("liste, seçilmiş") << true << u"P02"_s << u"P02"_s;
        QTest::newRow("liste, boş") << true << QString() << u"P01"_s;
        QTest::newRow("liste yok") << false << u"P02"_s << u"P01"_s;
    }
    void plasiyer()
    {
        QFETCH(bool, degisebilir);
        QFETCH(QString, secilen);
        QFETCH(QString, beklenen);
        auto s = giris();
        s->ayarlar.SeriOtomatik = true;
        s->ayarlar.IsPlasiyerChange = degisebilir;
        const int no = siparis({{m_stok1, 1, 10, {}}});
        m_yanit.yanitlar = {true};
        SiparisAktarimi a(SiparisAktarimi::OturumOrtami(s->oturum));
        SiparisAktarimiGirdisi g = girdi(no);
        g.secilenPlasiyer = secilen;
        QCOMPARE(int(a.TransferOrderToErp(g)), int(Sonuc::Aktarildi));
        QCOMPARE(deger(u"SELECT plasiyer_kodu FROM tblsipamas WHERE fatirs_no = '%1'"_s.arg(g.erpSiparisNo)),
                 beklenen);
    }

    // An ERP failure after the number was taken: nothing is written, the order waits, the number
    // stays in "Sipariş No" and the repeated transfer uses it.
    void hatadaNumaraKalir()
    {
        auto s = giris();
        s->ayarlar.SeriOtomatik = true;
        // The first line is valid and the second is not, so the failure comes with a good line
        // already in the document. The checks below make sure that this line is not left behind in
        // the ERP either.
        const int no = siparis({{m_stok1, 1, 10, {}}, {u"ERPDE-YOK"_s, 1, 10, {}}});
        m_yanit.yanitlar = {true, true};
        SiparisAktarimi a(SiparisAktarimi::OturumOrtami(s->oturum));
        SiparisAktarimiGirdisi g = girdi(no);
        try {
            a.TransferOrderToErp(g);
            QFAIL("no error");
        } catch (const ErpHatasi &h) {
            QCOMPARE(h.mesaj(), u"Netsis Uyari Mesajı: Stok kartı bulunamadı: ERPDE-YOK"_s);
        }
        // The input is changed in place, so what the transfer set before it threw can still be
        // read here.
        QVERIFY(g.pencereyiKapat);
        QVERIFY2(QRegularExpression(u"^A\\d{14}$"_s).match(g.erpSiparisNo).hasMatch(),
                 qPrintable(g.erpSiparisNo));
        QCOMPARE(belgeSayisi(no), 0);
        QCOMPARE(deger(u"SELECT count(*) FROM tblsipatra WHERE fisno = '%1'"_s.arg(g.erpSiparisNo)), u"0"_s);
        QCOMPARE(deger(u"SELECT onaylanmis FROM tb_siparis WHERE siparis_no = %1"_s.arg(no)), u"H"_s);

        const QString ilk = g.erpSiparisNo;
        deger(u"INSERT INTO tblstsabit (stok_kodu, satis_fiat1) VALUES ('ERPDE-YOK', 1)"_s);
        // Same object and same input as in the failed attempt, now that the missing card exists.
        // The number is already filled in, and the second queued reply answers the question again.
        QCOMPARE(int(a.TransferOrderToErp(g)), int(Sonuc::Aktarildi));
        QCOMPARE(g.erpSiparisNo, ilk);
        QCOMPARE(deger(u"SELECT entegre_no FROM tb_siparis WHERE siparis_no = %1"_s.arg(no)), ilk);
    }

    // A failure once the ERP document exists: the order is not marked, and the user is told the
    // document and its number.
    void kayittanSonraHata()
    {
        auto s = giris();
        s->ayarlar.SeriOtomatik = true;
        const int no = siparis({{m_stok1, 1, 10, {}}});
        m_yanit.yanitlar = {true};
        SiparisAktarimi::Ortam o = SiparisAktarimi::OturumOrtami(s->oturum);
        // The hook runs between saving the ERP document and marking the order, so throwing here
        // leaves just the state under test: one document and an order still at H.
        o.belgeKaydedildi = [] { throw QivHata(u"bağlantı koptu"_s); };
        SiparisAktarimi a(o);
        SiparisAktarimiGirdisi g = girdi(no);
        try {
            a.TransferOrderToErp(g);
            QFAIL("no error");
        } catch (const ErpHatasi &h) {
            QVERIFY2(h.mesaj().startsWith(
                         u"Netsis Uyari Mesajı: Sipariş Netsis'e %1 numarası ile kaydedildi"_s.arg(
                             g.erpSiparisNo)),
                     qPrintable(h.mesaj()));
            QVERIFY(h.mesaj().endsWith(u"bağlantı koptu"_s));
        }
        QCOMPARE(belgeSayisi(no), 1);
        QCOMPARE(deger(u"SELECT fatirs_no FROM tblsipamas WHERE aciklama = '%1'"_s.arg(no)), g.erpSiparisNo);
        QCOMPARE(deger(u"SELECT onaylanmis FROM tb_siparis WHERE siparis_no = %1"_s.arg(no)), u"H"_s);
    }

    // The company session ends right after the ERP saved the document: the order stays waiting.
    // Another head-office user's transfer then finds the document by the order number and marks
    // the order with it; the ERP keeps one document.
    void oturumKopunca_data() { suruculer(); }
    void oturumKopunca()
    {
        QFETCH(QString, surucu);
        auto a = giris(surucu);
        a->ayarlar.SeriOtomatik = true;
        const int no = siparis({{m_stok1, 2, 100, {}}});
        // The process number has to be read on the company connection itself and before the
        // transfer, since that backend is the one to be ended.
        Sorgu pid(a->modul.dbSirket(), u"SELECT pg_backend_pid() AS PID"_s);
        pid.ac();
        const int sirketSureci = pid.tamsayi(u"PID"_s);
        m_yanit.yanitlar = {true};
        SiparisAktarimi::Ortam o = SiparisAktarimi::OturumOrtami(a->oturum);
        o.belgeKaydedildi = [&] {
            deger(u"SELECT pg_terminate_backend(%1)"_s.arg(sirketSureci));
            // Gone, and with it the order's row lock.
            QElapsedTimer t;
            t.start();
            // pg_terminate_backend only sends the signal, so the loop waits until the backend has
            // left pg_stat_activity. Going on sooner could let the second transfer meet a row lock
            // that is still held. After 20 seconds it gives up with an error.
            while (deger(u"SELECT count(*) FROM pg_stat_activity WHERE pid = %1"_s.arg(sirketSureci)) !=
                   u"0") {
                if (t.elapsed() > 20000)
                    throw QivHata(u"the company session did not end"_s);
                QThread::msleep(10);
            }
        };
        SiparisAktarimiGirdisi ga = girdi(no);
        try {
            SiparisAktarimi(o).TransferOrderToErp(ga);
            QFAIL("no error");
        } catch (const ErpHatasi &h) {
            QVERIFY2(h.mesaj().startsWith(
                         u"Netsis Uyari Mesajı: Sipariş Netsis'e %1 numarası ile kaydedildi"_s.arg(
                             ga.erpSiparisNo)),
                     qPrintable(h.mesaj()));
        }
        const QString erpNo = ga.erpSiparisNo;
        QCOMPARE(belgeSayisi(no), 1);
        QCOMPARE(deger(u"SELECT onaylanmis FROM tb_siparis WHERE siparis_no = %1"_s.arg(no)), u"H"_s);

        // on the representative P01's installation: the transfer is still MERKEZ2's
        auto b = giris(surucu, u"MERKEZ2"_s, u"merkez2"_s, u"P01"_s);
        b->ayarlar.SeriOtomatik = true;
        // Empties the record of the first attempt, so that sonUyari() below can only be a message
        // of the second.
        m_yanit.temizle();
        m_yanit.yanitlar = {true};
        SiparisAktarimiGirdisi gb = girdi(no);
        gb.cevap = u"İkinci deneme"_s;
        QCOMPARE(int(SiparisAktarimi(SiparisAktarimi::OturumOrtami(b->oturum)).TransferOrderToErp(gb)),
                 int(Sonuc::Aktarildi));
        QCOMPARE(m_yanit.sonUyari(),
                 u"Sipariş Netsis'e daha önce %1 numarası ile kaydedilmiş. Yeni belge yazılmadı; sipariş bu "
                 u"numara ile aktarıldı olarak işaretlendi."_s.arg(erpNo));
        QCOMPARE(gb.erpSiparisNo, erpNo);
        QCOMPARE(belgeSayisi(no), 1);
        // The user and the reply are those of the second attempt, while the number is that of the
        // first. MERKEZ2 also shows that aktaran comes from the login and not from the
        // installation code P01.
        QCOMPARE(deger(u"SELECT concat_ws('|', onaylanmis, entegre, entegre_no, aktaran, siparis_yanit) FROM "
                       u"tb_siparis WHERE siparis_no = %1"_s.arg(no)),
                 u"E|E|%1|MERKEZ2|İkinci deneme"_s.arg(erpNo));
    }

    // Without a kernel the action ends after its message; with a wrong ERP password the company
    // stays closed and the transfer fails. The order waits in both cases.
    void erpAcilamaz_data()
    {
        QTest::addColumn<bool>("kernelYok");
        QTest::addColumn<QString>("mesajBasi");
        QTest::newRow("kernel") << true << u"NetopenX ayarları bulunamıyor..."_s;
        QTest::newRow("şirket") << false << u"Netsis Hata : Netsis kullanıcı adı veya şifresi hatalı"_s;
    }
    void erpAcilamaz()
    {
        QFETCH(bool, kernelYok);
        QFETCH(QString, mesajBasi);
        auto s = giris();
        const int no = siparis({{m_stok1, 1, 10, {}}});
        m_yanit.yanitlar = {true};
        Baglanti kapali(u"aktarim_kapali"_s);
        // Takes over the working connection's settings and changes only host and port to a place
        // where nothing listens, so the failure can come only from reaching the kernel.
        BaglantiAyarlari ba = s->modul.dbSirket().ayarlar();
        ba.port = TestDatabase::closedPort();
        ba.sunucu = u"127.0.0.1"_s;
        kapali.ayarla(ba);
        SiparisAktarimi::Ortam o = SiparisAktarimi::OturumOrtami(s->oturum);
        // Changed after o was made from the session, so the test relies on o referring to the
        // session's user and not to a copy.
        if (!kernelYok)
            s->oturum.kullanici().TicarisetPassword = u"yanlış"_s;
        // Only the four required parts are given, with the closed connection as the ERP. The
        // message callbacks stay at their defaults, and the checks below still expect the warning
        // in m_yanit.
        SiparisAktarimi a(kernelYok ? SiparisAktarimi::Ortam{.sirket = o.sirket,
                                                             .erp = kapali,
                                                             .ayarlar = o.ayarlar,
                                                             .kullanici = o.kullanici}
                                    : o);
        SiparisAktarimiGirdisi g = girdi(no);
        if (kernelYok) {
            QCOMPARE(int(a.TransferOrderToErp(g)), int(Sonuc::Kapat));
        } else {
            QVERIFY_THROWS_EXCEPTION(ErpHatasi, a.TransferOrderToErp(g));
        }
        QVERIFY2(m_yanit.uyarilar.first().metin.startsWith(mesajBasi),
                 qPrintable(m_yanit.uyarilar.first().metin));
        QCOMPARE(m_yanit.uyarilar.first().tur, 1);
        QCOMPARE(deger(u"SELECT onaylanmis FROM tb_siparis WHERE siparis_no = %1"_s.arg(no)), u"H"_s);
        QCOMPARE(belgeSayisi(no), 0);
    }

    // Two users transfer the same order at once: the second waits for the first, then finds the
    // order transferred; the ERP gets one document.
    void ayniAndaIkiAktarim()
    {
        auto s = giris();
        s->ayarlar.SeriOtomatik = true;
        const int no = siparis({{m_stok1, 1, 10, {}}});
        m_yanit.yanitlar = {true};
        // Settings and user are copied before the second thread starts, so that thread does not
        // read objects the first transfer is working with.
        const BaglantiAyarlari ayar = s->modul.dbSirket().ayarlar();
        const TProperties ayarlarB = s->ayarlar;
        const TProgramUser kullaniciB = s->oturum.kullanici();
        QStringList mesajlarB;
        int sonucB = -1;
        std::thread ikinci;

        SiparisAktarimi::Ortam o = SiparisAktarimi::OturumOrtami(s->oturum);
        o.belgeKaydedildi = [&] {
            ikinci = std::thread([&] {
                // The connections are made inside the thread because Qt lets a database connection
                // be used only in the thread that created it. The second transfer also gets its
                // own message callbacks, which keeps it away from m_yanit.
                Baglanti sirket(u"aktarim_b_sirket"_s), erp(u"aktarim_b_erp"_s);
                sirket.ayarla(ayar);
                erp.ayarla(ayar);
                sirket.ac();
                SiparisAktarimi b(SiparisAktarimi::Ortam{
                    .sirket = sirket,
                    .erp = erp,
                    .ayarlar = ayarlarB,
                    .kullanici = kullaniciB,
                    .uyari = [&](const QString &m, int) { mesajlarB << m; },
                    .onay = [](const QString &) { return true; },
                });
                SiparisAktarimiGirdisi g = girdi(no);
                sonucB = int(b.TransferOrderToErp(g));
            });
            // Hold the document until the second transfer waits for the order's lock.
            QElapsedTimer t;
            t.start();
            // The first transfer still holds the order's lock while this hook runs. Waiting until
            // a session in this database is blocked on a lock proves that the two really overlap;
            // without it the second could start after the first had finished, and the test would
            // show nothing.
            while (deger(u"SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                         u"AND wait_event_type = 'Lock'"_s)
                       .toInt() == 0) {
                if (t.elapsed() > 20000)
                    throw QivHata(u"the second transfer never waited"_s);
                QThread::msleep(20);
            }
        };
        SiparisAktarimi a(o);
        SiparisAktarimiGirdisi g = girdi(no);
        const int sonucA = int(a.TransferOrderToErp(g));
        // Joined before any check. A failing QCOMPARE returns at once, and destroying a thread
        // that is still joinable ends the program. The join also makes sonucB and mesajlarB ready
        // to read here.
        ikinci.join();
        QCOMPARE(sonucA, int(Sonuc::Aktarildi));
        QCOMPARE(sonucB, int(Sonuc::Kapat));
        QCOMPARE(mesajlarB, QStringList{u"Sipariş sisteme aktarılmış tekrar aktaramazsınız.."_s});
        QCOMPARE(belgeSayisi(no), 1);
    }

    // The printed ERP document holds its number, the customer and the lines.
    void basim()
    {
        QTemporaryDir klasor;
        auto s = giris();
        s->ayarlar.SeriOtomatik = true;
        const int no = siparis({{m_stok1, 2, 100, {}}, {m_stok2, 1, 50, {}}});
        m_yanit.yanitlar = {true};
        SiparisAktarimi::Ortam o = SiparisAktarimi::OturumOrtami(s->oturum);
        o.basimDosyasi = klasor.filePath(u"siparis.pdf"_s);
        SiparisAktarimi a(o);
        SiparisAktarimiGirdisi g = girdi(no);
        g.basim = true;
        QCOMPARE(int(a.TransferOrderToErp(g)), int(Sonuc::Aktarildi));
        QProcess p;
        // Needs pdftotext on the path. The final "-" sends the text to standard output, and
        // waitForFinished() also returns false if the program could not be started.
        p.start(u"pdftotext"_s, {u"-layout"_s, o.basimDosyasi, u"-"_s});
        QVERIFY(p.waitForFinished(20000));
        const QString metin = QString::fromUtf8(p.readAllStandardOutput());
        for (const QString &parca :
             {g.erpSiparisNo, u"B0001"_s, u"Yıldız Oto Yedek Parça"_s, m_stok1, m_stok2, u"14.03.2026"_s})
            QVERIFY2(metin.contains(parca), qPrintable(parca + u"\n"_s + metin));

        // A print that fails leaves the transfer in force.
        const int ikinci = siparis({{m_stok1, 1, 10, {}}});
        m_yanit.yanitlar = {true};
        // The folder "yok" does not exist in the temporary directory, so the file cannot be
        // written.
        o.basimDosyasi = klasor.filePath(u"yok/siparis.pdf"_s);
        SiparisAktarimi b(o);
        SiparisAktarimiGirdisi g2 = girdi(ikinci);
        g2.basim = true;
        try {
            b.TransferOrderToErp(g2);
            QFAIL("no error");
        } catch (const ErpHatasi &h) {
            QCOMPARE(
                h.mesaj(),
                u"Netsis Uyari Mesajı: Sipariş Basılamadı. Hata mesaji: Belge dosyaya yazılamadı: %1"_s.arg(
                    o.basimDosyasi));
        }
        // The success message is the last warning although the call threw, which shows that
        // printing comes after the order has been marked and reported.
        QCOMPARE(m_yanit.sonUyari(), u"Sipariş hatasız bir şekilde Netsis'e aktarıldı..."_s);
        QCOMPARE(deger(u"SELECT concat(onaylanmis, entegre_no) FROM tb_siparis WHERE siparis_no = %1"_s.arg(
                     ikinci)),
                 u"E"_s + g2.erpSiparisNo);
    }
};

// Creates a GUI application, unlike QTEST_GUILESS_MAIN. Qt needs one for fonts, and so for text in
// a printed document such as the one in basim().
QTEST_MAIN(tst_Aktarim)
#include "tst_aktarim.moc"
