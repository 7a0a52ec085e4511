#pragma once

#include <functional>
#include <QString>

class Baglanti;

// The card payment notices of head office (TimerPos, every 65 seconds): each tick asks the server
// for the payments recorded since the last one this session was told of, and announces each of
// them once (title: customer code and name; detail: the amount and " TL Ödeme"). A tick that
// comes while the previous one still runs (a slow statement, a modal window's event loop) asks
// nothing. Errors are ignored: the next tick asks again.
class PosBildirimi
{
public:
    using Duyuru = std::function<void(const QString &baslik, const QString &detay)>;

    PosBildirimi(Baglanti &baglanti, Duyuru duyuru);

    // One tick; the number of payments announced.
    int denetle();

private:
    Baglanti &m_baglanti;
    Duyuru m_duyuru;
    bool m_calisiyor = false;
};
