#include "SonucKumesi.h"

#include "db/DeyimSonucu.h"
#include "db/VeritabaniHatasi.h"

#include <array>
#include <QSqlField>
#include <vector>

using namespace Qt::StringLiterals;

bool SonucKumesi::sonraki()
{
    if (m_konum < satirSayisi())
        ++m_konum;
    return !sonMu();
}

bool SonucKumesi::ilk()
{
    m_konum = 0;
    return !sonMu();
}

bool SonucKumesi::git(int satir)
{
    if (satir < 0 || satir >= satirSayisi())
        return false;
    m_konum = satir;
    return true;
}

QStringList SonucKumesi::alanAdlari() const
{
    QStringList adlar;
    for (int i = 0; i < m_alanlar.count(); ++i)
        adlar << m_alanlar.fieldName(i);
    return adlar;
}

int SonucKumesi::alanSirasi(const QString &alan) const
{
    const int i = m_alanlar.indexOf(alan);
    if (i < 0)
        throw VeritabaniHatasi::katman(u"'%1' alanı bulunamadı"_s.arg(alan));
    return i;
}

QVariant SonucKumesi::deger(const QString &alan) const
{
    return deger(alanSirasi(alan));
}

QVariant SonucKumesi::deger(int sutun) const
{
    if (sutun < 0 || sutun >= m_alanlar.count())
        throw VeritabaniHatasi::katman(u"%1. alan bulunamadı"_s.arg(sutun));
    if (sonMu())
        return QVariant(m_alanlar.field(sutun).metaType());
    return m_satirlar.at(m_konum).at(sutun);
}

void SonucKumesi::temizle()
{
    m_alanlar = QSqlRecord();
    m_satirlar.clear();
    m_konum = 0;
}

void SonucKumesi::oku(DeyimSonucu &sonuc)
{
    temizle();
    kumeOku(sonuc, m_alanlar, m_satirlar);
}

namespace {

// Texts that repeat down a column (brand, unit, stock states, remarks) are kept once (a driver
// that shares them itself, as libpq's reader does on its bytes, is left to it): a row shares
// the copy an earlier row holds and the driver's fresh copy is freed at once, while it is still
// in the allocator's cache. A large result then keeps far fewer heap blocks, which cost pages
// faulted in while reading and frees when it is dropped (and memory while it is shown). A column
// whose values hardly repeat (codes, names) is looked at no longer after a short trial.
class TekrarOnbellegi
{
public:
    void uygula(QVariant &deger)
    {
        if (m_kapali || deger.isNull() || deger.metaType() != QMetaType::fromType<QString>())
            return;
        const QString &metin = *static_cast<const QString *>(deger.constData());
        if (metin.isEmpty()) // an empty text holds no block
            return;
        for (const QVariant &onceki : m_son)
            if (*static_cast<const QString *>(onceki.constData()) == metin) {
                deger = onceki;
                ++m_isabet;
                return denemeBitti();
            }
        m_son[m_sira] = deger;
        m_sira = (m_sira + 1) % int(m_son.size());
        denemeBitti();
    }

private:
    void denemeBitti()
    {
        if (++m_deneme == denemeBoyu && m_isabet < denemeBoyu / 4)
            m_kapali = true;
    }

    static constexpr int denemeBoyu = 64;
    std::array<QVariant, 8> m_son{QString(), QString(), QString(), QString(),
                                  QString(), QString(), QString(), QString()};
    int m_sira = 0;
    int m_deneme = 0;
    int m_isabet = 0;
    bool m_kapali = false;
};

} // namespace

void SonucKumesi::kumeOku(DeyimSonucu &sonuc, QSqlRecord &alanlar, QList<QList<QVariant>> &satirlar)
{
    alanlar = sonuc.alanlar();
    satirlar.clear();
    if (const int boyut = sonuc.satirSayisi(); boyut > 0)
        satirlar.reserve(boyut);
    const int n = alanlar.count();
    QList<int> metinler;
    for (int i = 0; i < n && !sonuc.metinleriPaylasir(); ++i)
        if (alanlar.field(i).metaType() == QMetaType::fromType<QString>())
            metinler << i;
    std::vector<TekrarOnbellegi> onbellek(metinler.size());
    for (;;) {
        QList<QVariant> satir(n);
        QVariant *p = satir.data();
        if (!sonuc.satirOku(p))
            break;
        for (qsizetype k = 0; k < metinler.size(); ++k)
            onbellek[k].uygula(p[metinler[k]]);
        satirlar.append(std::move(satir));
    }
}

void SonucKumesi::devral(QSqlRecord alanlar, QList<QList<QVariant>> satirlar)
{
    m_alanlar = std::move(alanlar);
    m_satirlar = std::move(satirlar);
    m_konum = 0;
}
