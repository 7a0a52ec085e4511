#pragma once

class CalismaAlani;
class QWidget;
class TOturum;

// The steps of the shell's start-up at which the pages apply the session's rights and settings,
// in their order (docs/ARCHITECTURE.md, "The program entry and the shell"). Each runs after the
// shell's own work of the step.
enum class BaslangicAdimi
{
    GununMesaji,       // 4: the start-up message of the day
    SunucuAyarlari,    // 5: the server settings are read and applied
    CariSecimi,        // 6: the customer to work for
    KatalogListeleri,  // 11: the catalogue's look-ups
    TakipListesi,      // 12: the watch list's hourly check is switched on
    KolonProfili,      // 13: the user's column profile
    FirmaOzelAyarlar,  // 15: the company variant's screen adjustments
    VadeUyarilari,     // 16: overdue debt and cheques due today
    YetkiVeKilit,      // 18: the terminal's rights are applied; the lock messages
    OzelYaslandirma,   // 19: the special aging page, shown where the company build has it
    OnaySesi,          // 21: head office's alert sound
    SiparisBakiyeleri, // 23: the open order balances, brought forward when the server asks for it
    StokHareketMenusu, // 24: the stock-movement menu item
};

// What a page answers to the exit question.
enum class CikisKarari
{
    Karismaz, // nothing to ask: the next page, then the shell's own question
    Cik,      // it asked and the user wants to leave: the program closes
    Kal,      // it asked and the user stays
};

// A page of the work area (search, basket, orders, approval monitor, and every page added
// later): what the shell knows of it. The shell holds a list of them and knows none of their
// internals; a page reaches the shell, and through it the other pages, by CalismaAlani.
class ICalismaSayfasi
{
public:
    virtual ~ICalismaSayfasi() = default;

    // Builds the page's widgets into its place of the main window, for this session (made with
    // the data module, before the login). Runs again for a new session, after kaldir.
    virtual void olustur(CalismaAlani &alan, TOturum &oturum) = 0;
    // Removes what olustur built: the session it works on ends.
    virtual void kaldir() = 0;

    // A step of the start-up: the session's rights and settings are in place up to it. False
    // ends the start-up (the page has ended the program).
    virtual bool uygula(BaslangicAdimi adim)
    {
        static_cast<void>(adim);
        return true;
    }

    // The current customer changed. A page refreshes what it shows when it is in front, or when
    // zorla is set (it is the home page and the page in front had nothing to refresh); true when
    // it refreshed.
    virtual bool cariDegisti(bool zorla)
    {
        static_cast<void>(zorla);
        return false;
    }

    // The exit question (after a successful login only).
    virtual CikisKarari cikisSorusu() { return CikisKarari::Karismaz; }

    // The page's tab of the work area when bringing it to the front runs the program-active
    // check (the distributor may switch the program off while clients run: a client then meets
    // it at its next search or basket); null when it checks nothing. The shell runs the check.
    virtual const QWidget *programDenetimliSekme() const { return nullptr; }
};
