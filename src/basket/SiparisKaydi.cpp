/*
 * Wraps the database statements of order submission, one statement per method, with parameters
 * bound by name and the answer turned into plain values. The methods share only the connection and
 * keep no state between calls, so this class imposes no order on them. They differ in what an
 * empty answer means: OdemeyeYonlendir and odemeIstekKaydet throw when the answer they need is
 * absent, whereas the overdue, cheque and shipping queries return an empty value.
 */
#include "basket/SiparisKaydi.h"

#include "basket/SepetDeyimleri.h"
#include "db/Baglanti.h"
#include "db/ProsedurCagrisi.h"
#include "db/Sorgu.h"
#include "db/VeritabaniHatasi.h"

using namespace Qt::StringLiterals;

SiparisKaydi::SiparisKaydi(Baglanti &baglanti) : m_baglanti(baglanti) {}

void SiparisKaydi::siparisKaydetDepo(const SiparisGonderimBilgisi &b)
{
    Sorgu q(m_baglanti, SepetDeyimleri::SiparisKaydetDepo);
    q.bagla(u"CARIKOD"_s, b.cariKod);
    q.bagla(u"PLASIYERMI"_s, b.plasiyermi);
    q.bagla(u"PLASIYERKODU"_s, b.plasiyerKodu);
    q.bagla(u"TERMINALNO"_s, b.terminalNo);
    q.bagla(u"TUMU"_s, b.tumu);
    q.bagla(u"SIPARISNOT"_s, b.siparisNot);
    q.bagla(u"SEVKTIPI"_s, b.sevkTipi);
    q.bagla(u"SEVKFIRMA"_s, b.sevkFirma);
    q.bagla(u"GONDERENID"_s, b.gonderenId);
    q.bagla(u"NAKLIYE"_s, b.nakliye);
    q.bagla(u"SUBEKODU"_s, b.subeKodu);
    q.bagla(u"DEPOKODU"_s, b.depoKodu);
    // No result set is expected; on PostgreSQL the function still answers a (void) row.
    q.calistir();
}

SiparisKaydi::Yonlendirme SiparisKaydi::OdemeyeYonlendir(const QString &cariKod, double tutar, bool nakliye,
                                                         bool plasiyer)
{
    Sorgu q(m_baglanti, SepetDeyimleri::OdemeyeYonlendir);
    q.bagla(u"CARIKOD"_s, cariKod);
    q.bagla(u"TUTAR"_s, tutar);
    q.bagla(u"NAKLIYE"_s, nakliye);
    q.bagla(u"PLASIYERMI"_s, plasiyer);
    q.ac();
    Yonlendirme y;
    // A missing row is an error here because the default Yonlendirme would read as "no online
    // payment needed", and the caller could not tell the two apart.
    if (q.bosMu())
        throw VeritabaniHatasi::katman(u"ap_OdemeyeYonlendir bir satır döndürmedi"_s);
    y.yonlendir = q.deger(0).toBool();
    // The amount column is read just for a redirection; otherwise tutar keeps its 0, whatever the
    // row holds.
    if (y.yonlendir)
        y.tutar = q.deger(1).toDouble();
    return y;
}

int SiparisKaydi::odemeIstekKaydet(const SiparisGonderimBilgisi &b, double tutar)
{
    ProsedurCagrisi sp(m_baglanti, SepetDeyimleri::OdemeIstekKaydet);
    sp.girdi(u"@CARIKOD"_s, b.cariKod);
    sp.girdi(u"@PLASIYERMI"_s, b.plasiyermi);
    sp.girdi(u"@PLASIYERKODU"_s, b.plasiyerKodu);
    sp.girdi(u"@TERMINALNO"_s, b.terminalNo);
    sp.girdi(u"@TUMU"_s, b.tumu);
    sp.girdi(u"@SIPARISNOT"_s, b.siparisNot);
    sp.girdi(u"@SEVKTIPI"_s, QString());
    sp.girdi(u"@SEVKFIRMA"_s, QString());
    sp.girdi(u"@GONDERENID"_s, b.gonderenId);
    // The freight flag travels in a float parameter.
    sp.girdi(u"@NAKLIYE"_s, b.nakliye ? 1.0 : 0.0);
    sp.girdi(u"@SUBEKODU"_s, b.subeKodu);
    // The depot code travels as text here, 3 as "3", whereas siparisKaydetDepo binds the same
    // field as an integer.
    sp.girdi(u"@DEPOKODU"_s, QString::number(b.depoKodu));
    sp.girdi(u"@TUTAR"_s, tutar);
    sp.cikti(u"@ODEMENO"_s, VeriTuru::Tamsayi);
    sp.calistir();
    // The output parameter is read after the call has run. Null is tested apart from the
    // conversion, since a null QVariant of integer type can convert to 0 with ok set to true.
    const QVariant no = sp.cikis(u"@ODEMENO"_s);
    bool ok = false;
    const int odemeNo = no.toInt(&ok);
    // The payment page needs a number; a request without one is not a stored request.
    if (no.isNull() || !ok)
        throw VeritabaniHatasi::katman(u"ap_OdemeIstekKaydet ödeme numarası döndürmedi"_s);
    return odemeNo;
}

std::optional<double> SiparisKaydi::VadesiGecenBorcGetir(const QString &cariKod, int vadeGun, double altLimit)
{
    Sorgu q(m_baglanti, SepetDeyimleri::VadesiGecenBorc);
    q.bagla(u"CARIKOD"_s, cariKod);
    q.bagla(u"VADE"_s, vadeGun);
    q.ac();
    // No row and a null S1 both count as nothing overdue. The limit itself is not exceeded by an
    // equal amount: with altLimit 100, an S1 of 100 gives none and 100.5 gives 100.5.
    if (q.bosMu() || q.bosDegerMi(u"S1"_s))
        return std::nullopt;
    const double s1 = q.ondalik(u"S1"_s);
    if (s1 > altLimit)
        return s1;
    return std::nullopt;
}

QString SiparisKaydi::cekSenetBugun(const QString &cariKod)
{
    Sorgu q(m_baglanti, SepetDeyimleri::CekSenetBugun);
    q.bagla(u"CARIKOD"_s, cariKod);
    q.ac();
    if (q.bosMu())
        return {};
    return q.metin(u"EVRAK_TIPI"_s);
}

QList<SevkTipi> SiparisKaydi::sevkTipleri(const QString &cariKod, bool plasiyer)
{
    Sorgu q(m_baglanti, SepetDeyimleri::SevkTipleri);
    q.bagla(u"CARIKOD"_s, cariKod);
    q.bagla(u"TIP"_s, plasiyer);
    q.ac();
    QList<SevkTipi> liste;
    // The three texts fill SevkTipi by position, so their order must follow the order of its
    // fields. Rows keep the order of the query, which matters because the first one is the prompt.
    for (; !q.sonMu(); q.sonraki())
        liste.append({q.metin(u"SEVK_TIPI"_s), q.metin(u"SEVK_ACIKLAMA"_s), q.metin(u"SEVK_DETAY"_s)});
    return liste;
}
