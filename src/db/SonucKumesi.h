#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

class DeyimSonucu;

// The rows a statement returned, read completely when it ran (so the count is known on every
// driver and a connection lost later cannot cut them short).
//
// After opening, the cursor stands on the first row; sonraki() moves on and sonMu() tells when
// the rows are used up:
//     for (; !q.sonMu(); q.sonraki()) { ... q.metin(u"STOK_KODU"_s) ... }
// Columns are found by name regardless of case; a name that is not a column throws
// VeritabaniHatasi. Reading while no row is current (an empty result) gives null values.
class SonucKumesi
{
public:
    int satirSayisi() const { return static_cast<int>(m_satirlar.size()); }
    bool bosMu() const { return m_satirlar.isEmpty(); }

    bool sonMu() const { return m_konum >= satirSayisi(); }
    // Moves to the next row; false when there is none (sonMu() is then true).
    bool sonraki();
    bool ilk();
    // Moves to the row with this index (0-based); false when out of range.
    bool git(int satir);
    int konum() const { return m_konum; }

    bool alanVarMi(const QString &alan) const { return m_alanlar.indexOf(alan) >= 0; }
    QStringList alanAdlari() const;
    int alanSirasi(const QString &alan) const; // throws when missing

    QVariant deger(const QString &alan) const;
    QVariant deger(int sutun) const;
    QString metin(const QString &alan) const { return deger(alan).toString(); }
    int tamsayi(const QString &alan) const { return deger(alan).toInt(); }
    qint64 buyukTamsayi(const QString &alan) const { return deger(alan).toLongLong(); }
    double ondalik(const QString &alan) const { return deger(alan).toDouble(); }
    bool mantiksal(const QString &alan) const { return deger(alan).toBool(); }
    QDateTime tarihSaat(const QString &alan) const { return deger(alan).toDateTime(); }
    QByteArray bayt(const QString &alan) const { return deger(alan).toByteArray(); }
    bool bosDegerMi(const QString &alan) const { return deger(alan).isNull(); }
    // A text flag counts as set only when it is exactly "E".
    bool bayrak(const QString &alan) const { return metin(alan) == QLatin1String("E"); }

    // For grid models: the column descriptions and all values, row by row.
    const QSqlRecord &alanlar() const { return m_alanlar; }
    const QList<QList<QVariant>> &satirlar() const { return m_satirlar; }

protected:
    SonucKumesi() = default;
    ~SonucKumesi() = default;

    void temizle();
    // Reads the rows of the statement's current result set; throws the driver's error.
    void oku(DeyimSonucu &sonuc);
    void devral(QSqlRecord alanlar, QList<QList<QVariant>> satirlar);
    // The same for any result set of a statement, into the given columns and rows: the one way
    // rows are read, whichever driver delivers them.
    static void kumeOku(DeyimSonucu &sonuc, QSqlRecord &alanlar, QList<QList<QVariant>> &satirlar);

private:
    QSqlRecord m_alanlar;
    QList<QList<QVariant>> m_satirlar;
    int m_konum = 0;
};
