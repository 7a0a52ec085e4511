#pragma once

#include <functional>
#include <QString>

class Baglanti;
class QWidget;
class TOturum;
class TProgramUser;

// What the customer selection reaches of the main window (the search criteria, the account
// statement, the due-date and cheque warnings, the extra aging tab). An empty hook does
// nothing.
struct CariSecimKancalari
{
    std::function<void()> aramaTemizle;       // actTemizle
    std::function<void()> cariHareketTemizle; // CariHareketTemizle
    std::function<void()> vadeKontrol;        // VadeKontrol
    std::function<void()> cekSenetUyari;      // CekSenetUyari
    // Called only when the server setting OzelYaslandirma is on: shows the extra aging tab and
    // brings the finance area forward when the current customer's aging report asks for it.
    std::function<void()> ozelYaslandirma;
};

// The customer selection ackCariSecim (Ctrl+F1, Ctrl+1, the "Cari Rehber" button). A
// representative chooses in the customer guide restricted to his customers; then, whether or not
// one was chosen, the account statement is emptied, the lock warning of the current customer is
// shown and the due-date, cheque and aging steps run. A customer login with CokluCari on chooses
// among the accounts of its same-customer group, without the warnings. Nothing happens when the
// company connection is lost. Returns true when a customer was chosen and loaded (terminal 1).
bool CariSec(TOturum &oturum, QWidget *parent, const CariSecimKancalari &kancalar = {});

// The representative's mandatory choice right after the login: the customer guide restricted to
// his customers, the chosen customer loaded (terminal 1). False when none was chosen: the user
// is told "Devam etmek için bir cari seçmelisiniz." and the program then ends.
bool BaslangicCariSec(TOturum &oturum, QWidget *parent);

// "Müşteri Fatura işlemlerine kilitli" for Durumu "B", "Müşteri Tüm işlemlere Kilitli" for "C".
void CariKilitUyarisi(const TProgramUser &kullanici);

// actMusteriBilgileri (Ctrl+X): the modal window TfrmMusteriBilgi for the current customer.
void MusteriBilgileri(TOturum &oturum, QWidget *parent);

// True when the same-customer group has more than one account.
bool AyniCariKontrol(Baglanti &baglanti, const QString &grupKodu);

// The open-basket guides; each loads the chosen customer (terminal 1) and returns whether one
// was chosen. Outside the sessions they are meant for they do nothing and return false.
// ackSepetSecim (Ctrl+M), representatives: their own open baskets.
bool SepetSecim(TOturum &oturum, QWidget *parent);
// ackTumSepetSecim (Ctrl+N), head office: every representative's open baskets.
bool TumSepetSecim(TOturum &oturum, QWidget *parent);
// ackMusteriSepetSecim (Ctrl+B), representatives: baskets customers filled, within their customers.
bool MusteriSepetSecim(TOturum &oturum, QWidget *parent);
