/*
 * Reads a select whole into memory and changes one record at a time in a separate buffer, which
 * reaches the table only on posting. The state, the current row, the buffer and the set of changed
 * field indexes belong together: the buffer counts only in Duzenleme and Ekleme, and the set
 * decides which columns a post writes. The connection and the select must be set before ac(), the
 * table and key before a post or delete. State changes are signalled before record changes, so a
 * listener of kayitDegisti already sees the new state.
 */
#include "shared/TKayitKaynagi.h"

#include "db/Baglanti.h"
#include "db/Sorgu.h"
#include "db/VeritabaniHatasi.h"
#include "shared/KayitHatasi.h"
#include "shared/OrtakDeyimleri.h"

#include <algorithm>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlField>

using namespace Qt::StringLiterals;

namespace {

// A statement of the source: a lost connection goes on as it is (the silent reconnect takes it);
// any other failure of the server becomes the source's own error with the driver's text.
template <typename Islem> auto yurut(Islem islem)
{
    try {
        return islem();
    } catch (const VeritabaniHatasi &e) {
        // Rethrown as the same object, so its exact type survives for handlers further up.
        if (e.baglantiKoptu())
            throw;
        throw KayitHatasi(e.mesaj().trimmed().isEmpty() ? u"Veritabanı hatası"_s : e.mesaj());
    }
}

} // namespace

TKayitKaynagi::TKayitKaynagi(QObject *parent) : QObject(parent) {}

void TKayitKaynagi::setSql(const QString &sql)
{
    m_sql = sql;
}

void TKayitKaynagi::setParametre(const QString &ad, const QVariant &deger)
{
    // A name already present gets the new value in place, so each name is bound once. Names are
    // compared with case: "KOD" and "kod" are two parameters.
    for (auto &p : m_parametreler) {
        if (p.first == ad) {
            p.second = deger;
            return;
        }
    }
    m_parametreler.append({ad, deger});
}

void TKayitKaynagi::parametreleriTemizle()
{
    m_parametreler.clear();
}

void TKayitKaynagi::setTablo(const QString &tablo, const QString &anahtarAlan)
{
    // Both come from the program, never from input; a table name is still checked because it
    // goes into the statement text unquoted (so that the server folds its case as usual).
    static const QRegularExpression ad(u"^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"_s);
    // "STOK" and "dbo.STOK" pass; "a.b.c" and "STOK x" do not. An empty name fails too, so a table
    // once set cannot be taken back here.
    if (!ad.match(tablo).hasMatch())
        throw KayitHatasi(u"Geçersiz tablo adı: %1"_s.arg(tablo));
    m_tablo = tablo;
    m_anahtar = anahtarAlan;
}

Baglanti &TKayitKaynagi::veritabani() const
{
    if (!m_baglanti)
        throw KayitHatasi(u"Veritabanı bağlantısı açık değil"_s);
    return *m_baglanti;
}

QString TKayitKaynagi::alanAdi(int sira) const
{
    // Field names come from the server's own answer to the select; quoted still, so that a name
    // needing quotes stays one name.
    const QSqlDriver *surucu = veritabani().veritabani().driver();
    const QString ad = m_yapi.fieldName(sira);
    return surucu ? surucu->escapeIdentifier(ad, QSqlDriver::FieldName) : ad;
}

int TKayitKaynagi::alanSirasi(const QString &alan) const
{
    // The -1 of an unknown field becomes an error here, so callers can use the result as an index
    // unchecked.
    const int i = m_yapi.indexOf(alan);
    if (i < 0)
        throw KayitHatasi(u"%1: '%2' alanı bulunamadı"_s.arg(objectName(), alan));
    return i;
}

void TKayitKaynagi::durumAyarla(KayitDurumu durum)
{
    // Setting the same state again sends no signal: ac() on a source already browsing announces
    // only kayitDegisti.
    if (m_durum == durum)
        return;
    m_durum = durum;
    Q_EMIT durumDegisti(durum);
}

void TKayitKaynagi::oku()
{
    Sorgu q(veritabani(), OrtakDeyimleri::KayitOku, m_sql);
    for (const auto &[ad, deger] : std::as_const(m_parametreler))
        q.baglaDeger(ad, deger);
    yurut([&] { q.ac(); });
    QSqlRecord yapi = q.alanlar();
    // Keeps the fields but nulls their values; this is the template for every row and for a new
    // record.
    yapi.clearValues();
    QList<QSqlRecord> satirlar;
    satirlar.reserve(q.satirSayisi());
    for (const QList<QVariant> &degerler : q.satirlar()) {
        QSqlRecord r = yapi;
        for (int i = 0; i < r.count() && i < degerler.size(); ++i)
            r.setValue(i, degerler[i]);
        satirlar.append(std::move(r));
    }
    // The members are replaced only once everything has been read, so a failed select leaves the
    // earlier rows in place.
    m_yapi = std::move(yapi);
    m_satirlar = std::move(satirlar);
}

void TKayitKaynagi::ac()
{
    // Comes first, so that pending changes are dropped only after the select has succeeded.
    oku();
    m_tampon = QSqlRecord();
    m_degisen.clear();
    m_konum = m_satirlar.isEmpty() ? -1 : 0;
    durumAyarla(KayitDurumu::Gezinme);
    Q_EMIT kayitDegisti();
}

void TKayitKaynagi::kapat()
{
    if (m_durum == KayitDurumu::Kapali)
        return;
    m_satirlar.clear();
    m_tampon = QSqlRecord();
    m_degisen.clear();
    m_konum = -1;
    durumAyarla(KayitDurumu::Kapali);
    Q_EMIT kayitDegisti();
}

void TKayitKaynagi::konumla(int satir)
{
    if (m_durum == KayitDurumu::Kapali || m_satirlar.isEmpty())
        return;
    // If the post throws, the move does not take place either.
    if (m_durum != KayitDurumu::Gezinme)
        kaydet();
    if (m_durum != KayitDurumu::Gezinme) // a check cancelled the post: stay on the record
        return;
    // Rows out of range go to the nearest end: with 5 rows, 9 gives row 4 and -3 gives row 0.
    m_konum = std::clamp(satir, 0, int(m_satirlar.size()) - 1);
    Q_EMIT kayitDegisti();
}

bool TKayitKaynagi::bul(const QString &alan, const QVariant &deger)
{
    if (m_durum == KayitDurumu::Kapali)
        return false;
    const int i = alanSirasi(alan);
    const QString aranan = deger.toString();
    for (int s = 0; s < m_satirlar.size(); ++s) {
        // As text, the number 5 matches "5", and a null field matches an empty string.
        if (m_satirlar[s].value(i).toString() == aranan) {
            konumla(s);
            // A post cancelled by its check leaves the old row current, so the result tells
            // whether the source really stands on the row found.
            return m_konum == s;
        }
    }
    return false;
}

QVariant TKayitKaynagi::deger(const QString &alan) const
{
    if (m_durum == KayitDurumu::Kapali)
        throw KayitHatasi(u"%1: kayıt kaynağı kapalı"_s.arg(objectName()));
    const int i = alanSirasi(alan);
    if (m_durum != KayitDurumu::Gezinme)
        return m_tampon.value(i);
    // Open but without rows: the value is an invalid QVariant, not an error.
    if (m_konum < 0)
        return QVariant();
    return m_satirlar[m_konum].value(i);
}

void TKayitKaynagi::setDeger(const QString &alan, const QVariant &deger)
{
    if (m_durum == KayitDurumu::Kapali)
        throw KayitHatasi(u"%1: kayıt kaynağı kapalı"_s.arg(objectName()));
    const int i = alanSirasi(alan);
    // Must come before the write, because starting an edit overwrites the buffer and empties the
    // set of changed fields.
    if (m_durum == KayitDurumu::Gezinme)
        duzenle();
    m_tampon.setValue(i, deger);
    // The field counts as changed even when the new value equals the old one.
    m_degisen.insert(i);
    Q_EMIT alanDegisti(m_yapi.fieldName(i));
}

void TKayitKaynagi::duzenle()
{
    if (m_durum == KayitDurumu::Kapali)
        throw KayitHatasi(u"%1: kayıt kaynağı kapalı"_s.arg(objectName()));
    if (m_durum != KayitDurumu::Gezinme)
        return;
    if (m_konum < 0) {
        ekle();
        return;
    }
    m_tampon = m_satirlar[m_konum];
    m_degisen.clear();
    durumAyarla(KayitDurumu::Duzenleme);
}

void TKayitKaynagi::ekle()
{
    if (m_durum == KayitDurumu::Kapali)
        throw KayitHatasi(u"%1: kayıt kaynağı kapalı"_s.arg(objectName()));
    if (m_durum != KayitDurumu::Gezinme)
        kaydet();
    // Still not browsing means a check cancelled the post; the pending record stays as it is.
    if (m_durum != KayitDurumu::Gezinme)
        return;
    // The new record starts with nulls. m_konum is not touched, so cancelling shows the earlier
    // row again.
    m_tampon = m_yapi;
    m_degisen.clear();
    durumAyarla(KayitDurumu::Ekleme);
    Q_EMIT kayitDegisti();
}

void TKayitKaynagi::kaydet()
{
    if (m_durum != KayitDurumu::Duzenleme && m_durum != KayitDurumu::Ekleme)
        return;
    // A refusal returns without an error and leaves the state unchanged; konumla and ekle
    // recognise it by that.
    if (kaydetmedenOnce && !kaydetmedenOnce())
        return;
    if (m_tablo.isEmpty())
        throw KayitHatasi(u"%1: kayıt kaynağı salt okunur"_s.arg(objectName()));
    if (m_durum == KayitDurumu::Ekleme)
        ekleYaz();
    else
        guncelleYaz();
    m_tampon = QSqlRecord();
    m_degisen.clear();
    durumAyarla(KayitDurumu::Gezinme);
    Q_EMIT kayitDegisti();
    Q_EMIT kaydedildi();
}

void TKayitKaynagi::ekleYaz()
{
    // A set has no fixed order; sorting makes the same changed fields give the same statement
    // text.
    QList<int> alanlar(m_degisen.cbegin(), m_degisen.cend());
    std::sort(alanlar.begin(), alanlar.end());
    QStringList adlar, yerler;
    for (int i : std::as_const(alanlar)) {
        adlar << alanAdi(i);
        // Parameters are named by field index, so a field name never has to be a valid parameter
        // name. Changed fields 1 and 4 give ":d1,:d4".
        yerler << u":d%1"_s.arg(i);
    }
    // With no field set there is no column list to write, so a statement that takes only the table
    // is used.
    const Deyim &deyim = alanlar.isEmpty() ? OrtakDeyimleri::KayitEkleVarsayilan : OrtakDeyimleri::KayitEkle;
    Sorgu q(veritabani(), deyim,
            alanlar.isEmpty() ? deyim.metin.toString().arg(m_tablo)
                              : deyim.metin.toString().arg(m_tablo, adlar.join(u','), yerler.join(u',')));
    for (int i : std::as_const(alanlar))
        q.baglaDeger(u"d%1"_s.arg(i), m_tampon.value(i));
    yurut([&] { return q.calistir(); });

    // The new key comes from the server; read the rows again and stand on the one just written.
    const QSqlRecord yazilan = m_tampon;
    oku();
    // The last row is the fallback when no row matches, for instance because the server altered a
    // written value.
    m_konum = m_satirlar.isEmpty() ? -1 : int(m_satirlar.size()) - 1;
    // Searched from the end, so among equal rows the last wins: after inserting A into a list read
    // back as A, B, A, row 2 becomes current.
    for (int s = int(m_satirlar.size()) - 1; s >= 0 && !alanlar.isEmpty(); --s) {
        const bool ayni = std::all_of(alanlar.cbegin(), alanlar.cend(), [&](int i) {
            return m_satirlar[s].value(i).toString() == yazilan.value(i).toString();
        });
        if (ayni) {
            m_konum = s;
            break;
        }
    }
}

void TKayitKaynagi::guncelleYaz()
{
    // Nothing to write, yet kaydet still returns to browsing and signals kaydedildi.
    if (m_degisen.isEmpty())
        return;
    const int k = alanSirasi(m_anahtar);
    QList<int> alanlar(m_degisen.cbegin(), m_degisen.cend());
    std::sort(alanlar.begin(), alanlar.end());
    QStringList atamalar;
    for (int i : std::as_const(alanlar))
        atamalar << u"%1=:d%2"_s.arg(alanAdi(i)).arg(i);
    Sorgu q(veritabani(), OrtakDeyimleri::KayitGuncelle,
            OrtakDeyimleri::KayitGuncelle.metin.toString().arg(m_tablo, atamalar.join(u','), alanAdi(k)));
    for (int i : std::as_const(alanlar))
        q.baglaDeger(u"d%1"_s.arg(i), m_tampon.value(i));
    // The key is taken from the stored row, not the buffer, so the record is still found when the
    // key field itself was edited.
    q.baglaDeger(u"anahtar"_s, m_satirlar[m_konum].value(k));
    // A row deleted by someone else meanwhile must not look saved.
    if (yurut([&] { return q.calistir(); }) == 0)
        throw KayitHatasi(u"Kayıt güncellenemedi: kayıt başka bir kullanıcı tarafından silinmiş."_s);
    // The row is not read again here: values the server changes on its own appear only after the
    // next ac().
    m_satirlar[m_konum] = m_tampon;
}

void TKayitKaynagi::vazgec()
{
    if (m_durum != KayitDurumu::Duzenleme && m_durum != KayitDurumu::Ekleme)
        return;
    // The stored row was never changed, so dropping the buffer is enough to bring the old values
    // back.
    m_tampon = QSqlRecord();
    m_degisen.clear();
    durumAyarla(KayitDurumu::Gezinme);
    Q_EMIT kayitDegisti();
    Q_EMIT vazgecildi();
}

void TKayitKaynagi::sil()
{
    if (m_durum == KayitDurumu::Kapali)
        throw KayitHatasi(u"%1: kayıt kaynağı kapalı"_s.arg(objectName()));
    if (m_durum == KayitDurumu::Ekleme) { // a record not yet written is only dropped
        vazgec();
        return;
    }
    if (m_konum < 0)
        return;
    if (silmedenOnce && !silmedenOnce())
        return;
    if (m_tablo.isEmpty())
        throw KayitHatasi(u"%1: kayıt kaynağı salt okunur"_s.arg(objectName()));
    const int k = alanSirasi(m_anahtar);
    Sorgu q(veritabani(), OrtakDeyimleri::KayitSil,
            OrtakDeyimleri::KayitSil.metin.toString().arg(m_tablo, alanAdi(k)));
    // As in an update, the stored key identifies the row, whatever is pending in the buffer.
    q.baglaDeger(u"anahtar"_s, m_satirlar[m_konum].value(k));
    yurut([&] { return q.calistir(); });
    // Already gone (deleted elsewhere) is what the user asked for, so it is not an error.
    m_satirlar.removeAt(m_konum);
    // The following row moves up into the place; after the last one the row before it becomes
    // current. Deleting row 2 of 3 gives 1, and deleting the only row gives -1.
    m_konum = std::min(m_konum, int(m_satirlar.size()) - 1);
    // Deleting is also possible while editing, and the pending changes go with the record.
    m_tampon = QSqlRecord();
    m_degisen.clear();
    durumAyarla(KayitDurumu::Gezinme);
    Q_EMIT kayitDegisti();
    Q_EMIT silindi();
}
