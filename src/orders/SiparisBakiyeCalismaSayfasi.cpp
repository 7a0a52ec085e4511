/*
 * Puts three pages on open order balances into the work area's tab controls and ties two actions
 * of the search results to their windows. olustur keeps the work area and the session as bare
 * pointers, so both have to outlive the pages. The pages belong to their tab controls and are
 * watched through QPointer, so a page that went with its control is not deleted twice. The start
 * step in uygula needs olustur to have run, and kaldir undoes it all.
 */
#include "orders/SiparisBakiyeCalismaSayfasi.h"

#include "config/TProperties.h"
#include "orders/PlasiyerSiparisBakiyeSayfasi.h"
#include "orders/SiparisBakiyeIslemleriSayfasi.h"
#include "orders/SiparisBakiyeModeli.h"
#include "orders/SiparisBakiyeSayfasi.h"
#include "orders/TfrmIrsaliye.h"
#include "orders/TfrmSiparisBakiye.h"
#include "orders/TfrmSiparisKapama.h"
#include "session/TOturum.h"
#include "shared/CalismaAlani.h"
#include "shared/SonucIzgarasi.h"
#include "shared/SonucModeli.h"

#include <QAction>
#include <QTabWidget>

using namespace Qt::StringLiterals;

SiparisBakiyeCalismaSayfasi::~SiparisBakiyeCalismaSayfasi()
{
    kaldir();
}

SiparisBakiyeSayfasi *SiparisBakiyeCalismaSayfasi::bakiye() const
{
    return m_bakiye;
}

PlasiyerSiparisBakiyeSayfasi *SiparisBakiyeCalismaSayfasi::plasiyer() const
{
    return m_plasiyer;
}

SiparisBakiyeIslemleriSayfasi *SiparisBakiyeCalismaSayfasi::islemler() const
{
    return m_islemler;
}

void SiparisBakiyeCalismaSayfasi::olustur(CalismaAlani &alan, TOturum &oturum)
{
    // A repeated call starts from nothing, so tabs and menu connections are not doubled.
    kaldir();
    m_alan = &alan;
    m_oturum = &oturum;
    auto &siparisler = alan.denetim<QTabWidget>(u"pgSiparisListeleri"_s);
    m_bakiye = new SiparisBakiyeSayfasi(oturum, &siparisler);
    m_bakiye->setHataIsleyici([&alan, this](std::exception_ptr hata) { alan.hataYakala(m_bakiye, hata); });
    siparisler.addTab(m_bakiye, u"Sipariş Bakiyeleri"_s);

    auto &plasiyer = alan.denetim<QTabWidget>(u"pgcPlasiyer"_s);
    m_plasiyer = new PlasiyerSiparisBakiyeSayfasi(oturum, &plasiyer);
    plasiyer.addTab(m_plasiyer, u"Müşteri Sipariş Bakiyeleri"_s);

    // The waybill window opens without the screen dimming behind it, as from the operations tab.
    QWidget *pencere = alan.pencere();
    auto &destek = alan.denetim<QTabWidget>(u"pgcSatisDestek"_s);
    // The page knows neither window: it gets two callbacks that take a customer code.
    m_islemler = new SiparisBakiyeIslemleriSayfasi(
        oturum,
        [&alan, &oturum, pencere](const QString &cari) {
            alan.karartmadan([&] { IrsaliyeAc(oturum, pencere, cari, true); });
        },
        [&oturum, pencere](const QString &cari) { SiparisKapamaAc(oturum, pencere, cari); }, &destek);
    destek.insertTab(1, m_islemler, u"Sipariş Bakiye İşlemleri"_s);

    // The search results' two windows (the items are shown for representatives only).
    if (const SonucIzgarasi *izgara = alan.urunIzgarasi()) {
        // The context object is the action, not this class, so the connection would outlive this
        // object; it is kept in m_baglar for kaldir to cut.
        m_baglar.append(QObject::connect(izgara->mmSiparisBakiye, &QAction::triggered,
                                         izgara->mmSiparisBakiye, [&oturum, izgara, pencere] {
                                             // With no current cell the index is invalid and its
                                             // row is -1, so no stock code is asked for.
                                             const int satir = izgara->currentIndex().row();
                                             if (satir < 0 || izgara->sonucModeli()->rowCount() == 0)
                                                 return;
                                             StokSiparisBakiyeAc(
                                                 oturum, izgara->sonucModeli()->stokKodu(satir), pencere);
                                         }));
        m_baglar.append(QObject::connect(izgara->mmSiparisBakiyeCari, &QAction::triggered,
                                         izgara->mmSiparisBakiyeCari,
                                         [&oturum, pencere] { CariSiparisBakiyeAc(oturum, pencere); }));
    }
}

bool SiparisBakiyeCalismaSayfasi::uygula(BaslangicAdimi adim)
{
    // m_bakiye is tested before m_oturum is used: a living page means that olustur has set the
    // session.
    if (adim != BaslangicAdimi::SiparisBakiyeleri || !m_bakiye || !m_oturum->ayarlar().SiparisBakiyeGorunsun)
        return true;
    m_alan->hataYakalayarak(m_bakiye, [this] {
        m_bakiye->btnGetirClick();
        // The reading has to come first, as the row count decides: with 0 rows the user stays on
        // the page he is on.
        if (m_bakiye->model()->rowCount() > 0)
            m_alan->sayfaAc(m_bakiye);
    });
    return true;
}

void SiparisBakiyeCalismaSayfasi::kaldir()
{
    for (const QMetaObject::Connection &b : std::as_const(m_baglar))
        QObject::disconnect(b);
    m_baglar.clear();
    // Deleting a page also takes its tab out of the control. The QPointers are null afterwards, so
    // the destructor can call this again after an explicit kaldir, and uygula then does nothing.
    delete m_bakiye;
    delete m_plasiyer;
    delete m_islemler;
}
