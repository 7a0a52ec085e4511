#pragma once

#include <exception>
#include <functional>
#include <QDialog>
#include <QImage>
#include <QString>

class QLabel;
class TProperties;

// The notification window: borderless, on top, centred on the desktop. A text message ("M") is
// shown on the background picture under the title bar; a picture message ("R") fills the window
// with its picture. Any click closes it. Closing a periodic message ("P") records the showing.
class TfrmBildirim : public QDialog
{
    Q_OBJECT

public:
    static constexpr int VarsayilanGenislik = 400;
    static constexpr int VarsayilanYukseklik = 250;
    // The size a picture message keeps when its picture cannot be decoded.
    static constexpr int ResimsizGenislik = 408;
    static constexpr int ResimsizYukseklik = 371;

    explicit TfrmBildirim(const TProperties &ayarlar, QWidget *parent = nullptr);

    QString fTip;  // "M" text, "R" picture
    QString fYeri; // "A" start-up, "P" periodic
    int finckeyno = 0;
    QString fIslem; // "INSERT" or "UPDATE"
    QString fMesaj;

    // The PNG picture of a picture message; an undecodable one leaves the picture empty.
    void setResim(const QByteArray &png);

    // Records a showing (message key, "INSERT" or "UPDATE"); called by FormClose for "P".
    std::function<void(int, const QString &)> gosterimKaydet;

    // Runs once, when the window is shown / when it closes in any way (a click, Esc, close()).
    void FormShow();
    void FormClose();
    // The recording's error, kept for the caller: the window's close cannot report it.
    std::exception_ptr kayitHatasi() const { return m_kayitHatasi; }

    QLabel *imgResim = nullptr;
    QWidget *Panel2 = nullptr;
    QLabel *ImageForm = nullptr;
    QLabel *lblMesaj = nullptr;
    QLabel *lblCompany = nullptr;

protected:
    void showEvent(QShowEvent *olay) override;
    void closeEvent(QCloseEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void ortala();

    const TProperties &m_ayarlar;
    QImage m_resim;
    bool m_gosterildi = false;
    bool m_kapandi = false;
    std::exception_ptr m_kayitHatasi;
};
