/*
 * Builds a small dialog with a free-text box between two white strips and stores the text through
 * the MesajDeyimleri::IstekSikayet statement. Ac puts the dialog on the stack and runs it modally;
 * the send button's slot checks the text, runs the statement and only then accepts, while the
 * cancel button rejects without touching the database. The dialog holds references to the
 * connection and the user, so both must outlive it.
 */
#include "messages/TfrmIstekSikayet.h"

#include "db/Sorgu.h"
#include "messages/MesajDeyimleri.h"
#include "session/TProgramUser.h"
#include "ui/Mesajlar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QWidget *beyazSerit(QWidget *ebeveyn, const QString &ad)
{
    auto *w = new QWidget(ebeveyn);
    w->setObjectName(ad);
    // A child widget does not paint its palette's Window colour by itself; without this flag the
    // white set below would not show.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    return w;
}

} // namespace

TfrmIstekSikayet::TfrmIstekSikayet(Baglanti &baglanti, const TProgramUser &kullanici, QWidget *parent)
    : QDialog(parent, Qt::Tool), m_baglanti(baglanti), m_kullanici(kullanici)
{
    setObjectName(u"frmIstekSikayet"_s);
    setWindowTitle(u"İstek Öneri Bildirimi"_s);
    setFixedSize(436, 353);

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);

    QWidget *ust = beyazSerit(this, u"pnlUst"_s);
    auto *ustDuzen = new QHBoxLayout(ust);
    ustDuzen->setContentsMargins(8, 10, 8, 10);
    lblBaslik = new QLabel(u"İstek ve önerinizi bu ekranla bize ulaştırabilirsiniz..."_s, ust);
    lblBaslik->setObjectName(u"lblBaslik"_s);
    lblBaslik->setWordWrap(true);
    ustDuzen->addWidget(lblBaslik);
    duzen->addWidget(ust);

    memNote = new QPlainTextEdit(this);
    memNote->setObjectName(u"memNote"_s);
    // Key presses go to the focused text box and not to the dialog, so the filter has to sit on
    // the box itself.
    memNote->installEventFilter(this);
    duzen->addWidget(memNote, 1);

    QWidget *alt = beyazSerit(this, u"pnlAlt"_s);
    auto *altDuzen = new QHBoxLayout(alt);
    altDuzen->setContentsMargins(8, 6, 8, 6);
    altDuzen->addStretch(1);
    btnSepeteEkle = new QPushButton(u"Gönder"_s, alt);
    btnSepeteEkle->setObjectName(u"btnSepeteEkle"_s);
    // Push buttons in a QDialog are auto-default unless told otherwise, which would let Enter
    // press one of them; both buttons turn it off.
    btnSepeteEkle->setAutoDefault(false);
    btnIptal = new QPushButton(u"İptal"_s, alt);
    btnIptal->setObjectName(u"btnIptal"_s);
    btnIptal->setAutoDefault(false);
    altDuzen->addWidget(btnSepeteEkle);
    altDuzen->addWidget(btnIptal);
    duzen->addWidget(alt);

    connect(btnSepeteEkle, &QPushButton::clicked, this, &TfrmIstekSikayet::btnSepeteEkleClick);
    connect(btnIptal, &QPushButton::clicked, this, &TfrmIstekSikayet::btnIptalClick);

    // Both centres are taken before the move: rect() is already 436 × 353 here, centre (217, 176),
    // so a parent centred at (960, 540) puts the window's corner at (743, 364).
    if (parent) // centred on the main window
        move(parent->geometry().center() - rect().center());
}

void TfrmIstekSikayet::Ac(Baglanti &baglanti, const TProgramUser &kullanici, QWidget *parent)
{
    TfrmIstekSikayet pencere(baglanti, kullanici, parent);
    ModalGoster(&pencere);
}

void TfrmIstekSikayet::btnSepeteEkleClick()
{
    // Only the empty text is refused: blanks are a message the user meant to send.
    const QString metin = memNote->toPlainText();
    if (metin.isEmpty()) {
        UyariGoster(u"Mesaj Boş geçilemez"_s, 1);
        return;
    }
    Sorgu q(m_baglanti, MesajDeyimleri::IstekSikayet);
    q.bagla(u"CARIKOD"_s, m_kullanici.CariKodu);
    q.bagla(u"KAYITID"_s, m_kullanici.KayitId());
    q.bagla(u"MESSAGE"_s, metin);
    q.calistir();
    // Has to stay after calistir(): an exception thrown there skips it, and that is what keeps the
    // window open.
    accept();
}

void TfrmIstekSikayet::btnIptalClick()
{
    reject();
}

bool TfrmIstekSikayet::eventFilter(QObject *nesne, QEvent *olay)
{
    // The message stays one paragraph: Enter types no line break, with Shift or without.
    if (nesne == memNote && olay->type() == QEvent::KeyPress) {
        // Return is the main keyboard's key and Enter the keypad's, so both are tested; key()
        // carries no modifiers, which covers Shift. Returning true ends the event before the text
        // box sees it.
        const int tus = static_cast<QKeyEvent *>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(nesne, olay);
}
