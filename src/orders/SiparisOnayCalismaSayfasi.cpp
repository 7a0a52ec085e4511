/*
 * Builds the sales-support tab in two steps: olustur creates the tab widget with the approval
 * monitor and hands the monitor its callbacks, then islemlerKur adds the tab of operation buttons.
 * The monitor knows neither the work area nor the session; it asks and reports through these
 * callbacks, which read m_alan and m_oturum when they run. Connections use the monitor, the button
 * page or the detail window as context object, so they end with it. kaldir undoes it all, and
 * olustur calls it first so that the page can be built again.
 */
#include "orders/SiparisOnayCalismaSayfasi.h"

#include "db/TDataListeModul.h"
#include "orders/SiparisDetayAktarimi.h"
#include "orders/SiparisOnaySayfasi.h"
#include "orders/TfrmIrsaliye.h"
#include "orders/TfrmSiparisDetay.h"
#include "orders/TfrmSiparisKapama.h"
#include "session/TOturum.h"
#include "shared/CalismaAlani.h"

#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// A virtual call in a destructor resolves to this class's own kaldir. If the work area's widgets
// were destroyed earlier, the QPointer is already null and the delete inside does nothing.
SiparisOnayCalismaSayfasi::~SiparisOnayCalismaSayfasi()
{
    kaldir();
}

SiparisOnaySayfasi *SiparisOnayCalismaSayfasi::onay() const
{
    return m_onay;
}

void SiparisOnayCalismaSayfasi::olustur(CalismaAlani &alan, TOturum &oturum)
{
    // A second call replaces the tabs instead of adding another set; deleting the old monitor also
    // drops its connections to the timer and the work area, so no request is handled twice.
    kaldir();
    m_alan = &alan;
    m_oturum = &oturum;
    auto *tab = &alan.denetim<QWidget>(u"tabSatisDestek"_s);
    // The layout stays on the tab after kaldir, and Qt refuses a second layout on the same widget,
    // so an existing one is used again.
    auto *destek = tab->layout() ? tab->layout() : new QVBoxLayout(tab);
    destek->setContentsMargins(0, 0, 0, 0);
    pgcSatisDestek = new QTabWidget(tab);
    pgcSatisDestek->setObjectName(u"pgcSatisDestek"_s);
    destek->addWidget(pgcSatisDestek);

    m_onay = new SiparisOnaySayfasi(oturum.modul().dbSirket(), oturum.kullanici(), pgcSatisDestek);
    m_onay->setObjectName(u"tabSiparisOnay"_s);
    pgcSatisDestek->addTab(m_onay, u"Sipariş Onay"_s);
    // Asked anew at each announcement. The monitor stays quiet when this and the ProgramAktif
    // callback below both answer true.
    m_onay->setMonitorOnde([this] { return m_alan->ondeMi(m_onay); });
    m_onay->setProgramAktif([this] { return m_oturum->ProgramAktif; });
    m_onay->setMasaustuUyari([this](const QString &mesaj, const QString &sayi) {
        Q_EMIT m_alan->masaustuUyarisiIstendi(mesaj, sayi);
    });
    m_onay->setSiparisAc([this](int siparisNo) { siparisDetayAc(siparisNo); });
    // The order detail opens without the screen dimming behind it, and so does the refusal of a
    // locked order.
    m_onay->setKarartmadan([this](const std::function<void()> &is) { m_alan->karartmadan(is); });
    QObject::connect(&alan.denetim<QTimer>(u"tmrSiparisOnay"_s), &QTimer::timeout, m_onay,
                     [this] { m_onay->RefreshApprovalMonitor(); });
    // A desktop alert brings the monitor to the front.
    QObject::connect(&alan, &CalismaAlani::siparisOnayiIstendi, m_onay, [this] {
        m_alan->sayfaAc(m_onay);
        m_alan->oneGetir();
    });
    // "Sevke Hazır" of the stock reports: the customer's open lines in the waybill window, its
    // order-balance option off, without the dimming as from "İşlemler".
    QWidget *pencere = alan.pencere();
    // The lambda keeps references to the work area and the session, so both must outlive the
    // monitor, which is the context of this connection.
    QObject::connect(&alan, &CalismaAlani::irsaliyeIstendi, m_onay,
                     [&alan, &oturum, pencere](const QString &cari) {
                         alan.karartmadan([&] { IrsaliyeAc(oturum, pencere, cari, false); });
                     });
    // Comes last because the button page is parented to pgcSatisDestek and follows "Sipariş Onay"
    // as the second tab.
    islemlerKur(alan, oturum);
}

void SiparisOnayCalismaSayfasi::islemlerKur(CalismaAlani &alan, TOturum &oturum)
{
    auto *islemler = new QWidget(pgcSatisDestek);
    islemler->setObjectName(u"tabIslemler"_s);
    auto *islemDuzeni = new QVBoxLayout(islemler);
    QWidget *pencere = alan.pencere();
    btnSiparisIrsaliye = new QPushButton(u"Sipariş İrsaliyeleştirme"_s, islemler);
    btnSiparisIrsaliye->setObjectName(u"btnSiparisIrsaliye"_s);
    // The waybill window and the brand window open without the screen dimming behind them; the
    // order closing window keeps it.
    QObject::connect(btnSiparisIrsaliye, &QPushButton::clicked, islemler,
                     [&alan, &oturum, pencere] { alan.karartmadan([&] { IrsaliyeAc(oturum, pencere); }); });
    islemDuzeni->addWidget(btnSiparisIrsaliye, 0, Qt::AlignLeft);
    btnSiparisKapama = new QPushButton(u"Sipariş Kapatma"_s, islemler);
    btnSiparisKapama->setObjectName(u"btnSiparisKapama"_s);
    QObject::connect(btnSiparisKapama, &QPushButton::clicked, islemler,
                     [&oturum, pencere] { SiparisKapamaAc(oturum, pencere); });
    islemDuzeni->addWidget(btnSiparisKapama, 0, Qt::AlignLeft);
    btnMarkaSiparisKapama = new QPushButton(u"Marka Bazında Sipariş Kapatma"_s, islemler);
    btnMarkaSiparisKapama->setObjectName(u"btnMarkaSiparisKapama"_s);
    QObject::connect(btnMarkaSiparisKapama, &QPushButton::clicked, islemler, [&alan, &oturum, pencere] {
        alan.karartmadan([&] { MarkaSiparisKapamaAc(oturum, pencere); });
    });
    islemDuzeni->addWidget(btnMarkaSiparisKapama, 0, Qt::AlignLeft);
    // The keyword dictionary is the catalogue's window; the shell's work area passes the request.
    btnRobot = new QPushButton(u"Robot Kelime Kayıtları"_s, islemler);
    btnRobot->setObjectName(u"btnRobot"_s);
    QObject::connect(btnRobot, &QPushButton::clicked, islemler,
                     [&alan] { Q_EMIT alan.robotKayitlariIstendi(); });
    islemDuzeni->addWidget(btnRobot, 0, Qt::AlignLeft);
    // The equivalents and complementary group maintenance windows are the catalogue's too.
    btnMuadil = new QPushButton(u"Muadil Ürün Tanımlama"_s, islemler);
    btnMuadil->setObjectName(u"btnMuadil"_s);
    QObject::connect(btnMuadil, &QPushButton::clicked, islemler,
                     [&alan] { Q_EMIT alan.muadilTanimlamaIstendi(); });
    islemDuzeni->addWidget(btnMuadil, 0, Qt::AlignLeft);
    btnTamamlayici = new QPushButton(u"Tamamlayıcı Ürün Tanımlama"_s, islemler);
    btnTamamlayici->setObjectName(u"btnTamamlayici"_s);
    QObject::connect(btnTamamlayici, &QPushButton::clicked, islemler,
                     [&alan] { Q_EMIT alan.tamamlayiciTanimlamaIstendi(); });
    islemDuzeni->addWidget(btnTamamlayici, 0, Qt::AlignLeft);
    // Takes up the spare height, so the buttons stay together at the top.
    islemDuzeni->addStretch(1);
    pgcSatisDestek->addTab(islemler, u"İşlemler"_s);
}

void SiparisOnayCalismaSayfasi::siparisDetayAc(int siparisNo)
{
    TOturum &oturum = *m_oturum;
    // The lambda receives the detail window so that its transfer request can be connected to
    // NetsiseAktar. It captures the session and not this page, and the window is the connection's
    // context, so the connection lasts no longer than the window.
    TfrmSiparisDetay::Ac(oturum, siparisNo, m_alan->pencere(), [&oturum](TfrmSiparisDetay &pencere) {
        QObject::connect(&pencere, &TfrmSiparisDetay::aktarimIstendi, &pencere,
                         [&oturum, &pencere] { NetsiseAktar(oturum, pencere); });
    });
}

void SiparisOnayCalismaSayfasi::kaldir()
{
    // The monitor and the buttons are descendants of the tab widget and go with it. Both QPointers
    // become null by themselves, which makes a repeated call harmless; the plain button pointers
    // have to be reset by hand.
    delete pgcSatisDestek;
    btnSiparisIrsaliye = btnSiparisKapama = btnMarkaSiparisKapama = btnRobot = btnMuadil = btnTamamlayici =
        nullptr;
}

// olustur must have run before the OnaySesi step, since that step reads m_oturum and, for head
// office, m_onay. Other steps touch neither and also answer true.
bool SiparisOnayCalismaSayfasi::uygula(BaslangicAdimi adim)
{
    // Head office hears an alert sound for new orders: loaded once, at start-up.
    if (adim == BaslangicAdimi::OnaySesi && m_oturum->kullanici().MerkezMi())
        m_onay->sesYukle();
    return true;
}
