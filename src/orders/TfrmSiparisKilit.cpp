/*
 * Asks for a password and a reason and locks or unlocks one order through m_kilit. The flag given
 * to the constructor fixes the direction for the life of the window. The reason is kept within
 * SiparisKilidi::AciklamaEnCok while the user types, so the text handed over on locking already
 * fits. Accepting the dialog tells the caller to read the order again.
 */
#include "orders/TfrmSiparisKilit.h"

#include "orders/SiparisOnayIslemleri.h"
#include "ui/Mesajlar.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmSiparisKilit::TfrmSiparisKilit(Baglanti &baglanti, const QString &kullaniciKodu, const QString &kilitli,
                                   const QString &siparisNo, const QString &kilitAciklama, QWidget *parent)
    : QDialog(parent), m_kilit(baglanti), m_kullanici(kullaniciKodu), m_kilitli(kilitli)
{
    setObjectName(u"frmSiparisKilit"_s);
    setAttribute(Qt::WA_WindowPropagation); // the main window's colour and font
    setWindowTitle(kilitli == u"H"_s ? u"Sipariş Kilitle"_s : u"Sipariş Kilit Aç"_s);

    edtSiparisNo = new QLineEdit(siparisNo, this);
    edtSiparisNo->setObjectName(u"edtSiparisNo"_s);
    edtSiparisNo->setReadOnly(true);
    edtSifre = new QLineEdit(this);
    edtSifre->setObjectName(u"edtSifre"_s);
    edtSifre->setEchoMode(QLineEdit::Password);
    memKilitSebebi = new QPlainTextEdit(this);
    memKilitSebebi->setObjectName(u"memKilitSebebi"_s);
    // Cut here because the limit handler is connected only afterwards and does not see this first
    // text.
    memKilitSebebi->setPlainText(kilitAciklama.left(SiparisKilidi::AciklamaEnCok));
    // Tab would otherwise be typed into the reason instead of moving on to the buttons.
    memKilitSebebi->setTabChangesFocus(true);
    connect(memKilitSebebi, &QPlainTextEdit::textChanged, this, &TfrmSiparisKilit::sebepSiniriniUygula);

    btnTamam = new QPushButton(u"Tamam"_s, this);
    btnTamam->setObjectName(u"btnTamam"_s);
    btnTamam->setDefault(true);
    btnIptal = new QPushButton(u"İptal"_s, this);
    btnIptal->setObjectName(u"btnIptal"_s);
    connect(btnTamam, &QPushButton::clicked, this, &TfrmSiparisKilit::btnTamamClick);
    connect(btnIptal, &QPushButton::clicked, this, &TfrmSiparisKilit::btnIptalClick);

    auto *form = new QFormLayout;
    form->addRow(u"Sipariş No"_s, edtSiparisNo);
    form->addRow(u"Şifre"_s, edtSifre);
    form->addRow(u"Kilit Sebebi"_s, memKilitSebebi);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(btnTamam);
    dugmeler->addWidget(btnIptal);
    auto *dikey = new QVBoxLayout(this);
    dikey->addLayout(form);
    dikey->addLayout(dugmeler);
    resize(360, 240);
    edtSifre->setFocus();
}

// Cuts pasted or typed text that is too long: with a limit of 50, a text of 53 characters keeps
// its first 50. setPlainText emits textChanged and enters this method again, but the cut text then
// passes the size check, so it ends there.
void TfrmSiparisKilit::sebepSiniriniUygula()
{
    const QString metin = memKilitSebebi->toPlainText();
    if (metin.size() <= SiparisKilidi::AciklamaEnCok)
        return;
    memKilitSebebi->setPlainText(metin.left(SiparisKilidi::AciklamaEnCok));
    // setPlainText puts the cursor at the start; without this the user would go on typing in front
    // of the text.
    memKilitSebebi->moveCursor(QTextCursor::End);
}

// The two directions treat failure differently. A refused lock still closes the window, while a
// refused unlock keeps it open for another try at the password. The user code and the reason are
// used only for locking.
void TfrmSiparisKilit::btnTamamClick()
{
    if (edtSifre->text().isEmpty()) {
        edtSifre->setFocus();
        return;
    }
    const int siparisNo = edtSiparisNo->text().toInt();
    if (kilitlerMi()) {
        if (m_kilit.kilitle(siparisNo, edtSifre->text(), memKilitSebebi->toPlainText(), m_kullanici))
            UyariGoster(u"Sipariş İşleme Kilitlenmiştir.."_s, 0);
        else
            UyariGoster(SiparisDegismisMesaji(), 1);
        accept(); // either way the monitor has to read the order again
        return;
    }
    if (!m_kilit.kilidiAc(siparisNo, edtSifre->text())) {
        edtSifre->setFocus();
        UyariGoster(u"Girdiğiniz şifre hatalı"_s, 1);
        return;
    }
    UyariGoster(u"Sipariş Kilidi Açılmıştır.."_s, 0);
    accept();
}
