#pragma once

#include <optional>
#include <QByteArray>
#include <QList>
#include <QVariant>
#include <vector>

// Bound values as libpq's protocol parameters, in the order of their "$k". A value travels as
// text without a type (OID 0, "unknown"), so the server types it from where it stands, exactly as
// it typed the literals QPSQL used to write into the statement; bytea travels binary with its
// type. The texts do not depend on the program's locale.
class PqParametreleri
{
public:
    explicit PqParametreleri(const QList<QVariant> &degerler);

    int sayi() const { return int(m_turler.size()); }
    const unsigned int *turler() const { return m_turler.data(); }
    const char *const *degerler() const { return m_isaretler.data(); }
    const int *uzunluklar() const { return m_uzunluklar.data(); }
    const int *bicimler() const { return m_bicimler.data(); }

    // The text a value travels as: booleans "t"/"f", numbers in C notation (a double with as
    // many digits as it takes to read back the same double), dates "yyyy-MM-dd", times
    // "HH:mm:ss.zzz", date/times the local wall-clock time with its offset from UTC; bytes as they
    // are. Nothing for SQL NULL: a null value of any type, also a null text or an invalid date.
    static std::optional<QByteArray> metin(const QVariant &deger);

private:
    std::vector<std::optional<QByteArray>> m_veriler;
    std::vector<unsigned int> m_turler;
    std::vector<const char *> m_isaretler;
    std::vector<int> m_uzunluklar;
    std::vector<int> m_bicimler;
};
