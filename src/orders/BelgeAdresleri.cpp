/*
 * Reads the base addresses from the settings row, builds the viewer and tracking addresses from
 * them and hands an address to the system browser. The two builders are pure text functions and
 * touch neither database nor browser.
 */
#include "orders/BelgeAdresleri.h"

#include "db/Sorgu.h"
#include "orders/SiparisDeyimleri.h"
#include "ui/WebGorunum.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

QString kodla(const QString &deger)
{
    // An "&" inside a value becomes "%26" and cannot start a new parameter; the encoded bytes are
    // plain ASCII, so Latin-1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(deger));
}

QString taban(const QString &adres)
{
    // Blanks go first, since a trailing one would hide the slashes: "host// " becomes "host",
    // ready for a path that starts with "/".
    QString t = adres.trimmed();
    while (t.endsWith(u'/'))
        t.chop(1);
    return t;
}

} // namespace

BelgeAdresleri BelgeAdresleri::Oku(Baglanti &baglanti)
{
    Sorgu q(baglanti, SiparisDeyimleri::BelgeAdresleri);
    q.ac();
    BelgeAdresleri a;
    if (q.bosMu())
        return a;
    a.eBelge = q.metin(u"EBELGE_ADRESI"_s);
    a.kargoTakip = q.metin(u"KARGO_TAKIP_ADRESI"_s);
    a.kargoMusteri = q.metin(u"KARGO_MUSTERI_NO"_s);
    return a;
}

QString BelgeAdresleri::EBelgeAdresi(const QString &tabanAdres, const QString &musteriId, const QString &uuid,
                                     const QString &tip)
{
    return taban(tabanAdres) + u"/home/index?MusteriId="_s + kodla(musteriId) + u"&uuid="_s + kodla(uuid) +
           u"&Tip="_s + kodla(tip);
}

QString BelgeAdresleri::KargoTakipAdresi(const QString &tabanAdres, const QString &belgeNo,
                                         const QString &musteriNo)
{
    return taban(tabanAdres) + u"/iactive/mngkargo_gonderitakip.asp?txtSiparisNo="_s +
           kodla(belgeNo.right(6)) + u"&musterino="_s + kodla(musteriNo);
}

bool BelgeAdresleri::Ac(const QString &adres)
{
    return WebGorunum::sistemTarayicisindaAc(adres);
}
