#pragma once

#include "shared/ICalismaSayfasi.h"

#include <QPointer>

class SiparisSayfasi;

// The order page tabSiparis as a page of the work area: the current customer's orders.
class SiparisCalismaSayfasi : public ICalismaSayfasi
{
public:
    ~SiparisCalismaSayfasi() override;

    void olustur(CalismaAlani &alan, TOturum &oturum) override;
    void kaldir() override;

    SiparisSayfasi *sayfa() const;

private:
    QPointer<SiparisSayfasi> m_sayfa;
};
