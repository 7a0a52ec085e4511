/*
 * Runs the reads behind the stock-movement windows and guards which data set they may use.
 * YillariOku must come first: it fills the list that yilDenetle checks, and both movement queries
 * pass that check before a statement is created. The movement queries are returned already opened,
 * and the caller owns them.
 */
#include "catalogue/StokHareketleri.h"

#include "catalogue/KatalogDeyimleri.h"
#include "config/QivHata.h"
#include "db/Sorgu.h"
#include "session/TProgramUser.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// An empty code means no restriction to a representative is passed along: the parameter is bound
// as a text null, not as an empty string.
void plasiyerBagla(Sorgu &q, const QString &plasiyerKodu)
{
    if (plasiyerKodu.isEmpty())
        q.baglaNull(u"PLASIYERKODU"_s, VeriTuru::Metin);
    else
        q.bagla(u"PLASIYERKODU"_s, plasiyerKodu);
}

} // namespace

bool StokHareketleri::MenuGorunur(const QString &firma, const TProgramUser &kullanici)
{
    // The codes compare exactly, case included.
    static const QStringList merkeze{u"Pirlok"_s,  u"Mezdan"_s, u"Tornevi"_s, u"Kuvel"_s,  u"lumra"_s,
                                     u"Velkaro"_s, u"Jemrol"_s, u"Dorvu"_s,   u"dostel"_s, u"MarvoTelsin"_s,
                                     u"Quara"_s,   u"grepo"_s,  u"NelOpa"_s,  u"Crenn"_s,  u"puldari"_s,
                                     u"vimso"_s,   u"tessan"_s, u"Solvak"_s,  u"Vintu"_s,  u"mivro"_s,
                                     u"Duvro"_s,   u"Lupek"_s,  u"rulfo"_s,   u"Sturb"_s};
    static const QStringList plasiyere{u"Bolvitra"_s, u"harvok"_s,   u"Nopra"_s,      u"zintop"_s,
                                       u"kanzu"_s,    u"OmPilver"_s, u"Plendorama"_s, u"Pervalim"_s};
    // The two lists share no name, so a variant offers the menu to one kind of user at most. A
    // head office user gets nothing from a name in the second list.
    return (kullanici.MerkezMi() && merkeze.contains(firma)) ||
           (kullanici.PlasiyerOturumu() && plasiyere.contains(firma));
}

const QList<StokHareketleri::Yil> &StokHareketleri::YillariOku()
{
    // Cleared before the query runs, so a failed read leaves no data set accepted. The returned
    // reference points to this member, and the next call changes its contents.
    m_yillar.clear();
    Sorgu q(m_baglanti, KatalogDeyimleri::StokHareketYillari);
    q.ac();
    for (; !q.sonMu(); q.sonraki())
        m_yillar.append({q.metin(u"SIRKET"_s), q.metin(u"YIL"_s)});
    return m_yillar;
}

bool StokHareketleri::yilVarMi(const QString &sirket) const
{
    // An empty data set is refused even if the server's list held an empty entry.
    return !sirket.isEmpty() &&
           std::any_of(m_yillar.cbegin(), m_yillar.cend(), [&](const Yil &y) { return y.sirket == sirket; });
}

void StokHareketleri::yilDenetle(const QString &sirket) const
{
    if (!yilVarMi(sirket))
        throw QivHata(u"Bu bir ERP yılı değil: %1"_s.arg(sirket));
}

QString StokHareketleri::OncekiKod(const QString &stokKodu)
{
    Sorgu q(m_baglanti, KatalogDeyimleri::OncekiKod);
    q.bagla(u"STKODU"_s, stokKodu);
    q.ac();
    // Trimming makes a code of blanks count as none, which also leaves btnOncekiClick without
    // effect.
    return q.bosMu() ? QString() : q.metin(u"ONCEKI_KOD"_s).trimmed();
}

QStringList StokHareketleri::Cariler(const QString &ayniCari, const QString &cariKodu)
{
    Sorgu q(m_baglanti, KatalogDeyimleri::AyniCariler);
    q.bagla(u"AYNICARI"_s, ayniCari);
    q.ac();
    QStringList kodlar;
    for (; !q.sonMu(); q.sonraki())
        kodlar << q.metin(u"CARI_KOD"_s);
    // This fallback guarantees at least one entry, so the drop-down is not left empty.
    if (kodlar.isEmpty())
        kodlar << cariKodu;
    return kodlar;
}

std::unique_ptr<Sorgu> StokHareketleri::CariHareketleri(const QString &stokKodu, const QString &cariKodu,
                                                        const QString &sirket, const QString &plasiyerKodu)
{
    yilDenetle(sirket);
    auto q = std::make_unique<Sorgu>(m_baglanti, KatalogDeyimleri::CariStokHareket);
    q->bagla(u"STOKKODU"_s, stokKodu);
    q->bagla(u"CARIKOD"_s, cariKodu);
    // The parameter YIL takes the data set's name, not the year shown to the user.
    q->bagla(u"YIL"_s, sirket);
    plasiyerBagla(*q, plasiyerKodu);
    q->ac();
    return q;
}

// Works like CariHareketleri but binds a branch instead of a customer, so the rows cover all
// customers.
std::unique_ptr<Sorgu> StokHareketleri::TumHareketler(const QString &stokKodu, const QString &sirket,
                                                      const QString &plasiyerKodu)
{
    yilDenetle(sirket);
    auto q = std::make_unique<Sorgu>(m_baglanti, KatalogDeyimleri::StokHareket);
    q->bagla(u"STOKKODU"_s, stokKodu);
    q->bagla(u"SUBEKODU"_s, 0);
    q->bagla(u"YIL"_s, sirket);
    plasiyerBagla(*q, plasiyerKodu);
    q->ac();
    return q;
}
