#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QScrollArea;

// The modal yes/no window behind OnaySor (caption "Onay"). "Evet" accepts; "Hayır" and every
// other way of closing it reject. A long question wraps, inside words too, and makes the window
// taller.
class TfrmSorgu : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmSorgu(QWidget *parent = nullptr);

    void setMesaj(const QString &metin);
    QString mesaj() const;

    QLabel *imgSorgu;
    QLabel *lblMesaj;
    QPushButton *btnEvet;
    QPushButton *btnHayir;

protected:
    void showEvent(QShowEvent *olay) override;

private:
    QScrollArea *m_metinAlani;
};
