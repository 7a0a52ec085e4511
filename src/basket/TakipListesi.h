#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

class Baglanti;
class TProgramUser;

// The watch list of the current customer: products he waits for with the quantity wanted, the
// arrivals among them (products whose stock state is "1VAR" or "2KRT" again) and their move into
// the basket. Every statement runs on the given company connection.
namespace TakipListesi {

// Rows as read, one map per row, the columns under their names in lower case.
using Satirlar = QList<QVariantMap>;

enum class EklemeSonucu
{
    Eklendi,
    ZatenVar,  // "Daha önce Takip listesine eklemişsiniz."
    MiktarYok, // a quantity of 0: nothing is saved
};

// The add window's "Takibe Ekle": the duplicate check, then the line for the current customer.
// A line another terminal added in between counts as a duplicate too.
EklemeSonucu Ekle(Baglanti &baglanti, const TProgramUser &kullanici, const QString &stokKodu, double miktar);
QString zatenVarMesaji();

// The arrivals of the customer (qryTakipKontrol): inckeyno, stok_kodu, stok_adi, miktar,
// stok_durum, onay, MARKA, URETICI_KODU, in the order they were added.
Satirlar Gelenler(Baglanti &baglanti, const QString &cariKodu);
// A tick or quantity changed in the arrivals window, written back to its line.
void SatirYaz(Baglanti &baglanti, qint64 anahtar, bool onay, double miktar);

struct AktarilanSatir
{
    QString stokKodu;
    double sepetMiktari = 0; // the basket line's quantity after the move
    bool yeni = false;       // false: the product was in the basket and gained the quantity
};
// Moves the ticked arrivals into the basket in one transaction of the server: each line's basket
// write and watch-line delete, all or none.
QList<AktarilanSatir> SepeteAktar(Baglanti &baglanti, const TProgramUser &kullanici);

// The order page's list of the customer (ap_TakipListesi) and its "Satır Sil".
Satirlar Liste(Baglanti &baglanti, const QString &cariKodu);
void Sil(Baglanti &baglanti, qint64 anahtar);
// The representatives' overview (ap_TakipListesiTum); an empty code: every customer reached.
Satirlar Tum(Baglanti &baglanti, const QString &plasiyerKodu);

} // namespace TakipListesi
