#include "orders/SiparisAktarimi.h"

#include "config/TProperties.h"
#include "db/Baglanti.h"
#include "db/IslemKapsami.h"
#include "db/Sorgu.h"
#include "db/TDataListeModul.h"
#include "erp/ErpHatasi.h"
#include "erp/ErpIslemleri.h"
#include "orders/SiparisDeyimleri.h"
#include "session/TOturum.h"
#include "session/TProgramUser.h"

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// What the transfer reads of the order: the header with the customer card, and the lines.
struct SiparisBasligi
{
    bool bulundu = false;
    QString musteri; // the customer the ERP document is written for
    QString plasiyermi, plasiyerKodu, siparisNot, sevkTipi, sevkFirma, muhasebeOnay, kartPlasiyerKodu;
    bool isNakliye = false, isKosul = false;
    double nakliyeTutar = 0, cariCarpan = 1;
};

struct SiparisKalemi
{
    QString stokKodu, spNot;
    double miktar = 0, brutFiyat = 0, kdvOrani = 0;
    std::array<double, 6> isk{};
    int depoKodu = 0; // the line's own warehouse, which need not be the order's
};

SiparisBasligi basligiOku(Baglanti &db, int siparisNo)
{
    Sorgu q(db, SiparisDeyimleri::AktarimBasligi);
    q.bagla(u"siparis_no"_s, siparisNo);
    q.ac();
    SiparisBasligi b;
    if (q.bosMu())
        return b;
    b.bulundu = true;
    b.musteri = q.metin(u"kayit_carikodu"_s).trimmed().isEmpty() ? q.metin(u"cari_kodu"_s)
                                                                 : q.metin(u"kayit_carikodu"_s);
    b.musteri = b.musteri.trimmed();
    b.plasiyermi = q.metin(u"plasiyermi"_s);
    b.plasiyerKodu = q.metin(u"plasiyer_kodu"_s);
    b.siparisNot = q.metin(u"siparis_not"_s);
    b.sevkTipi = q.metin(u"sevktipi"_s);
    b.sevkFirma = q.metin(u"sevkfirma"_s);
    b.muhasebeOnay = q.metin(u"muhasebe_onay"_s);
    b.kartPlasiyerKodu = q.metin(u"kart_plasiyer_kodu"_s);
    b.isNakliye = q.mantiksal(u"isnakliye"_s);
    b.nakliyeTutar = q.ondalik(u"nakliye_tutar"_s);
    b.cariCarpan = q.ondalik(u"caricarpan"_s);
    b.isKosul = q.tamsayi(u"iskosul"_s) == 1;
    return b;
}

// The lines as the order detail window lists them, read again after the window's edits were
// saved.
std::vector<SiparisKalemi> kalemleriOku(Baglanti &db, int siparisNo)
{
    Sorgu q(db, SiparisDeyimleri::Kalemler);
    q.bagla(u"siparis_no"_s, siparisNo);
    q.ac();
    std::vector<SiparisKalemi> kalemler;
    for (; !q.sonMu(); q.sonraki()) {
        SiparisKalemi k;
        k.stokKodu = q.metin(u"stok_kodu"_s);
        k.spNot = q.metin(u"sp_not"_s);
        k.miktar = q.ondalik(u"miktar"_s);
        k.brutFiyat = q.ondalik(u"brutfiyat"_s);
        k.kdvOrani = q.ondalik(u"kdv_orani"_s);
        for (int i = 0; i < 6; ++i)
            k.isk.at(static_cast<size_t>(i)) = q.ondalik(u"isk%1"_s.arg(i + 1));
        k.depoKodu = q.tamsayi(u"depo_kodu"_s);
        kalemler.push_back(k);
    }
    return kalemler;
}

// The order's text columns are never null.
QString yazi(const QString &s)
{
    return s.isNull() ? u""_s : s;
}

ErpHatasi netsisUyari(const QString &mesaj)
{
    return ErpHatasi(u"Netsis Uyari Mesajı: %1"_s.arg(mesaj));
}

// The ERP customer order already written for the order: its header's description carries the
// order number. Empty when there is none.
QString mevcutErpBelgesi(Baglanti &erp, int siparisNo, const QString &cariKodu)
{
    Sorgu q(erp, SiparisDeyimleri::MevcutErpBelgesi);
    q.bagla(u"ACIKLAMA"_s, QString::number(siparisNo)).bagla(u"CARI"_s, cariKodu);
    q.ac();
    return q.bosMu() ? QString() : q.metin(u"FATIRS_NO"_s);
}

// Writes the order as an ERP customer order and gives the number it was saved under. The
// document stays in belge, so that after a failure its number can be read.
QString belgeYaz(ErpSirket &sirket, const TProperties &ayar, const SiparisBasligi &b,
                 const std::vector<SiparisKalemi> &kalemler, int sube, SiparisAktarimiGirdisi &g,
                 std::unique_ptr<ErpBelge> &belge)
{
    if (g.erpSiparisNo.isEmpty() && ayar.SeriOtomatik) {
        try {
            auto numaraBelgesi = sirket.yeniBelge(ErpBelgeTuru::MusteriSiparisi);
            g.erpSiparisNo = numaraBelgesi->yeniNumara(g.seri);
        } catch (const QivHata &h) {
            throw ErpHatasi(u"Numara Alınamadı. Hata mesaji: %1"_s.arg(h.mesaj()));
        }
    }
    const bool kosullu = IsConditionPricingOn(sirket, sube, b.isKosul);

    belge = sirket.yeniBelge(ErpBelgeTuru::MusteriSiparisi);
    belge->setKurulum(0);
    ErpBaslik &h = belge->baslik();
    const QDateTime tarih((g.belgeTarihi.isValid() ? g.belgeTarihi : QDate::currentDate()), QTime(0, 0));
    h.belgeNo = g.erpSiparisNo;
    h.cariKodu = b.musteri;
    h.tarih = tarih;
    for (int i : {0, 2, 1, 3})
        h.ekTarih.at(static_cast<size_t>(i)) = tarih;
    h.kdvDahil = ayar.KdvDahil;

    if (kosullu) {
        belge->kosulluHesapla1();
        belge->kosulluHesapla2();
    } else {
        belge->setKosulsuzFiyat(true);
        h.plasiyerKodu = b.kartPlasiyerKodu;
    }
    // The representative chosen in the window's list, when the setting offers the list;
    // otherwise the one on the customer card.
    const bool secildi = ayar.IsPlasiyerChange && !g.secilenPlasiyer.trimmed().isEmpty();
    h.plasiyerKodu = secildi ? g.secilenPlasiyer.trimmed() : b.kartPlasiyerKodu;

    h.aciklama = QString::number(g.siparisNo);
    h.ack(3) = b.sevkTipi;
    h.ack(4) = b.sevkFirma;
    h.ack(8) = b.siparisNot.mid(0, 100);
    h.ack(9) = b.siparisNot.mid(100, 100);
    h.ack(10) = b.siparisNot.mid(200, 100);
    h.ack(11) = b.plasiyermi == u"E" ? b.plasiyerKodu : b.musteri;
    if (b.isNakliye) {
        h.ack(14) = u"NAKLİYE YAZILACAK"_s;
        h.nakliyeTutar = b.nakliyeTutar;
    }
    if (ayar.CompanyBr == u"tovemi")
        h.firmaBayrak = u"E"_s;
    if (ayar.ProjeAktif)
        h.projeKodu = ayar.ProjeKodu;

    for (size_t p = 0; p < kalemler.size(); ++p) {
        const SiparisKalemi &s = kalemler.at(p);
        ErpKalem &yeni = belge->kalemYeni(StripStockSuffix(s.stokKodu));
        yeni.miktar = s.miktar;
        const int konum = static_cast<int>(p);
        ErpKalem &k = kosullu ? belge->kosulluKalem(konum) : belge->kalem(konum);
        k.depoKodu = s.depoKodu;
        k.deger2 = k.deger1;
        k.deger3 = k.deger3 * b.cariCarpan;
        k.kdvOrani = s.kdvOrani;
        k.iskonto = s.isk;
        k.brutFiyat = s.brutFiyat;
        // With condition pricing the payment days and due date stay those the condition
        // gave the line.
        k.aciklama = s.spNot;
        if (ayar.ProjeAktif)
            k.projeKodu = ayar.ProjeKodu;
    }
    belge->kaydet();
    return h.belgeNo;
}

} // namespace

QString StripStockSuffix(const QString &stokKodu)
{
    const qsizetype i = stokKodu.indexOf(u"_K"_s);
    return i < 0 ? stokKodu : stokKodu.left(i);
}

bool IsConditionPricingOn(ErpSirket &sirket, int subeKodu, bool isKosul)
{
    // The branch goes into the text only as a formatted integer.
    auto q = sirket.yeniSorgu();
    q->ac(SiparisDeyimleri::KosulluFiyat.toString().arg(subeKodu));
    return q->alan(u"C_YEDEK16"_s) == u"E" && isKosul;
}

SiparisAktarimi::SiparisAktarimi(Ortam ortam) : m_ortam(std::move(ortam)) {}

SiparisAktarimi::Ortam SiparisAktarimi::OturumOrtami(TOturum &oturum)
{
    return Ortam{.sirket = oturum.modul().dbSirket(),
                 .erp = ErpBaglantisi(oturum.modul()),
                 .ayarlar = oturum.ayarlar(),
                 .kullanici = oturum.kullanici(),
                 .uyari = {},
                 .onay = {},
                 .baslikKaydet = {},
                 .irsaliyeAc = {},
                 .belgeKaydedildi = {},
                 .basimDosyasi = {}};
}

void SiparisAktarimi::uyari(const QString &metin, int tur) const
{
    ErpUyariGoster(m_ortam.uyari, metin, tur);
}

bool SiparisAktarimi::onay(const QString &metin) const
{
    return ErpOnaySor(m_ortam.onay, metin);
}

SiparisAktarimi::Sonuc SiparisAktarimi::TransferOrderToErp(SiparisAktarimiGirdisi &g)
{
    const TProperties &ayar = m_ortam.ayarlar;
    if (m_ortam.baslikKaydet)
        m_ortam.baslikKaydet();

    const SiparisBasligi b = basligiOku(m_ortam.sirket, g.siparisNo);
    if (ayar.MuhasebeOnay && b.bulundu && b.muhasebeOnay == u"H") {
        uyari(u"Muhasebe Onayından sonra netsise çevirebilirsiniz...."_s, 1);
        return Sonuc::Durdu;
    }
    const std::vector<SiparisKalemi> kalemler = kalemleriOku(m_ortam.sirket, g.siparisNo);
    if (kalemler.empty()) {
        uyari(u"Siparişte Kalem Bilgileri Bulunamadı"_s, 1);
        return Sonuc::Durdu;
    }
    if (!g.erpSiparisNo.isEmpty() && g.erpSiparisNo.size() != 15)
        return Sonuc::SiparisNoOdak;
    if (!b.bulundu || b.musteri.isEmpty()) {
        uyari(u"Sipariş Üst Bilgileri Bulunamadı"_s, 1);
        return Sonuc::Durdu;
    }
    g.pencereyiKapat = true;
    if (!onay(u"Sipariş Netsis'e Aktarılacak. Eminmisiniz"_s))
        return Sonuc::Kapat;

    // The transaction comes before the check: the row lock taken by the check is held until
    // the order is marked, so a second user waits here and then finds it transferred.
    IslemKapsami islem(m_ortam.sirket);
    const bool sqlServer = m_ortam.sirket.lehce().kind() == SqlDialect::Kind::SqlServer;
    Sorgu bekleyen(m_ortam.sirket,
                   sqlServer ? SiparisDeyimleri::BekleyenSqlServer : SiparisDeyimleri::Bekleyen);
    bekleyen.bagla(u"siparis_no"_s, g.siparisNo);
    bekleyen.ac();
    if (bekleyen.bosMu()) {
        uyari(u"Sipariş sisteme aktarılmış tekrar aktaramazsınız.."_s, 1);
        return Sonuc::Kapat;
    }
    const int sube = bekleyen.tamsayi(u"sube_kodu"_s);

    std::unique_ptr<ErpKernel> kernel = KernelCreate(m_ortam.erp, m_ortam.basimDosyasi, m_ortam.uyari);
    if (!kernel)
        return Sonuc::Kapat;
    std::unique_ptr<ErpSirket> sirket = SirketCreate(*kernel, ayar, m_ortam.kullanici, sube, m_ortam.uyari);
    // Released in every case, the company before the kernel.
    struct Birak
    {
        std::unique_ptr<ErpSirket> &s;
        std::unique_ptr<ErpKernel> &k;
        ~Birak()
        {
            SirketClose(s);
            KernelClose(k);
        }
    } birak{sirket, kernel};

    std::unique_ptr<ErpBelge> belge;
    QString erpNo, oncekiBelge;
    try {
        if (!sirket)
            throw ErpHatasi(u"Şirket açılmadı."_s);
        // A transfer whose company session ended after the ERP had saved the document left the
        // order waiting with its document in the ERP: that document is taken, none written again.
        oncekiBelge = mevcutErpBelgesi(m_ortam.erp, g.siparisNo, b.musteri);
        erpNo = oncekiBelge.isEmpty() ? belgeYaz(*sirket, ayar, b, kalemler, sube, g, belge) : oncekiBelge;
    } catch (const QivHata &hata) {
        try {
            islem.geriAl();
        } catch (const QivHata &) {
            // The connection reports its own loss; the ERP message matters here.
        }
        if (belge)
            g.erpSiparisNo = belge->baslik().belgeNo;
        throw netsisUyari(hata.mesaj());
    }

    // From here the ERP document exists: the number stays in "Sipariş No" whatever happens.
    g.erpSiparisNo = erpNo;
    try {
        if (m_ortam.belgeKaydedildi && oncekiBelge.isEmpty())
            m_ortam.belgeKaydedildi();
        Sorgu guncelle(m_ortam.sirket, SiparisDeyimleri::AktarildiYaz);
        guncelle.bagla(u"siparis_yanit"_s, yazi(g.cevap))
            .bagla(u"onaylanmis"_s, u"E"_s)
            .bagla(u"aktaran"_s, yazi(m_ortam.kullanici.PlasiyerKodu))
            .bagla(u"entegre"_s, u"E"_s)
            .bagla(u"entegre_no"_s, erpNo)
            .bagla(u"siparis_no"_s, g.siparisNo);
        guncelle.calistirTekSatir();
        islem.onayla();
    } catch (const QivHata &hata) {
        throw netsisUyari(
            u"Sipariş Netsis'e %1 numarası ile kaydedildi, ancak siparişin aktarıldı bilgisi "
            u"yazılamadı. Sipariş tekrar aktarıldığında Netsis'e yeni belge yazılmaz, bu numara "
            u"ile aktarıldı olarak işaretlenir. Hata: %2"_s.arg(erpNo, hata.mesaj()));
    }

    if (oncekiBelge.isEmpty())
        uyari(u"Sipariş hatasız bir şekilde Netsis'e aktarıldı..."_s, 0);
    else
        uyari(u"Sipariş Netsis'e daha önce %1 numarası ile kaydedilmiş. Yeni belge yazılmadı; sipariş bu "
              u"numara ile aktarıldı olarak işaretlendi."_s.arg(erpNo),
              0);

    if (g.basim) {
        try {
            sirket->yeniBasim()->yazdir(ErpBelgeTuru::MusteriSiparisi, erpNo, b.musteri);
        } catch (const QivHata &hata) {
            throw netsisUyari(u"Sipariş Basılamadı. Hata mesaji: %1"_s.arg(hata.mesaj()));
        }
    }
    SirketClose(sirket);
    KernelClose(kernel);

    // Offered only where a waybill window is there to take the order over.
    if (ayar.IsIrsaliye && m_ortam.irsaliyeAc &&
        onay(u"Siparişi ve bakiyeleri irsaliyeye çevirmek istiyormusunuz?"_s))
        m_ortam.irsaliyeAc(b.musteri);
    return Sonuc::Aktarildi;
}
