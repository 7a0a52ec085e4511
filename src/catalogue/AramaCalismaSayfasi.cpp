#include "catalogue/AramaCalismaSayfasi.h"

#include "catalogue/AramaPaneli.h"
#include "catalogue/AramaSayfasi.h"
#include "catalogue/TfrmRobot.h"
#include "catalogue/TfrmTedarikci.h"
#include "db/TDataListeModul.h"
#include "session/TAktiflikSaati.h"
#include "session/TOturum.h"
#include "shared/CalismaAlani.h"
#include "shared/SonucIzgarasi.h"

#include <QAction>
#include <QComboBox>
#include <QTabWidget>

using namespace Qt::StringLiterals;

AramaCalismaSayfasi::AramaCalismaSayfasi() = default;
AramaCalismaSayfasi::~AramaCalismaSayfasi() = default;

void AramaCalismaSayfasi::olustur(CalismaAlani &alan, TOturum &oturum)
{
    kaldir();
    m_alan = &alan;
    m_tab = &alan.denetim<QWidget>(u"tabArama"_s);
    m_sayfa = std::make_unique<AramaSayfasi>(&alan.denetim<QWidget>(u"pnlSearchNew"_s),
                                             &alan.denetim<QWidget>(u"pnlSonuc"_s));
    m_sayfa->aramaSorgulamaSayfasiEkle(&alan.denetim<QTabWidget>(u"pgcPlasiyer"_s));
    m_sayfa->setOturum(oturum);
    AramaPaneli *panel = m_sayfa->panel();
    panel->gecmis().KonumSifirla();
    TAktiflikSaati *saat = &alan.denetim<TAktiflikSaati>(u"tmrAktif"_s);
    panel->aktifSureMs = [saat] { return saat->toplamMs(); };
    panel->aramaSekmesindeMi = [this] { return m_alan->ondeMi(m_tab); };
    panel->kisayollariEkle(alan.pencere());
    m_sayfa->enterIleAra(alan.pencere());
    QObject::connect(m_sayfa.get(), &AramaSayfasi::aramaSekmesiIstendi, &alan,
                     [this] { m_alan->sayfaAc(m_tab); });
    QObject::connect(&alan, &CalismaAlani::aramaTemizleIstendi, panel, &AramaPaneli::actTemizleExecute);
    // Head office's keyword dictionary, asked for from sales support.
    QObject::connect(&alan, &CalismaAlani::robotKayitlariIstendi, m_sayfa.get(),
                     [&alan, &oturum] { TfrmRobot::Ac(oturum.modul().dbSirket(), alan.pencere()); });
    // "Tedarikçi": the supplier list puts its chosen brand into the box; when the box then holds a
    // brand (chosen now or before), the search runs.
    QObject::connect(panel, &AramaPaneli::tedarikciListesiIstendi, panel, [panel, &alan, &oturum] {
        if (const std::optional<QString> marka = TfrmTedarikci::Ac(oturum.modul().dbSirket(), alan.pencere()))
            panel->cmbMarka->setEditText(*marka);
        if (!panel->cmbMarka->currentText().isEmpty())
            panel->actBulExecute();
    });
    SonucIzgarasi *izgara = m_sayfa->izgara();
    alan.setUrunIzgarasi(izgara);
    QObject::connect(izgara, &SonucIzgarasi::urunSecildi, &alan,
                     [this, izgara](int satir) { Q_EMIT m_alan->urunSecildi(*izgara, satir); });
}

void AramaCalismaSayfasi::kaldir()
{
    if (m_alan)
        m_alan->setUrunIzgarasi(nullptr);
    m_sayfa.reset();
}

bool AramaCalismaSayfasi::uygula(BaslangicAdimi adim)
{
    switch (adim) {
    case BaslangicAdimi::KatalogListeleri:
        // Suppliers, vehicle brands, main categories; the search procedure and view the settings
        // ask for.
        m_sayfa->KatalogListeleriYukle();
        break;
    case BaslangicAdimi::KolonProfili:
        m_sayfa->KolonProfiliYukle();
        break;
    case BaslangicAdimi::FirmaOzelAyarlar:
        m_sayfa->FirmaOzelAyarlar();
        break;
    case BaslangicAdimi::StokHareketMenusu:
        // The stock-movement menu item of the result grid is enabled exactly when it is visible.
        if (QAction *menu = m_sayfa->izgara()->mmStokHareket)
            menu->setEnabled(menu->isVisible());
        break;
    default:
        break;
    }
    return true;
}

bool AramaCalismaSayfasi::cariDegisti(bool zorla)
{
    if (!zorla && !m_alan->ondeMi(m_tab))
        return false;
    m_sayfa->CalismaAlaniYenile();
    return true;
}
