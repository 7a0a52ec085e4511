/*
 * Places the finance pages in the tabs of the work area and puts a password prompt before the
 * statement page. olustur creates the pages and connects the signals; from then on the tool button
 * runs finansAc, and both it and a tab change lead to cariHareketGosterildi. They share
 * m_sifreAcik, which a confirmed prompt sets and which a click on the button, leaving the area or
 * kaldir clears. kaldir undoes what olustur built and also runs at its start and in the
 * destructor.
 */
#include "finance/FinansCalismaSayfasi.h"

#include "config/TProperties.h"
#include "db/TDataListeModul.h"
#include "finance/BekleyenIrsaliyeSayfasi.h"
#include "finance/CariHareketSayfasi.h"
#include "finance/EvrakListesiSayfasi.h"
#include "finance/TfrmNetsisSifre.h"
#include "session/TOturum.h"
#include "shared/CalismaAlani.h"

#include <QLayout>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Reuses the tab's layout if it has one, as a widget takes only one. Adding the page also makes
// the tab its parent, so a page created without a parent is owned from here on.
template <typename T> T *yerlestir(QWidget *yer, T *sayfa)
{
    auto *duzen = yer->layout() ? yer->layout() : new QVBoxLayout(yer);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(sayfa);
    return sayfa;
}

} // namespace

FinansCalismaSayfasi::~FinansCalismaSayfasi()
{
    kaldir();
}

CariHareketSayfasi *FinansCalismaSayfasi::cariHareket() const
{
    return m_cariHareket;
}

EvrakListesiSayfasi *FinansCalismaSayfasi::evrakListesi() const
{
    return m_evrak;
}

BekleyenIrsaliyeSayfasi *FinansCalismaSayfasi::bekleyenIrsaliyeler() const
{
    return m_irsaliye;
}

void FinansCalismaSayfasi::olustur(CalismaAlani &alan, TOturum &oturum)
{
    // A second call would otherwise leave the earlier pages in the tabs and the signals connected
    // twice.
    kaldir();
    m_alan = &alan;
    m_oturum = &oturum;
    Baglanti &baglanti = oturum.modul().dbSirket();
    m_tabFinans = &alan.denetim<QWidget>(u"tabFinans"_s);
    m_pgcFinans = &alan.denetim<QTabWidget>(u"pgcFinans"_s);
    m_tabCariHareket = &alan.denetim<QWidget>(u"tabCariHareket"_s);
    m_cariHareket = yerlestir(m_tabCariHareket.data(),
                              new CariHareketSayfasi(baglanti, oturum.kullanici(), oturum.ayarlar()));
    m_evrak = yerlestir(&alan.denetim<QWidget>(u"tabEvrakListesi"_s),
                        new EvrakListesiSayfasi(baglanti, oturum.kullanici()));

    auto &pgcPlasiyer = alan.denetim<QTabWidget>(u"pgcPlasiyer"_s);
    m_irsaliye = new BekleyenIrsaliyeSayfasi(baglanti, oturum.kullanici(), oturum.ayarlar(), &pgcPlasiyer);
    m_irsaliye->setObjectName(u"tabBekleyenIrsaliyeler"_s);
    pgcPlasiyer.addTab(m_irsaliye, u"Bekleyen İrsaliyeler"_s);

    // After the shell has brought the area forward.
    m_baglantilar << QObject::connect(&alan.denetim<QToolButton>(u"btnFinans"_s), &QToolButton::clicked,
                                      m_cariHareket, [this] { finansAc(); });
    m_baglantilar << QObject::connect(m_pgcFinans, &QTabWidget::currentChanged, m_cariHareket, [this] {
        // The tab can also change while another area is in front; no prompt then.
        if (m_pgcFinans->currentWidget() == m_tabCariHareket && m_alan->ondeMi(m_tabCariHareket))
            cariHareketGosterildi();
    });
    // Leaving the area locks the statement again.
    m_baglantilar << QObject::connect(&alan.denetim<QStackedWidget>(u"pgcWorkArea"_s),
                                      &QStackedWidget::currentChanged, m_cariHareket, [this] {
                                          if (!m_alan->ondeMi(m_tabFinans))
                                              m_sifreAcik = false;
                                      });
}

void FinansCalismaSayfasi::finansAc()
{
    m_sifreAcik = false;
    const int cari = m_pgcFinans->indexOf(m_tabCariHareket);
    QWidget *hedef = m_pgcFinans->isTabVisible(cari)
                         ? m_tabCariHareket.data()
                         : m_alan->pencere()->findChild<QWidget *>(u"tabBankaHesaplari"_s);
    {
        // Silenced so that currentChanged does not run the check too; it runs once below, also
        // when the statement was already the current tab and no signal would come.
        const QSignalBlocker sessiz(m_pgcFinans);
        if (hedef)
            m_pgcFinans->setCurrentWidget(hedef);
    }
    if (hedef == m_tabCariHareket)
        cariHareketGosterildi();
}

void FinansCalismaSayfasi::cariHareketGosterildi()
{
    const TProgramUser &k = m_oturum->kullanici();
    // No prompt for a representative's session, with the setting off, or once confirmed in this
    // visit.
    if (k.PlasiyerOturumu() || !m_oturum->ayarlar().IsHesapPassword || m_sifreAcik)
        return;
    if (IslemSorgu(m_oturum->modul().dbSirket(), k, m_alan->pencere())) {
        m_sifreAcik = true;
        return;
    }
    // Not confirmed: back to the search page.
    m_alan->sayfaAc(m_alan->pencere()->findChild<QWidget *>(u"tabArama"_s));
}

bool FinansCalismaSayfasi::cariDegisti(bool zorla)
{
    static_cast<void>(zorla);
    // Another customer: what the pages showed was the previous one's.
    if (m_cariHareket)
        m_cariHareket->CariHareketTemizle();
    if (m_evrak)
        m_evrak->temizle();
    return false;
}

void FinansCalismaSayfasi::kaldir()
{
    // Disconnected first, so that no handler runs while the pages are being deleted. The page
    // pointers are QPointers and turn null once a page is gone, by this call or with its parent,
    // so a repeated call deletes nothing twice.
    for (const QMetaObject::Connection &c : std::as_const(m_baglantilar))
        QObject::disconnect(c);
    m_baglantilar.clear();
    delete m_cariHareket;
    delete m_evrak;
    delete m_irsaliye;
    m_sifreAcik = false;
}
