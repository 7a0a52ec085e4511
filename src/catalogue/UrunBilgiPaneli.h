#pragma once

#include <QGroupBox>
#include <QObject>
#include <QPointer>
#include <QString>

class Baglanti;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QWidget;
class SonucIzgarasi;

// The product information panel pnlIskonto ("Ürün Bilgileri (F12)") under the search results:
// the focused product's list price, its seven discount rates, its net prices and its information
// text from TBLSTOKBIL. The values follow the focused row of the result grid (nothing is read for
// them); the information text is read on each change of the focused row, and only while the panel
// is shown: a hidden panel keeps the text it showed last. F12 (ackIskonto) shows and hides the
// panel. The text cannot be copied out of mmBilgi: no context menu items, no Ctrl+C, and a text
// on the clipboard is emptied when a key is released in it.
class UrunBilgiPaneli : public QObject
{
    Q_OBJECT

public:
    // Fills pnlIskonto, a group box of the main window, and follows izgara; both outlive it.
    UrunBilgiPaneli(QGroupBox *pnlIskonto, SonucIzgarasi *izgara, QObject *ebeveyn = nullptr);
    ~UrunBilgiPaneli() override;

    // The company connection the information text is read on.
    void setBaglanti(Baglanti *baglanti) { m_baglanti = baglanti; }
    // F12 anywhere in the window.
    void kisayolEkle(QWidget *pencere);

    // ackIskonto: shows or hides the panel.
    void ackIskontoExecute();
    // The result list moved to another row (or was opened): the values, and the information
    // text while the panel is shown.
    void qryListeAfterScroll();

    QGroupBox *pnlIskonto() const { return m_kutu; }
    QAction *ackIskonto = nullptr;

    QWidget *pnlGenel1 = nullptr;
    QWidget *pnlGenel2 = nullptr;
    QWidget *pnlSatir1 = nullptr;
    QWidget *pnlSatir2 = nullptr;
    QLabel *lblListeFiyati = nullptr;
    QLineEdit *numListeFiyati = nullptr;
    QLabel *lblGenel[3] = {};
    QLineEdit *numGenel[3] = {};
    QLabel *lblSatir[4] = {};
    QLineEdit *numSatir[4] = {};
    QLabel *lblNetMaliyet = nullptr;
    QLineEdit *numNetMaliyet = nullptr;
    QLabel *lblKdvliNetMaliyet = nullptr;
    QLineEdit *numKdvliNetMaliyet = nullptr;
    QPlainTextEdit *mmBilgi = nullptr;
    QMenu *ppBilgi = nullptr;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void degerleriGoster();
    void bilgiYukle();

    QPointer<QGroupBox> m_kutu;
    QPointer<SonucIzgarasi> m_izgara;
    Baglanti *m_baglanti = nullptr;
    QString m_bilgiKodu;
};
