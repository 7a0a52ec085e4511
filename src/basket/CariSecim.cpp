/*
 * Each selection first decides from the session type and settings which guide to open and with
 * which restrictions, then hands both to rehberdenYukle. That helper shows the guide and, on a
 * choice, makes the session load the customer. State lives in TOturum, and the main window is
 * reached only through the optional hooks.
 */
#include "basket/CariSecim.h"

#include "basket/SepetDeyimleri.h"
#include "basket/TfrmMusteriBilgi.h"
#include "config/TProperties.h"
#include "db/Sorgu.h"
#include "db/TDataListeModul.h"
#include "session/TOturum.h"
#include "shared/TRehber.h"
#include "ui/Mesajlar.h"

using namespace Qt::StringLiterals;

namespace {

void calistir(const std::function<void()> &kanca)
{
    // Calling an empty std::function throws std::bad_function_call, so an unset hook is skipped
    // here.
    if (kanca)
        kanca();
}

// Opens the guide and loads the chosen customer.
bool rehberdenYukle(TOturum &oturum, TRehberListType tur, const QList<RehberKisiti> &kisit, QWidget *parent)
{
    QString kod;
    // The guide hands the chosen code back through kod. On a cancel MusteriYukle is not reached,
    // so the session keeps the customer it had.
    if (!TRehber::RehberCreate(oturum.modul().dbSirket(), tur, true, kod, kisit, parent))
        return false;
    oturum.MusteriYukle(kod, 1);
    return true;
}

} // namespace

bool CariSec(TOturum &oturum, QWidget *parent, const CariSecimKancalari &kancalar)
{
    // Comes before the connection check, so this hook has run even when the function then returns
    // false.
    calistir(kancalar.aramaTemizle);
    if (!oturum.modul().BaglantiKontrol())
        return false;
    // A reference, not a copy: CariKilitUyarisi below reads Durumu as it stands after the guide
    // has closed.
    TProgramUser &u = oturum.kullanici();
    if (u.PlasiyerOturumu()) {
        const bool secildi =
            rehberdenYukle(oturum, rbCari, RehberKisiti::sunucudan(u.PlasiyerCariKisit), parent);
        calistir(kancalar.cariHareketTemizle);
        CariKilitUyarisi(u);
        calistir(kancalar.vadeKontrol);
        calistir(kancalar.cekSenetUyari);
        if (oturum.ayarlar().OzelYaslandirma)
            calistir(kancalar.ozelYaslandirma);
        return secildi;
    }
    if (oturum.ayarlar().CokluCari)
        return rehberdenYukle(oturum, rbMusteri, {RehberKisiti::ayniCari(u.AyniCari)}, parent);
    return false;
}

bool BaslangicCariSec(TOturum &oturum, QWidget *parent)
{
    // Unlike CariSec, this path runs no hooks and shows no lock warning.
    if (rehberdenYukle(oturum, rbCari, RehberKisiti::sunucudan(oturum.kullanici().PlasiyerCariKisit), parent))
        return true;
    // The program ends next: the user is told why, not left with a window that just vanished.
    UyariGoster(u"Devam etmek için bir cari seçmelisiniz."_s, 1);
    return false;
}

void CariKilitUyarisi(const TProgramUser &kullanici)
{
    if (kullanici.Durumu == u"B"_s)
        UyariGoster(u"Müşteri Fatura işlemlerine kilitli"_s, 1);
    else if (kullanici.Durumu == u"C"_s)
        UyariGoster(u"Müşteri Tüm işlemlere Kilitli"_s, 1);
}

void MusteriBilgileri(TOturum &oturum, QWidget *parent)
{
    // The window lives on the stack and is filled before it is shown; it is destroyed when this
    // function returns.
    TfrmMusteriBilgi pencere(oturum.kullanici(), parent);
    pencere.Doldur();
    ModalGoster(&pencere);
}

bool AyniCariKontrol(Baglanti &baglanti, const QString &grupKodu)
{
    Sorgu q(baglanti, SepetDeyimleri::AyniCariAdedi);
    q.bagla(u"AYNIKOD"_s, grupKodu);
    q.ac();
    // An empty result counts as no group. ADET 1 gives false, since there is nothing to choose
    // between; 2 gives true.
    return !q.bosMu() && q.tamsayi(u"ADET"_s) > 1;
}

bool SepetSecim(TOturum &oturum, QWidget *parent)
{
    const TProgramUser &u = oturum.kullanici();
    if (!u.PlasiyerOturumu())
        return false;
    // The logged-in representative's own lines (several may use one installation).
    return rehberdenYukle(oturum, rbPlsAcikSepet, {RehberKisiti::plasiyer(u.PlasiyerKodu)}, parent);
}

bool TumSepetSecim(TOturum &oturum, QWidget *parent)
{
    if (!oturum.kullanici().MerkezMi())
        return false;
    // The empty list passes no restriction to the guide.
    return rehberdenYukle(oturum, rbTumAcikSepet, {}, parent);
}

bool MusteriSepetSecim(TOturum &oturum, QWidget *parent)
{
    const TProgramUser &u = oturum.kullanici();
    if (!u.PlasiyerOturumu())
        return false;
    return rehberdenYukle(oturum, rbMusteriAcikSepet, RehberKisiti::sunucudan(u.PlasiyerCariKisit), parent);
}
