// The pages of the work area: built with the session, run through the start-up steps, told of
// a change of customer; and what they see of the main window.

#include "app/TfrmListeMainAlani.h"
#include "session/TOturum.h"
#include "support/THataYakalayici.h"
#include "TfrmListeMain.h"

#include <QScopeGuard>

void TfrmListeMain::Alan::hataYakala(QObject *gonderen, std::exception_ptr hata)
{
    ::HataYakala(gonderen, hata);
}

void TfrmListeMain::Alan::karartmadan(const std::function<void()> &is)
{
    // A count rather than taking the hooks away: a window without the dimming may open another
    // (the order detail the waybill), and the dimming comes back only when the outermost closes;
    // before the start-up installs the hooks there is nothing to put back.
    ++m_ana.m_karartmasiz;
    const auto geriKur = qScopeGuard([this] { --m_ana.m_karartmasiz; });
    is();
}

void TfrmListeMain::sayfalariKur()
{
    for (const auto &s : m_sayfalar)
        s->olustur(*m_alan, *m_oturum);
}

void TfrmListeMain::sayfalariKaldir()
{
    // Only what a session built; in reverse: a later page may work on what an earlier one built.
    if (!m_oturum)
        return;
    for (auto it = m_sayfalar.rbegin(); it != m_sayfalar.rend(); ++it)
        (*it)->kaldir();
}

bool TfrmListeMain::sayfalaraUygula(BaslangicAdimi adim)
{
    for (const auto &s : m_sayfalar)
        if (!s->uygula(adim))
            return false;
    return true;
}

void TfrmListeMain::cariDegisti()
{
    // The page in front refreshes what it shows for the new customer; when it has nothing to
    // refresh, the home page (the search) does.
    bool yenilendi = false;
    for (const auto &s : m_sayfalar)
        yenilendi = s->cariDegisti(false) || yenilendi;
    if (!yenilendi && !m_sayfalar.empty())
        m_sayfalar.front()->cariDegisti(true);
}
