/*
 * Provides a maximized record window with a strip of action buttons on the left and an empty
 * panel, pnlBase, beside it. Button clicks go to the record source qryKayit, and its state signal
 * comes back to switch the buttons, so the clicks never set the button states themselves. Editors
 * are tied to fields through alanBagla, and an application-wide event filter handles Enter for the
 * controls of the window.
 */
#include "shared/TBaseForm.h"

#include "ui/EnterTusu.h"
#include "ui/TQivPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QColor tusRengi(0x73, 0x73, 0x73);

QPushButton *islemTusu(QWidget *ebeveyn, const QString &ad, const QString &metin)
{
    auto *t = new QPushButton(metin, ebeveyn);
    t->setObjectName(ad);
    t->setFixedSize(62, 60);
    t->setFlat(true);
    // Push buttons in a QDialog are auto-default, so the dialog could press one on Enter. Turning
    // that off leaves Enter to the event filter.
    t->setAutoDefault(false);
    QPalette p = t->palette();
    p.setColor(QPalette::Button, tusRengi);
    p.setColor(QPalette::Active, QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0xa8, 0xa8, 0xa8));
    t->setPalette(p);
    return t;
}

} // namespace

// Browsing enables add and delete; editing and adding enable save and cancel. The closed state
// changes nothing in the fresh Tuslar.
TBaseForm::Tuslar TBaseForm::tusDurumu(KayitDurumu durum)
{
    Tuslar t;
    switch (durum) {
    case KayitDurumu::Kapali:
        break;
    case KayitDurumu::Gezinme:
        t.ekle = t.sil = true;
        break;
    case KayitDurumu::Duzenleme:
    case KayitDurumu::Ekleme:
        t.kaydet = t.vazgec = true;
        break;
    }
    return t;
}

TBaseForm::TBaseForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"BaseForm"_s);
    setWindowTitle(u"BaseForm"_s);
    setWindowState(Qt::WindowMaximized);

    qryKayit = new TKayitKaynagi(this);
    qryKayit->setObjectName(u"qryKayit"_s);

    auto *duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);

    pnlTuslar = new TQivPanel(this);
    pnlTuslar->setObjectName(u"pnlTuslar"_s);
    pnlTuslar->setFixedWidth(64);
    pnlTuslar->setRenk(tusRengi);
    pnlTuslar->setYaziRengi(Qt::white);
    pnlTuslar->setBaslik(u"İşlemler"_s);
    pnlTuslar->setHizalama(Qt::AlignTop | Qt::AlignHCenter);
    pnlTuslar->setKenarlar(TQivPanel::Kenar::Yok, TQivPanel::Kenar::Yok);
    auto *tuslar = new QVBoxLayout(pnlTuslar);
    // The panel draws its caption at the top, so the first button starts one text line plus 8
    // pixels lower.
    tuslar->setContentsMargins(1, pnlTuslar->fontMetrics().height() + 8, 1, 1);
    tuslar->setSpacing(2);
    btnVAZGEC = islemTusu(pnlTuslar, u"btnVAZGEC"_s, u"Vazgeç"_s);
    btnKAYDET = islemTusu(pnlTuslar, u"btnKAYDET"_s, u"Kaydet"_s);
    btnSIL = islemTusu(pnlTuslar, u"btnSIL"_s, u"Kayıt Sil"_s);
    btnEkle = islemTusu(pnlTuslar, u"btnEkle"_s, u"Kayıt Ekle"_s);
    for (QPushButton *t : {btnVAZGEC, btnKAYDET, btnSIL, btnEkle})
        tuslar->addWidget(t);
    tuslar->addStretch(1);
    duzen->addWidget(pnlTuslar);

    pnlBase = new QWidget(this);
    pnlBase->setObjectName(u"pnlBase"_s);
    duzen->addWidget(pnlBase, 1);

    connect(qryKayit, &TKayitKaynagi::durumDegisti, this, &TBaseForm::dtsKayitStateChange);
    connect(btnEkle, &QPushButton::clicked, this, &TBaseForm::btnEkleClick);
    connect(btnKAYDET, &QPushButton::clicked, this, &TBaseForm::btnKAYDETClick);
    connect(btnVAZGEC, &QPushButton::clicked, this, &TBaseForm::btnVAZGECClick);
    connect(btnSIL, &QPushButton::clicked, this, &TBaseForm::btnSILClick);
    // The signal tells of later changes only, so the buttons are set once by hand for the state
    // the source is in now.
    dtsKayitStateChange(qryKayit->durum());

    // Enter is seen before the focused control gets it, as the window's own key handling.
    qApp->installEventFilter(this);
}

TBaseForm::~TBaseForm()
{
    // The filter was installed on the application, which outlives the window, so it is taken off
    // here before the window's parts are destroyed.
    qApp->removeEventFilter(this);
}

// Ties an editor and a field both ways. The field is shown on a change of record or of that field,
// and typing writes it back. A closed source or an unknown field shows as empty text.
void TBaseForm::alanBagla(QLineEdit *editor, const QString &alan)
{
    auto goster = [this, editor, alan] {
        const QString metin =
            qryKayit->acikMi() && qryKayit->alanVar(alan) ? qryKayit->deger(alan).toString() : QString();
        // Setting the text moves the cursor to the end, so an equal text is left alone; otherwise
        // a change coming back from the user's own typing would disturb the cursor.
        if (editor->text() != metin)
            editor->setText(metin);
    };
    connect(qryKayit, &TKayitKaynagi::kayitDegisti, editor, goster);
    // The editor is the context object, so the connection ends with it and the lambda never runs
    // on a deleted editor.
    connect(qryKayit, &TKayitKaynagi::alanDegisti, editor, [goster, alan](const QString &degisen) {
        if (degisen.compare(alan, Qt::CaseInsensitive) == 0)
            goster();
    });
    // textEdited is sent for user input only, not for setText, so showing a value does not write
    // it back to the record.
    connect(editor, &QLineEdit::textEdited, qryKayit, [this, alan](const QString &metin) {
        if (qryKayit->acikMi())
            qryKayit->setDeger(alan, metin);
    });
    goster();
}

// Being installed on the application, it sees the events of every object. Keys for objects that
// are not widgets, or for widgets outside this window, go on unchanged; isAncestorOf is also false
// for a child dialog, which is a window of its own.
bool TBaseForm::eventFilter(QObject *nesne, QEvent *olay)
{
    if (olay->type() == QEvent::KeyPress) {
        auto *tus = static_cast<QKeyEvent *>(olay);
        auto *w = qobject_cast<QWidget *>(nesne);
        if (w && (w == this || isAncestorOf(w))) {
            switch (EnterTusuIsle(w, tus)) {
            case EnterEylemi::Yok:
                break;
            case EnterEylemi::SonrakineGec:
                focusNextChild();
                // Returning true stops the key here, so the control does not handle the same Enter
                // after the focus has moved on.
                return true;
            case EnterEylemi::DugmeBasildi:
                return true;
            }
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void TBaseForm::dtsKayitStateChange(KayitDurumu durum)
{
    const Tuslar t = tusDurumu(durum);
    btnEkle->setEnabled(t.ekle);
    btnSIL->setEnabled(t.sil);
    btnKAYDET->setEnabled(t.kaydet);
    btnVAZGEC->setEnabled(t.vazgec);
}

void TBaseForm::btnEkleClick()
{
    qryKayit->ekle();
}

void TBaseForm::btnKAYDETClick()
{
    qryKayit->kaydet();
}

void TBaseForm::btnVAZGECClick()
{
    qryKayit->vazgec();
}

void TBaseForm::btnSILClick()
{
    // A negative position means there is no current record, and then nothing is deleted.
    if (qryKayit->konum() >= 0)
        qryKayit->sil();
}
