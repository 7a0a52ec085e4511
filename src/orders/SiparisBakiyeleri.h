#pragma once

#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

class Baglanti;
class TProgramUser;
class VeritabaniHatasi;

// The open balances of the ERP's customer orders as the four views read them, and the customers'
// requests on them ("Sevk Et", "İptal Et") with their closing. Errors of the database propagate
// (VeritabaniHatasi), with the server's message for a refused request.
namespace SiparisBakiyeleri {

// What a statement returned: its fields and rows.
struct Liste
{
    QSqlRecord alanlar;
    QList<QList<QVariant>> satirlar;
};

inline constexpr const char *Sevk = "SEVK";
inline constexpr const char *Iptal = "IPTAL";

// "Sipariş Bakiyeleri" and "Müşteri bazında sipariş bakiyeleri": the customer's open lines dated
// between the two days (invalid dates: no bound).
Liste musteriBakiyeleri(Baglanti &baglanti, const QString &cariKodu, const QDate &ilk, const QDate &son);
// "Müşteri Sipariş Bakiyeleri" of the search results: the open lines of branch 0 for the stock.
Liste stokBakiyeleri(Baglanti &baglanti, const QString &stokKodu);
// The representatives' tab: the representative's customers (an empty code: every customer the
// session reaches).
Liste plasiyerBakiyeleri(Baglanti &baglanti, const QString &plasiyerKodu);
// The staff list: the open requests.
Liste istekler(Baglanti &baglanti);

// One request of the entry window.
struct Istek
{
    QString siparisNo;
    QString stokKodu;
    QString islem; // Sevk or Iptal
    QString aciklama;
};

// Stores the requests for the session user's current customer, all or none (one transaction):
// the writer is the representative code of a representative, else the customer code. Returns the
// keys of the stored requests.
QList<int> istekleriKaydet(Baglanti &baglanti, const TProgramUser &kullanici, const QList<Istek> &istekler);

// Closes the requests still open among the given ones in the name of the closing representative,
// all in one transaction; returns how many were open (a request closed meanwhile stays as it was).
int istekleriKapat(Baglanti &baglanti, const QString &kapatan, const QList<int> &anahtarlar);

// The text the database refused a request with, without the driver's additions.
QString sunucuMesaji(const VeritabaniHatasi &hata);

} // namespace SiparisBakiyeleri
