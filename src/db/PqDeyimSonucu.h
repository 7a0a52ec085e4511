#pragma once

#include "db/DeyimSonucu.h"

#include <memory>
#include <QString>
#include <vector>

struct pg_result;

// The result of one statement run through libpq (on a QPSQL connection): one result set or one
// command's row count. Values are read from libpq's text into the types QPSQL gave them (with
// QSql::LowPrecisionDouble): int2/int4 int, int8 qlonglong, float4/float8/numeric double, bool,
// date QDate, time QTime, timestamp the local QDateTime of its wall-clock fields, timestamptz
// the local QDateTime of its instant, bytea QByteArray, everything else QString; a NULL is the
// null value of the column's type. Each column's reader is chosen once from its type; a text
// that repeats down a column is recognised by its bytes and shared, not converted again. A
// result asked for in the binary form (Deyim::ikiliSonuc) reads bool, integers, float8, texts and
// bytea from it, to the same values; another type there is refused (VeritabaniHatasi).
class PqDeyimSonucu : public DeyimSonucu
{
public:
    // Takes the result over; null stands for a result libpq could not make.
    explicit PqDeyimSonucu(pg_result *sonuc);
    ~PqDeyimSonucu() override;

    // The statement failed; the text is the connection's (see Baglanti).
    bool hataliMi() const;
    // The SQLSTATE the server sent with the error, else empty.
    QString sqlDurumu() const;

    bool satirliMi() const override;
    int etkilenenSatir() const override;
    bool sonrakiSonuc() override { return false; }

    QSqlRecord alanlar() const override { return m_alanlar; }
    int satirSayisi() const override;
    bool satirOku(QVariant *satir) override;

    bool metinleriPaylasir() const override { return true; }

private:
    // Reads one value of a column from libpq's text into its place in the row.
    using Cozucu = void (*)(QVariant &, const char *, int);
    // The texts of a column that repeat, shared by the rows that hold them.
    struct Tekrarlar;

    pg_result *m_sonuc;
    QSqlRecord m_alanlar;
    struct Sutun
    {
        Cozucu coz;
        QMetaType tur;
        std::unique_ptr<Tekrarlar> tekrarlar; // text columns only
    };
    std::vector<Sutun> m_sutunlar;
    int m_satir = 0;
};
