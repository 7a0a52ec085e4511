#pragma once

#include "shared/ICalismaSayfasi.h"

#include <QList>
#include <QObject>
#include <QPointer>

class PlasiyerSiparisBakiyeSayfasi;
class SiparisBakiyeIslemleriSayfasi;
class SiparisBakiyeSayfasi;

// The open order balances in the places of the work area that show them: the order page's tab
// "Sipariş Bakiyeleri", the representatives' tab "Müşteri Sipariş Bakiyeleri" (pgcPlasiyer),
// sales support's tab "Sipariş Bakiye İşlemleri" (pgcSatisDestek, after "Sipariş Onay"), and the
// two windows of the search results' menu ("Stok Bazında …", "Cari Bazında Sipariş Bakiyelerini
// Göster"). Registered after the order page and the sales-support page, whose tab controls it
// fills.
class SiparisBakiyeCalismaSayfasi : public ICalismaSayfasi
{
public:
    ~SiparisBakiyeCalismaSayfasi() override;

    void olustur(CalismaAlani &alan, TOturum &oturum) override;
    void kaldir() override;
    // SiparisBakiyeleri: with the server setting ISSIPARISBAKIYE the customer's balances are read,
    // and when he has any the order page comes to the front with its tab "Sipariş Bakiyeleri".
    bool uygula(BaslangicAdimi adim) override;

    SiparisBakiyeSayfasi *bakiye() const;
    PlasiyerSiparisBakiyeSayfasi *plasiyer() const;
    SiparisBakiyeIslemleriSayfasi *islemler() const;

private:
    CalismaAlani *m_alan = nullptr;
    TOturum *m_oturum = nullptr;
    QPointer<SiparisBakiyeSayfasi> m_bakiye;
    QPointer<PlasiyerSiparisBakiyeSayfasi> m_plasiyer;
    QPointer<SiparisBakiyeIslemleriSayfasi> m_islemler;
    QList<QMetaObject::Connection> m_baglar;
};
