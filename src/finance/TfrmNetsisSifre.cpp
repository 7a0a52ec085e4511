/*
 * Asks for a password in a modal window and tells the caller whether it was confirmed. IslemSorgu
 * creates the window and runs it; the button passes the text to sifreDogrula, which lets the
 * database decide, and only a confirmed password accepts the dialog. A refusal leaves the window
 * open for another try, and closing it makes IslemSorgu return false.
 */
#include "finance/TfrmNetsisSifre.h"

#include "config/QivHata.h"
#include "config/Sifreleme.h"
#include "db/Sorgu.h"
#include "finance/FinansDeyimleri.h"
#include "session/TProgramUser.h"
#include "ui/Mesajlar.h"

#include <memory>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmNetsisSifre::TfrmNetsisSifre(Baglanti &baglanti, const TProgramUser &kullanici, QWidget *parent)
    : QDialog(parent, Qt::Tool), m_baglanti(baglanti), m_kullanici(kullanici)
{
    setObjectName(u"frmNetsisSifre"_s);
    setWindowTitle(u"Şifrenizi giriniz.."_s);
    setFixedSize(313, 132);
    if (parent) {
        setAutoFillBackground(true);
        setPalette(parent->palette());
    }
    auto *duzen = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    edtKullaniciAdi = new QLineEdit(this);
    edtKullaniciAdi->setObjectName(u"edtKullaniciAdi"_s);
    // The code the password belongs to: the installation's customer, or the representative who
    // logged in.
    edtKullaniciAdi->setText(kullanici.PlasiyerOturumu() ? kullanici.PlasiyerKodu : kullanici.KullaniciKodu);
    // The field is for display only: sifreDogrula takes the code from the user object by the same
    // choice, not from this text.
    edtKullaniciAdi->setReadOnly(true);
    form->addRow(u"Kullanıcı Adı"_s, edtKullaniciAdi);
    edtSifre = new QLineEdit(this);
    edtSifre->setObjectName(u"edtSifre"_s);
    edtSifre->setEchoMode(QLineEdit::Password);
    form->addRow(u"Şifre"_s, edtSifre);
    duzen->addLayout(form);
    btnTamam = new QPushButton(u"Tamam"_s, this);
    btnTamam->setObjectName(u"btnTamam"_s);
    btnTamam->setDefault(true);
    connect(btnTamam, &QPushButton::clicked, this, &TfrmNetsisSifre::btnTamamClick);
    duzen->addWidget(btnTamam, 0, Qt::AlignRight);
    edtSifre->setFocus();
}

bool TfrmNetsisSifre::sifreDogrula(const QString &sifre)
{
    const bool plasiyer = m_kullanici.PlasiyerOturumu();
    const int terminal = m_kullanici.TerninalNo;
    // The terminal names one of the twelve passwords of the customer card.
    if (!plasiyer && (terminal < 1 || terminal > 12))
        throw QivHata(u"Terminal numarası 1 ile 12 arasında olmalıdır: %1"_s.arg(terminal));
    Sorgu q(m_baglanti, FinansDeyimleri::SifreKontrol);
    q.bagla(u"KULLANICIKODU"_s, plasiyer ? m_kullanici.PlasiyerKodu : m_kullanici.KullaniciKodu);
    q.bagla(u"PLASIYERMI"_s, plasiyer);
    q.bagla(u"TERMINALNO"_s, plasiyer ? 1 : terminal);
    // The query receives the result of SifreOzeti, not the text that was typed.
    q.bagla(u"SIFRE"_s, SifreOzeti(sifre));
    q.ac();
    // An empty result refuses without a message; the warning below is for a row that says the
    // password is not valid.
    if (q.bosMu())
        return false;
    if (!q.mantiksal(u"GECERLI"_s)) {
        UyariGoster(u"Gridiğiniz bilgiler yanlış tekrar deneyiniz.."_s, 1);
        return false;
    }
    return true;
}

void TfrmNetsisSifre::btnTamamClick()
{
    if (sifreDogrula(edtSifre->text()))
        accept();
}

bool IslemSorgu(Baglanti &baglanti, const TProgramUser &kullanici, QWidget *anaPencere)
{
    // The unique_ptr destroys the dialog on return, also when an exception passes through. With
    // the parent as its only owner, each call would leave a hidden dialog behind until the main
    // window closed.
    auto pencere = std::make_unique<TfrmNetsisSifre>(baglanti, kullanici, anaPencere);
    return ModalGoster(pencere.get()) == QDialog::Accepted;
}
