/*
 * Shows one stock movement as two columns of read-only boxes. The two static field lists say which
 * captions, fields and patterns appear; the constructor walks them, reads each value from the
 * movement model and has it turned into text by metin. The model is read only during construction,
 * so the dialog does not follow later changes to it.
 */
#include "catalogue/TFrmStokHareketDetay.h"

#include "catalogue/StokHareketModeli.h"
#include "ui/AnaPencere.h"
#include "ui/BicimDeseni.h"

#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

const QString kFiyat = u",0.00;-,0.00"_s;

// The order of the tests matters: a pattern wins over the value's type, dates lose their time of
// day, and floating-point numbers get the general number format instead of QVariant's own text.
QString metin(const QVariant &v, const QString &desen)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (!desen.isEmpty())
        return BicimDeseni::bicimle(v.toDouble(), desen);
    const int tur = v.metaType().id();
    if (tur == QMetaType::QDateTime || tur == QMetaType::QDate)
        return v.toDate().toString(u"dd.MM.yyyy"_s);
    if (tur == QMetaType::Double || tur == QMetaType::Float)
        return BicimDeseni::genelSayi(v.toDouble());
    return v.toString();
}

} // namespace

// Built once and shared. The order here is the order on screen, and a field may appear only once
// across both lists, because kutu finds a box by its field name.
const QList<TFrmStokHareketDetay::Alan> &TFrmStokHareketDetay::solAlanlar()
{
    static const QList<Alan> a = {
        {u"Net Fiyat"_s, u"STHAR_NF"_s, kFiyat},
        {u"Brüt Fiyat"_s, u"STHAR_BF"_s, kFiyat},
        {u"KDV Oranı"_s, u"STHAR_KDV"_s, u",0;-,0"_s},
        {u"Plasiyer Kodu"_s, u"PLASIYER_KODU"_s, {}},
        {u"Har.Açıklama"_s, u"STHAR_ACIKLAMA"_s, {}},
        {u"Har.Tipi"_s, u"STHAR_HTUR"_s, {}},
        {u"Fiş No"_s, u"FISNO"_s, {}},
        {u"İrsaliye No"_s, u"IRSALIYE_NO"_s, {}},
        {u"İrsaliye Tarihi"_s, u"IRSALIYE_TARIH"_s, {}},
    };
    return a;
}

// The field prefix changes from STHAR_ to STRA_ at the third discount; the names go to the model
// exactly as written, so they must not be evened out.
const QList<TFrmStokHareketDetay::Alan> &TFrmStokHareketDetay::sagAlanlar()
{
    static const QList<Alan> a = {
        {u"Sat. İsk.1 "_s, u"STHAR_SATISK1"_s, kFiyat},
        {u"Sat. İsk.2"_s, u"STHAR_SATISK2"_s, kFiyat},
        {u"Sat. İsk.3"_s, u"STRA_SATISK3"_s, kFiyat},
        {u"Sat. İsk.4"_s, u"STRA_SATISK4"_s, kFiyat},
        {u"Sat. İsk.5"_s, u"STRA_SATISK5"_s, kFiyat},
        {u"Sat. İsk.6"_s, u"STRA_SATISK6"_s, kFiyat},
        {u"Mal Fazlası İsk."_s, u"STHAR_MALFISK"_s, kFiyat},
        {u"Ödeme Günü"_s, u"STHAR_ODEGUN"_s, {}},
        {u"Dagıtıcı Kodu"_s, u"S_YEDEK2"_s, {}},
    };
    return a;
}

TFrmStokHareketDetay::TFrmStokHareketDetay(const StokHareketModeli &hareketler, int satir, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"FrmStokHareketDetay"_s);
    setWindowTitle(u"Stok Hareket Detay"_s);
    // A sizeable tool window.
    setWindowFlag(Qt::Tool);
    setSizeGripEnabled(true);
    setModal(true);
    // Without a main window the default palette stays. Only the Window role is replaced, so the
    // edit boxes keep their own colours.
    if (QWidget *ana = AnaPencere(); ana && ana != this) { // the main window's colour
        QPalette p = palette();
        p.setColor(QPalette::Window, ana->palette().color(QPalette::Window));
        setPalette(p);
    }

    // Builds one group box with a form row for each field. The group is a child of the dialog and
    // the edits are children of the group, so nothing needs deleting by hand.
    auto kutuKur = [&](const QString &ad, const QList<Alan> &alanlar) {
        auto *grp = new QGroupBox(this);
        grp->setObjectName(ad);
        auto *form = new QFormLayout(grp);
        for (const Alan &a : alanlar) {
            auto *e = new QLineEdit(grp);
            // kutu relies on this name: STHAR_NF becomes edtSTHAR_NF.
            e->setObjectName(u"edt"_s + a.alan);
            e->setReadOnly(true);
            if (!a.desen.isEmpty())
                e->setAlignment(Qt::AlignRight);
            e->setText(metin(hareketler.deger(satir, a.alan), a.desen));
            form->addRow(a.baslik, e);
        }
        return grp;
    };
    grpSol = kutuKur(u"grpSol"_s, solAlanlar());
    grpSag = kutuKur(u"grpSag"_s, sagAlanlar());
    auto *duzen = new QHBoxLayout(this);
    duzen->addWidget(grpSol);
    duzen->addWidget(grpSag);
    resize(620, 320);
}

// Searches recursively, as the edits sit inside the group boxes; null for a field in neither list.
QLineEdit *TFrmStokHareketDetay::kutu(const QString &alan) const
{
    return findChild<QLineEdit *>(u"edt"_s + alan);
}
