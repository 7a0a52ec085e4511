#pragma once

#include "shared/ICalismaSayfasi.h"

#include <QDate>
#include <QPointer>
#include <QString>

class TahsilatAnaliziSayfasi;
class TahsilatListesiSayfasi;

// The visits and collections as pages of the representatives' area (pgcPlasiyer): "Tahsilat
// Listesi" with the visit window it opens, and "Tahsilat ve İade Analizi".
class ZiyaretCalismaSayfasi : public ICalismaSayfasi
{
public:
    ~ZiyaretCalismaSayfasi() override;

    void olustur(CalismaAlani &alan, TOturum &oturum) override;
    void kaldir() override;

    TahsilatListesiSayfasi *liste() const;
    TahsilatAnaliziSayfasi *analiz() const;

private:
    void ziyaretAc(const QString &cariKod, const QString &cariIsim, const QDate &gun);

    CalismaAlani *m_alan = nullptr;
    TOturum *m_oturum = nullptr;
    QPointer<TahsilatListesiSayfasi> m_liste;
    QPointer<TahsilatAnaliziSayfasi> m_analiz;
};
