#pragma once

#include "shared/ICalismaSayfasi.h"

#include <memory>

class MesajYoneticisi;

// The messages' part of the work area: the start-up message of the day, the pop-up message
// timers, the ticker in ledHaber and the desktop alerts (a click on one brings head office's
// approval monitor forward).
class MesajBolumu : public ICalismaSayfasi
{
public:
    MesajBolumu();
    ~MesajBolumu() override;

    void olustur(CalismaAlani &alan, TOturum &oturum) override;
    void kaldir() override;
    bool uygula(BaslangicAdimi adim) override;

    MesajYoneticisi *yonetici() const { return m_yonetici.get(); }

private:
    std::unique_ptr<MesajYoneticisi> m_yonetici;
};
