#pragma once

class TOturum;
class TfrmSiparisDetay;

// "Netsis'e Aktar" of the order detail window: the window's transfer fields go to the transfer,
// the number it took or kept comes back into "Sipariş No", and the window closes as the transfer
// says. An error of the transfer reaches the caller (the application's error handler) after the
// number has been written back.
void NetsiseAktar(TOturum &oturum, TfrmSiparisDetay &pencere);
