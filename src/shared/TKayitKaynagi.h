#pragma once

#include <functional>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

class Baglanti;

// Where an edited record source stands. Buttons and bound editors follow it.
enum class KayitDurumu
{
    Kapali,
    Gezinme,
    Duzenleme,
    Ekleme
};

// An edited query: a fixed select with bound :NAME parameters, read whole, with a current
// record that can be edited, inserted, posted, cancelled and deleted. Changes are written to one
// table by its key column, every value bound. Every statement runs through Sorgu, with its
// dialect, time-out, protocol parameters and lost-connection handling: a lost connection throws
// BaglantiKoptuHatasi as anywhere else, so the silent reconnect takes it. Other failures throw
// KayitHatasi and leave the state as it was (a failed post stays in editing, so nothing typed is
// lost).
class TKayitKaynagi : public QObject
{
    Q_OBJECT

public:
    explicit TKayitKaynagi(QObject *parent = nullptr);

    // The connection the statements run on; it must outlive the source or be replaced.
    void setBaglanti(Baglanti *baglanti) { m_baglanti = baglanti; }
    Baglanti *baglanti() const { return m_baglanti; }
    // The select, fixed text from the program; values only through setParametre.
    void setSql(const QString &sql);
    QString sql() const { return m_sql; }
    void setParametre(const QString &ad, const QVariant &deger);
    void parametreleriTemizle();
    // The table changes are written to and its key column. Without a table the source is
    // read-only and posting throws.
    void setTablo(const QString &tablo, const QString &anahtarAlan);

    // Runs the select (again, when already open; pending changes are dropped).
    void ac();
    void kapat();
    bool acikMi() const { return m_durum != KayitDurumu::Kapali; }
    KayitDurumu durum() const { return m_durum; }

    int kayitSayisi() const { return int(m_satirlar.size()); }
    bool bosMu() const { return m_satirlar.isEmpty(); }
    // Row of the current record, -1 when there is none.
    int konum() const { return m_konum; }
    // Moves to another row; pending changes are posted first.
    void konumla(int satir);
    // Moves to the first row whose field equals the value (compared as text); false when none.
    bool bul(const QString &alan, const QVariant &deger);

    // The field structure of the select (also when it returned no rows).
    QSqlRecord yapi() const { return m_yapi; }
    bool alanVar(const QString &alan) const { return m_yapi.indexOf(alan) >= 0; }
    // The current record's value, the pending one while editing or inserting.
    QVariant deger(const QString &alan) const;
    // Starts editing (or inserting, on an empty source) when browsing, as a bound editor does.
    void setDeger(const QString &alan, const QVariant &deger);

    void duzenle();
    void ekle();
    void kaydet();
    void vazgec();
    // Deletes the current record; nothing happens when there is none.
    void sil();

    // Checks a derived window makes before a post or a delete; false cancels it silently.
    std::function<bool()> kaydetmedenOnce;
    std::function<bool()> silmedenOnce;

Q_SIGNALS:
    void durumDegisti(KayitDurumu durum);
    // Another record became current, or the current one was re-read.
    void kayitDegisti();
    // One field of the pending record was set.
    void alanDegisti(const QString &alan);
    void kaydedildi();
    void silindi();
    void vazgecildi();

private:
    Baglanti &veritabani() const;
    QString alanAdi(int sira) const;
    int alanSirasi(const QString &alan) const;
    void durumAyarla(KayitDurumu durum);
    void oku();
    void ekleYaz();
    void guncelleYaz();

    Baglanti *m_baglanti = nullptr;
    QString m_sql;
    QString m_tablo;
    QString m_anahtar;
    QList<QPair<QString, QVariant>> m_parametreler;
    QSqlRecord m_yapi;
    QList<QSqlRecord> m_satirlar;
    int m_konum = -1;
    QSqlRecord m_tampon;
    QSet<int> m_degisen;
    KayitDurumu m_durum = KayitDurumu::Kapali;
};
