#pragma once

#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

class QLabel;

// The desktop alert: a small frameless window that stays on top at the bottom right of the
// screen's available area, with a header, a message and a picture. It fades in, stays, fades out
// and frees itself; a click on it emits tiklandi() and closes it.
class TMasaustuUyari : public QWidget
{
    Q_OBJECT

public:
    // Fading in and out in steps of the window's opacity, and the time it stays in between.
    struct Zamanlama
    {
        int girisAdimi = 10;
        int girisAdimMs = 25;
        int beklemeMs = 3000;
        int cikisAdimi = 10;
        int cikisAdimMs = 50;
    };
    // The timing of the alerts made from now on (tests make it short).
    static void setVarsayilanZamanlama(const Zamanlama &zamanlama);
    static Zamanlama varsayilanZamanlama();

    TMasaustuUyari(const QString &baslik, const QString &mesaj, const QPixmap &resim,
                   QWidget *parent = nullptr);

    // Places the alert at the bottom right of the available screen area and starts fading in.
    void goster();

    QString baslik() const;
    QString mesaj() const;
    // The picture as shown: the given one, made smaller to the picture place (48 x 48) with its
    // proportions kept when it is larger.
    QPixmap resim() const;

    static constexpr int ResimKenari = 48;

Q_SIGNALS:
    void tiklandi();

protected:
    void mousePressEvent(QMouseEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    enum class Evre
    {
        Giris,
        Bekleme,
        Cikis,
    };
    void adim();
    void tikla();

    Zamanlama m_zamanlama;
    Evre m_evre = Evre::Giris;
    int m_adim = 0;
    QTimer m_zamanlayici;
    QLabel *m_baslik = nullptr;
    QLabel *m_mesaj = nullptr;
    QLabel *m_resim = nullptr;
};
