// The start-up sequence of the main window: FormShow's steps in their order. Each step finishes
// before the next starts; each reads what the previous ones filled. The pages of the work area
// take their part of a step after the shell's own (ICalismaSayfasi::uygula). A step whose
// subsystem is not built yet is a named call that does nothing yet (docs/ARCHITECTURE.md lists
// them).

#include "config/TProperties.h"
#include "db/TDataListeModul.h"
#include "session/TfrmGirisEkrani.h"
#include "session/TfrmUserPasswordChange.h"
#include "session/TOturum.h"
#include "support/THataYakalayici.h"
#include "TfrmListeMain.h"
#include "ui/Araclar.h"
#include "ui/Mesajlar.h"

#include <functional>
#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QToolButton>
#include <utility>

using namespace Qt::StringLiterals;

void TfrmListeMain::FormShow()
{
    if (!GirisEkraniGoster() || !GirisBasariliMi())
        return;
    // From here on each step runs on its own: an error is reported by the error handler and the
    // start-up goes on with the next step (a setting that cannot be read keeps its default),
    // unless a step or the error handler has ended the program.
    using Adim = std::function<bool()>;
    const auto yap = [this](void (TfrmListeMain::*f)()) -> Adim {
        return [this, f] {
            (this->*f)();
            return true;
        };
    };
    const auto sor = [this](bool (TfrmListeMain::*f)()) -> Adim {
        return [this, f] { return (this->*f)(); };
    };
    const Adim adimlar[] = {
        yap(&TfrmListeMain::SifreDegisimZorunlu),     yap(&TfrmListeMain::GununMesajiGoster),
        yap(&TfrmListeMain::SunucuAyarlariYukle),     sor(&TfrmListeMain::CariSecimi),
        sor(&TfrmListeMain::ProgramPasifKontrol),     yap(&TfrmListeMain::EkranAyarlariUygula),
        yap(&TfrmListeMain::PlasiyerSecimleriYukle),  yap(&TfrmListeMain::CanliHizmeteBildir),
        yap(&TfrmListeMain::KatalogListeleriYukle),   yap(&TfrmListeMain::TakipListesiZamanlayici),
        yap(&TfrmListeMain::KolonProfiliYukle),       yap(&TfrmListeMain::PencereBasligiAyarla),
        yap(&TfrmListeMain::FirmaOzelAyarlar),        yap(&TfrmListeMain::VadeVeCekUyarilari),
        yap(&TfrmListeMain::TarayiciOnbellekTemizle), yap(&TfrmListeMain::YetkiVeKilitUyarilari),
        yap(&TfrmListeMain::OzelYaslandirmaAc),       yap(&TfrmListeMain::CanliZamanlayiciBaslat),
        yap(&TfrmListeMain::OnaySesiYukle),           sor(&TfrmListeMain::VersiyonKontrol),
        yap(&TfrmListeMain::SiparisBakiyeAc),         yap(&TfrmListeMain::StokHareketMenusu),
        yap(&TfrmListeMain::ModalKancalariniKur),     yap(&TfrmListeMain::ReklamZamanlayicilari),
    };
    for (const Adim &adim : adimlar) {
        bool devam = true;
        HataYakalayarakCalistir(this, [&] { devam = adim(); });
        if (!devam || !GirisBasarili())
            return;
    }
    m_baslangicBitti = true;
    Q_EMIT baslangicBitti();
}

// 1. The login window, modal; freed afterwards.
bool TfrmListeMain::GirisEkraniGoster()
{
    TfrmGirisEkrani giris(*m_oturum, this);
    ModalGoster(&giris);
    return true;
}

// 2. Without a successful login the program ends here, without the exit question.
bool TfrmListeMain::GirisBasariliMi()
{
    if (GirisBasarili())
        return true;
    close();
    return false;
}

// 3. After a login with the distributor's initial password: the password change, forced. Until
// it is done the server allows nothing else, so a customer installation's customer is loaded
// only now.
void TfrmListeMain::SifreDegisimZorunlu()
{
    if (!m_oturum->SifreDegistirZorunlu)
        return;
    SifreDegistir(true);
    m_oturum->SifreDegistirZorunlu = false;
    if (!m_oturum->MusteriYuklenecek.isEmpty()) {
        const QString kod = std::exchange(m_oturum->MusteriYuklenecek, QString());
        m_oturum->MusteriYukle(kod, m_oturum->kullanici().TerninalNo);
    }
}

// 4. The start-up message of the day.
void TfrmListeMain::GununMesajiGoster()
{
    sayfalaraUygula(BaslangicAdimi::GununMesaji);
}

// 5. The server settings of tb_ayarlar; also starts the banner, footer and ticker timers.
void TfrmListeMain::SunucuAyarlariYukle()
{
    m_oturum->AyarlarYukle();
    sayfalaraUygula(BaslangicAdimi::SunucuAyarlari);
}

// 6. A representative chooses the customer to work for; choosing none ends the program. A
// customer of a same-customer group may switch between its accounts (the basket's customer
// selection).
bool TfrmListeMain::CariSecimi()
{
    return sayfalaraUygula(BaslangicAdimi::CariSecimi);
}

// 7. The program may be switched off centrally for the user's kind; it then ends here.
bool TfrmListeMain::ProgramPasifKontrol()
{
    return m_oturum->ProgramAktifMi(m_oturum->kullanici().KullaniciTipi);
}

// 8. Captions, date ranges and currency panels from the settings.
void TfrmListeMain::EkranAyarlariUygula()
{
    m_oturum->EkranAyarla();
}

// 9. The representative pick lists of the analysis pages (come with the analyses).
void TfrmListeMain::PlasiyerSecimleriYukle() {}

// 10. The session's announcement to the liveness service.
void TfrmListeMain::CanliHizmeteBildir()
{
    m_oturum->AppUserKontrol();
}

// 11. Suppliers, vehicle brands, main categories; the search procedure and view the settings ask
// for.
void TfrmListeMain::KatalogListeleriYukle()
{
    sayfalaraUygula(BaslangicAdimi::KatalogListeleri);
}

// 12. The watch list's hourly check tmrTakipListesi is switched on (and checks once now).
void TfrmListeMain::TakipListesiZamanlayici()
{
    sayfalaraUygula(BaslangicAdimi::TakipListesi);
}

// 13. The user's column profile of the search grid.
void TfrmListeMain::KolonProfiliYukle()
{
    sayfalaraUygula(BaslangicAdimi::KolonProfili);
}

// 14. The window's caption is the distributor's program title.
void TfrmListeMain::PencereBasligiAyarla()
{
    setWindowTitle(m_ayarlar->Company);
}

// 15. The company variant's screen adjustments: each page's own (the search panel's now, the
// other pages' as they come).
void TfrmListeMain::FirmaOzelAyarlar()
{
    sayfalaraUygula(BaslangicAdimi::FirmaOzelAyarlar);
}

// 16. Overdue debt and cheques due today, then the second payment system's set-up (comes with
// the finance pages).
void TfrmListeMain::VadeVeCekUyarilari()
{
    sayfalaraUygula(BaslangicAdimi::VadeUyarilari);
}

// 17. The embedded browser's cache, cleared once in the background (comes with the web pages).
void TfrmListeMain::TarayiciOnbellekTemizle() {}

// 18. A customer's terminal rights (the session); then the pages' part: the invoice lock message,
// a representative's quick-customer panel and the current customer's lock messages (basket).
void TfrmListeMain::YetkiVeKilitUyarilari()
{
    const TProgramUser &k = m_oturum->kullanici();
    if (!k.PlasiyerOturumu())
        m_oturum->YetkiYukle(k.CariKodu, k.TerninalNo);
    sayfalaraUygula(BaslangicAdimi::YetkiVeKilit);
}

// 19. The special aging page, opened at once when the report says so.
void TfrmListeMain::OzelYaslandirmaAc()
{
    if (!m_ayarlar->OzelYaslandirma)
        return;
    if (QWidget *sayfa = pgcFinans->findChild<QWidget *>(u"tabYaslandirma"_s))
        pgcFinans->setTabVisible(pgcFinans->indexOf(sayfa), true);
    // The aging page opens itself when the customer has invoices due.
    sayfalaraUygula(BaslangicAdimi::OzelYaslandirma);
}

// 20. The liveness keep-alive, unless the installation has no liveness service.
void TfrmListeMain::CanliZamanlayiciBaslat()
{
    if (!m_ayarlar->QIVHost && m_dataModul)
        m_dataModul->KontrolBaslat();
}

// 21. Head office hears an alert sound for new orders: loaded once, now.
void TfrmListeMain::OnaySesiYukle()
{
    sayfalaraUygula(BaslangicAdimi::OnaySesi);
}

// 22. The version the server expects against the program's own; a mismatch runs the update and
// ends the program.
bool TfrmListeMain::VersiyonKontrol()
{
    if (m_ayarlar->Versiyon == ProgramVersiyonu())
        return true;
    if (guncellemeSihirbazi)
        guncellemeSihirbazi();
    UyariGoster(u"Güncelleme başarısız.."_s);
    programiSonlandir();
    return false;
}

// 23. Open order balances shown at once when the server asks for it.
void TfrmListeMain::SiparisBakiyeAc()
{
    sayfalaraUygula(BaslangicAdimi::SiparisBakiyeleri);
}

// 24. The stock-movement menu item of the search grid is enabled exactly when it is visible.
void TfrmListeMain::StokHareketMenusu()
{
    sayfalaraUygula(BaslangicAdimi::StokHareketMenusu);
}

// 25. The dimming window behind every modal window, when the server setting asks for it.
void TfrmListeMain::ModalKancalariniKur()
{
    ModalKancalariKur([this] { ModalBegin(); }, [this] { ModalEnd(); });
}

// 26. The two advertising-message timers and the version check.
void TfrmListeMain::ReklamZamanlayicilari()
{
    tmrReklam.start();
    tmrReklam2.start();
    m_oturum->TimerVersiyonKontrol.start();
}
