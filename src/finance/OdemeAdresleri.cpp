/*
 * Joins configured base addresses with fixed query strings and passes the result to WebAdresi.
 * Nothing is put between base and path, so a base must bring its own closing slash where one is
 * needed.
 */
#include "finance/OdemeAdresleri.h"

#include "ui/Araclar.h"

using namespace Qt::StringLiterals;

namespace {

// Keeps a value within its parameter: "A&B" becomes "A%26B". The encoded text is pure ASCII, so
// fromLatin1 loses nothing.
QString kodla(const QString &deger)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(deger));
}

} // namespace

QUrl OdemeAdresleri::dogrudanOdeme(const QString &sanalPosUrl, int odemeNo)
{
    return WebAdresi(sanalPosUrl + u"Home/IndexNewLite?SiparisOnNo="_s + QString::number(odemeNo));
}

QUrl OdemeAdresleri::ikinciOdeme(const QString &sanalPosUrl2, const QString &kullId, const QString &cariKod)
{
    return WebAdresi(sanalPosUrl2 + u"sanalpos3?Tutar=0&SabitTutar=false&KullId="_s + kodla(kullId) +
                     u"&CariKod="_s + kodla(cariKod) + u"&SiparisNo=0"_s);
}

QUrl OdemeAdresleri::iade(const QString &iadeUrl, int iadeNo)
{
    return WebAdresi(iadeUrl + u"?iadegirisid="_s + QString::number(iadeNo));
}
