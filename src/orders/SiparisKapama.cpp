/*
 * Finds open ERP order lines and closes the ones selected. The query methods check what was typed
 * and return open lines as an opened query, while the static methods only build statement text.
 * CloseOrderLines leads the closing: it checks the list and the selection, asks for confirmation,
 * opens kernel, company and query object in that order, and hands the rows to kapat. There each
 * row runs its two ERP statements and, on request, closes its balance request over the company
 * connection. All of it works on the connections, settings and user held in m_ortam.
 */
#include "orders/SiparisKapama.h"

#include "config/QivHata.h"
#include "config/TProperties.h"
#include "db/Baglanti.h"
#include "db/IslemKapsami.h"
#include "db/Sorgu.h"
#include "db/SqlDialect.h"
#include "db/TDataListeModul.h"
#include "erp/ErpHatasi.h"
#include "erp/ErpIslemleri.h"
#include "orders/SiparisDeyimleri.h"
#include "session/TOturum.h"
#include "session/TProgramUser.h"
#include "ui/Araclar.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {} // namespace

SiparisKapama::SiparisKapama(Ortam ortam) : m_ortam(std::move(ortam)) {}

// Ortam holds references, so the connections, settings and user must outlive every SiparisKapama
// built from it. The two callbacks stay empty here, which selects the standard dialogs.
SiparisKapama::Ortam SiparisKapama::OturumOrtami(TOturum &oturum)
{
    return Ortam{.sirket = oturum.modul().dbSirket(),
                 .erp = ErpBaglantisi(oturum.modul()),
                 .ayarlar = oturum.ayarlar(),
                 .kullanici = oturum.kullanici(),
                 .uyari = {},
                 .onay = {}};
}

QString SiparisKapama::AcikSatirSorgusu(Secim secim)
{
    // BakiyeIslem is the customer selection with one more condition, so it sets two flags: the
    // call becomes (false, true, true, false), against (false, true, false, false) for Cari.
    const bool bakiye = secim == Secim::BakiyeIslem;
    return SiparisDeyimleri::KapamaAcikSatirlari(secim == Secim::SiparisNo, secim == Secim::Cari || bakiye,
                                                 bakiye, secim == Secim::Marka);
}

QString SiparisKapama::SipatraDeyimi(const Satir &r, const SqlDialect &lehce)
{
    return SiparisDeyimleri::SipatraKapat(SiparisDeyimleri::Simdi(lehce), r.fisNo, r.stokKodu, r.sipKont,
                                          r.cariKod);
}

// Unlike SipatraDeyimi this needs no dialect, because no current time goes into the statement.
QString SiparisKapama::StharDeyimi(const Satir &r)
{
    return SiparisDeyimleri::StharKapat(r.fisNo, r.stokKodu, r.sipKont);
}

QString SiparisKapama::BakiyeIslemKapatDeyimi(const SqlDialect &lehce)
{
    // The time is an SQL expression that differs by server, so it is put into the text with arg;
    // the user and the request number remain placeholders for kapat to bind.
    return SiparisDeyimleri::KapamaBakiyeIslemi.metin.toString().arg(SiparisDeyimleri::Simdi(lehce));
}

QStringList SiparisKapama::Subeler() const
{
    Sorgu q(m_ortam.sirket,
            m_ortam.ayarlar.IsCokluSube ? SiparisDeyimleri::Subeler : SiparisDeyimleri::AyarlarSubesi);
    q.ac();
    QStringList subeler;
    // The end is tested before the first read, so a result without rows gives an empty list.
    for (; !q.sonMu(); q.sonraki())
        subeler << q.metin(u"SUBE_KODU"_s);
    return subeler;
}

QString SiparisKapama::SiparisCarisi(const QString &belgeNo) const
{
    Sorgu q(m_ortam.sirket, SiparisDeyimleri::SiparisCarisi);
    q.bagla(u"BELGENO"_s, belgeNo);
    q.ac();
    return q.bosMu() ? QString() : q.metin(u"CARI_KODU"_s);
}

bool SiparisKapama::CariVarMi(const QString &cariKodu) const
{
    Sorgu q(m_ortam.sirket, SiparisDeyimleri::CariVar);
    q.bagla(u"CARI_KOD"_s, cariKodu);
    q.ac();
    return !q.bosMu();
}

bool SiparisKapama::MarkaVarMi(const QString &marka) const
{
    Sorgu q(m_ortam.sirket, SiparisDeyimleri::MarkaVar);
    // The converted spelling is tried first; the typed one is a second attempt on the same query
    // object, bound and opened again.
    q.bagla(u"MARKA"_s, TurkceKarakterCevir(marka));
    q.ac();
    if (!q.bosMu())
        return true;
    // A database that keeps the brands with their Turkish letters (the reference database) finds
    // "İLKORA" only as typed.
    const QString cevrilmis = TurkceKarakterCevir(marka);
    // When the conversion changed nothing, a second run would ask the same question, so the answer
    // is already no.
    if (cevrilmis == marka)
        return false;
    q.bagla(u"MARKA"_s, marka);
    q.ac();
    return !q.bosMu();
}

std::unique_ptr<Sorgu> SiparisKapama::AcikSatirlar(Secim secim, const QString &deger, int sube) const
{
    auto q = std::make_unique<Sorgu>(m_ortam.sirket, SiparisDeyimleri::KapamaAcikSatirlar,
                                     AcikSatirSorgusu(secim));
    // The names bound must match the placeholders of the text chosen by AcikSatirSorgusu. The
    // customer goes in twice, as CKOD1 and CKOD2, and the brand statement spells its branch
    // SUBEKODU, not SUBE_KODU.
    switch (secim) {
    case Secim::SiparisNo:
        q->bagla(u"FISNO"_s, deger).bagla(u"SUBE_KODU"_s, sube);
        break;
    case Secim::Cari:
    case Secim::BakiyeIslem:
        q->bagla(u"CKOD1"_s, deger).bagla(u"CKOD2"_s, deger).bagla(u"SUBE_KODU"_s, sube);
        break;
    case Secim::Marka:
        q->bagla(u"MKOD"_s, deger).bagla(u"SUBEKODU"_s, sube);
        break;
    }
    // The query is opened before it is returned: the caller owns it and can read rows at once.
    q->ac();
    return q;
}

void SiparisKapama::uyari(const QString &metin, int tur) const
{
    ErpUyariGoster(m_ortam.uyari, metin, tur);
}

bool SiparisKapama::onay(const QString &metin) const
{
    return ErpOnaySor(m_ortam.onay, metin);
}

// Returns a Sonuc for each ending the window has to react to, and throws for failures of the
// closing itself. The checks run before any ERP object is created, so the first three early
// results leave nothing to release.
SiparisKapama::Sonuc SiparisKapama::CloseOrderLines(bool listeAcik, int listeSatirSayisi,
                                                    const QList<Satir> &secilenler, int sube,
                                                    bool bakiyeIslem, bool markaPenceresi)
{
    // An open list with 0 rows ends without a message. A list that is not open, or one with 5 rows
    // and none selected, goes on to the caution below.
    if (listeAcik && listeSatirSayisi == 0)
        return Sonuc::OdakBos;
    if (secilenler.isEmpty()) {
        uyari(markaPenceresi ? u"Kapatılacak satırları seçmelisiniz..."_s
                             : u"İrsaliye'ye çevirilecek satırları seçmelisiniz..."_s,
              1);
        return Sonuc::SecimYok;
    }
    if (!onay(u"Siparişler Kapatılacak. Eminmisiniz"_s))
        return Sonuc::Vazgecildi;

    std::unique_ptr<ErpKernel> kernel = KernelCreate(m_ortam.erp, {}, m_ortam.uyari);
    if (!kernel)
        return Sonuc::KernelYok;
    std::unique_ptr<ErpSirket> sirket =
        SirketCreate(*kernel, m_ortam.ayarlar, m_ortam.kullanici, sube, m_ortam.uyari);
    // Declared ahead of the guard although still empty: the guard refers to all three pointers,
    // and being declared last it is destroyed first, while they still exist. kapat has left its
    // transaction scopes by then, so the release comes after commit or rollback.
    std::unique_ptr<ErpSorgu> sorgu;
    // Released in every case: the query object, the company, the kernel.
    struct Birak
    {
        std::unique_ptr<ErpSorgu> &q;
        std::unique_ptr<ErpSirket> &s;
        std::unique_ptr<ErpKernel> &k;
        ~Birak()
        {
            q.reset();
            SirketClose(s);
            KernelClose(k);
        }
    } birak{sorgu, sirket, kernel};

    try {
        // A company that did not open is an error, unlike the missing kernel above, which ends
        // with KernelYok. The guard still closes the kernel.
        if (!sirket)
            throw ErpHatasi(u"Şirket açılmadı."_s);
        sorgu = sirket->yeniSorgu();
        // The brand window never closes balance requests, even when bakiyeIslem is passed as true.
        kapat(*sorgu, secilenler, bakiyeIslem && !markaPenceresi);
        // Reached only after kapat returned, so the message follows the commits.
        uyari(u"Siparişler Kapatıldı"_s, 0);
    } catch (const QivHata &h) {
        throw ErpHatasi(u"Netsis Uyari Mesajı: %1"_s.arg(h.mesaj()));
    }
    return Sonuc::Kapatildi;
}

void SiparisKapama::kapat(ErpSorgu &sorgu, const QList<Satir> &secilenler, bool bakiyeIslem)
{
    // One transaction on each side; the company one is opened second and committed last, so
    // that any failure up to the ERP commit rolls back both (the scopes roll back on the way out).
    IslemKapsami erpIslem(m_ortam.erp);
    // Compares addresses, not settings. When both names refer to the same connection, the request
    // updates run inside the ERP transaction and no second one is opened on it.
    const bool ayriSirket = &m_ortam.sirket != &m_ortam.erp;
    std::optional<IslemKapsami> sirketIslem;
    if (bakiyeIslem && ayriSirket)
        sirketIslem.emplace(m_ortam.sirket);

    const QString kapatan = m_ortam.kullanici.PlasiyerKodu;
    // One request may stand for several lines of its order (the same stock twice): it is closed
    // with the first of them.
    QSet<int> kapatilan;
    for (const Satir &r : secilenler) {
        // A line statement that changes nothing would report a line closed that is not.
        if (sorgu.calistir(SipatraDeyimi(r, m_ortam.erp.lehce())) == 0)
            throw ErpHatasi(u"Sipariş satırı bulunamadı: %1 / %2 / %3"_s.arg(r.fisNo, r.stokKodu, r.sipKont));
        sorgu.calistir(StharDeyimi(r));
        if (bakiyeIslem) {
            // The rows' requests are optional in Satir but required in this mode. Throwing here
            // also undoes the ERP statements already run for this row and those before it.
            if (!r.incKeyNo)
                throw ErpHatasi(u"Sipariş bakiye işlemi bulunamadı: %1 / %2"_s.arg(r.fisNo, r.stokKodu));
            // Two rows with request 17: the first closes it, the second runs only its ERP
            // statements. Without this test the second update would find 17 already closed and
            // stop the whole closing.
            if (kapatilan.contains(*r.incKeyNo))
                continue;
            kapatilan.insert(*r.incKeyNo);
            Sorgu q(m_ortam.sirket, SiparisDeyimleri::KapamaBakiyeIslemi,
                    BakiyeIslemKapatDeyimi(m_ortam.sirket.lehce()));
            q.bagla(u"kapatan_kullanici"_s, kapatan).bagla(u"inc_key_no"_s, *r.incKeyNo);
            // A request closed meanwhile (by a waybill, another closing or "İşlemleri Kapat") stops
            // the closing: its lines were handled by whoever closed it.
            if (q.calistir() != 1)
                throw ErpHatasi(
                    u"Sipariş bakiye işlemi %1 kapatılmış, siparişler kapatılmadı. Satırları yeniden getiriniz."_s
                        .arg(*r.incKeyNo));
        }
    }
    // With one shared connection this single commit covers the balance requests as well.
    erpIslem.onayla();
    if (sirketIslem)
        sirketIslem->onayla();
}
