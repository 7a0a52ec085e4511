#pragma once

class Baglanti;
class TProgramUser;

// Re-ordering: every line of a sent order goes back into the basket of the order's customer as lines of the
// session user (ap_SiparisToSepet; a stock already in the basket gains the order's quantity). The basket is
// not read again here; the basket tab reads it when it is shown.
namespace SiparisToSepet {

inline constexpr const char *Soru = "Siparişin içeriğini sepete tekrar eklensin mi?";
inline constexpr const char *Tamam = "Siparişin tüm kalemleri sepete eklendi";

// Runs ap_SiparisToSepet for the order with the user's owner values. Errors of the procedure (an unknown
// order among them) propagate as VeritabaniHatasi.
void ekle(Baglanti &baglanti, int siparisNo, const TProgramUser &kullanici);

// The menu item's whole step: asks first ("Hayır" ends); with an order, runs ekle() and shows the success
// message; with no order (siparisNo <= 0) nothing is run or shown. True when the lines were added; errors
// propagate and no success message is shown then.
bool sor(Baglanti &baglanti, int siparisNo, const TProgramUser &kullanici);

} // namespace SiparisToSepet
