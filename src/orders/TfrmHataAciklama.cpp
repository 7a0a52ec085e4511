/*
 * Shows the text it was given and lets the user retry the order or leave. A retry runs through
 * SiparisTekrarDene, and its answer stays in m_sifirlandi for the opener to read once the dialog
 * has closed. İptal rejects without touching the order, so the flag keeps its initial false.
 */
#include "orders/TfrmHataAciklama.h"

#include "orders/SiparisOnayIslemleri.h"
#include "ui/Mesajlar.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmHataAciklama::TfrmHataAciklama(Baglanti &baglanti, int siparisNo, const QString &hataAck, QWidget *parent)
    : QDialog(parent, Qt::Tool), m_baglanti(baglanti), m_siparisNo(siparisNo)
{
    setObjectName(u"frmHataAciklama"_s);
    setAttribute(Qt::WA_WindowPropagation); // the main window's colour and font
    setWindowTitle(u"Hata Açıklama Ekranı"_s);
    memHataAck = new QPlainTextEdit(hataAck, this);
    memHataAck->setObjectName(u"memHataAck"_s);
    memHataAck->setReadOnly(true);
    btnEvet = new QPushButton(u"Tekrar Dene"_s, this);
    btnEvet->setObjectName(u"btnEvet"_s);
    btnEvet->setDefault(true);
    btnHayir = new QPushButton(u"İptal"_s, this);
    btnHayir->setObjectName(u"btnHayir"_s);
    connect(btnEvet, &QPushButton::clicked, this, &TfrmHataAciklama::btnEvetClick);
    connect(btnHayir, &QPushButton::clicked, this, &TfrmHataAciklama::btnHayirClick);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(btnEvet);
    dugmeler->addWidget(btnHayir);
    auto *dikey = new QVBoxLayout(this);
    dikey->addWidget(memHataAck);
    dikey->addLayout(dugmeler);
    resize(377, 340);
}

void TfrmHataAciklama::btnEvetClick()
{
    // Stored before accept(), because the dialog closes as accepted whether or not the order was
    // reset. An opener that must refresh its list has to ask sifirlandi(), not the dialog result.
    m_sifirlandi = SiparisTekrarDene(m_baglanti, m_siparisNo);
    if (!m_sifirlandi)
        UyariGoster(SiparisDegismisMesaji(), 1);
    accept();
}
