/*
 * Finds widgets, actions, grid columns, timers and tabs by name under a root widget and changes
 * every match. Two template helpers do the searching, one for named objects and one for grid
 * columns, and the public setters supply the change. Each setter ends in bildir, which logs a
 * miss, informs the installed observer and passes the found flag back. The observer is the only
 * state kept between calls.
 */
#include "session/AdliNesneler.h"

#include "session/OturumGunlugu.h"
#include "ui/BicimRolleri.h"
#include "ui/TQivPanel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QStackedWidget>
#include <QTableView>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>

namespace {

// The static inside the function is created on first use, so it is ready whenever a caller needs
// it. The reference lets AdGozlemcisiKur replace it.
AdGozlemcisi &gozlemci()
{
    static AdGozlemcisi g;
    return g;
}

// Every routine ends here with what it was asked for.
bool bildir(AdTuru tur, const QString &ad, bool bulundu, const QString &sekme = {})
{
    if (!bulundu)
        qCDebug(qivSession) << "ad bulunamadı:" << ad << sekme;
    // An empty std::function tests as false, so nothing is called while no observer is installed.
    if (const AdGozlemcisi &g = gozlemci())
        g(tur, ad, sekme, bulundu);
    return bulundu;
}

// The root itself when it carries the name, and every descendant of that name.
template <typename T> QList<T *> adliNesneler(QWidget *kok, const QString &ad)
{
    QList<T *> sonuc;
    // findChildren with a null name returns every child of the type, so an empty name must stop
    // here or a setter would change them all.
    if (!kok || ad.isEmpty())
        return sonuc;
    // findChildren looks only at descendants, so the root is tested by itself. It is a QWidget, so
    // a search for QAction can match descendants only.
    if (kok->objectName() == ad)
        if (auto *k = qobject_cast<T *>(kok))
            sonuc.append(k);
    sonuc.append(kok->findChildren<T *>(ad));
    return sonuc;
}

// The tab control whose page this widget is, or nullptr.
QTabWidget *sekmeDenetimi(QWidget *w)
{
    // QTabWidget keeps its pages in an inner QStackedWidget, so a page is recognised by its parent
    // and grandparent. A page of a plain stack fails the second cast and counts as an ordinary
    // widget.
    auto *yigin = qobject_cast<QStackedWidget *>(w->parentWidget());
    return yigin ? qobject_cast<QTabWidget *>(yigin->parentWidget()) : nullptr;
}

// Table and tree views have no common accessor for the horizontal header. Other item views give
// nullptr and are skipped by the column search.
QHeaderView *ustBaslik(QAbstractItemView *izgara)
{
    if (auto *t = qobject_cast<QTableView *>(izgara))
        return t->horizontalHeader();
    if (auto *t = qobject_cast<QTreeView *>(izgara))
        return t->header();
    return nullptr;
}

// Calls islem(grid, column) for every column of that name in the grids under the root.
template <typename Islem> bool sutunlarUzerinde(QWidget *kok, const QString &sutun, Islem islem)
{
    if (!kok || sutun.isEmpty())
        return false;
    QList<QAbstractItemView *> izgaralar = kok->findChildren<QAbstractItemView *>();
    if (auto *k = qobject_cast<QAbstractItemView *>(kok))
        izgaralar.prepend(k);
    bool bulundu = false;
    for (QAbstractItemView *izgara : izgaralar) {
        QHeaderView *baslik = ustBaslik(izgara);
        // The search also returns the grids' own QHeaderView objects, which are item views too.
        // They have no header by ustBaslik and drop out here, so a column is not handled a second
        // time through them.
        if (!baslik || !izgara->model())
            continue;
        // The loop does not stop at the first hit: with column names A, B, A, a call for A handles
        // columns 0 and 2.
        for (int k = 0; k < izgara->model()->columnCount(); ++k) {
            if (izgara->model()->headerData(k, Qt::Horizontal, BicimRolleri::KolonAdi).toString() == sutun) {
                islem(izgara, k);
                bulundu = true;
            }
        }
    }
    return bulundu;
}

void sutunGizle(QAbstractItemView *izgara, int k, bool gizli)
{
    if (auto *t = qobject_cast<QTableView *>(izgara))
        t->setColumnHidden(k, gizli);
    else if (auto *t = qobject_cast<QTreeView *>(izgara))
        t->setColumnHidden(k, gizli);
}

} // namespace

// Widgets and actions need separate passes because QAction is not a QWidget; a name used by both
// changes both.
bool GorunurlukAyarla(QWidget *kok, const QString &ad, bool gorunur)
{
    bool bulundu = false;
    for (QWidget *w : adliNesneler<QWidget>(kok, ad)) {
        // The stack itself shows and hides its pages as the current tab changes, so a page is
        // switched through its tab and not with setVisible.
        if (QTabWidget *sekmeler = sekmeDenetimi(w))
            sekmeler->setTabVisible(sekmeler->indexOf(w), gorunur);
        else
            w->setVisible(gorunur);
        bulundu = true;
    }
    for (QAction *a : adliNesneler<QAction>(kok, ad)) {
        a->setVisible(gorunur);
        bulundu = true;
    }
    return bildir(AdTuru::Denetim, ad, bulundu);
}

bool EtkinlikAyarla(QWidget *kok, const QString &ad, bool etkin)
{
    bool bulundu = false;
    for (QWidget *w : adliNesneler<QWidget>(kok, ad)) {
        w->setEnabled(etkin);
        bulundu = true;
    }
    for (QAction *a : adliNesneler<QAction>(kok, ad)) {
        a->setEnabled(etkin);
        bulundu = true;
    }
    return bildir(AdTuru::Denetim, ad, bulundu);
}

// The first matching type decides which text is set. The tab test comes last, so a page that is
// itself a group box gets a new title and its tab keeps its caption.
bool MetinAyarla(QWidget *kok, const QString &ad, const QString &metin)
{
    bool bulundu = false;
    for (QWidget *w : adliNesneler<QWidget>(kok, ad)) {
        bulundu = true;
        if (auto *l = qobject_cast<QLabel *>(w))
            l->setText(metin);
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            b->setText(metin);
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            g->setTitle(metin);
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setText(metin);
        else if (auto *p = qobject_cast<TQivPanel *>(w))
            p->setBaslik(metin);
        else if (QTabWidget *sekmeler = sekmeDenetimi(w))
            sekmeler->setTabText(sekmeler->indexOf(w), metin);
        else
            bulundu = false;
    }
    for (QAction *a : adliNesneler<QAction>(kok, ad)) {
        a->setText(metin);
        bulundu = true;
    }
    return bildir(AdTuru::Denetim, ad, bulundu);
}

bool RenkAyarla(QWidget *kok, const QString &ad, const QColor &renk)
{
    bool bulundu = false;
    for (QWidget *w : adliNesneler<QWidget>(kok, ad)) {
        if (auto *p = qobject_cast<TQivPanel *>(w)) {
            p->setRenk(renk);
        } else {
            // Only the Window role changes; the other colours of the widget's palette are kept.
            QPalette palet = w->palette();
            palet.setColor(QPalette::Window, renk);
            w->setPalette(palet);
            // A child widget does not normally fill its own background, so the new colour would
            // not show without this.
            w->setAutoFillBackground(true);
        }
        bulundu = true;
    }
    return bildir(AdTuru::Denetim, ad, bulundu);
}

bool TarihAyarla(QWidget *kok, const QString &ad, const QDate &tarih)
{
    bool bulundu = false;
    // Only QDateEdit objects count, so another widget of this name is reported as not found.
    for (QDateEdit *d : adliNesneler<QDateEdit>(kok, ad)) {
        d->setDate(tarih);
        bulundu = true;
    }
    return bildir(AdTuru::Denetim, ad, bulundu);
}

bool SutunGorunurlugu(QWidget *kok, const QString &sutun, bool gorunur)
{
    return bildir(AdTuru::Sutun, sutun, sutunlarUzerinde(kok, sutun, [&](QAbstractItemView *izgara, int k) {
                      // The view expects the opposite flag: gorunur false becomes hidden true.
                      sutunGizle(izgara, k, !gorunur);
                  }));
}

bool SutunBasligi(QWidget *kok, const QString &sutun, const QString &baslik)
{
    return bildir(AdTuru::Sutun, sutun, sutunlarUzerinde(kok, sutun, [&](QAbstractItemView *izgara, int k) {
                      // The caption goes into the model, so other views on the same model show it
                      // as well. The lookup uses the KolonAdi role and not the caption, so the
                      // column can still be found by its name.
                      izgara->model()->setHeaderData(k, Qt::Horizontal, baslik, Qt::DisplayRole);
                  }));
}

bool SutunGenisligi(QWidget *kok, const QString &sutun, int genislik)
{
    return bildir(AdTuru::Sutun, sutun, sutunlarUzerinde(kok, sutun, [&](QAbstractItemView *izgara, int k) {
                      if (QHeaderView *baslik = ustBaslik(izgara))
                          baslik->resizeSection(k, genislik);
                  }));
}

// Finds the named areas first, then compares captions exactly in every tab control in or at each
// area. The search runs to the end, so with captions A, B, A a call for A leaves index 2 current.
bool SekmeSec(QWidget *kok, const QString &alan, const QString &baslik)
{
    bool bulundu = false;
    for (QWidget *a : adliNesneler<QWidget>(kok, alan)) {
        QList<QTabWidget *> sekmeler = a->findChildren<QTabWidget *>();
        if (auto *t = qobject_cast<QTabWidget *>(a))
            sekmeler.prepend(t);
        for (QTabWidget *t : sekmeler) {
            for (int i = 0; i < t->count(); ++i) {
                if (t->tabText(i) == baslik) {
                    t->setCurrentIndex(i);
                    bulundu = true;
                }
            }
        }
    }
    return bildir(AdTuru::Sekme, alan, bulundu, baslik);
}

// The immediate tick does not depend on the interval: with aralikMs 0 and hemenCalistir true the
// timer is stopped and its timeout still runs once.
bool ZamanlayiciBaslat(QWidget *kok, const QString &ad, int aralikMs, bool hemenCalistir)
{
    bool bulundu = false;
    // This search does not go through adliNesneler, so it needs its own guard against a null root
    // and an empty name. The miss is still reported.
    if (!kok || ad.isEmpty())
        return bildir(AdTuru::Zamanlayici, ad, false);
    for (QTimer *t : kok->findChildren<QTimer *>(ad)) {
        // A period of 0 switches the timer off (the server settings use 0 for "never"); a Qt
        // timer of 0 ms would instead tick on every pass of the event loop.
        if (aralikMs > 0) {
            t->setInterval(aralikMs);
            // start on a running timer restarts it, so the new period counts from this call.
            t->start();
        } else {
            t->stop();
        }
        // The tick once at once, as the timer itself would run it.
        if (hemenCalistir)
            QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection);
        bulundu = true;
    }
    return bildir(AdTuru::Zamanlayici, ad, bulundu);
}

// Starts the timers with the interval they already have; one that is running begins its period
// again.
bool ZamanlayiciBaslat(QWidget *kok, const QString &ad)
{
    bool bulundu = false;
    if (!kok || ad.isEmpty())
        return bildir(AdTuru::Zamanlayici, ad, false);
    for (QTimer *t : kok->findChildren<QTimer *>(ad)) {
        t->start();
        bulundu = true;
    }
    return bildir(AdTuru::Zamanlayici, ad, bulundu);
}

bool ResimAyarla(QWidget *kok, const QString &ad, const QPixmap &resim)
{
    bool bulundu = false;
    for (QLabel *l : adliNesneler<QLabel>(kok, ad)) {
        l->setPixmap(resim);
        bulundu = true;
    }
    return bildir(AdTuru::Denetim, ad, bulundu);
}

bool OzellikAyarla(QWidget *kok, const QString &ad, const char *ozellik, const QVariant &deger)
{
    bool bulundu = false;
    for (QWidget *w : adliNesneler<QWidget>(kok, ad)) {
        // A name the class does not declare becomes a dynamic property of the widget, so the found
        // flag speaks only for the widget and not for the property.
        w->setProperty(ozellik, deger);
        bulundu = true;
    }
    return bildir(AdTuru::Denetim, ad, bulundu);
}

void AdGozlemcisiKur(AdGozlemcisi g)
{
    gozlemci() = std::move(g);
}

// Searches without going through bildir, so a question is neither logged nor sent to the observer,
// and an observer may call this without being called again. sekme matters only for AdTuru::Sekme.
bool AdVarMi(QWidget *kok, AdTuru tur, const QString &ad, const QString &sekme)
{
    switch (tur) {
    case AdTuru::Denetim:
        return !adliNesneler<QWidget>(kok, ad).isEmpty() || !adliNesneler<QAction>(kok, ad).isEmpty();
    case AdTuru::Sutun:
        // The empty callback changes nothing; only the found flag of the column search is wanted.
        return sutunlarUzerinde(kok, ad, [](QAbstractItemView *, int) {});
    case AdTuru::Zamanlayici:
        return kok && !ad.isEmpty() && !kok->findChildren<QTimer *>(ad).isEmpty();
    case AdTuru::Sekme:
        for (QWidget *a : adliNesneler<QWidget>(kok, ad)) {
            QList<QTabWidget *> sekmeler = a->findChildren<QTabWidget *>();
            if (auto *t = qobject_cast<QTabWidget *>(a))
                sekmeler.prepend(t);
            for (QTabWidget *t : sekmeler)
                for (int i = 0; i < t->count(); ++i)
                    if (t->tabText(i) == sekme)
                        return true;
        }
        return false;
    }
    return false;
}
