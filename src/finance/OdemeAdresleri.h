#pragma once

#include <QString>
#include <QUrl>

// The addresses of the payment and return web applications. Every value in a query is
// percent-encoded, and only an absolute http/https address comes out (an empty QUrl otherwise).
namespace OdemeAdresleri {

// "Sanal Pos İşlem": SanalPosUrl + "Home/IndexNewLite?SiparisOnNo=" + the request number.
QUrl dogrudanOdeme(const QString &sanalPosUrl, int odemeNo);
// "Sanal Pos 2": SanalPOsUrl2 + "sanalpos3?Tutar=0&SabitTutar=false&KullId=…&CariKod=…&SiparisNo=0".
QUrl ikinciOdeme(const QString &sanalPosUrl2, const QString &kullId, const QString &cariKod);
// The return page: IadeUrl + "?iadegirisid=" + the request number.
QUrl iade(const QString &iadeUrl, int iadeNo);

} // namespace OdemeAdresleri
