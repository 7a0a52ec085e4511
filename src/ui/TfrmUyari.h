#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QScrollArea;

// The modal message window behind UyariGoster: a picture for the kind of message, the text,
// "Tamam", and a small button that copies the text to the clipboard. A text longer than the
// window has room for wraps, inside words too, and makes the window taller.
class TfrmUyari : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmUyari(QWidget *parent = nullptr);

    void setMesaj(const QString &metin);
    QString mesaj() const;
    // 0 positive, 1 caution, 2 warning; any other kind shows no picture.
    void setTur(int tur);

    QLabel *imgOlumlu;
    QLabel *imgDikkat;
    QLabel *imgUyari;
    QLabel *lblMesaj;
    QPushButton *btnTamam;
    QPushButton *btnCopy;

protected:
    void showEvent(QShowEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private Q_SLOTS:
    void btnCopyClick();

private:
    QScrollArea *m_metinAlani;
};
