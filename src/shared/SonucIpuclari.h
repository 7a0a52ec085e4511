#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

class Baglanti;
class SonucModeli;
class TProgramUser;

// Who asks for a hint: the company connection the look-ups run on and the session user. Either
// may be missing (a grid shown before login): the hints that need them are then empty.
struct SonucOturumu
{
    Baglanti *baglanti = nullptr;
    const TProgramUser *kullanici = nullptr;
};

// The cell hints of the result grid. The look-ups run on the company connection when the hint is
// asked for; their database errors reach the caller (the application's error handler), except
// those of the stock note, which give no hint.
class SonucIpuclari
{
public:
    // The hint of a cell. oncekiKolon is the model column the view shows just before this one
    // (the "SATIŞ FİYATINIZ" hint shows its value); arayinizMetni is the caption of the legend
    // label lblStokDurumInfoArayiniz. Empty: no hint.
    static QString hucre(const SonucModeli &model, int satir, int kolon, int oncekiKolon,
                         const SonucOturumu &oturum, const QString &arayinizMetni);

    // The list-price hint: "İskonto : %" and the row's positive rates (1 to 7), rates 1 to 3
    // each followed by "+", rate 4 without a sign, rates 5 to 7 each preceded by "+" (10 and 5
    // as rates 1 and 5: "%10++5"); an empty line; "Net Fiyat : " and "KDV'li Net Fiyat : " with
    // their prices and " TL".
    static QString listeFiyati(const QList<QVariant> &oranlar, const QVariant &netMaliyet,
                               const QVariant &kdvNetMaliyet);
    // Its first line alone.
    static QString iskontoSatiri(const QList<QVariant> &oranlar);

    // The first stock-status column: the code's text for a customer user; for every other user
    // the open purchase orders and, for a representative, the open customer orders of the
    // product, on two lines (empty when there are none).
    static QString stokDurumu(const QString &kod, const QString &stokKodu, const SonucOturumu &oturum,
                              const QString &arayinizMetni);

    // The open incoming order lines of the ERP for branch 0: "Siparis Tarihi:" with the latest
    // order date, the open quantity and " Adet"; empty when there are none.
    static QString AlisSiparisOzeti(Baglanti &baglanti, const QString &stokKodu);
    // The open outgoing order lines: "Müşteri Siparişi :" with the open quantity and " Adet",
    // only for a representative session; empty otherwise and when there are none.
    static QString MusteriSiparisOzeti(Baglanti &baglanti, const QString &stokKodu,
                                       const TProgramUser &kullanici);

    // The supplier stock note ("ap_TedarikciStokAciklama") and the stock information text
    // ("ap_GetStokBilgi") of a product; the latter gives an empty text on any error.
    static QString TedarikciStokNotu(Baglanti &baglanti, const QString &stokKodu, bool plasiyermi);
    static QString StokBilgisi(Baglanti &baglanti, const QString &stokKodu);

    // A date/time as the program writes it in texts: "dd.MM.yyyy", with " HH:mm:ss" when it has
    // a time of day.
    static QString tarihMetni(const QDateTime &zaman);
};
