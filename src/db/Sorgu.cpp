#include "Sorgu.h"

#include "db/Baglanti.h"
#include "db/DeyimGunlugu.h"
#include "db/VeritabaniGunlugu.h"
#include "db/VeritabaniHatasi.h"

using namespace Qt::StringLiterals;

Sorgu::Sorgu(Baglanti &baglanti, const Deyim &deyim, int zamanAsimiSn)
    : Sorgu(baglanti, deyim, deyim.metin.toString(), zamanAsimiSn)
{}

Sorgu::Sorgu(Baglanti &baglanti, const Deyim &deyim, QString metin, int zamanAsimiSn)
    : m_baglanti(baglanti), m_kategori(deyim.kategori), m_ad(deyim.ad), m_metin(std::move(metin)),
      m_zamanAsimiSn(zamanAsimiSn), m_ikiliSonuc(deyim.ikiliSonuc)
{}

Sorgu::Sorgu(Baglanti &baglanti, QString metin, int zamanAsimiSn)
    : m_baglanti(baglanti), m_kategori(qivDb), m_ad("-"), m_metin(std::move(metin)),
      m_zamanAsimiSn(zamanAsimiSn)
{}

std::unique_ptr<DeyimSonucu> Sorgu::yurut()
{
    return m_baglanti.yurut(m_baglanti.lehce().translate(m_metin), m_degerler, m_zamanAsimiSn, m_ikiliSonuc);
}

Sorgu &Sorgu::koy(const QString &ad, QVariant deger)
{
    const QString n = ad.startsWith(u':') ? ad.mid(1) : ad;
    for (auto &d : m_degerler)
        if (d.first.compare(n, Qt::CaseInsensitive) == 0) {
            d.second = std::move(deger);
            return *this;
        }
    m_degerler.append({n, std::move(deger)});
    return *this;
}

Sorgu &Sorgu::bagla(const QString &ad, const QString &deger)
{
    // The program's texts have no null: an unset text (a null QString, such as the representative
    // code of a customer session) is the empty text, so that "col = :X" finds the rows written
    // with ''. A NULL is bound only on purpose, with baglaNull.
    return koy(ad, QVariant(deger.isNull() ? QString(u""_s) : deger));
}
Sorgu &Sorgu::bagla(const QString &ad, int deger)
{
    return koy(ad, QVariant(deger));
}
Sorgu &Sorgu::bagla(const QString &ad, qint64 deger)
{
    return koy(ad, QVariant(static_cast<qlonglong>(deger)));
}
Sorgu &Sorgu::bagla(const QString &ad, double deger)
{
    return koy(ad, QVariant(deger));
}
Sorgu &Sorgu::bagla(const QString &ad, bool deger)
{
    return koy(ad, QVariant(deger));
}
Sorgu &Sorgu::bagla(const QString &ad, const QDateTime &deger)
{
    return koy(ad, tipliDeger(VeriTuru::TarihSaat, deger));
}
Sorgu &Sorgu::bagla(const QString &ad, const QDate &deger)
{
    return koy(ad, tipliDeger(VeriTuru::TarihSaat, deger));
}
Sorgu &Sorgu::bagla(const QString &ad, const QByteArray &deger)
{
    return koy(ad, deger.isNull() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(deger));
}
Sorgu &Sorgu::bagla(const QString &ad, VeriTuru tur, const QVariant &deger)
{
    return koy(ad, tipliDeger(tur, deger));
}
Sorgu &Sorgu::baglaNull(const QString &ad, VeriTuru tur)
{
    return koy(ad, tipliNull(tur));
}
Sorgu &Sorgu::baglaDeger(const QString &ad, const QVariant &deger)
{
    // A null of its own type stays typed for the ODBC binding; an invalid value has none.
    return koy(ad, deger.isValid() ? deger : tipliNull(VeriTuru::Metin));
}

void Sorgu::ac()
{
    temizle();
    DeyimGunlugu gunluk(m_kategori, m_ad);
    const auto sonuc = yurut();
    // SQL Server may report row counts of a procedure's inner statements before its rows.
    while (!sonuc->satirliMi() && sonuc->sonrakiSonuc()) {
    }
    if (sonuc->satirliMi())
        oku(*sonuc);
    gunluk.bitti(satirSayisi());
}

int Sorgu::calistir()
{
    temizle();
    DeyimGunlugu gunluk(m_kategori, m_ad);
    const auto sonuc = yurut();
    const int n = sonuc->etkilenenSatir();
    // An error raised by a later statement of a batch arrives with its result set.
    while (sonuc->sonrakiSonuc()) {
    }
    gunluk.bitti(n);
    return n;
}

void Sorgu::calistirTekSatir()
{
    const int n = calistir();
    if (n != 1)
        throw VeritabaniHatasi::katman(
            u"Kayıt değiştirilemedi: beklenen 1 satır yerine %1 satır etkilendi"_s.arg(n));
}
