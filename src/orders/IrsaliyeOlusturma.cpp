/*
 * Turns open ERP order lines into one sales waybill. FetchOpenOrderLines fills a list held in the
 * object, the caller passes back row positions in it, and CreateWaybill builds and saves the ERP
 * document from those rows. The customer's pricing flag and representative are separate state, set
 * by CariYukle, which has to run for the same customer before the waybill is created. Company-side
 * changes are made before the ERP save but committed after it, so a failed save can still undo
 * them. Printing comes last and cannot undo the waybill.
 */
#include "orders/IrsaliyeOlusturma.h"

#include "config/TProperties.h"
#include "db/Baglanti.h"
#include "db/IslemKapsami.h"
#include "db/Sorgu.h"
#include "db/TDataListeModul.h"
#include "erp/ErpHatasi.h"
#include "erp/ErpIslemleri.h"
#include "orders/IrsaliyeKontrolFisi.h"
#include "orders/SiparisAktarimi.h"
#include "orders/SiparisDeyimleri.h"
#include "session/TOturum.h"
#include "session/TProgramUser.h"

#include <memory>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// The length a typed waybill number must have. An empty number passes too, and can then be drawn
// from the series.
constexpr int NoUzunlugu = 15;

// The open-lines statement in its three forms. The ERP's own statement is kept; ISNULL is written COALESCE,
// which both servers know.
enum class Kaynak
{
    // Filters by the order number, bound as FISNO.
    SiparisNo,
    // Filters by the customer, whose code is bound twice, as CKOD1 and CKOD2.
    Cari,
    // Binds the customer like Cari, but runs on the company connection and also yields INC_KEY_NO.
    BakiyeIslem,
};

QString acikSatirlarMetni(Kaynak kaynak)
{
    // Two flags select among three forms: Cari is the case where both are false.
    return SiparisDeyimleri::IrsaliyeAcikSatirlari(kaynak == Kaynak::SiparisNo,
                                                   kaynak == Kaynak::BakiyeIslem);
}

// Copies the current row of the query into a line without moving the cursor; the caller advances
// it.
IrsaliyeKalemi kalemOku(const Sorgu &q, bool bakiye)
{
    IrsaliyeKalemi k;
    k.belgeTarihi = q.tarihSaat(u"STHAR_TARIH"_s);
    k.fisNo = q.metin(u"FISNO"_s);
    k.siparisKalemNo = q.tamsayi(u"STRA_SIPKONT"_s);
    k.teslimTarihi = q.tarihSaat(u"STHAR_TESTAR"_s);
    k.stokKodu = q.metin(u"STOK_KODU"_s);
    k.stokAdi = q.metin(u"STOK_ADI"_s);
    k.miktar = q.ondalik(u"STHAR_GCMIK"_s);
    k.teslimMiktar = q.ondalik(u"TESLIMMIK"_s);
    k.kalanMiktar = q.ondalik(u"KALANMIK"_s);
    k.stokBakiye = q.ondalik(u"BAKIYE"_s);
    k.kesilecekMiktar = q.ondalik(u"KESILECEKMIK"_s);
    k.brutFiyat = q.ondalik(u"STHAR_BF"_s);
    k.netFiyat = q.ondalik(u"STHAR_NF"_s);
    k.inckeyno = q.buyukTamsayi(u"INCKEYNO"_s);
    k.teslimCariKodu = q.metin(u"STHAR_CARIKOD"_s);
    k.kosulKodu = q.metin(u"KOSULKODU"_s);
    k.aciklama = q.metin(u"ACIKLAMA"_s);
    const std::array<QString, 6> gosterim = {u"STHAR_SATISK1"_s, u"STHAR_SATISK2"_s, u"STRA_SATISK3"_s,
                                             u"STRA_SATISK4"_s,  u"STRA_SATISK5"_s,  u"STRA_SATISK6"_s};
    for (size_t i = 0; i < gosterim.size(); ++i)
        k.iskontoGosterim.at(i) = q.ondalik(gosterim.at(i));
    // The grid shows iskontoGosterim, while the waybill is written from iskonto. They differ at
    // most in the first rate, which comes from STHAR_SATISK here and from STHAR_SATISK1 for
    // display.
    k.iskonto = k.iskontoGosterim;
    k.iskonto.at(0) = q.ondalik(u"STHAR_SATISK"_s);
    k.depoKodu = q.tamsayi(u"DEPO_KODU"_s);
    // The other two forms are not asked for this field, so their lines keep the default operation
    // number.
    if (bakiye)
        k.bakiyeIslemNo = q.buyukTamsayi(u"INC_KEY_NO"_s);
    k.netTutar = q.ondalik(u"NETTUTAR"_s);
    k.ekAlan1 = q.metin(u"EKALAN1"_s);
    k.vadeTarihi = q.tarihSaat(u"VADE_TARIHI"_s);
    k.odemeGunu = q.tamsayi(u"STHAR_ODEGUN"_s);
    k.cariKodu = q.metin(u"CARI_KODU"_s);
    return k;
}

ErpHatasi netsisUyari(const QString &mesaj)
{
    return ErpHatasi(u"Netsis Uyari Mesajı: %1"_s.arg(mesaj));
}

// Qt distinguishes a null string from an empty one, and Qt SQL binds a null one as NULL. This
// turns null into empty text and leaves other text as it is.
QString yazi(const QString &s)
{
    return s.isNull() ? u""_s : s;
}

} // namespace

IrsaliyeOlusturma::IrsaliyeOlusturma(Ortam ortam) : m_ortam(std::move(ortam)) {}

// The message, question, after-save and PDF settings stay empty for the caller to fill in. The
// connection hook holds references to the session's module and ERP connection, so the result must
// not outlive the session.
IrsaliyeOlusturma::Ortam IrsaliyeOlusturma::OturumOrtami(TOturum &oturum)
{
    TDataListeModul &modul = oturum.modul();
    Baglanti &erp = ErpBaglantisi(modul);
    return Ortam{.sirket = modul.dbSirket(),
                 .erp = erp,
                 .ayarlar = oturum.ayarlar(),
                 .kullanici = oturum.kullanici(),
                 .uyari = {},
                 .onay = {},
                 .netsisBaglan =
                     [&modul, &erp] {
                         if (!erp.acikMi())
                             modul.NetsisBaglan(erp.ayarlar());
                     },
                 .belgeKaydedildi = {},
                 .basimDosyasi = {}};
}

void IrsaliyeOlusturma::uyari(const QString &metin, int tur) const
{
    ErpUyariGoster(m_ortam.uyari, metin, tur);
}

bool IrsaliyeOlusturma::onay(const QString &metin) const
{
    return ErpOnaySor(m_ortam.onay, metin);
}

// Can be called before any ERP read: an open connection is left alone, and the hook takes
// precedence over a plain open.
void IrsaliyeOlusturma::erpAc() const
{
    if (m_ortam.erp.acikMi())
        return;
    if (m_ortam.netsisBaglan)
        m_ortam.netsisBaglan();
    else
        m_ortam.erp.ac();
}

QStringList IrsaliyeOlusturma::Subeler() const
{
    // With IsCokluSube the branches come from the ordered list, otherwise from the settings
    // statement.
    Sorgu q(m_ortam.sirket,
            m_ortam.ayarlar.IsCokluSube ? SiparisDeyimleri::SiraliSubeler : SiparisDeyimleri::AyarlarSubesi);
    q.ac();
    QStringList subeler;
    for (; !q.sonMu(); q.sonraki())
        subeler << QString::number(q.tamsayi(u"SUBE_KODU"_s));
    return subeler;
}

QString IrsaliyeOlusturma::SiparisCarisi(const QString &siparisNo) const
{
    Sorgu q(m_ortam.sirket, SiparisDeyimleri::SiparisCarisi);
    q.bagla(u"BELGENO"_s, siparisNo);
    q.ac();
    return q.bosMu() ? QString() : q.metin(u"CARI_KODU"_s);
}

bool IrsaliyeOlusturma::CariYukle(const QString &cariKodu)
{
    // Cleared before the query, so that an unknown customer does not inherit the pricing flag and
    // representative of the previous one.
    m_isKosul = false;
    m_plasiyerKodu.clear();
    // The statement has two spellings, and the dialect of the company connection decides which is
    // sent.
    const bool sqlServer = m_ortam.sirket.lehce().kind() == SqlDialect::Kind::SqlServer;
    Sorgu q(m_ortam.sirket, sqlServer ? SiparisDeyimleri::CariKosuluSqlServer : SiparisDeyimleri::CariKosulu);
    q.bagla(u"CARI_KOD"_s, cariKodu);
    q.ac();
    if (q.bosMu())
        return false;
    m_isKosul = q.mantiksal(u"ISKOSUL"_s);
    m_plasiyerKodu = q.metin(u"PLASIYER_KODU"_s);
    return true;
}

// Resets the lines together with their origin flag and notes, so that notes of an earlier order
// cannot reach a later waybill.
void IrsaliyeOlusturma::ListeKapat()
{
    m_listeAcik = false;
    m_kalemler.clear();
    m_bakiyeListesi = false;
    m_notlarVar = false;
    m_notlar = {};
}

IrsaliyeOlusturma::Sonuc IrsaliyeOlusturma::FetchOpenOrderLines(const Girdi &g)
{
    // Runs before the checks: even a call that ends with a focus result leaves the list closed.
    ListeKapat();
    bool subeSayi = false;
    const int sube = g.subeKodu.trimmed().toInt(&subeSayi);
    if (!subeSayi)
        return Sonuc::SubeOdak;
    // An order number wins over the other fields; the customer code and the balance option count
    // only when it is empty.
    Kaynak kaynak = Kaynak::SiparisNo;
    if (g.siparisNo.isEmpty()) {
        if (g.cariKodu.isEmpty())
            return Sonuc::CariKoduOdak;
        kaynak = g.bakiyeIslemleri ? Kaynak::BakiyeIslem : Kaynak::Cari;
    }
    // The balance operations are company rows: that statement runs on the company connection, which reaches
    // the ERP tables too.
    const bool sirkette = kaynak == Kaynak::BakiyeIslem;
    if (!sirkette)
        erpAc();
    Baglanti &db = sirkette ? m_ortam.sirket : m_ortam.erp;
    Sorgu q(db, SiparisDeyimleri::IrsaliyeAcikSatirlar, acikSatirlarMetni(kaynak));
    q.bagla(u"SUBE_KODU"_s, sube);
    if (kaynak == Kaynak::SiparisNo)
        q.bagla(u"FISNO"_s, g.siparisNo);
    else
        q.bagla(u"CKOD1"_s, g.cariKodu).bagla(u"CKOD2"_s, g.cariKodu);
    q.ac();
    for (; !q.sonMu(); q.sonraki())
        m_kalemler.append(kalemOku(q, sirkette));
    // Remembered with the list, because the option in the window may change before CreateWaybill
    // runs.
    m_bakiyeListesi = sirkette;
    // An open list without lines means that nothing was found, which CreateWaybill answers by
    // sending the user back to the order number.
    m_listeAcik = true;
    if (!m_kalemler.isEmpty())
        notlariOku(db, m_kalemler.first());
    return Sonuc::Durdu;
}

// Reads the notes of the first line's order alone. When lines of several orders are merged, the
// notes of the others do not reach the waybill.
void IrsaliyeOlusturma::notlariOku(Baglanti &db, const IrsaliyeKalemi &ilk)
{
    Sorgu q(db, SiparisDeyimleri::BelgeNotlari);
    q.bagla(u"FATIRSNO"_s, ilk.fisNo).bagla(u"CKOD"_s, ilk.cariKodu);
    q.ac();
    m_notlarVar = !q.bosMu();
    // Counter 0 to 13 reads ACIK1 to ACIK14.
    if (m_notlarVar)
        for (int i = 0; i < 14; ++i)
            m_notlar.at(static_cast<size_t>(i)) = q.metin(u"ACIK%1"_s.arg(i + 1));
}

double IrsaliyeOlusturma::SecilenlerinTutari(const QList<int> &satirlar) const
{
    double toplam = 0;
    // Positions outside the list are skipped; a position given twice counts twice.
    for (int s : satirlar)
        if (s >= 0 && s < m_kalemler.size())
            toplam += m_kalemler.at(s).netTutar;
    return toplam;
}

QString IrsaliyeOlusturma::SecimMetni(double tutar)
{
    QLocale yerel;
    // Without grouping, 1234.5 reads 1234,50 in a Turkish locale rather than 1.234,50.
    yerel.setNumberOptions(QLocale::OmitGroupSeparator);
    return u"Seçilenlerin Tutarı : "_s + yerel.toString(tutar, 'f', 2);
}

// A line whose remaining quantity fell below what this waybill would deliver (another waybill took it since
// the list was read) stops the waybill before anything is written.
void IrsaliyeOlusturma::kalanlariDenetle(const QList<const IrsaliyeKalemi *> &teslim) const
{
    for (const IrsaliyeKalemi *k : teslim) {
        Sorgu q(m_ortam.erp, SiparisDeyimleri::KalanMiktar);
        q.bagla(u"INCKEYNO"_s, k->inckeyno);
        q.ac();
        // A line that no longer exists counts as nothing remaining, so it stops the waybill like a
        // used-up one.
        const double kalan = q.bosMu() ? 0 : q.ondalik(u"KALANMIK"_s);
        // The small tolerance absorbs binary rounding: with 0.3 remaining and 0.1 + 0.2 to
        // deliver, the second value is larger by about 5e-17 and would otherwise be refused.
        if (kalan + 1e-9 < k->kesilecekMiktar)
            throw ErpHatasi(
                u"%1 siparişinin %2 stoğunda teslim edilecek %3 kalmadı (kalan %4). Satırları yeniden "
                u"getiriniz."_s.arg(k->fisNo, k->stokKodu, QString::number(k->kesilecekMiktar),
                                    QString::number(kalan)));
    }
}

void IrsaliyeOlusturma::geciciSatirSil(const IrsaliyeKalemi &k) const
{
    // Every error of this delete is ignored: an order number that is no number has no row.
    bool sayi = false;
    // The order number is taken from the line's aciklama text, for example " 1207 " gives 1207;
    // together with the stock code it picks the temporary row.
    const int siparisNo = k.aciklama.trimmed().toInt(&sayi);
    if (!sayi)
        return;
    Baglanti &db = m_ortam.sirket;
    // Over QPSQL a failed statement spoils the transaction; the savepoint keeps it usable. (The ODBC driver
    // rolls a failed statement back on its own, with savepoints of its own.)
    const bool psql = db.veritabani().driverName() == u"QPSQL";
    // Savepoint, delete and release run on the connection of the company transaction. On failure
    // only the work since the savepoint is undone, and earlier deletes and closed operations of
    // the run stay pending.
    try {
        if (psql)
            Sorgu(db, SiparisDeyimleri::GeciciKayitNoktasi).calistir();
        Sorgu s(db, SiparisDeyimleri::GeciciSatirSil);
        s.bagla(u"siparis_no"_s, siparisNo).bagla(u"stok_kodu"_s, k.stokKodu);
        s.calistir();
        if (psql)
            Sorgu(db, SiparisDeyimleri::GeciciKayitNoktasiBirak).calistir();
    } catch (const QivHata &) {
        if (psql)
            Sorgu(db, SiparisDeyimleri::GeciciKayitNoktasinaDon).calistir();
    }
}

void IrsaliyeOlusturma::bakiyeIslemKapat(const IrsaliyeKalemi &k, QSet<qint64> &kapatilan) const
{
    // One request may stand for several lines of its order (the same stock twice): it is closed
    // with the first of them.
    if (kapatilan.contains(k.bakiyeIslemNo))
        return;
    // The caller keeps this set for the whole run; without it the second line of a request would
    // update no row and stop the waybill.
    kapatilan.insert(k.bakiyeIslemNo);
    // Only an open operation is closed; one closed meanwhile stops the waybill.
    Sorgu s(m_ortam.sirket, SiparisDeyimleri::BakiyeIslemiKapat);
    s.bagla(u"kapatan_kullanici"_s, yazi(m_ortam.kullanici.PlasiyerKodu))
        .bagla(u"inc_key_no"_s, k.bakiyeIslemNo);
    // The number of changed rows is the test: 0 means the operation was no longer open. The
    // exception makes CreateWaybill roll back what was closed before it.
    if (s.calistir() != 1)
        throw ErpHatasi(
            u"Sipariş bakiye işlemi %1 kapatılmış, irsaliye oluşturulmadı. Satırları yeniden getiriniz."_s
                .arg(k.bakiyeIslemNo));
}

// Works in stages: field checks, selection, confirmation, document, commit, printing. Up to the
// confirmation a return leaves both databases untouched.
IrsaliyeOlusturma::Sonuc IrsaliyeOlusturma::CreateWaybill(Girdi &g, const QList<int> &secilenler)
{
    const TProperties &ayar = m_ortam.ayarlar;
    if (m_listeAcik && m_kalemler.isEmpty())
        return Sonuc::SiparisNoOdak;
    if (g.cariKodu.isEmpty())
        return Sonuc::CariKoduOdak;
    if (!g.irsaliyeNo.isEmpty() && g.irsaliyeNo.size() != NoUzunlugu)
        return Sonuc::IrsaliyeNoOdak;
    // The branch reaches ERP statement text only as a formatted integer.
    bool subeSayi = false;
    const int sube = g.subeKodu.trimmed().toInt(&subeSayi);
    if (!subeSayi)
        return Sonuc::SubeOdak;

    // Holds pointers into m_kalemler, so the list must not be refilled or closed until the
    // document is saved.
    QList<const IrsaliyeKalemi *> teslim;
    double toplam = 0;
    bool secili = false;
    for (int s : secilenler) {
        if (s < 0 || s >= m_kalemler.size())
            continue;
        secili = true;
        const IrsaliyeKalemi &k = m_kalemler.at(s);
        // Selected rows with nothing to deliver are left out silently: quantities 5, 0 and 2 give
        // two waybill lines and a total of 7.
        if (k.kesilecekMiktar > 0) {
            teslim.append(&k);
            toplam += k.kesilecekMiktar;
        }
    }
    if (!secili) {
        uyari(u"İrsaliye'ye çevirilecek satırları seçmelisiniz..."_s, 1);
        return Sonuc::Durdu;
    }
    // Only positive quantities were added, so this is true exactly when no line is left to
    // deliver.
    if (!(toplam > 0)) {
        uyari(u"Teslim edilecek stok bulunamadı......"_s, 1);
        return Sonuc::Durdu;
    }
    if (!onay(u"Sipariş irsaliyeleştirilecek. Eminmisiniz"_s))
        return Sonuc::Durdu;

    // Opened before any company row is touched, so the deletes and closings below stay pending
    // until onayla.
    IslemKapsami islem(m_ortam.sirket);
    std::unique_ptr<ErpKernel> kernel = KernelCreate(m_ortam.erp, m_ortam.basimDosyasi, m_ortam.uyari);
    if (!kernel)
        return Sonuc::KernelYok;
    std::unique_ptr<ErpSirket> sirket = SirketCreate(*kernel, ayar, m_ortam.kullanici, sube, m_ortam.uyari);
    // Released in every case, the company before the kernel.
    struct Birak
    {
        // References to the function's own pointers. The guard is declared after them and so is
        // destroyed first, at the end of the function, which keeps the company open for printing.
        std::unique_ptr<ErpSirket> &s;
        std::unique_ptr<ErpKernel> &k;
        ~Birak()
        {
            SirketClose(s);
            KernelClose(k);
        }
    } birak{sirket, kernel};

    // Declared outside the try block because the commit error message and the printing need the
    // saved number.
    QString no;
    try {
        if (!sirket)
            throw ErpHatasi(u"Şirket açılmadı."_s);
        std::unique_ptr<ErpBelge> belge = sirket->yeniBelge(ErpBelgeTuru::SatisIrsaliyesi);
        // A typed number is kept. Otherwise the series gives one, drawn through a separate
        // document, and the caller's field receives it even if a later step fails.
        if (g.irsaliyeNo.isEmpty() && ayar.SeriOtomatik) {
            try {
                auto numaraBelgesi = sirket->yeniBelge(ErpBelgeTuru::SatisIrsaliyesi);
                g.irsaliyeNo = numaraBelgesi->yeniNumara(g.seri);
            } catch (const QivHata &h) {
                throw ErpHatasi(u"Fatura Kaydedilemedi. Hata mesaji: %1"_s.arg(h.mesaj()));
            }
        }
        // Decided once, from the branch and the flag CariYukle set; it selects both the
        // calculation calls and the accessor for the lines.
        const bool kosullu = IsConditionPricingOn(*sirket, sube, m_isKosul);
        // Repeated here because time may have passed since the list was read, the confirmation
        // included.
        kalanlariDenetle(teslim);

        belge->setKurulum(0);
        ErpBaslik &h = belge->baslik();
        // The document date is at midnight; without a valid date in the window it is today.
        const QDateTime tarih(g.tarih.isValid() ? g.tarih : QDate::currentDate(), QTime(0, 0));
        const QDateTime simdi = QDateTime::currentDateTime();
        h.belgeNo = g.irsaliyeNo;
        h.cariKodu = g.cariKodu;
        h.tarih = tarih;
        // Positions 0 and 3 carry the document date, the others the moment of creation.
        h.ekTarih = {tarih, simdi, simdi, tarih, simdi};
        h.kdvDahil = false;
        if (m_notlarVar)
            h.ekAciklama = m_notlar;
        if (kosullu) {
            belge->kosulluHesapla1();
            belge->kosulluHesapla2();
        } else {
            belge->setKosulsuzFiyat(true);
            // The representative from the customer card is set only without condition pricing.
            h.plasiyerKodu = m_plasiyerKodu;
        }
        if (ayar.ProjeAktif)
            h.projeKodu = ayar.ProjeKodu;

        QSet<qint64> kapatilan;
        for (const IrsaliyeKalemi *s : teslim) {
            belge->kalemYeni(s->stokKodu);
            // A new line is the last one, so after the third kalemYeni this is 2.
            const int konum = belge->kalemSayisi() - 1;
            ErpKalem &k = kosullu ? belge->kosulluKalem(konum) : belge->kalem(konum);
            k.miktar = s->kesilecekMiktar;
            k.brutFiyat = s->brutFiyat;
            k.siparisNo = s->fisNo;
            k.siparisKalemNo = s->siparisKalemNo;
            geciciSatirSil(*s);
            k.iskonto = s->iskonto;
            k.netFiyat = s->netFiyat;
            k.depoKodu = s->depoKodu;
            // The line's ERP description comes from ekAlan1; its own aciklama serves as the order
            // number and is not passed on.
            k.aciklama = yazi(s->ekAlan1);
            k.vadeTarihi = s->vadeTarihi;
            k.odemeGunu = s->odemeGunu;
            if (ayar.ProjeAktif)
                k.projeKodu = ayar.ProjeKodu;
            // Both are needed: lines from the other sources carry no operation number, and the
            // option must still be ticked.
            if (m_bakiyeListesi && g.bakiyeIslemleri)
                bakiyeIslemKapat(*s, kapatilan);
        }
        // The company changes are still uncommitted at this point. Committing them first could
        // leave requests closed without a waybill if the save failed.
        belge->kaydet();
        // Read back from the header after the save, which is the number that counts when the field
        // was left empty.
        no = h.belgeNo;
        g.irsaliyeNo = no;
    } catch (const QivHata &hata) {
        try {
            islem.geriAl();
        } catch (const QivHata &) {
            // The connection reports its own loss; the ERP message matters here.
        }
        throw netsisUyari(hata.mesaj());
    }

    // From here the waybill exists in the ERP.
    try {
        // Shares the try block with the commit, so a failure in the hook also tells the user that
        // the waybill already exists.
        if (m_ortam.belgeKaydedildi)
            m_ortam.belgeKaydedildi();
        islem.onayla();
    } catch (const QivHata &hata) {
        throw netsisUyari(
            u"İrsaliye Netsis'e %1 numarası ile kaydedildi, ancak sipariş bakiye işlemleri ve geçici "
            u"sipariş satırları güncellenemedi. İrsaliyeyi tekrar oluşturmayınız; açık kalan bakiye "
            u"işlemlerini kapatınız. Hata: %2"_s.arg(no, hata.mesaj()));
    }
    uyari(u"Sipariş hatasız bir şekilde irsaliyeye çevrildi..."_s, 0);

    // The waybill is saved and committed by now. A printing error is reported with its own message
    // and takes nothing back.
    if (g.basim) {
        try {
            if (ayar.IrsaliyeOzelBasim)
                PrintWaybillControlSheet(no, g.cariKodu);
            else
                sirket->yeniBasim()->yazdir(ErpBelgeTuru::SatisIrsaliyesi, no, g.cariKodu);
        } catch (const QivHata &hata) {
            throw netsisUyari(u"Irsaliye Basılamadı. Hata mesaji: %1"_s.arg(hata.mesaj()));
        }
    }
    return Sonuc::Olusturuldu;
}

bool IrsaliyeOlusturma::PrintWaybillControlSheet(const QString &irsaliyeNo, const QString &cariKodu)
{
    // This can also be called on its own for an old waybill, so it opens the ERP connection
    // itself.
    erpAc();
    IrsaliyeKontrolFisi fis(m_ortam.erp, m_ortam.kullanici.PlasiyerKodu);
    if (!fis.oku(irsaliyeNo, cariKodu)) {
        uyari(u"Sipariş bulunamadı tekrar kontrol ediniz..."_s, 1);
        return false;
    }
    fis.yazdir(m_ortam.basimDosyasi);
    return true;
}
