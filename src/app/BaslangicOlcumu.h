#pragma once

#include "ui/MesajYanitlayici.h"

#include <QObject>
#include <QString>

class TBaseRehberForm;
class TfrmListeMain;

// The switch --baslangic-olcumu CODE:PASSWORD of the start-up benchmark: the normal start, with
// the login filled in and "Giriş" pressed as soon as the login window has been painted. Lines on
// standard error mark the moments the benchmark measures: "OLCUM giris-boyandi" when the login
// window has been painted, "OLCUM ana-hazir" when the main window is ready for the first search
// and has been painted; then the program ends. A representative's customer guide is answered as
// a user would: "OLCUM rehber-boyandi" when it has been painted, then "Bul" with the boxes empty,
// "OLCUM rehber-bulundu ROWS" when the list has been painted, then "Tamam" on the first row.
class BaslangicOlcumu : public QObject, public MesajYanitlayici
{
    Q_OBJECT

public:
    explicit BaslangicOlcumu(const QString &giris, QObject *parent = nullptr);
    ~BaslangicOlcumu() override;

    // Watches the main window's start-up.
    void izle(TfrmListeMain *ana);

    void uyari(const QString &metin, int tur) override;
    bool onay(const QString &metin) override;
    int modal(QDialog *pencere) override;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    int rehberdenSec(TBaseRehberForm *rehber);
    // Runs events until the widget has been painted (at most 30 s).
    void boyanmasiniBekle(QWidget *pencere);

    QString m_kod;
    QString m_sifre;
    QObject *m_beklenen = nullptr;
    bool m_boyandi = false;
    MesajYanitlayici *m_onceki;
};
