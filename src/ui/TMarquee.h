#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

// The ticker: one line of text scrolling from right to left, one step every kaymaGecikmesi() ms,
// on a timer of its own. After the text has left on the left it comes in again on the right.
class TMarquee : public QWidget
{
    Q_OBJECT

public:
    // The shortest delay per step: a smaller one (the server may say 0) would repaint without rest.
    static constexpr int EnKisaGecikmeMs = 10;
    // Pixels per step.
    static constexpr int AdimPiksel = 1;

    explicit TMarquee(QWidget *parent = nullptr);

    // The text starts again at the right edge; the hint is set alone.
    void setMetin(const QString &metin);
    const QString &metin() const { return m_metin; }
    void setIpucu(const QString &ipucu) { setToolTip(ipucu); }

    // The delay in ms per step (the server's YaziHizi); values below EnKisaGecikmeMs are raised.
    void setKaymaGecikmesi(int ms);
    int kaymaGecikmesi() const { return m_zamanlayici.interval(); }

    void baslat();
    void durdur();
    bool kayiyorMu() const { return m_zamanlayici.isActive(); }

    // The text's left edge in widget coordinates, for tests.
    int konum() const { return m_konum; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    void adim();

    QString m_metin;
    int m_konum = 0;
    QTimer m_zamanlayici;
};
