#pragma once

#include "basket/HizliSiparisIsleyici.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class TOturum;

// "Hızlı Sipariş": codes scanned into the box (Enter adds one), a pasted list (Ctrl+Enter runs
// it; several lines pasted into the scanner box go to the list) or a CSV file, with the report of
// every line and the stock state of every product added. Esc closes. After it closes the caller
// re-reads the basket when degistiMi() says so.
class TfrmHizliSiparis : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmHizliSiparis(TOturum &oturum, QWidget *parent = nullptr);

    bool degistiMi() const { return m_degisti; }

    // The report table of a run (line, code, quantity, stock state, result, reason) and its
    // rows; the saved baskets report the same way.
    static QTableWidget *raporTablosu(QWidget *ebeveyn);
    static void raporuYaz(QTableWidget *tablo, const QList<HizliSiparisIsleyici::RaporSatiri> &satirlar);

    void OkutKodu();
    void ListeyiIsle();
    void DosyadanOku();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void raporaYaz(const QList<HizliSiparisIsleyici::RaporSatiri> &satirlar);
    // Text pasted or dropped into the scanner box: several lines go to the list (a one-line box
    // would join them into one code); true when it took them.
    bool listeyeAl(const QString &metin);

    HizliSiparisIsleyici m_isleyici;
    bool m_degisti = false;
    QLineEdit *m_edtOkut;
    QPlainTextEdit *m_memListe;
    QTableWidget *m_grdRapor;
};
