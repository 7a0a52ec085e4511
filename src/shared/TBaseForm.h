#pragma once

#include "shared/TKayitKaynagi.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class TQivPanel;

// The base window of the simple record-editing screens: a work panel for the derived window's
// fields and grid, and on the left the button column "İşlemler" acting on the edited query
// qryKayit. The buttons follow the query's state; Enter moves to the next control (a focused
// button is pressed instead). Whoever opens the window owns it and frees it after closing.
class TBaseForm : public QDialog
{
    Q_OBJECT

public:
    // Which buttons a state of the edited query allows.
    struct Tuslar
    {
        bool ekle = false;
        bool sil = false;
        bool kaydet = false;
        bool vazgec = false;
        bool operator==(const Tuslar &) const = default;
    };
    static Tuslar tusDurumu(KayitDurumu durum);

    explicit TBaseForm(QWidget *parent = nullptr);
    ~TBaseForm() override;

    // Shows the field of the current record and writes what the user types into it.
    void alanBagla(QLineEdit *editor, const QString &alan);

    TKayitKaynagi *qryKayit;
    QWidget *pnlBase;
    TQivPanel *pnlTuslar;
    QPushButton *btnVAZGEC;
    QPushButton *btnKAYDET;
    QPushButton *btnSIL;
    QPushButton *btnEkle;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

protected Q_SLOTS:
    void dtsKayitStateChange(KayitDurumu durum);
    void btnEkleClick();
    void btnKAYDETClick();
    void btnVAZGECClick();
    void btnSILClick();
};
