#include "orders/SiparisKapama.h"

#include "config/QivHata.h"
#include "config/TProperties.h"
#include "db/Baglanti.h"
#include "db/IslemKapsami.h"
#include "db/Sorgu.h"
#include "db/SqlDialect.h"
#include "db/TDataListeModul.h"
#include "erp/ErpHatasi.h"
#include "erp/ErpIslemleri.h"
#include "session/TOturum.h"
#include "session/TProgramUser.h"
#include "ui/Araclar.h"

using namespace Qt::StringLiterals;

namespace {

// A value written into an ERP statement: quoted, its single quotes doubled.
QString tirnakla(const QString &deger)
{
    return u"'"_s + QString(deger).replace(u"'"_s, u"''"_s) + u"'"_s;
}

QString simdi(const SqlDialect &lehce)
{
    return lehce.kind() == SqlDialect::Kind::SqlServer ? u"GETDATE()"_s : u"CURRENT_TIMESTAMP"_s;
}

} // namespace

SiparisKapama::SiparisKapama(Ortam ortam) : m_ortam(std::move(ortam)) {}

SiparisKapama::Ortam SiparisKapama::OturumOrtami(TOturum &oturum)
{
    return Ortam{.sirket = oturum.modul().dbSirket(),
                 .erp = ErpBaglantisi(oturum.modul()),
                 .ayarlar = oturum.ayarlar(),
                 .kullanici = oturum.kullanici(),
                 .uyari = {},
                 .onay = {}};
}

QString SiparisKapama::AcikSatirSorgusu(Secim secim)
{
    const bool bakiye = secim == Secim::BakiyeIslem;
    const bool marka = secim == Secim::Marka;
    const bool cari = secim == Secim::Cari || bakiye;

    QString s =
        u"SELECT CASE WHEN TBLSIPATRA.STHAR_HTUR = 'K' THEN 'Kapalı' WHEN TBLSIPATRA.STHAR_HTUR = 'H' "
        u"THEN 'Açık' END AS SIPDURUM,"_s;
    if (bakiye)
        s += u"TB_SIPARISBAKIYEISLEM.INC_KEY_NO,"_s;
    s += u"TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1,TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,"
         u"TBLSIPAMAS.ACIKLAMA,"_s;
    s += marka ? u"STOK_ADI"_s : u"VW_LISTE.STOK_ADI"_s;
    s += u",FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE "
         u"ELSE "
         u"(STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,"
         u"STOK_BAKIYE AS BAKIYE"_s;
    s += bakiye ? u" FROM TBLSIPAMAS,VW_LISTE,TBLSIPATRA,TB_SIPARISBAKIYEISLEM  WHERE "_s
                : u" FROM TBLSIPAMAS,VW_LISTE,TBLSIPATRA WHERE "_s;
    if (!marka)
        s += secim == Secim::SiparisNo ? u"(TBLSIPATRA.SUBE_KODU =:SUBE_KODU) AND "_s
                                       : u"(TBLSIPATRA.SUBE_KODU = :SUBE_KODU) AND "_s;
    // The open-line conditions of the waybill; COALESCE is ISNULL on both servers.
    s += u"(STHAR_HTUR = 'H') AND (COALESCE(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y')"_s;
    if (cari)
        s += u" AND (TBLSIPAMAS.CARI_KODU = :CKOD1)"_s;
    s +=
        u" AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU = VW_LISTE.STOK_KODU)"_s;
    if (bakiye)
        s +=
            u" AND (TBLSIPAMAS.CARI_KODU = TB_SIPARISBAKIYEISLEM.CARI_KOD) AND (TBLSIPATRA.STOK_KODU =  "
            u"TB_SIPARISBAKIYEISLEM.STOK_KODU) AND (TBLSIPATRA.FISNO = TB_SIPARISBAKIYEISLEM.SIPARIS_NO) AND "
            u"(DURUM = 'A') AND (ISLEM = 'IPTAL')"_s;
    s += u" AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))AND"
         u"(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND"
         u"(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND "
         u"(TBLSIPATRA.STHAR_FTIRSIP = "
         u"TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND ( "
         u"COALESCE(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P')"_s;
    if (secim == Secim::SiparisNo)
        s += u" AND (TBLSIPATRA.FISNO=:FISNO)"_s;
    else if (cari)
        s += u" AND (STHAR_CARIKOD= :CKOD2)"_s;
    else
        s += u" AND (MARKA =:MKOD) AND (TBLSIPATRA.SUBE_KODU =:SUBEKODU)"_s;
    s += u" ORDER BY TBLSIPATRA.FISNO,TBLSIPATRA.STRA_SIPKONT"_s;
    return s;
}

QString SiparisKapama::SipatraDeyimi(const Satir &r, const SqlDialect &lehce)
{
    return u"UPDATE SIPATRA SET STHAR_HTUR = 'K',YEDEK17 = %1 WHERE FISNO = %2 AND STOK_KODU = %3 AND "
           u"STRA_SIPKONT = %4AND STHAR_ACIKLAMA = %5 AND STHAR_GCKOD = 'C'"_s.arg(
               simdi(lehce), tirnakla(r.fisNo), tirnakla(r.stokKodu), tirnakla(r.sipKont),
               tirnakla(r.cariKod));
}

QString SiparisKapama::StharDeyimi(const Satir &r)
{
    return u"UPDATE STHAR SET STHAR_SIP_TURU = 'K' WHERE STHAR_SIPNUM = %1 AND STOK_KODU = %2 AND "
           u"STRA_SIPKONT = "
           u"%3AND STHAR_GCKOD = 'C'"_s.arg(tirnakla(r.fisNo), tirnakla(r.stokKodu), tirnakla(r.sipKont));
}

QString SiparisKapama::BakiyeIslemKapatDeyimi(const SqlDialect &lehce)
{
    return u"UPDATE tb_siparisbakiyeislem\n"
           u"   SET durum ='K'\n"
           u"      ,kapatan_kullanici = :kapatan_kullanici\n"
           u"      ,kapatma_tarihi    = %1\n"
           u" WHERE inc_key_no=:inc_key_no"_s.arg(simdi(lehce));
}

QStringList SiparisKapama::Subeler() const
{
    Sorgu q(m_ortam.sirket, m_ortam.ayarlar.IsCokluSube
                                ? u"SELECT SUBE_KODU FROM TB_SUBELER GROUP BY SUBE_KODU"_s
                                : u"SELECT SUBE_KODU FROM TB_AYARLAR"_s);
    q.ac();
    QStringList subeler;
    for (; !q.sonMu(); q.sonraki())
        subeler << q.metin(u"SUBE_KODU"_s);
    return subeler;
}

QString SiparisKapama::SiparisCarisi(const QString &belgeNo) const
{
    Sorgu q(m_ortam.sirket,
            u"SELECT CARI_KODU FROM TBLSIPAMAS WHERE FATIRS_NO LIKE :BELGENO AND FTIRSIP='6'"_s);
    q.bagla(u"BELGENO"_s, belgeNo);
    q.ac();
    return q.bosMu() ? QString() : q.metin(u"CARI_KODU"_s);
}

bool SiparisKapama::CariVarMi(const QString &cariKodu) const
{
    Sorgu q(m_ortam.sirket, u"SELECT CARI_KOD,PLASIYER_KODU FROM TB_CARISABIT WHERE CARI_KOD =:CARI_KOD"_s);
    q.bagla(u"CARI_KOD"_s, cariKodu);
    q.ac();
    return !q.bosMu();
}

bool SiparisKapama::MarkaVarMi(const QString &marka) const
{
    Sorgu q(m_ortam.sirket, u"SELECT MARKA FROM VW_MARKA WHERE MARKA =:MARKA "_s);
    q.bagla(u"MARKA"_s, TurkceKarakterCevir(marka));
    q.ac();
    if (!q.bosMu())
        return true;
    // A database that keeps the brands with their Turkish letters (the reference database) finds
    // "İLKORA" only as typed.
    const QString cevrilmis = TurkceKarakterCevir(marka);
    if (cevrilmis == marka)
        return false;
    q.bagla(u"MARKA"_s, marka);
    q.ac();
    return !q.bosMu();
}

std::unique_ptr<Sorgu> SiparisKapama::AcikSatirlar(Secim secim, const QString &deger, int sube) const
{
    auto q = std::make_unique<Sorgu>(m_ortam.sirket, AcikSatirSorgusu(secim));
    switch (secim) {
    case Secim::SiparisNo:
        q->bagla(u"FISNO"_s, deger).bagla(u"SUBE_KODU"_s, sube);
        break;
    case Secim::Cari:
    case Secim::BakiyeIslem:
        q->bagla(u"CKOD1"_s, deger).bagla(u"CKOD2"_s, deger).bagla(u"SUBE_KODU"_s, sube);
        break;
    case Secim::Marka:
        q->bagla(u"MKOD"_s, deger).bagla(u"SUBEKODU"_s, sube);
        break;
    }
    q->ac();
    return q;
}

void SiparisKapama::uyari(const QString &metin, int tur) const
{
    ErpUyariGoster(m_ortam.uyari, metin, tur);
}

bool SiparisKapama::onay(const QString &metin) const
{
    return ErpOnaySor(m_ortam.onay, metin);
}

SiparisKapama::Sonuc SiparisKapama::CloseOrderLines(bool listeAcik, int listeSatirSayisi,
                                                    const QList<Satir> &secilenler, int sube,
                                                    bool bakiyeIslem, bool markaPenceresi)
{
    if (listeAcik && listeSatirSayisi == 0)
        return Sonuc::OdakBos;
    if (secilenler.isEmpty()) {
        uyari(markaPenceresi ? u"Kapatılacak satırları seçmelisiniz..."_s
                             : u"İrsaliye'ye çevirilecek satırları seçmelisiniz..."_s,
              1);
        return Sonuc::SecimYok;
    }
    if (!onay(u"Siparişler Kapatılacak. Eminmisiniz"_s))
        return Sonuc::Vazgecildi;

    std::unique_ptr<ErpKernel> kernel = KernelCreate(m_ortam.erp, {}, m_ortam.uyari);
    if (!kernel)
        return Sonuc::KernelYok;
    std::unique_ptr<ErpSirket> sirket =
        SirketCreate(*kernel, m_ortam.ayarlar, m_ortam.kullanici, sube, m_ortam.uyari);
    std::unique_ptr<ErpSorgu> sorgu;
    // Released in every case: the query object, the company, the kernel.
    struct Birak
    {
        std::unique_ptr<ErpSorgu> &q;
        std::unique_ptr<ErpSirket> &s;
        std::unique_ptr<ErpKernel> &k;
        ~Birak()
        {
            q.reset();
            SirketClose(s);
            KernelClose(k);
        }
    } birak{sorgu, sirket, kernel};

    try {
        if (!sirket)
            throw ErpHatasi(u"Şirket açılmadı."_s);
        sorgu = sirket->yeniSorgu();
        kapat(*sorgu, secilenler, bakiyeIslem && !markaPenceresi);
        uyari(u"Siparişler Kapatıldı"_s, 0);
    } catch (const QivHata &h) {
        throw ErpHatasi(u"Netsis Uyari Mesajı: %1"_s.arg(h.mesaj()));
    }
    return Sonuc::Kapatildi;
}

void SiparisKapama::kapat(ErpSorgu &sorgu, const QList<Satir> &secilenler, bool bakiyeIslem)
{
    // One transaction on each side; the company one is opened second and committed last, so
    // that any failure up to the ERP commit rolls back both (the scopes roll back on the way out).
    IslemKapsami erpIslem(m_ortam.erp);
    const bool ayriSirket = &m_ortam.sirket != &m_ortam.erp;
    std::optional<IslemKapsami> sirketIslem;
    if (bakiyeIslem && ayriSirket)
        sirketIslem.emplace(m_ortam.sirket);

    const QString kapatan = m_ortam.kullanici.PlasiyerKodu;
    for (const Satir &r : secilenler) {
        // A line statement that changes nothing would report a line closed that is not.
        if (sorgu.calistir(SipatraDeyimi(r, m_ortam.erp.lehce())) == 0)
            throw ErpHatasi(u"Sipariş satırı bulunamadı: %1 / %2 / %3"_s.arg(r.fisNo, r.stokKodu, r.sipKont));
        sorgu.calistir(StharDeyimi(r));
        if (bakiyeIslem) {
            if (!r.incKeyNo)
                throw ErpHatasi(u"Sipariş bakiye işlemi bulunamadı: %1 / %2"_s.arg(r.fisNo, r.stokKodu));
            Sorgu q(m_ortam.sirket, BakiyeIslemKapatDeyimi(m_ortam.sirket.lehce()));
            q.bagla(u"kapatan_kullanici"_s, kapatan).bagla(u"inc_key_no"_s, *r.incKeyNo);
            q.calistirTekSatir();
        }
    }
    erpIslem.onayla();
    if (sirketIslem)
        sirketIslem->onayla();
}
