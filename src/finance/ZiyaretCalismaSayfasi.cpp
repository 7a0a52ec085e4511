/*
 * Adds the collections list and the payment analysis as tabs of the representatives' area and
 * opens the visit window for a customer chosen in the list. olustur keeps pointers to the work
 * area and the session; the list's callback reads them later through ziyaretAc, so both must
 * outlive the pages. The visit window in turn gets a callback that opens the aging report.
 */
#include "finance/ZiyaretCalismaSayfasi.h"

#include "db/TDataListeModul.h"
#include "finance/TahsilatAnaliziSayfasi.h"
#include "finance/TahsilatListesiSayfasi.h"
#include "finance/TfrmTahsilat.h"
#include "finance/YaslandirmaRaporu.h"
#include "session/TOturum.h"
#include "shared/CalismaAlani.h"

#include <QTabWidget>

using namespace Qt::StringLiterals;

ZiyaretCalismaSayfasi::~ZiyaretCalismaSayfasi()
{
    kaldir();
}

TahsilatListesiSayfasi *ZiyaretCalismaSayfasi::liste() const
{
    return m_liste;
}

TahsilatAnaliziSayfasi *ZiyaretCalismaSayfasi::analiz() const
{
    return m_analiz;
}

void ZiyaretCalismaSayfasi::olustur(CalismaAlani &alan, TOturum &oturum)
{
    // Removes the pages of an earlier call first, so a second olustur does not double the tabs.
    kaldir();
    m_alan = &alan;
    m_oturum = &oturum;
    auto *pgcPlasiyer = &alan.denetim<QTabWidget>(u"pgcPlasiyer"_s);
    Baglanti &db = oturum.modul().dbSirket();
    m_liste = new TahsilatListesiSayfasi(
        db, oturum.kullanici(),
        [this](const QString &cari, const QString &isim, const QDate &gun) { ziyaretAc(cari, isim, gun); },
        pgcPlasiyer);
    pgcPlasiyer->addTab(m_liste, u"Tahsilat Listesi"_s);
    m_analiz = new TahsilatAnaliziSayfasi(db, oturum.kullanici(), pgcPlasiyer);
    pgcPlasiyer->addTab(m_analiz, u"Tahsilat ve İade Analizi"_s);
}

void ZiyaretCalismaSayfasi::kaldir()
{
    // The tab widget is the parent and may have deleted the pages already; the QPointers are then
    // null and delete does nothing.
    delete m_liste;
    delete m_analiz;
}

void ZiyaretCalismaSayfasi::ziyaretAc(const QString &cariKod, const QString &cariIsim, const QDate &gun)
{
    if (cariKod.isEmpty())
        return;
    TOturum &o = *m_oturum;
    QWidget *pencere = m_alan->pencere();
    TfrmTahsilat::Ac(o.modul().dbSirket(), o.kullanici().PlasiyerKodu, cariKod, cariIsim, gun, pencere,
                     [&o, pencere](const QString &cari) {
                         YaslandirmaRaporu(o.modul().dbSirket(), o.kullanici(), o.ayarlar(), cari, pencere);
                     });
}
