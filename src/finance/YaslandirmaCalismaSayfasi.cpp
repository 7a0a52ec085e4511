/*
 * Creates the three finance pages inside tabs of the work area and connects them to the session.
 * olustur builds them and installs a filter that refreshes the aging or bank page when its tab is
 * shown; kaldir undoes all of it. The special aging page is also driven by uygula at start-up and
 * by cariDegisti afterwards, with m_baslangicGecti separating the two phases. olustur has to run
 * before the other actions, since they use the stored work area and session.
 */
#include "finance/YaslandirmaCalismaSayfasi.h"

#include "config/TProperties.h"
#include "db/TDataListeModul.h"
#include "finance/BankaHesaplariSayfasi.h"
#include "finance/BolgeYaslandirmaSayfasi.h"
#include "finance/CariHesap.h"
#include "finance/GosterimSuzgeci.h"
#include "finance/YaslandirmaRaporu.h"
#include "finance/YaslandirmaSayfasi.h"
#include "session/TOturum.h"
#include "shared/CalismaAlani.h"

#include <functional>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A widget can hold only one layout, so an existing one is reused and a new one is made only when
// there is none.
QWidget *yerlestir(QWidget *yer, QWidget *icerik)
{
    auto *duzen = yer->layout() ? yer->layout() : new QVBoxLayout(yer);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(icerik);
    return icerik;
}

} // namespace

YaslandirmaCalismaSayfasi::~YaslandirmaCalismaSayfasi()
{
    kaldir();
}

YaslandirmaSayfasi *YaslandirmaCalismaSayfasi::yaslandirma() const
{
    return m_yaslandirma;
}

BolgeYaslandirmaSayfasi *YaslandirmaCalismaSayfasi::bolge() const
{
    return m_bolge;
}

BankaHesaplariSayfasi *YaslandirmaCalismaSayfasi::banka() const
{
    return m_banka;
}

void YaslandirmaCalismaSayfasi::olustur(CalismaAlani &alan, TOturum &oturum)
{
    // Building again first removes the earlier pages, so no tab receives a second copy.
    kaldir();
    m_alan = &alan;
    m_oturum = &oturum;
    Baglanti &db = oturum.modul().dbSirket();

    m_tabYaslandirma = &alan.denetim<QWidget>(u"tabYaslandirma"_s);
    m_yaslandirma = new YaslandirmaSayfasi(db, m_tabYaslandirma);
    yerlestir(m_tabYaslandirma, m_yaslandirma);

    QWidget *tabBanka = &alan.denetim<QWidget>(u"tabBankaHesaplari"_s);
    m_banka = new BankaHesaplariSayfasi(db, tabBanka);
    yerlestir(tabBanka, m_banka);

    auto *pgcPlasiyer = &alan.denetim<QTabWidget>(u"pgcPlasiyer"_s);
    m_bolge = new BolgeYaslandirmaSayfasi(db, oturum.kullanici(), pgcPlasiyer);
    pgcPlasiyer->addTab(m_bolge, u"Bölge Yaşlandırma Listesi"_s);
    m_bolge->setYaslandirmaGoster([this](const QString &cari) { YaslandirmaRaporu(cari); });
    m_bolge->setCariHareketGoster([this](const QString &cari) {
        CariHesap::CariHareketDokumuYazdir(m_oturum->modul().dbSirket(), cari, m_oturum->ayarlar().FirmaUnvan,
                                           m_alan->pencere());
    });

    // The filter reports which watched widget was shown. The refresh runs inside hataYakalayarak,
    // so a failing query is dealt with there.
    m_suzgec = new GosterimSuzgeci(m_yaslandirma, [this, tabBanka](QObject *nesne) {
        m_alan->hataYakalayarak(nesne, [&] {
            if (nesne == m_tabYaslandirma)
                yaslandirmaGosterildi();
            else if (nesne == tabBanka)
                m_banka->Yenile();
        });
    });
    auto *suzgec = static_cast<GosterimSuzgeci *>(m_suzgec.data());
    suzgec->izle(m_tabYaslandirma);
    suzgec->izle(tabBanka);
}

// The members are QPointers: they become null when their object dies, also when a parent tab
// deleted it, so calling this twice or after the tabs are gone deletes nothing twice. The filter
// goes first because its callback uses the pages.
void YaslandirmaCalismaSayfasi::kaldir()
{
    delete m_suzgec;
    delete m_yaslandirma;
    delete m_banka;
    delete m_bolge;
    m_baslangicGecti = false;
}

void YaslandirmaCalismaSayfasi::YaslandirmaRaporu(const QString &cariKodu)
{
    ::YaslandirmaRaporu(m_oturum->modul().dbSirket(), m_oturum->kullanici(), m_oturum->ayarlar(), cariKodu,
                        m_alan->pencere());
}

void YaslandirmaCalismaSayfasi::yaslandirmaGosterildi()
{
    m_yaslandirma->YaslandirmaRaporu2(m_oturum->kullanici().CariKodu);
}

// The page is filled even when the result is false; only bringing it to the front depends on the
// first row being due. Without a customer code nothing is queried.
bool YaslandirmaCalismaSayfasi::ozelYaslandirmaAc()
{
    const QString cari = m_oturum->kullanici().CariKodu;
    if (cari.isEmpty() || !m_yaslandirma->YaslandirmaRaporu2(cari))
        return false;
    m_alan->sayfaAc(m_tabYaslandirma);
    return true;
}

// The flag is set even when the setting is off or the report fails, so later customer changes are
// no longer taken for part of the start-up.
bool YaslandirmaCalismaSayfasi::uygula(BaslangicAdimi adim)
{
    if (adim == BaslangicAdimi::OzelYaslandirma) {
        m_baslangicGecti = true;
        // A failure of the report goes to the error handler; the start-up goes on.
        if (m_oturum->ayarlar().OzelYaslandirma)
            m_alan->hataYakalayarak(m_yaslandirma, [this] { ozelYaslandirmaAc(); });
    }
    return true;
}

bool YaslandirmaCalismaSayfasi::cariDegisti(bool zorla)
{
    static_cast<void>(zorla);
    if (!m_baslangicGecti || !m_oturum->ayarlar().OzelYaslandirma)
        return false;
    // A page already in front is refilled in place and counts as handled even if nothing is due.
    // Otherwise it comes forward only for a customer whose first row is due.
    if (m_alan->ondeMi(m_tabYaslandirma)) {
        m_yaslandirma->YaslandirmaRaporu2(m_oturum->kullanici().CariKodu);
        return true;
    }
    return ozelYaslandirmaAc();
}
