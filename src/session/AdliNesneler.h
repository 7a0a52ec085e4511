#pragma once

#include <functional>
#include <QColor>
#include <QDate>
#include <QString>

class QObject;
class QPixmap;
class QVariant;
class QWidget;

// The session reaches the controls of the main window and of the pages by their object names,
// so that a setting or a right reaches whatever page exists now and every page built later (the
// page calls TOturum::SayfaHazirla when it is created). A name that is not found under the root
// is skipped; every routine returns whether it found something.
//
// Kinds understood: a widget; a page of a QTabWidget (its tab is shown or hidden, the page itself
// stays in its stack); a QAction; a grid column, known by the name its model returns as
// Qt::UserRole header data of the horizontal header (for example "grdAramaViewResim"), in any
// QTableView or QTreeView under the root; a QTimer.

// Shows or hides the widget, tab or action of this name (the root itself included).
bool GorunurlukAyarla(QWidget *kok, const QString &ad, bool gorunur);
// Enables or disables the widget or action of this name.
bool EtkinlikAyarla(QWidget *kok, const QString &ad, bool etkin);
// The caption of a label, button, group box, line edit, plain panel, tab or action.
bool MetinAyarla(QWidget *kok, const QString &ad, const QString &metin);
// The background colour of a plain panel or any other widget.
bool RenkAyarla(QWidget *kok, const QString &ad, const QColor &renk);
// The date of a date box.
bool TarihAyarla(QWidget *kok, const QString &ad, const QDate &tarih);

// Grid columns by name, in every grid under the root.
bool SutunGorunurlugu(QWidget *kok, const QString &sutun, bool gorunur);
bool SutunBasligi(QWidget *kok, const QString &sutun, const QString &baslik);
bool SutunGenisligi(QWidget *kok, const QString &sutun, int genislik);

// Makes the tab with this caption the current one in the page controls of the named area.
bool SekmeSec(QWidget *kok, const QString &alan, const QString &baslik);

// A timer by name: interval in ms, started; with hemenCalistir its tick runs once at once.
bool ZamanlayiciBaslat(QWidget *kok, const QString &ad, int aralikMs, bool hemenCalistir = false);
bool ZamanlayiciBaslat(QWidget *kok, const QString &ad);

// The picture of a label.
bool ResimAyarla(QWidget *kok, const QString &ad, const QPixmap &resim);
// A property of the widgets of this name (a button's "tag").
bool OzellikAyarla(QWidget *kok, const QString &ad, const char *ozellik, const QVariant &deger);

// What the routines above target: a control (widget, tab page or action), a grid column, a timer,
// or a tab of an area by its caption (ad is the area, sekme the caption).
enum class AdTuru
{
    Denetim,
    Sutun,
    Zamanlayici,
    Sekme,
};

// Each routine above reports every name it was asked for, and whether it found it under its root,
// to the observer installed here (none in the program; the test of the main window collects them,
// for every kind of user, so a name that resolves nowhere fails loudly there). A miss is also
// written to the log category qiv.session at debug level. One observer at a time; an empty
// function removes it.
using AdGozlemcisi = std::function<void(AdTuru tur, const QString &ad, const QString &sekme, bool bulundu)>;
void AdGozlemcisiKur(AdGozlemcisi gozlemci);

// Whether the name resolves under the root as the routines above find it.
bool AdVarMi(QWidget *kok, AdTuru tur, const QString &ad, const QString &sekme = {});
