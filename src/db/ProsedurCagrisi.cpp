/*
 * Runs a stored procedure and splits what comes back into rows, which become this object's result
 * set, and output values. The girdi and cikti calls fill m_parametreler and m_girdiler in call
 * order; ac and calistir both go through yurut, which builds the call, reads the results and fills
 * m_ciktilar for cikis. The three lists are matched by index, so an entry added to one needs its
 * counterpart in the others. Parameters survive a run, so another call with different ones starts
 * with parametreleriTemizle.
 */
#include "ProsedurCagrisi.h"

#include "db/Baglanti.h"
#include "db/DeyimGunlugu.h"
#include "db/VeritabaniGunlugu.h"
#include "db/VeritabaniHatasi.h"

using namespace Qt::StringLiterals;

namespace {

// "@ODEMENO" becomes "ODEMENO", the form in which inputs are bound and output columns are looked
// up.
QString yalinAd(const QString &ad)
{
    return ad.startsWith(u'@') ? ad.mid(1) : ad;
}

} // namespace

// The connection is held by reference and the log name as a bare pointer, so both must outlive
// this object.
ProsedurCagrisi::ProsedurCagrisi(Baglanti &baglanti, const Deyim &deyim, int zamanAsimiSn)
    : m_baglanti(baglanti), m_kategori(deyim.kategori), m_gunlukAdi(deyim.ad), m_ad(deyim.metin.toString()),
      m_zamanAsimiSn(zamanAsimiSn)
{}

ProsedurCagrisi::ProsedurCagrisi(Baglanti &baglanti, QString ad, int zamanAsimiSn)
    : m_baglanti(baglanti), m_kategori(qivDb), m_gunlukAdi("-"), m_ad(std::move(ad)),
      m_zamanAsimiSn(zamanAsimiSn)
{}

void ProsedurCagrisi::parametreleriTemizle()
{
    m_parametreler.clear();
    m_girdiler.clear();
    m_ciktilar.clear();
    temizle();
}

void ProsedurCagrisi::girdi(const QString &ad, VeriTuru tur, const QVariant &deger)
{
    m_parametreler.append({ad, tur, false, 0});
    m_girdiler.append(tipliDeger(tur, deger));
}

void ProsedurCagrisi::girdi(const QString &ad, const QString &deger)
{
    // As in Sorgu: an unset text is the empty text, never NULL.
    girdi(ad, VeriTuru::Metin, QVariant(deger.isNull() ? QString(u""_s) : deger));
}
void ProsedurCagrisi::girdi(const QString &ad, int deger)
{
    girdi(ad, VeriTuru::Tamsayi, deger);
}
void ProsedurCagrisi::girdi(const QString &ad, double deger)
{
    girdi(ad, VeriTuru::Ondalik, deger);
}
void ProsedurCagrisi::girdi(const QString &ad, bool deger)
{
    girdi(ad, VeriTuru::Mantiksal, deger);
}
void ProsedurCagrisi::girdi(const QString &ad, const QDateTime &deger)
{
    girdi(ad, VeriTuru::TarihSaat, deger);
}

void ProsedurCagrisi::cikti(const QString &ad, VeriTuru tur, int boyut)
{
    m_parametreler.append({ad, tur, true, boyut});
    // The placeholder keeps m_girdiler in step with m_parametreler; yurut does not bind it.
    m_girdiler.append(QVariant());
}

void ProsedurCagrisi::ac()
{
    yurut(true);
}

void ProsedurCagrisi::calistir()
{
    yurut(false);
}

void ProsedurCagrisi::yurut(bool satirlarIstenir)
{
    // Old rows and outputs go first, so a run that throws cannot leave the previous run's values
    // to be read.
    temizle();
    m_ciktilar.clear();
    const SqlDialect &lehce = m_baglanti.lehce();
    const QString metin = lehce.procedureCall(m_ad, m_parametreler);
    QList<QPair<QString, QVariant>> degerler;
    bool ciktiVar = false;
    for (qsizetype i = 0; i < m_parametreler.size(); ++i) {
        if (m_parametreler[i].output)
            ciktiVar = true;
        else
            degerler.append({yalinAd(m_parametreler[i].name), m_girdiler[i]});
    }
    DeyimGunlugu gunluk(m_kategori, m_gunlukAdi);
    const auto sonuc = m_baglanti.yurut(metin, degerler, m_zamanAsimiSn);

    // Every result set the call produced, in order (SQL Server may add row counts in between).
    struct Kume
    {
        QSqlRecord alanlar;
        QList<QList<QVariant>> satirlar;
    };
    QList<Kume> kumeler;
    // The first result is already current when the call returns, so the loop tests it before
    // moving on. Results without rows are skipped.
    do {
        if (sonuc->satirliMi()) {
            Kume k;
            kumeOku(*sonuc, k.alanlar, k.satirlar);
            kumeler.append(std::move(k));
        }
    } while (sonuc->sonrakiSonuc());

    const bool sqlServer = lehce.kind() == SqlDialect::Kind::SqlServer;
    // SQL Server: the outputs are the last result set, the procedure's rows the first before it.
    // PostgreSQL: one result set carrying both.
    const Kume *satirKumesi = nullptr;
    // Both pointers point into kumeler, which must not change from here on.
    const Kume *ciktiKumesi = nullptr;
    if (sqlServer && ciktiVar) {
        if (kumeler.isEmpty())
            throw VeritabaniHatasi::katman(u"%1: çıkış parametreleri okunamadı"_s.arg(m_ad));
        // With three sets, the first gives the rows, the last the outputs, and the middle one is
        // ignored. A single set is the outputs alone, leaving no rows.
        ciktiKumesi = &kumeler.last();
        if (kumeler.size() > 1)
            satirKumesi = &kumeler.first();
    } else {
        if (!kumeler.isEmpty())
            satirKumesi = &kumeler.first();
        ciktiKumesi = satirKumesi;
    }

    for (qsizetype i = 0; i < m_parametreler.size(); ++i) {
        const auto &p = m_parametreler[i];
        if (!p.output) {
            // An input takes an empty slot so that cikis can use the parameter's index.
            m_ciktilar.append(QVariant());
            continue;
        }
        const QString ad = yalinAd(p.name);
        const int sutun = ciktiKumesi ? ciktiKumesi->alanlar.indexOf(ad) : -1;
        if (sutun < 0)
            throw VeritabaniHatasi::katman(u"%1: '%2' çıkış parametresi dönmedi"_s.arg(m_ad, p.name));
        // The column must exist even when no row came back; only then does an empty set mean a
        // null output.
        const QVariant d =
            ciktiKumesi->satirlar.isEmpty() ? QVariant() : ciktiKumesi->satirlar.first().at(sutun);
        m_ciktilar.append(tipliDeger(p.type, d));
    }

    if (satirlarIstenir && satirKumesi) {
        devral(satirKumesi->alanlar, satirKumesi->satirlar);
    }
    gunluk.bitti(satirSayisi());
}

QVariant ProsedurCagrisi::cikis(const QString &ad) const
{
    const QString aranan = yalinAd(ad);
    // Before a run m_ciktilar is empty, so a known output gives its typed null instead of an
    // error.
    for (qsizetype i = 0; i < m_parametreler.size(); ++i)
        if (m_parametreler[i].output &&
            yalinAd(m_parametreler[i].name).compare(aranan, Qt::CaseInsensitive) == 0)
            return i < m_ciktilar.size() ? m_ciktilar[i] : tipliNull(m_parametreler[i].type);
    throw VeritabaniHatasi::katman(u"'%1' çıkış parametresi bulunamadı"_s.arg(ad));
}
