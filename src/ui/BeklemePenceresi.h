#pragma once

#include <memory>

class TfrmPreloader;

// Shows the wait window for as long as it lives and always hides it again, also when the
// operation throws. Nested guards keep it up until the outermost ends. Without a registered
// wait window (tests, tools) the guard brings one of its own.
class BeklemePenceresi
{
public:
    // vazgecilebilir: the window comes up with its "Vazgeç" button (VazgecilebilirBekleme).
    explicit BeklemePenceresi(bool vazgecilebilir = false);
    ~BeklemePenceresi();
    BeklemePenceresi(const BeklemePenceresi &) = delete;
    BeklemePenceresi &operator=(const BeklemePenceresi &) = delete;

private:
    std::unique_ptr<TfrmPreloader> m_kendi;
};
