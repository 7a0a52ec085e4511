#pragma once

#include "shared/ICalismaSayfasi.h"

#include <memory>
#include <QString>

class AramaSayfasi;
class CalismaAlani;
class QWidget;

// The search page tabArama as a page of the work area: the search panel in pnlSearchNew, the
// result pages in pnlSonuc, the representatives' search-log review in pgcPlasiyer. It is the work
// area's home page: after a change of customer it searches again (or closes the result) unless
// the page in front refreshed itself.
class AramaCalismaSayfasi : public ICalismaSayfasi
{
public:
    AramaCalismaSayfasi();
    ~AramaCalismaSayfasi() override;

    void olustur(CalismaAlani &alan, TOturum &oturum) override;
    void kaldir() override;
    bool uygula(BaslangicAdimi adim) override;
    bool cariDegisti(bool zorla) override;
    const QWidget *programDenetimliSekme() const override { return m_tab; }

    AramaSayfasi *sayfa() const { return m_sayfa.get(); }

private:
    // The equivalents and complementary windows and searches the result grid opens.
    void muadilKur(CalismaAlani &alan, TOturum &oturum);
    void muadilGoster(int satir);
    void muadilPenceresiAc(const QString &kod);
    void tamamlayiciGoster(int satir);

    CalismaAlani *m_alan = nullptr;
    TOturum *m_oturum = nullptr;
    QWidget *m_tab = nullptr;
    std::unique_ptr<AramaSayfasi> m_sayfa;
};
