/*
 * Checks the ERP user against the database and hands out the objects an ERP action works with. The
 * kernel's constructor makes sure the connection is open, sirketAc returns a company, and the
 * company creates documents, queries and print objects. They all hold a reference to the same
 * Baglanti, which must outlive them. Database errors are passed on as ErpHatasi.
 */
#include "erp/VtErpKernel.h"

#include "db/Baglanti.h"
#include "db/Sorgu.h"
#include "erp/ErpDeyimleri.h"
#include "erp/ErpHatasi.h"
#include "erp/VtErpBasim.h"
#include "erp/VtErpBelge.h"

using namespace Qt::StringLiterals;

namespace {

// The result opened by ac stays in m_sorgu for bos and alan. A statement run by calistir uses a
// query of its own, so the current row is kept.
class VtErpSorgu : public ErpSorgu
{
public:
    explicit VtErpSorgu(Baglanti &erp) : m_erp(erp) {}

    void ac(const QString &sql) override
    {
        try {
            m_sorgu = std::make_unique<Sorgu>(m_erp, ErpDeyimleri::ErpSorgusu, sql);
            m_sorgu->ac();
        } catch (const QivHata &h) {
            // Dropped after a failure, so that bos answers true and alan gives an empty text.
            m_sorgu.reset();
            throw ErpHatasi(h.mesaj());
        }
    }
    // Also true before the first ac.
    bool bos() const override { return !m_sorgu || m_sorgu->bosMu(); }
    QString alan(const QString &ad) const override
    {
        if (bos())
            return {};
        try {
            return m_sorgu->metin(ad);
        } catch (const QivHata &h) {
            throw ErpHatasi(h.mesaj());
        }
    }
    int calistir(const QString &sql) override
    {
        try {
            Sorgu q(m_erp, ErpDeyimleri::ErpSorgusu, sql);
            return q.calistir();
        } catch (const QivHata &h) {
            throw ErpHatasi(h.mesaj());
        }
    }

private:
    Baglanti &m_erp;
    std::unique_ptr<Sorgu> m_sorgu;
};

// Carries the user, branch and print path over to the objects it creates. It keeps no link to the
// kernel, so it does not notice the kernel's release.
class VtErpSirket : public ErpSirket
{
public:
    VtErpSirket(Baglanti &erp, QString kullanici, int sube, QString basimDosyasi)
        : m_erp(erp), m_kullanici(std::move(kullanici)), m_sube(sube), m_basimDosyasi(std::move(basimDosyasi))
    {}

    int subeKodu() const override { return m_sube; }
    std::unique_ptr<ErpBelge> yeniBelge(ErpBelgeTuru tur) override
    {
        return std::make_unique<VtErpBelge>(m_erp, tur, m_sube, m_kullanici);
    }
    std::unique_ptr<ErpSorgu> yeniSorgu() override { return std::make_unique<VtErpSorgu>(m_erp); }
    std::unique_ptr<ErpBasim> yeniBasim() override
    {
        return std::make_unique<VtErpBasim>(m_erp, m_basimDosyasi);
    }

private:
    Baglanti &m_erp;
    QString m_kullanici;
    int m_sube;
    QString m_basimDosyasi;
};

} // namespace

VtErpKernel::VtErpKernel(Baglanti &erp, QString basimDosyasi)
    : m_erp(erp), m_basimDosyasi(std::move(basimDosyasi))
{
    try {
        // A connection that is already open is used as it stands. The kernel does not close it,
        // not even on release.
        if (!m_erp.acikMi())
            m_erp.ac();
    } catch (const QivHata &h) {
        throw ErpHatasi(h.mesaj());
    }
}

std::unique_ptr<ErpSirket> VtErpKernel::sirketAc(int vtTuru, const QString &sirket,
                                                 const QString &temelKullanici, const QString &temelSifre,
                                                 const QString &kullanici, const QString &sifre, int sube)
{
    // The reference ERP keeps one data set in the connected database; kind, data set and base
    // user have nothing to select there.
    Q_UNUSED(vtTuru);
    Q_UNUSED(sirket);
    Q_UNUSED(temelKullanici);
    Q_UNUSED(temelSifre);
    if (m_serbest)
        throw ErpHatasi(u"Çekirdek serbest bırakılmış."_s);
    if (kullanici.isEmpty())
        throw ErpHatasi(u"Netsis kullanıcı adı boş."_s);
    bool dogru = false;
    try {
        // The statement compares name and password and returns one flag, so a wrong name and a
        // wrong password give the same message.
        Sorgu q(m_erp, ErpDeyimleri::KullaniciDogru);
        q.bagla(u"KULLANICI"_s, kullanici).bagla(u"SIFRE"_s, sifre);
        q.ac();
        dogru = q.mantiksal(u"DOGRU"_s);
    } catch (const QivHata &h) {
        throw ErpHatasi(h.mesaj());
    }
    if (!dogru)
        throw ErpHatasi(u"Netsis kullanıcı adı veya şifresi hatalı (%1)."_s.arg(kullanici));
    return std::make_unique<VtErpSirket>(m_erp, kullanici, sube, m_basimDosyasi);
}

// Only blocks further sirketAc calls; the connection stays open.
void VtErpKernel::serbestBirak()
{
    m_serbest = true;
}
