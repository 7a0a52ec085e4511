/*
 * Places the order page into the work area's tab and removes it again, routing the page's errors
 * to the work area.
 */
#include "orders/SiparisCalismaSayfasi.h"

#include "orders/SiparisSayfasi.h"
#include "shared/CalismaAlani.h"

#include <QLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SiparisCalismaSayfasi::~SiparisCalismaSayfasi()
{
    kaldir();
}

SiparisSayfasi *SiparisCalismaSayfasi::sayfa() const
{
    return m_sayfa;
}

void SiparisCalismaSayfasi::olustur(CalismaAlani &alan, TOturum &oturum)
{
    kaldir();
    auto *tab = &alan.denetim<QWidget>(u"tabSiparis"_s);
    // A widget can have only one layout, so an existing one is used again.
    auto *duzen = tab->layout() ? tab->layout() : new QVBoxLayout(tab);
    duzen->setContentsMargins(0, 0, 0, 0);
    m_sayfa = new SiparisSayfasi(oturum, tab);
    m_sayfa->setObjectName(u"pnlSiparisler"_s);
    m_sayfa->setHataIsleyici([&alan, this](std::exception_ptr hata) { alan.hataYakala(m_sayfa, hata); });
    duzen->addWidget(m_sayfa);
}

void SiparisCalismaSayfasi::kaldir()
{
    // The QPointer becomes null by itself, so repeated calls do nothing.
    delete m_sayfa;
}
