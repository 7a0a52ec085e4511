// The pages of the work area: built with the session, run through the start-up steps, told of
// a change of customer; and what they see of the main window.

#include "app/TfrmListeMainAlani.h"
#include "session/TOturum.h"
#include "support/THataYakalayici.h"
#include "TfrmListeMain.h"

#include <algorithm>
#include <QApplication>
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

void TfrmListeMain::sayfaOneGeldi()
{
    // The start-up ran the check itself (step 7); before its end the pages are still being set up.
    if (!m_baslangicBitti || !GirisBasarili() || m_programDenetimiBekliyor)
        return;
    const bool denetlenir = std::any_of(m_sayfalar.begin(), m_sayfalar.end(), [this](const auto &s) {
        const QWidget *sekme = s->programDenetimliSekme();
        return sekme && ondeMi(sekme);
    });
    if (!denetlenir)
        return;
    // From the event loop: the page switch may come from the middle of a page's work (a shortcut
    // that then focuses a box, the exit question), and ending the program removes the pages.
    m_programDenetimiBekliyor = true;
    QMetaObject::invokeMethod(this, &TfrmListeMain::ProgramAktifDenetimi, Qt::QueuedConnection);
}

void TfrmListeMain::ProgramAktifDenetimi()
{
    m_programDenetimiBekliyor = false;
    // Not under an open modal window (its caller would go on with the pages removed); the next
    // showing of the page checks again.
    if (!GirisBasarili() || QApplication::activeModalWidget())
        return;
    HataYakalayarakCalistir(this, [this] { m_oturum->ProgramAktifMi(m_oturum->kullanici().KullaniciTipi); });
}
