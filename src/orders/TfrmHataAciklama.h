#pragma once

#include <QDialog>
#include <QString>

class Baglanti;
class QPlainTextEdit;
class QPushButton;

// The order error view "Hata Açıklama Ekranı": the server's explanation of a failed transfer of
// one order, and "Tekrar Dene", which queues the order for transfer again.
class TfrmHataAciklama : public QDialog
{
    Q_OBJECT

public:
    TfrmHataAciklama(Baglanti &baglanti, int siparisNo, const QString &hataAck, QWidget *parent = nullptr);

    // "Tekrar Dene": puts the order back to waiting when it is still in the failed state;
    // otherwise says that the order has changed. Closes (accepted) in both cases.
    void btnEvetClick();
    // "İptal".
    void btnHayirClick() { reject(); }

    // True after "Tekrar Dene" changed the order.
    bool sifirlandi() const { return m_sifirlandi; }

    QPlainTextEdit *memHataAck = nullptr;
    QPushButton *btnEvet = nullptr;
    QPushButton *btnHayir = nullptr;

private:
    Baglanti &m_baglanti;
    int m_siparisNo;
    bool m_sifirlandi = false;
};
