#pragma once

#include "session/EkranAyarla.h"
#include "session/SunucuAyarlari.h"
#include "session/TAktiflikSaati.h"
#include "session/TemsilciBilgisi.h"
#include "session/TOturumKancalari.h"
#include "session/TProgramUser.h"
#include "session/TYetkiler.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

class TDataListeModul;
class TProperties;

// The session: the session user, the rights and server settings it was given, and the routines
// of login, customer load, rights, server settings and liveness, working on the configuration
// and the data module the shell owns. The shell creates it after the configuration, registers
// its main window and installs the hooks; pages built later call SayfaHazirla when created.
// User-interface thread only.
class TOturum : public QObject
{
    Q_OBJECT

public:
    // Installs the data module's re-announcement hook (BaglantiKontrol and the keep-alive tick
    // announce the session again through AppUserKontrol); removed again on destruction.
    TOturum(TProperties &ayarlar, TDataListeModul &modul, QObject *parent = nullptr);
    ~TOturum() override;

    TProperties &ayarlar() { return m_ayarlar; }
    const TProperties &ayarlar() const { return m_ayarlar; }
    TDataListeModul &modul() { return m_modul; }
    TProgramUser &kullanici() { return m_kullanici; }
    const TProgramUser &kullanici() const { return m_kullanici; }
    const TYetkiler &yetkiler() const { return m_yetkiler; }
    const SunucuAyarlari &sunucuAyarlari() const { return m_sunucu; }
    const TemsilciBilgisi &temsilci() const { return m_temsilci; }

    // The main window the routines apply to (by object names of its children).
    void setAnaPencere(QWidget *anaPencere) { m_anaPencere = anaPencere; }
    QWidget *anaPencere() const { return m_anaPencere; }

    TOturumKancalari kancalar;

    // Set by the login window: true only after a successful login; true when the user typed the
    // distributor's initial password (the password change window is then forced).
    bool GirisBasarili = false;
    bool SifreDegistirZorunlu = false;
    // The customer a customer installation loads once the forced password change is done.
    QString MusteriYuklenecek;
    // True while the program is the foreground application (ActivePrg / DeactivePrg).
    bool ProgramAktif = false;

    // The login test, codes of GirisSonucu (see GirisTesti.h).
    int KullaniciGirisTest(const QString &kod, const QString &sifre, int mod, bool kontrol);

    // Loads the customer into the session and refreshes the main window for it: header, status
    // bar, then the work area through kancalar.calismaAlaniYenile.
    void MusteriYukle(const QString &cariKodu, int terminalNo);

    // The terminal's rights: ordering and searching allowed first, then the row of
    // ap_CariYetkiGetir (none: stop), applied to the main window and kept for later pages.
    void YetkiYukle(const QString &cariKodu, int terminalNo);

    // The server settings into the configuration, applied to the main window with the timers
    // they start, then the representative card.
    void AyarlarYukle();
    // Captions, date ranges, first pages and currency panels of the main window.
    void EkranAyarla();
    double DovizKuruGetir(int dovizId);
    void TemsilciBilgiYukle();

    // What a page built after the login needs of the session: the server settings' shown and
    // hidden controls and captions, EkranAyarla's, the representative card and the terminal's
    // rights, in that order.
    void SayfaHazirla(QWidget *sayfa) const;

    // Announces the session to the liveness service when QIVHost is off; every error is ignored
    // (the next keep-alive tick tries again).
    void AppUserKontrol();
    // The wait for the liveness connection in ms (-1: as long as the system tries).
    void setCanliBaglantiBeklemesi(int ms) { m_canliBekleme = ms; }

    // False when the program is switched off for this user kind: the server's message is shown
    // and the program ends through kancalar.programiSonlandir. Head office is never switched off.
    bool ProgramAktifMi(int kullaniciTipi);

    // The version check, every 600 000 ms once started (the interval may be changed).
    QTimer TimerVersiyonKontrol;

    // The activity clock of the main window, driven by ActivePrg / DeactivePrg.
    void setAktiflikSaati(TAktiflikSaati *saat) { m_saat = saat; }
    void ActivePrg();
    void DeactivePrg();

    // Program close: the session ends on the server (logout; errors ignored) and the ERP passwords
    // and the session token leave memory.
    void OturumuKapat();

public Q_SLOTS:
    // Stops the timer and compares the server's version with the program's. On a difference:
    // "Uygulamada yeni versiyon güncellemesi yapılacak..", the update wizard, and the main
    // window is asked to close (the timer stays stopped). Equal: the timer runs again.
    void TimerVersiyonKontrolTimer();

private:
    TProperties &m_ayarlar;
    TDataListeModul &m_modul;
    TProgramUser m_kullanici;
    TYetkiler m_yetkiler;
    SunucuAyarlari m_sunucu;
    bool m_ayarlarYuklendi = false;
    DovizKurlari m_kurlar;
    bool m_ekranAyarlandi = false;
    TemsilciBilgisi m_temsilci;
    QPointer<QWidget> m_anaPencere;
    QPointer<TAktiflikSaati> m_saat;
    int m_canliBekleme = 5000;
};
