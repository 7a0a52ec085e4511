#pragma once

#include "ui/BeklemePenceresi.h"

#include <functional>
#include <optional>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// The wait window with "Vazgeç" for an operation that runs while the event loop goes on (the
// caller waits in a local loop): the window paints and its timers tick, but the user's clicks and
// keys elsewhere are held back, as a modal dialog would, so nothing starts beside the operation,
// and no window closes. The wheel still scrolls. "Vazgeç" or Esc calls vazgec once. The window
// itself shows only once the operation has run for kGosterimGecikmesiMs: most searches end before,
// and a window flashing up and away at every key Enter is noise (Esc works from the start).
class VazgecilebilirBekleme : public QObject
{
    Q_OBJECT

public:
    static constexpr int kGosterimGecikmesiMs = 300;
    // The delay before the window shows (kGosterimGecikmesiMs); a test that clicks the window's
    // button sets 0.
    static void setGosterimGecikmesi(int ms);

    explicit VazgecilebilirBekleme(std::function<void()> vazgec);
    ~VazgecilebilirBekleme() override;

    bool vazgecildi() const { return m_vazgecildi; }
    // Calls vazgec (once) as the button or Esc do.
    void vazgecIste();

    // True once the wait window is up.
    bool gosteriliyor() const { return m_bekleme.has_value(); }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void goster();

    // The window that was active before: a platform that activates the wait window when it shows
    // (offscreen does) would otherwise leave the focus with nobody.
    QPointer<QWidget> m_oncekiPencere;
    std::optional<BeklemePenceresi> m_bekleme;
    std::function<void()> m_vazgec;
    bool m_vazgecildi = false;
    QTimer m_gecikme;
};
