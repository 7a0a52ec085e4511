#pragma once

#include <QDialog>

class Baglanti;
class QLineEdit;
class QPushButton;
class TProgramUser;

// The password prompt "Şifrenizi giriniz.." of the account statement: the user's code and his
// password. "Tamam" asks the server whether the password is his own (ap_SifreKontrol: for a
// customer the password of his terminal, for a representative his login password); the stored
// digests never reach the client. A wrong password keeps the window open with "Gridiğiniz
// bilgiler yanlış tekrar deneyiniz..".
class TfrmNetsisSifre : public QDialog
{
    Q_OBJECT

public:
    TfrmNetsisSifre(Baglanti &baglanti, const TProgramUser &kullanici, QWidget *parent = nullptr);

    // The check behind "Tamam": true when the server confirms the password. False without a
    // message when the server knows no such user. A customer terminal outside 1 to 12 is refused
    // before anything is asked (QivHata).
    bool sifreDogrula(const QString &sifre);
    void btnTamamClick();

    QLineEdit *edtKullaniciAdi = nullptr;
    QLineEdit *edtSifre = nullptr;
    QPushButton *btnTamam = nullptr;

private:
    Baglanti &m_baglanti;
    const TProgramUser &m_kullanici;
};

// IslemSorgu: shows the prompt modally over the window; true only when it closed with OK.
bool IslemSorgu(Baglanti &baglanti, const TProgramUser &kullanici, QWidget *anaPencere);
