#pragma once

#include <QDialog>

class Baglanti;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TProgramUser;

// "İstek Öneri Bildirimi": a free-text request, suggestion or complaint to the distributor,
// stored for the session's current customer under the sender (the customer himself, or the
// representative working for him). Shown modally by the main window's "İstek Öneri" button.
class TfrmIstekSikayet : public QDialog
{
    Q_OBJECT

public:
    TfrmIstekSikayet(Baglanti &baglanti, const TProgramUser &kullanici, QWidget *parent = nullptr);

    // Opens the window modally over the parent and frees it after it closed.
    static void Ac(Baglanti &baglanti, const TProgramUser &kullanici, QWidget *parent);

    QLabel *lblBaslik;
    QPlainTextEdit *memNote;
    QPushButton *btnSepeteEkle;
    QPushButton *btnIptal;

public Q_SLOTS:
    // "Gönder": an empty text is refused; a failed write reaches the error handler and the
    // window stays open with the text.
    void btnSepeteEkleClick();
    void btnIptalClick();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    Baglanti &m_baglanti;
    const TProgramUser &m_kullanici;
};
