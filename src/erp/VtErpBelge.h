#pragma once

#include "erp/ErpBelge.h"

#include <memory>
#include <QString>
#include <vector>

class Baglanti;

// A document of the reference ERP: a customer order (TBLSIPAMAS, TBLSIPATRA, TBLFATUEK with
// FKOD '6') or a sales waybill (TBLFATUIRS, TBLSTHAR, TBLFATUEK with FKOD '3'; its lines deliver
// order lines, whose delivered quantity grows). Numbers come from the series counters.
class VtErpBelge : public ErpBelge
{
public:
    VtErpBelge(Baglanti &erp, ErpBelgeTuru tur, int sube, QString kullanici);

    ErpBelgeTuru tur() const override { return m_tur; }
    void setKurulum(int deger) override { m_kurulum = deger; }
    ErpBaslik &baslik() override { return m_baslik; }
    QString yeniNumara(const QString &seri) override;
    void kosulluHesapla1() override;
    void kosulluHesapla2() override;
    void setKosulsuzFiyat(bool deger) override { m_kosulsuz = deger; }
    ErpKalem &kalemYeni(const QString &stokKodu) override;
    ErpKalem &kalem(int konum) override;
    ErpKalem &kosulluKalem(int konum) override;
    int kalemSayisi() const override { return static_cast<int>(m_kalemler.size()); }
    void kaydet() override;

private:
    QString numaraAl(const QString &seri);
    void yaz(const QString &belgeNo);
    void notlariYaz(const QString &fkod, const QString &belgeNo);

    Baglanti &m_erp;
    ErpBelgeTuru m_tur;
    int m_sube;
    QString m_kullanici;
    int m_kurulum = 1;
    bool m_kosulsuz = false;
    bool m_kosullu = false; // both condition steps ran for a customer with a condition
    int m_kosulOdegun = 0;
    ErpBaslik m_baslik;
    std::vector<std::unique_ptr<ErpKalem>> m_kalemler;
    bool m_kaydedildi = false;
};
