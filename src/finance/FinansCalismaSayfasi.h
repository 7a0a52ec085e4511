#pragma once

#include "shared/ICalismaSayfasi.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>

class BekleyenIrsaliyeSayfasi;
class CariHareketSayfasi;
class EvrakListesiSayfasi;
class QTabWidget;
class QWidget;

// The finance area's statement pages as a page of the work area: "Cari Hareket" (tabCariHareket)
// with its password prompt, "Beklemedeki Evrak Listesi" (tabEvrakListesi), and the
// representatives' "Bekleyen İrsaliyeler". The tool button "Finans" opens the area on the
// statement when the terminal may see it, else on the bank accounts. The other finance pages
// (aging, bank accounts, points) are pages of their own.
class FinansCalismaSayfasi : public ICalismaSayfasi
{
public:
    ~FinansCalismaSayfasi() override;

    void olustur(CalismaAlani &alan, TOturum &oturum) override;
    void kaldir() override;
    bool cariDegisti(bool zorla) override;

    CariHareketSayfasi *cariHareket() const;
    EvrakListesiSayfasi *evrakListesi() const;
    BekleyenIrsaliyeSayfasi *bekleyenIrsaliyeler() const;
    // The statement page's password mark: true once unlocked in this visit of the area.
    bool sifreAcik() const { return m_sifreAcik; }

private:
    void finansAc();
    void cariHareketGosterildi();

    CalismaAlani *m_alan = nullptr;
    TOturum *m_oturum = nullptr;
    QPointer<QTabWidget> m_pgcFinans;
    QPointer<QWidget> m_tabFinans;
    QPointer<QWidget> m_tabCariHareket;
    QPointer<CariHareketSayfasi> m_cariHareket;
    QPointer<EvrakListesiSayfasi> m_evrak;
    QPointer<BekleyenIrsaliyeSayfasi> m_irsaliye;
    QList<QMetaObject::Connection> m_baglantilar;
    bool m_sifreAcik = false;
};
