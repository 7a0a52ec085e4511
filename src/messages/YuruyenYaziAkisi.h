#pragma once

#include "messages/MesajServisi.h"

#include <QList>

class QTimer;
class TMarquee;

// The ticker's flow, one line per tick of the ticker timer. The lines come from the server; the
// list is read again after YYaziTekrar full passes (and on the first tick); each line stays for
// its own number of seconds. The cursor works as a data set's: moving on from the last line
// leaves it on that line with the end reached.
class YuruyenYaziAkisi
{
public:
    explicit YuruyenYaziAkisi(MesajServisi &servis);

    // The tick: stops the timer, moves to the next line (or reloads), shows it on the ticker
    // and restarts the timer with the line's seconds. A line of 0 seconds leaves the timer
    // stopped. Errors are swallowed on purpose: the ticker is no reason to bother the user, and
    // the next tick tries again.
    void tmrYuruyenYaziTimer(QTimer &zamanlayici, TMarquee &ticker);

    // The pass counter (the timer's tag); 0 before the first load.
    int sayac() const { return m_sayac; }
    bool listeAcik() const { return m_acik; }
    int satirSayisi() const { return static_cast<int>(m_satirlar.size()); }
    int konum() const { return m_konum; }
    bool sonda() const { return m_sonda; }

private:
    void adim(QTimer &zamanlayici, TMarquee &ticker);

    MesajServisi &m_servis;
    QList<MesajServisi::YuruyenYazi> m_satirlar;
    bool m_acik = false;
    int m_konum = 0;
    bool m_sonda = true;
    int m_sayac = 0;
};
