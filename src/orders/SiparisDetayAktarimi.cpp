/*
 * Copies the order window's fields into a transfer input, runs the ERP transfer with callbacks
 * into that window, and turns the outcome or an exception into focus, number and close actions on
 * it.
 */
#include "orders/SiparisDetayAktarimi.h"

#include "orders/SiparisAktarimi.h"
#include "orders/SiparisAktarimiGirdisi.h"
#include "orders/SiparisDetay.h"
#include "orders/TfrmIrsaliye.h"
#include "orders/TfrmSiparisDetay.h"

void NetsiseAktar(TOturum &oturum, TfrmSiparisDetay &pencere)
{
    // Declared outside the try because the transfer changes it in place, and both the closing
    // cases and the catch block read the resulting number from it.
    SiparisAktarimiGirdisi girdi;
    girdi.siparisNo = pencere.siparisNo();
    girdi.erpSiparisNo = pencere.erpSiparisNo();
    girdi.belgeTarihi = pencere.belgeTarihi();
    girdi.seri = pencere.seri();
    girdi.basim = pencere.basim();
    girdi.secilenPlasiyer = pencere.secilenPlasiyer();
    girdi.cevap = pencere.cevap();

    SiparisAktarimi::Ortam ortam = SiparisAktarimi::OturumOrtami(oturum);
    ortam.baslikKaydet = [&pencere] { pencere.detay().KaydetSubeDepo(); };
    // "Siparişi ve bakiyeleri irsaliyeye çevirmek istiyormusunuz?": the order-merging window for
    // the order's customer with its open lines fetched.
    ortam.irsaliyeAc = [&oturum, &pencere](const QString &cariKodu) {
        IrsaliyeAc(oturum, &pencere, cariKodu);
    };
    SiparisAktarimi aktarim(ortam);
    try {
        switch (aktarim.TransferOrderToErp(girdi)) {
        // The window stays open with its number field untouched.
        case SiparisAktarimi::Sonuc::Durdu:
            break;
        case SiparisAktarimi::Sonuc::SiparisNoOdak:
            pencere.erpSiparisNoOdakla();
            break;
        case SiparisAktarimi::Sonuc::Kapat:
        case SiparisAktarimi::Sonuc::Aktarildi:
            pencere.setErpSiparisNo(girdi.erpSiparisNo);
            pencere.aktarimSonrasiKapat();
            break;
        }
    } catch (...) {
        pencere.setErpSiparisNo(girdi.erpSiparisNo);
        // Not set in this function, so a true value comes from the transfer or the struct's
        // default; otherwise the window stays open while the error propagates.
        if (girdi.pencereyiKapat)
            pencere.aktarimSonrasiKapat();
        throw;
    }
}
