#pragma once

#include "shared/ICalismaSayfasi.h"

#include <QPointer>
#include <QString>

class BankaHesaplariSayfasi;
class BolgeYaslandirmaSayfasi;
class QObject;
class QWidget;
class YaslandirmaSayfasi;

// The aging views and the bank accounts as pages of the work area: the special aging page in
// tabYaslandirma (opened by itself at start-up and after a change of customer when the customer
// has invoices due), "Banka Hesapları" in tabBankaHesaplari, and the representatives' region aging
// list in pgcPlasiyer.
class YaslandirmaCalismaSayfasi : public ICalismaSayfasi
{
public:
    ~YaslandirmaCalismaSayfasi() override;

    void olustur(CalismaAlani &alan, TOturum &oturum) override;
    void kaldir() override;
    bool uygula(BaslangicAdimi adim) override;
    bool cariDegisti(bool zorla) override;

    YaslandirmaSayfasi *yaslandirma() const;
    BolgeYaslandirmaSayfasi *bolge() const;
    BankaHesaplariSayfasi *banka() const;

    // The printed aging report of a customer (the statement page's "Yaşlandırma Hesapla", the
    // region list, the visit window).
    void YaslandirmaRaporu(const QString &cariKodu);

private:
    // Fills the special aging page for the current customer and brings it to the front when the
    // first row is due.
    bool ozelYaslandirmaAc();
    void yaslandirmaGosterildi();

    CalismaAlani *m_alan = nullptr;
    TOturum *m_oturum = nullptr;
    QPointer<QWidget> m_tabYaslandirma;
    QPointer<YaslandirmaSayfasi> m_yaslandirma;
    QPointer<BankaHesaplariSayfasi> m_banka;
    QPointer<BolgeYaslandirmaSayfasi> m_bolge;
    QPointer<QObject> m_suzgec;
    // Set once start-up has reached the special aging step: a change of customer before it is
    // the start-up's own.
    bool m_baslangicGecti = false;
};
