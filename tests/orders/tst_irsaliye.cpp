// The order-merging window and its waybill against the reference database (QPSQL and QODBC): the open lines
// and their computed quantities, a waybill from two orders (header, lines and notes in the ERP tables,
// delivered quantities raised, nothing delivered twice), the balance operations it closes, failures half-way,
// a failure after the save, the checks before it, the window prefilled with a customer, and the printed
// control sheet.
#include "db/Baglanti.h"
#include "db/TDataListeModul.h"
#include "erp/ErpHatasi.h"
#include "orders/IrsaliyeModeli.h"
#include "orders/IrsaliyeOlusturma.h"
#include "orders/TfrmIrsaliye.h"
#include "session/GirisTesti.h"
#include "session/OturumOrtami.h"
#include "session/TOturum.h"
#include "support/KayitliYanitlayici.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Sonuc = IrsaliyeOlusturma::Sonuc;

namespace {

// Everything one login needs, kept together so that a test can hold it by one pointer. oturum is
// built from ayarlar and modul, so it has to stay declared last: members are initialised in
// declaration order and destroyed in reverse, so the session never outlives what it was given.
struct Kurulmus
{
    explicit Kurulmus(TProperties p) : ayarlar(std::move(p)) {}
    TProperties ayarlar;
    TDataListeModul modul;
    TOturum oturum{ayarlar, modul};
};

// An open ERP order line: ordered, already delivered, the stock's balance, prices, discount 1.
struct Satir
{
    // Written as {miktar, teslim, …} with the rest left at their defaults.
    Satir(double miktar = 1, double teslim = 0, double bakiye = 100, double bf = 100, double nf = 90,
          double isk1 = 10, QString ekalan = {})
        : miktar(miktar), teslim(teslim), bakiye(bakiye), bf(bf), nf(nf), isk1(isk1),
          ekalan(std::move(ekalan))
    {}
    // Written to both quantity columns of the order line, sthar_gcmik and sthar_gcmik2.
    double miktar;
    // Stored in firma_dovtut, the column teslimler reads back. It is a running total, so a line of
    // 4 with 1 delivered has 3 left.
    double teslim;
    // Not a column of the order line: siparis passes it to stok, which books it as the stock's
    // receipt in warehouse 1.
    double bakiye;
    double bf;
    // Net unit price. The line's net amount is checked as the quantity left times this value, for
    // example 6 left at 18 gives 108.
    double nf;
    // Goes to sthar_satisk. The second discount is not adjustable here, siparis writes 5 for it on
    // every line.
    double isk1;
    // Line note, written to ekalan1 of the order and expected in ekalan of the waybill line.
    QString ekalan;
};

// The customer used by default for orders, balance operations and inputs. It has to exist in the
// reference database with the representative P01, which several tests expect to read back.
const QString Cari = u"B0003"_s;

// Returns the text as a complete SQL literal, with inner quotes doubled: O'K becomes 'O''K'. The
// quotes are included, so the placeholder that receives it must stand without quotes of its own.
QString tirnak(const QString &s)
{
    return u"'"_s + QString(s).replace(u"'"_s, u"''"_s) + u"'"_s;
}

// Shared data rows for tests that have to behave alike on both drivers. Such a test fetches the
// column by the name surucu and passes it to giris.
void suruculer()
{
    QTest::addColumn<QString>("surucu");
    QTest::newRow("QPSQL") << u"QPSQL"_s;
    QTest::newRow("QODBC") << u"QODBC"_s;
}

// Twelve significant digits keep whole numbers readable in the compared texts: 1000000 stays
// 1000000, where the default of six digits would give 1e+06, and 2.5 stays 2.5.
QString n(double d)
{
    return QString::number(d, 'g', 12);
}

// Extracts the text of a printed PDF with the external pdftotext program, which must be on the
// path. The layout option keeps the cells of a table row on one line, which the row pattern in
// basim relies on, and the dash sends the text to standard output.
QString pdfMetni(const QString &dosya)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, dosya, u"-"_s});
    // Waits at most 20 seconds. If the program is absent or hangs, the text comes back empty or
    // cut short, and the caller's search for expected words fails instead of the run blocking.
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// The tests share one environment and one customer, so a fetched list may also hold lines that
// another test left open. Each test therefore creates its own orders and stocks and looks only at
// those, through satirlari, teslimler and irsaliyeSayisi, and never at the total number of rows
// listed.
class tst_Irsaliye : public QObject
{
    Q_OBJECT

    std::unique_ptr<OturumOrtami> m_ortam;
    // Supplies the answers queued in yanitlar to the questions asked, and records questions,
    // warnings and modal windows for checking. A test must queue its answers before the call that
    // asks.
    KayitliYanitlayici m_yanit;
    // Feeds both stock codes and order numbers and is never reset, so no code repeats within a
    // run, not even between the data rows of one test.
    int m_sayac = 0;

    // Head office logged in on the installation of kurulum (several users may log in on one).
    std::unique_ptr<Kurulmus> giris(const QString &surucu = u"QPSQL"_s, const QString &kurulum = u"MERKEZ"_s)
    {
        // The user logging in stays the same whatever kurulum is; only the installation's customer
        // code changes. basim needs the two to differ to tell them apart on the printed sheet.
        auto s = std::make_unique<Kurulmus>(
            m_ortam->ayarlar({.surucu = surucu, .mp = u"0"_s, .musteri = kurulum}));
        s->oturum.kullanici().TerninalNo = 1;
        s->oturum.kullanici().KullaniciKodu = kurulum; // as the login window sets it
        // A failed login ends the whole run at once, because no test using this session could give
        // a meaningful result.
        if (s->oturum.KullaniciGirisTest(u"MERKEZ"_s, u"merkez"_s, 0, false) != GirisSonucu::Basarili)
            qFatal("login failed");
        // Set for each session. Tests that leave the waybill number empty expect CreateWaybill to
        // fill one in.
        s->ayarlar.SeriOtomatik = true;
        return s;
    }
    // Runs one statement on the reference database and returns its value as text. Inserts go
    // through it too, with the result ignored unless RETURNING supplies a key.
    QString deger(const QString &sql) const { return m_ortam->deger(sql); }

    // A stock of its own (company and ERP card, shelf code) with the balance in the main warehouse.
    QString stok(double bakiye, bool erpte = true)
    {
        // Four digits with leading zeros, so counter value 7 gives IRS-0007 and codes sort in the
        // order they were made, which onDoldurulmus uses when it compares sorted lists.
        const QString kod = u"IRS-%1"_s.arg(++m_sayac, 4, 10, QChar(u'0'));
        deger(u"INSERT INTO tb_stoksabit (stok_kodu, stok_adi, marka, kull1s) VALUES ('%1', 'Parça %1', "
              u"'MRK', 'R-%1')"_s.arg(kod));
        // Leaving out the ERP card while keeping the company card gives a stock that can be
        // ordered and listed but that the ERP refuses when the waybill is saved. ortadaHata needs
        // exactly that.
        if (erpte)
            deger(u"INSERT INTO tblstsabit (stok_kodu, stok_adi, grup_kodu, satis_fiat1) VALUES ('%1', "
                  u"'Parça %1', 'MRK', 1)"_s.arg(kod));
        deger(u"INSERT INTO tb_stokbakiye (stok_kodu, depo_kodu, giris_mik) VALUES ('%1', 1, %2)"_s.arg(kod)
                  .arg(bakiye));
        return kod;
    }

    // An ERP customer order of the customer with its lines (one stock each, returned in order), the extra
    // notes N1 … N14 when asked, and the client's order number in the header.
    QString siparis(const QList<Satir> &satirlar, QStringList &stoklar, int istemciNo, bool notlar = false,
                    const QString &cari = Cari, bool erpte = true)
    {
        // Three letters and twelve digits make the 15 characters of a document number, for example
        // IRS000000000012. The counter is shared with stok, so numbers have gaps between orders.
        const QString no = u"IRS%1"_s.arg(++m_sayac, 12, 10, QChar(u'0'));
        // The client's order number is kept in aciklama. It comes back as the description of the
        // listed lines, and the rows of tb_siparis_temp are matched by it rather than by the ERP
        // number.
        deger(u"INSERT INTO tblsipamas (ftirsip, fatirs_no, cari_kodu, sube_kodu, aciklama, tarih) VALUES "
              u"('6', '%1', %2, 0, '%3', '2026-03-01 10:00')"_s.arg(no, tirnak(cari))
                  .arg(istemciNo));
        // Position of the line within its order, counted from 1. The waybill line must carry it in
        // stra_sipkont beside the order number to point back to its source.
        int sira = 0;
        for (const Satir &s : satirlar) {
            // A new stock for each line means a stock code identifies exactly one order line, so
            // the helpers can look lines up by stock alone.
            const QString kod = stok(s.bakiye, erpte);
            stoklar << kod;
            // The arg calls fill the lowest placeholder still open, so their order must follow the
            // numbering. Two are used twice: %5 fills both quantity columns, and %4 puts the
            // customer code in sthar_carikod and also in sthar_aciklama.
            deger(u"INSERT INTO tblsipatra (fisno, stra_sipkont, sthar_ftirsip, sthar_gckod, sthar_htur, "
                  u"sube_kodu, depo_kodu, stok_kodu, sthar_carikod, sthar_tarih, sthar_testar, "
                  u"vade_tarihi, sthar_odegun, sthar_gcmik, sthar_gcmik2, firma_dovtut, sthar_bf, "
                  u"sthar_nf, sthar_kdv, sthar_satisk, sthar_satisk2, sthar_aciklama, ekalan1) VALUES "
                  u"('%1', %2, '6', 'C', 'H', 0, 1, '%3', %4, '2026-03-01 10:00', '2026-03-05', "
                  u"'2026-05-01', 60, %5, %5, %6, %7, %8, 20, %9, 5, %4, %10)"_s.arg(no)
                      .arg(++sira)
                      .arg(kod, tirnak(cari))
                      .arg(s.miktar)
                      .arg(s.teslim)
                      .arg(s.bf)
                      .arg(s.nf)
                      .arg(s.isk1)
                      .arg(tirnak(s.ekalan)));
        }
        if (notlar) {
            QString alanlar, degerler;
            // Builds the column list and the value list side by side, so acik1 gets N1 and so on
            // up to acik14 with N14. Distinct values reveal a note that lands in the wrong column.
            for (int i = 1; i <= 14; ++i) {
                alanlar += u", acik%1"_s.arg(i);
                degerler += u", 'N%1'"_s.arg(i);
            }
            deger(u"INSERT INTO tblfatuek (fkod, fatirsno, ckod%1) VALUES ('6', '%2', %3%4)"_s.arg(
                alanlar, no, tirnak(cari), degerler));
        }
        return no;
    }
    // Adds a balance operation for the default customer and returns its key. The defaults give an
    // open shipping operation, the only kind that should be listed; other values of islem or durum
    // make one that should be left out.
    int bakiyeIslem(const QString &siparisNo, const QString &stokKodu, const QString &islem = u"SEVK"_s,
                    const QString &durum = u"A"_s)
    {
        return deger(u"INSERT INTO tb_siparisbakiyeislem (cari_kod, stok_kodu, siparis_no, islem, durum) "
                     u"VALUES (%1, '%2', '%3', '%4', '%5') RETURNING inc_key_no"_s.arg(
                         tirnak(Cari), stokKodu, siparisNo, islem, durum))
            .toInt();
    }
    // Basic input for fetching and creating. The waybill number is left empty and the date is
    // fixed, so header checks do not depend on the day of the run. With bakiye set, the list is
    // taken from the balance operations.
    IrsaliyeOlusturma::Girdi girdi(bool bakiye = false) const
    {
        IrsaliyeOlusturma::Girdi g;
        g.cariKodu = Cari;
        g.subeKodu = u"0"_s;
        g.bakiyeIslemleri = bakiye;
        g.tarih = QDate(2026, 3, 14);
        g.seri = u"A"_s;
        return g;
    }
    // The positions of the listed lines of these orders, in the orders' and lines' order.
    static QList<int> satirlari(const IrsaliyeOlusturma &k, const QStringList &stoklar)
    {
        // The outer loop runs over the stocks, so the result follows their order and not that of
        // the list. A stock that is not listed adds nothing, which lets tests read the number of
        // open lines from the size. The positions belong to the current list and must be looked up
        // again after another fetch.
        QList<int> secim;
        for (const QString &s : stoklar)
            for (int i = 0; i < k.kalemler().size(); ++i)
                if (k.kalemler().at(i).stokKodu == s)
                    secim << i;
        return secim;
    }
    // The waybills that deliver lines of these orders.
    int irsaliyeSayisi(const QStringList &siparisler) const
    {
        // Counts distinct document numbers among waybill lines, so a waybill of three lines from
        // two orders counts once.
        return deger(u"SELECT count(DISTINCT fisno) FROM tblsthar WHERE sthar_ftirsip = '3' AND sthar_sipnum "
                     u"IN ('%1')"_s.arg(siparisler.join(u"', '"_s)))
            .toInt();
    }
    QString teslimler(const QStringList &stoklar) const
    {
        // Reads the delivered quantity of each stock in the given order and joins them, so
        // "10,2,4" can be compared in one step.
        QStringList t;
        for (const QString &s : stoklar)
            t << deger(u"SELECT firma_dovtut FROM tblsipatra WHERE stok_kodu = '%1'"_s.arg(s));
        return t.join(u',');
    }

private Q_SLOTS:
    void initTestCase() { m_ortam = std::make_unique<OturumOrtami>(); }
    // Runs after each test and each data row, also after a failed one, so unused answers and
    // recorded warnings cannot reach the next.
    void cleanup()
    {
        m_yanit.temizle();
        // The handler set in onDoldurulmus captures that test's local variables by reference and
        // must not be callable once the test has returned.
        m_yanit.modalIsleyici = {};
        m_ortam->dosyalariTemizle();
    }

    // The open lines by order number and by customer: what is left to deliver against the stock balance, the
    // net amount, the discounts as read, the order's notes; delivered lines are not listed.
    void acikSatirlar_data() { suruculer(); }
    void acikSatirlar()
    {
        QFETCH(QString, surucu);
        auto s = giris(surucu);
        QStringList st;
        // The five lines cover stock below the quantity left, stock above it, a partly delivered
        // line, no stock at all, and a line already delivered in full.
        const QString no = siparis(
            {{10, 0, 4, 100, 90, 10}, {3, 0, 8, 50, 40, 0}, {10, 4, 100, 20, 18, 2.5}, {5, 0, 0}, {5, 5, 10}},
            st, 7100, true);
        IrsaliyeOlusturma k(IrsaliyeOlusturma::OturumOrtami(s->oturum));
        QCOMPARE(k.SiparisCarisi(no), Cari);
        QCOMPARE(k.SiparisCarisi(u"YOK000000000000"_s), QString());
        QVERIFY(k.CariYukle(Cari));
        QVERIFY(k.cariKosullu());
        QCOMPARE(k.cariPlasiyerKodu(), u"P01"_s);
        QVERIFY(!k.CariYukle(u"YOKCARI"_s));

        // The order number and the customer are two ways to the same lines, so both must give
        // identical figures.
        for (bool siparisle : {true, false}) {
            IrsaliyeOlusturma::Girdi g = girdi();
            if (siparisle)
                g.siparisNo = no;
            // Durdu is also the result of a successful fetch, so it does not show whether anything
            // was read. listeAcik does: it is true here and false in the last check, where neither
            // key is given.
            QCOMPARE(int(k.FetchOpenOrderLines(g)), int(Sonuc::Durdu));
            QVERIFY(k.listeAcik());
            const QList<int> secim = satirlari(k, st);
            QCOMPARE(secim.size(), 4); // the fully delivered line is not open
            QStringList gorulen;
            for (int i : secim) {
                const IrsaliyeKalemi &l = k.kalemler().at(i);
                gorulen << QStringList{n(l.kalanMiktar),     n(l.teslimMiktar), n(l.stokBakiye),
                                       n(l.kesilecekMiktar), n(l.netTutar),     n(l.iskontoGosterim.at(0)),
                                       n(l.iskonto.at(0)),   l.aciklama}
                               .join(u'|');
            }
            // The quantity to ship is the smaller of what is left and what is in stock: 10 left
            // with 4 in stock gives 4, 6 left with 100 gives 6. The net amount uses what is left,
            // so the first line is 10 x 90 = 900 and not 360. The display discount is the
            // percentage times 100000, so 2.5 shows as 250000. A line without stock stays listed
            // with 0 to ship.
            QCOMPARE(gorulen,
                     (QStringList{u"10|0|4|4|900|1000000|10|7100"_s, u"3|0|8|3|120|0|0|7100"_s,
                                  u"6|4|100|6|108|250000|2.5|7100"_s, u"5|0|0|0|450|1000000|10|7100"_s}));
            QVERIFY(k.notlarVar());
            // The notes are counted from 0, so position 13 holds acik14.
            QCOMPARE(k.notlar().at(13), u"N14"_s);
        }
        // Another branch has none of them.
        IrsaliyeOlusturma::Girdi g = girdi();
        // siparis writes its orders to branch 0, so the same customer must yield none of these
        // lines under branch 1.
        g.subeKodu = u"1"_s;
        k.FetchOpenOrderLines(g);
        QVERIFY(satirlari(k, st).isEmpty());
        // Neither an order number nor a customer: nothing is read.
        g = girdi();
        g.cariKodu.clear();
        QCOMPARE(int(k.FetchOpenOrderLines(g)), int(Sonuc::CariKoduOdak));
        QVERIFY(!k.listeAcik());
    }

    // A waybill from the open lines of two orders: its header, notes and lines in the ERP, the delivered
    // quantities raised, the temporary order rows gone; the same lines a second time are refused, and a new
    // list shows only what is left.
    void ikiSiparistenIrsaliye_data() { suruculer(); }
    void ikiSiparistenIrsaliye()
    {
        QFETCH(QString, surucu);
        auto s = giris(surucu);
        QStringList a, b;
        // The second line asks for 3 with only 2 in stock, so it can be delivered in part only.
        // This is the remainder the end of the test looks for.
        const QString noA = siparis({{10, 0, 100, 100, 90, 10, u"ilk not"_s}, {3, 0, 2, 50, 45, 0}}, a, 7201);
        const QString noB = siparis({{4, 1, 50, 20, 19, 5, u"b not"_s}}, b, 7202, true);
        // The third row has the order number of a delivered line but another stock. It must
        // survive, which shows that temporary rows are removed by order number and stock together.
        deger(u"INSERT INTO tb_siparis_temp (siparis_no, stok_kodu) VALUES (7201, '%1'), (7202, '%2'), "
              u"(7201, '%3')"_s.arg(a.at(0), b.at(0), a.at(0) + u"-BASKA"_s));
        // One yes for each of the two CreateWaybill calls below.
        m_yanit.yanitlar = {true, true};
        IrsaliyeOlusturma k(IrsaliyeOlusturma::OturumOrtami(s->oturum));
        QVERIFY(k.CariYukle(Cari));
        IrsaliyeOlusturma::Girdi g = girdi();
        k.FetchOpenOrderLines(g);
        const QList<int> secim = satirlari(k, a + b);
        QCOMPARE(secim.size(), 3);
        // CreateWaybill writes the number it assigned into g.irsaliyeNo, and the following queries
        // find the document by it.
        QCOMPARE(int(k.CreateWaybill(g, secim)), int(Sonuc::Olusturuldu));
        QCOMPARE(m_yanit.sorular, QStringList{u"Sipariş irsaliyeleştirilecek. Eminmisiniz"_s});
        QCOMPARE(m_yanit.uyarilar.last(),
                 (KayitliYanitlayici::Uyari{u"Sipariş hatasız bir şekilde irsaliyeye çevrildi..."_s, 0}));
        QVERIFY2(QRegularExpression(u"^A\\d{14}$"_s).match(g.irsaliyeNo).hasMatch(),
                 qPrintable(g.irsaliyeNo));
        const QString no = g.irsaliyeNo;

        // ektarih1 and ektarih4 take the waybill's date, while ektarih2 is the current day. The
        // other two dates are only checked for being filled. P01 comes from the customer loaded by
        // CariYukle, and 3 is the number of lines over both orders.
        QCOMPARE(
            deger(u"SELECT concat_ws('|', cari_kodu, sube_kodu, tarih, ektarih1, ektarih4, ektarih2::date = "
                  u"CURRENT_DATE, ektarih3 IS NOT NULL, ektarih5 IS NOT NULL, kdv_dahilmi, "
                  u"plasiyer_kodu, fatkalem_adedi) FROM tblfatuirs WHERE ftirsip = '3' AND fatirs_no = "
                  u"'%1'"_s.arg(no)),
            u"B0003|0|2026-03-14 00:00:00|2026-03-14 00:00:00|2026-03-14 00:00:00|t|t|t|H|P01|3"_s);
        // Only the second order has notes, and they must still reach the waybill although the
        // first order has none.
        QCOMPARE(
            deger(u"SELECT concat_ws(',', acik1, acik2, acik3, acik4, acik5, acik6, acik7, acik8, acik9, "
                  u"acik10, acik11, acik12, acik13, acik14) FROM tblfatuek WHERE fkod = '3' AND "
                  u"fatirsno = '%1' AND ckod = 'B0003'"_s.arg(no)),
            u"N1,N2,N3,N4,N5,N6,N7,N8,N9,N10,N11,N12,N13,N14"_s);
        // Shipped quantities are 10, then 2 because of the stock, then 4 - 1 = 3. Each line keeps
        // the number and position of its own order, so the third starts again at position 1 while
        // sira runs on through the document.
        QCOMPARE(
            deger(u"SELECT string_agg(concat_ws('|', stok_kodu, sthar_gcmik, sthar_bf, sthar_nf, "
                  u"sthar_satisk, sthar_satisk2, sthar_sipnum, stra_sipkont, ekalan, depo_kodu, "
                  u"sthar_odegun, vade_tarihi::date, sthar_carikod), ';' ORDER BY sira) FROM tblsthar "
                  u"WHERE fisno = '%1'"_s.arg(no)),
            u"%1|10|100|90|10|5|%3|1|ilk "
            u"not|1|60|2026-05-01|B0003;%2|2|50|45|0|5|%3|2||1|60|2026-05-01|B0003;%4|3|20|19|5|5|%5|1|b "
            u"not|1|60|2026-05-01|B0003"_s.arg(a.at(0), a.at(1), noA, b.at(0), noB));
        // Delivered quantities are raised, not replaced: the last line had 1 and gets 3 more,
        // giving 4.
        QCOMPARE(teslimler(a + b), u"10,2,4"_s);
        QCOMPARE(
            deger(u"SELECT string_agg(concat(siparis_no, '/', stok_kodu), ',') FROM tb_siparis_temp WHERE "
                  u"stok_kodu IN ('%1', '%2', '%1-BASKA')"_s.arg(a.at(0), b.at(0))),
            u"7201/%1-BASKA"_s.arg(a.at(0)));

        // The same list again: the lines have been delivered, nothing is written.
        try {
            // A fresh input has no waybill number, so the refusal cannot come from a number in
            // use. The list in k still shows the old quantities, so the delivered lines can only
            // be noticed from the current state of the database.
            IrsaliyeOlusturma::Girdi tekrar = girdi();
            k.CreateWaybill(tekrar, secim);
            QFAIL("no error");
        } catch (const ErpHatasi &h) {
            QVERIFY2(
                h.mesaj().startsWith(u"Netsis Uyari Mesajı: %1 siparişinin %2 stoğunda"_s.arg(noA, a.at(0))),
                qPrintable(h.mesaj()));
        }
        QCOMPARE(irsaliyeSayisi({noA, noB}), 1);
        QCOMPARE(teslimler(a + b), u"10,2,4"_s);

        // A new list holds only the rest of the second line, with no stock left for it.
        k.FetchOpenOrderLines(girdi());
        // Of the 3 ordered, 2 were delivered, leaving 1. The waybill also used up the 2 in stock,
        // so the line is listed with nothing to ship.
        const QList<int> kalan = satirlari(k, a + b);
        QCOMPARE(kalan.size(), 1);
        QCOMPARE(k.kalemler().at(kalan.at(0)).stokKodu, a.at(1));
        QCOMPARE(k.kalemler().at(kalan.at(0)).kalanMiktar, 1.0);
        QCOMPARE(k.kalemler().at(kalan.at(0)).kesilecekMiktar, 0.0);
    }

    // From the balance operations: only the open shipping operations are listed, and those the waybill
    // delivers are closed by the user.
    void bakiyeIslemleri()
    {
        auto s = giris();
        QStringList st;
        const QString no = siparis({{2}, {3}, {4}, {5}}, st, 7301);
        const int sevk1 = bakiyeIslem(no, st.at(0));
        const int sevk2 = bakiyeIslem(no, st.at(1));
        // This operation is open but of another kind, and the next is a shipping operation already
        // closed. Neither order line may appear, although both still have quantities to deliver.
        bakiyeIslem(no, st.at(2), u"IPTAL"_s);
        bakiyeIslem(no, st.at(3), u"SEVK"_s, u"K"_s);
        m_yanit.yanitlar = {true};
        IrsaliyeOlusturma k(IrsaliyeOlusturma::OturumOrtami(s->oturum));
        QVERIFY(k.CariYukle(Cari));
        IrsaliyeOlusturma::Girdi g = girdi(true);
        k.FetchOpenOrderLines(g);
        const QList<int> secim = satirlari(k, st);
        QCOMPARE(secim.size(), 2);
        // The listed line carries the key of its operation, which is how the operation to close
        // can be found when the waybill is created.
        QCOMPARE(k.kalemler().at(secim.at(0)).bakiyeIslemNo, qint64(sevk1));
        QCOMPARE(int(k.CreateWaybill(g, secim)), int(Sonuc::Olusturuldu));
        // Closing sets the state to K, records the session user's PlasiyerKodu as the closer and
        // fills the closing time.
        QCOMPARE(
            deger(u"SELECT string_agg(concat_ws('|', durum, kapatan_kullanici, kapatma_tarihi IS NOT NULL), "
                  u"',' ORDER BY inc_key_no) FROM tb_siparisbakiyeislem WHERE inc_key_no IN (%1, %2)"_s
                      .arg(sevk1)
                      .arg(sevk2)),
            u"K|%1|t,K|%1|t"_s.arg(s->oturum.kullanici().PlasiyerKodu));
        QCOMPARE(teslimler(st), u"2,3,0,0"_s);
    }

    // A failure half-way (a stock the ERP does not know, a waybill number in use) writes nothing: no waybill,
    // no delivered quantity, the balance operations open, the temporary rows kept.
    void ortadaHata_data()
    {
        QTest::addColumn<bool>("bilinmeyenStok");
        QTest::addColumn<QString>("numara");
        QTest::addColumn<QString>("mesaj");
        // The number is left empty here, so the ERP's refusal of the second stock is the only
        // thing that can fail. In the other row both stocks are known and the number alone causes
        // the error.
        QTest::newRow("stok kartı yok") << true << QString() << u"Stok kartı bulunamadı: "_s;
        QTest::newRow("numara kullanılmış")
            << false << u"IRSKULLANILMIS1"_s << u"Bu numara ile kayıtlı belge var: "_s;
    }
    void ortadaHata()
    {
        QFETCH(bool, bilinmeyenStok);
        QFETCH(QString, numara);
        QFETCH(QString, mesaj);
        auto s = giris();
        // The insert is repeated for both data rows, and the number may remain from an earlier
        // run, hence the tolerated conflict. The document belongs to another customer, so the
        // number must be refused whoever uses it. It has 15 characters and gets past the length
        // check.
        deger(u"INSERT INTO tblfatuirs (ftirsip, fatirs_no, cari_kodu, tarih) VALUES ('3', "
              u"'IRSKULLANILMIS1', 'B0004', '2026-01-01') ON CONFLICT DO NOTHING"_s);
        QStringList st, yok;
        const QString no = siparis({{2}}, st, 7401);
        // The faulty order comes second, and the selection keeps that order. A valid line thus
        // precedes the unknown stock, so anything already written for it would show in the checks
        // below.
        const QString noYok = siparis({{3}}, yok, 7402, false, Cari, !bilinmeyenStok);
        const int op1 = bakiyeIslem(no, st.at(0));
        const int op2 = bakiyeIslem(noYok, yok.at(0));
        deger(u"INSERT INTO tb_siparis_temp (siparis_no, stok_kodu) VALUES (7401, '%1'), (7402, '%2')"_s.arg(
            st.at(0), yok.at(0)));
        m_yanit.yanitlar = {true};
        IrsaliyeOlusturma k(IrsaliyeOlusturma::OturumOrtami(s->oturum));
        QVERIFY(k.CariYukle(Cari));
        IrsaliyeOlusturma::Girdi g = girdi(true);
        g.irsaliyeNo = numara;
        k.FetchOpenOrderLines(g);
        const QList<int> secim = satirlari(k, st + yok);
        QCOMPARE(secim.size(), 2);
        try {
            k.CreateWaybill(g, secim);
            QFAIL("no error");
        } catch (const ErpHatasi &h) {
            QVERIFY2(h.mesaj().startsWith(u"Netsis Uyari Mesajı: "_s + mesaj), qPrintable(h.mesaj()));
        }
        QCOMPARE(irsaliyeSayisi({no, noYok}), 0);
        QCOMPARE(teslimler(st + yok), u"0,0"_s);
        QCOMPARE(deger(u"SELECT count(*) FROM tblsthar WHERE sthar_sipnum IN ('%1', '%2')"_s.arg(no, noYok)),
                 u"0"_s);
        // Both operations must still be open, one A for each key.
        QCOMPARE(deger(u"SELECT string_agg(durum, '' ORDER BY inc_key_no) FROM tb_siparisbakiyeislem WHERE "
                       u"inc_key_no IN (%1, %2)"_s.arg(op1)
                           .arg(op2)),
                 u"AA"_s);
        QCOMPARE(deger(u"SELECT count(*) FROM tb_siparis_temp WHERE stok_kodu IN ('%1', '%2')"_s.arg(
                     st.at(0), yok.at(0))),
                 u"2"_s);
    }

    // When the company side cannot be committed after the save, the user learns that the waybill exists and
    // its number; the balance operations stay open for staff to close.
    void kayittanSonraHata()
    {
        auto s = giris();
        QStringList st;
        const QString no = siparis({{2}}, st, 7501);
        const int op = bakiyeIslem(no, st.at(0));
        m_yanit.yanitlar = {true};
        IrsaliyeOlusturma::Ortam o = IrsaliyeOlusturma::OturumOrtami(s->oturum);
        // Replaces the step called once the document is saved with one that fails. It has to be
        // set before k is built from o.
        o.belgeKaydedildi = [] { throw QivHata(u"bağlantı koptu"_s); };
        IrsaliyeOlusturma k(o);
        IrsaliyeOlusturma::Girdi g = girdi(true);
        k.FetchOpenOrderLines(g);
        try {
            k.CreateWaybill(g, satirlari(k, st));
            QFAIL("no error");
        } catch (const ErpHatasi &h) {
            // The number is in g.irsaliyeNo even though the call ended with an exception. The
            // message must start with it and end with the original cause, so the user knows the
            // document exists and must not be created again.
            QVERIFY2(
                h.mesaj().startsWith(
                    u"Netsis Uyari Mesajı: İrsaliye Netsis'e %1 numarası ile kaydedildi"_s.arg(g.irsaliyeNo)),
                qPrintable(h.mesaj()));
            QVERIFY(h.mesaj().endsWith(u"bağlantı koptu"_s));
        }
        // The saved waybill is kept, unlike in ortadaHata where a failure leaves nothing behind.
        QCOMPARE(irsaliyeSayisi({no}), 1);
        QCOMPARE(deger(u"SELECT count(*) FROM tblfatuirs WHERE fatirs_no = '%1'"_s.arg(g.irsaliyeNo)),
                 u"1"_s);
        // The company side was not committed, so the operation still reads A.
        QCOMPARE(deger(u"SELECT durum FROM tb_siparisbakiyeislem WHERE inc_key_no = %1"_s.arg(op)), u"A"_s);
        QVERIFY(!m_yanit.sonUyari().startsWith(u"Sipariş hatasız"_s));
    }

    // The checks before the confirmation, and the answer no: nothing is written.
    void kenarDurumlari_data()
    {
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("siparisNo"); // fetched by this number when not empty
        QTest::addColumn<QString>("irsaliyeNo");
        QTest::addColumn<QString>("secim"); // "yok", "stoksuz", "hepsi"
        QTest::addColumn<bool>("evet");
        QTest::addColumn<int>("sonuc");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<bool>("soruldu");
        QTest::newRow("seçim yok") << Cari << QString() << QString() << u"yok"_s << true << int(Sonuc::Durdu)
                                   << u"İrsaliye'ye çevirilecek satırları seçmelisiniz..."_s << false;
        QTest::newRow("stoksuz satır")
            << Cari << QString() << QString() << u"stoksuz"_s << true << int(Sonuc::Durdu)
            << u"Teslim edilecek stok bulunamadı......"_s << false;
        // One character short of the 15 a waybill number needs. The result points to the number
        // field and no message is shown.
        QTest::newRow("14 karakter") << Cari << QString() << u"A0000000000001"_s << u"hepsi"_s << true
                                     << int(Sonuc::IrsaliyeNoOdak) << QString() << false;
        QTest::newRow("cari boş") << QString() << QString() << QString() << u"hepsi"_s << true
                                  << int(Sonuc::CariKoduOdak) << QString() << false;
        // An unknown order number gives an empty list, and with it an empty selection. The result
        // is still SiparisNoOdak without a message, so the empty list is tested before the missing
        // selection.
        QTest::newRow("boş liste") << Cari << u"YOK000000000000"_s << QString() << u"hepsi"_s << true
                                   << int(Sonuc::SiparisNoOdak) << QString() << false;
        QTest::newRow("hayır") << Cari << QString() << QString() << u"hepsi"_s << false << int(Sonuc::Durdu)
                               << QString() << true;
    }
    void kenarDurumlari()
    {
        QFETCH(QString, cari);
        QFETCH(QString, siparisNo);
        QFETCH(QString, irsaliyeNo);
        QFETCH(QString, secim);
        QFETCH(bool, evet);
        QFETCH(int, sonuc);
        QFETCH(QString, mesaj);
        QFETCH(bool, soruldu);
        auto s = giris();
        QStringList st;
        // The first line has no stock and the second has 5. Selecting both still leads to the
        // question, so one deliverable line is enough; only a selection with nothing to ship is
        // refused.
        const QString no = siparis({{2, 0, 0}, {3, 0, 5}}, st, 7601);
        m_yanit.yanitlar = {evet};
        IrsaliyeOlusturma k(IrsaliyeOlusturma::OturumOrtami(s->oturum));
        IrsaliyeOlusturma::Girdi g = girdi();
        g.siparisNo = siparisNo;
        k.FetchOpenOrderLines(g);
        // The inputs are changed after the fetch, because the checks concern what CreateWaybill
        // receives. An empty customer at fetch time would have prevented the list from being read
        // at all.
        g.siparisNo.clear();
        g.cariKodu = cari;
        g.irsaliyeNo = irsaliyeNo;
        QList<int> secilen = satirlari(k, st);
        if (secim == u"yok")
            secilen.clear();
        else if (secim == u"stoksuz")
            secilen = satirlari(k, {st.at(0)});
        QCOMPARE(int(k.CreateWaybill(g, secilen)), sonuc);
        // An empty expected text means that no warning was given.
        QCOMPARE(m_yanit.sonUyari(), mesaj);
        QCOMPARE(m_yanit.sorular.isEmpty(), !soruldu);
        QCOMPARE(irsaliyeSayisi({no}), 0);
        QCOMPARE(teslimler(st), u"0,0"_s);
    }

    // The window: its branches, the customer from an order number, the selection total, a waybill from the
    // button leaving the window empty; and opened prefilled with a customer.
    void pencere()
    {
        auto s = giris();
        // The settings must be in place before the window is built, as it takes its print box and
        // series from them.
        s->ayarlar.IsPrintCheck = true;
        s->ayarlar.SeriNo = u"A"_s;
        QStringList st;
        const QString no = siparis({{1, 0, 10, 12, 10.5}, {1, 0, 10, 5, 4.25}}, st, 7701);
        {
            s->ayarlar.IsCokluSube = true;
            TfrmIrsaliye cok(IrsaliyeOlusturma::OturumOrtami(s->oturum));
            QCOMPARE(cok.cmbSubeKodu->count(), 3);
            // Switched back so that the window used for the rest of the test offers the single
            // branch 0.
            s->ayarlar.IsCokluSube = false;
        }
        TfrmIrsaliye frm(IrsaliyeOlusturma::OturumOrtami(s->oturum));
        frm.show();
        QCOMPARE(frm.windowTitle(), u"Sipariş Birleştirme"_s);
        QCOMPARE(frm.cmbSubeKodu->currentText(), u"0"_s);
        QVERIFY(frm.chkBasim->isChecked());
        QCOMPARE(frm.edtSeri->text(), u"A"_s);
        QCOMPARE(frm.edtTarih->date(), QDate::currentDate());

        frm.edtSiparisNo->setText(u"YOK000000000000"_s);
        // Setting the text from code does not emit editingFinished, so the signal is sent by hand
        // to start the customer lookup. An unknown number must leave the customer field empty.
        Q_EMIT frm.edtSiparisNo->editingFinished();
        QVERIFY(frm.edtCariKodu->text().isEmpty());
        frm.edtSiparisNo->setText(no);
        Q_EMIT frm.edtSiparisNo->editingFinished();
        QCOMPARE(frm.edtCariKodu->text(), Cari);

        // With the order number empty, the button fetches by the customer that the lookup filled
        // in.
        frm.edtSiparisNo->clear();
        QTest::mouseClick(frm.btnStoklariGetir, Qt::LeftButton);
        const QList<int> satirlar = satirlari(frm.kurallar(), st);
        QCOMPARE(satirlar.size(), 2);
        QCOMPARE(frm.model().rowCount(), frm.kurallar().kalemler().size());
        // The net amount column is hidden but exists in the model; the total of the selection is
        // checked further down.
        QVERIFY(frm.grdKalem->isColumnHidden(IrsaliyeModeli::kolonSirasi(u"NETTUTAR"_s)));
        QCOMPARE(
            frm.model().headerData(IrsaliyeModeli::kolonSirasi(u"KESILECEKMIK"_s), Qt::Horizontal).toString(),
            u"Kesilecek Miktar"_s);
        // Select adds each row to those already selected. A flag that clears first would leave
        // only the last row and the total would be 4.25.
        for (int r : satirlar)
            frm.grdKalem->selectionModel()->select(frm.model().index(r, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // The expected text uses the machine's own decimal sign, without a group separator: 1 x
        // 10.5 + 1 x 4.25 = 14.75.
        QLocale yerel;
        yerel.setNumberOptions(QLocale::OmitGroupSeparator);
        QCOMPARE(frm.lblSecilenTutar->text(), u"Seçilenlerin Tutarı : "_s + yerel.toString(14.75, 'f', 2));

        frm.chkBasim->setChecked(false);
        // A date other than today, so the later check shows that the window really resets it after
        // the waybill.
        frm.edtTarih->setDate(QDate(2026, 3, 14));
        m_yanit.yanitlar = {true};
        QTest::mouseClick(frm.btnIrsaliyeOlustur, Qt::LeftButton);
        QCOMPARE(m_yanit.sonUyari(), u"Sipariş hatasız bir şekilde irsaliyeye çevrildi..."_s);
        QCOMPARE(irsaliyeSayisi({no}), 1);
        QVERIFY(frm.edtCariKodu->text().isEmpty());
        QVERIFY(frm.edtIrsaliyeNo->text().isEmpty());
        QCOMPARE(frm.edtTarih->date(), QDate::currentDate());
        QCOMPARE(frm.model().rowCount(), 0);
        QVERIFY(!frm.kurallar().listeAcik());
    }

    void onDoldurulmus_data()
    {
        QTest::addColumn<bool>("bakiye");
        QTest::newRow("sevke hazır") << false;
        QTest::newRow("bakiye işlemi") << true;
    }
    void onDoldurulmus()
    {
        QFETCH(bool, bakiye);
        auto s = giris();
        QStringList st;
        const QString no = siparis({{1}, {2}}, st, 7801);
        // Only the second stock has an operation, so the list has one of the two lines when opened
        // from the balance operations and both otherwise.
        bakiyeIslem(no, st.at(1));
        QString cari;
        // Starts as the opposite of the expected value, so the comparison fails if the handler
        // never sees the window.
        bool isaretli = !bakiye;
        QStringList stoklar;
        bool listeAcik = false;
        // Takes the place of showing the modal window. The fields must be read in here, while the
        // window exists; returning Rejected then closes it as if cancelled.
        m_yanit.modalIsleyici = [&](QDialog *d) -> int {
            if (auto *f = qobject_cast<TfrmIrsaliye *>(d)) {
                cari = f->edtCariKodu->text();
                isaretli = f->chkBakiyeIslem->isChecked();
                // Keeps only this test's stocks, since the customer may have open lines from other
                // tests.
                for (const IrsaliyeKalemi &k : f->kurallar().kalemler())
                    if (st.contains(k.stokKodu))
                        stoklar << k.stokKodu;
                listeAcik = f->kurallar().listeAcik();
            }
            return int(QDialog::Rejected);
        };
        IrsaliyeAc(s->oturum, nullptr, Cari, bakiye);
        QCOMPARE(m_yanit.modallar, QStringList{u"frmIrsaliye"_s});
        QCOMPARE(cari, Cari);
        QVERIFY(listeAcik);
        QCOMPARE(isaretli, bakiye);
        stoklar.sort();
        QCOMPARE(stoklar, bakiye ? QStringList{st.at(1)} : st);
    }

    // Printing after the save: the control sheet of its own (printed by the logged-in user, not
    // the installation's representative), or the ERP's print of the waybill.
    void basim_data()
    {
        QTest::addColumn<bool>("ozel");
        QTest::addColumn<QString>("kurulum");
        QTest::newRow("kontrol fişi") << true << u"MERKEZ"_s;
        // Installation P01 with MERKEZ logged in is the row that separates the two: the sheet must
        // still name MERKEZ as the printing user.
        QTest::newRow("kontrol fişi P01 kurulumunda") << true << u"P01"_s;
        QTest::newRow("ERP basımı") << false << u"MERKEZ"_s;
    }
    void basim()
    {
        QFETCH(bool, ozel);
        QFETCH(QString, kurulum);
        QTemporaryDir klasor;
        auto s = giris(u"QPSQL"_s, kurulum);
        s->ayarlar.IrsaliyeOzelBasim = ozel;
        QStringList a, b;
        const QString noA = siparis({{3, 0, 100, 10, 9, 0, u"raf notu"_s}}, a, 7901);
        const QString noB = siparis({{4, 0, 100}}, b, 7902, true);
        m_yanit.yanitlar = {true};
        IrsaliyeOlusturma::Ortam o = IrsaliyeOlusturma::OturumOrtami(s->oturum);
        // Directs the print to a PDF in the temporary folder, which disappears with klasor at the
        // end. Like the other members of o, it has to be set before k is built.
        o.basimDosyasi = klasor.filePath(u"irsaliye.pdf"_s);
        IrsaliyeOlusturma k(o);
        QVERIFY(k.CariYukle(Cari));
        IrsaliyeOlusturma::Girdi g = girdi();
        g.basim = true;
        k.FetchOpenOrderLines(g);
        QCOMPARE(int(k.CreateWaybill(g, satirlari(k, a + b))), int(Sonuc::Olusturuldu));
        const QString metin = pdfMetni(o.basimDosyasi);
        // These have to appear in either kind of print; the branches below add what is particular
        // to each.
        QStringList parcalar{g.irsaliyeNo, Cari, a.at(0), b.at(0)};
        if (ozel)
            parcalar << u"SİPARİŞ KONTROL FİŞİ"_s << u"Yıldız Oto Yedek Parça İzmir Şubesi"_s
                     << u"14.03.2026"_s << u"PLASİYER"_s << u"P01"_s << u" %1 %2"_s.arg(noA, noB)
                     << u"01.03.2026 10:00:00"_s << u"NOTLAR:"_s << u"N4"_s << u"N10"_s << u"raf notu"_s
                     << u"R-"_s + a.at(0) << u"MRK"_s << u"Sayfa 1 / 1"_s << u"Yazdıran : MERKEZ"_s;
        else
            parcalar << g.irsaliyeNo << u"SATIŞ İRSALİYESİ"_s;
        for (const QString &p : parcalar)
            QVERIFY2(metin.contains(p), qPrintable(p + u"\n"_s + metin));
        if (ozel) {
            // The balance before this waybill: 100 less what it takes, plus it again.
            QVERIFY2(QRegularExpression(u"%1\\s+3\\s.*\\s100\\s"_s.arg(QRegularExpression::escape(a.at(0))))
                         .match(metin)
                         .hasMatch(),
                     qPrintable(metin));
        }

        // A waybill that is not there is not printed.
        m_yanit.temizle();
        // The file of the first print has to go, otherwise its presence would make the last check
        // fail although nothing new was printed.
        QFile::remove(o.basimDosyasi);
        QVERIFY(!k.PrintWaybillControlSheet(u"YOK000000000000"_s, Cari));
        QCOMPARE(m_yanit.uyarilar,
                 (QList<KayitliYanitlayici::Uyari>{{u"Sipariş bulunamadı tekrar kontrol ediniz..."_s, 1}}));
        QVERIFY(!QFile::exists(o.basimDosyasi));
    }
};

// The tests open real widgets, so a QApplication is needed, and this macro creates it when the
// widgets module is in use. The moc file is included below because the Q_OBJECT class is declared
// in this source file and not in a header.
QTEST_MAIN(tst_Irsaliye)
#include "tst_irsaliye.moc"
