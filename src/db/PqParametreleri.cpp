#include "PqParametreleri.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <QDateTime>

namespace {

// The type of binary parameters (pg_type.oid of bytea).
constexpr unsigned int byteaOid = 17;

// Qt's rule for null values of a query (a null text or byte array, an invalid date or time).
bool bosMu(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QString:
        return static_cast<const QString *>(v.constData())->isNull();
    case QMetaType::QByteArray:
        return static_cast<const QByteArray *>(v.constData())->isNull();
    case QMetaType::QDate:
        return !static_cast<const QDate *>(v.constData())->isValid();
    case QMetaType::QTime:
        return !static_cast<const QTime *>(v.constData())->isValid();
    case QMetaType::QDateTime:
        return !static_cast<const QDateTime *>(v.constData())->isValid();
    default:
        return false;
    }
}

template <typename T> QByteArray sayiMetni(T sayi)
{
    char tampon[32]; // the longest double is 24 characters
    return QByteArray(tampon, std::to_chars(tampon, tampon + sizeof tampon, sayi).ptr - tampon);
}

template <typename T> QByteArray ondalikMetni(T sayi)
{
    // The server's own spellings; std::to_chars writes "inf" and "nan".
    if (std::isnan(sayi))
        return QByteArrayLiteral("NaN");
    if (std::isinf(sayi))
        return sayi > 0 ? QByteArrayLiteral("Infinity") : QByteArrayLiteral("-Infinity");
    // The shortest text that reads back as the same value: exact for float8, and a numeric
    // column gets 0.1 rather than 0.1000000000000000055….
    return sayiMetni(sayi);
}

QByteArray tarihMetni(QDate t)
{
    return QByteArray::number(t.year()).rightJustified(4, '0') + '-' +
           QByteArray::number(t.month()).rightJustified(2, '0') + '-' +
           QByteArray::number(t.day()).rightJustified(2, '0');
}

QByteArray saatMetni(QTime s)
{
    char tampon[16];
    const int n = std::snprintf(tampon, sizeof tampon, "%02d:%02d:%02d.%03d", s.hour(), s.minute(),
                                s.second(), s.msec());
    return QByteArray(tampon, n);
}

QByteArray tarihSaatMetni(const QDateTime &deger)
{
    // The client's wall-clock time (what QODBC sends for a local date/time, what a timestamp
    // column keeps); the offset, which a timestamp ignores, makes a timestamptz exact in the hour
    // a clock goes back.
    const QDateTime yerel = deger.toLocalTime();
    const int fark = yerel.offsetFromUtc();
    const int mutlak = std::abs(fark);
    char tampon[16];
    int n = std::snprintf(tampon, sizeof tampon, "%c%02d:%02d", fark < 0 ? '-' : '+', mutlak / 3600,
                          mutlak / 60 % 60);
    if (mutlak % 60)
        n += std::snprintf(tampon + n, sizeof tampon - n, ":%02d", mutlak % 60);
    return tarihMetni(yerel.date()) + ' ' + saatMetni(yerel.time()) + QByteArray(tampon, n);
}

} // namespace

std::optional<QByteArray> PqParametreleri::metin(const QVariant &deger)
{
    if (bosMu(deger))
        return std::nullopt;
    switch (deger.typeId()) {
    case QMetaType::Bool:
        return deger.toBool() ? QByteArrayLiteral("t") : QByteArrayLiteral("f");
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
        return sayiMetni(deger.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
        return sayiMetni(deger.toULongLong());
    case QMetaType::Double:
        return ondalikMetni(deger.toDouble());
    case QMetaType::Float:
        return ondalikMetni(deger.toFloat());
    case QMetaType::QDate:
        return tarihMetni(deger.toDate());
    case QMetaType::QTime:
        return saatMetni(deger.toTime());
    case QMetaType::QDateTime:
        return tarihSaatMetni(deger.toDateTime());
    case QMetaType::QByteArray:
        return deger.toByteArray();
    default:
        return deger.toString().toUtf8();
    }
}

PqParametreleri::PqParametreleri(const QList<QVariant> &degerler)
{
    const size_t n = size_t(degerler.size());
    m_veriler.reserve(n);
    m_turler.reserve(n);
    m_isaretler.reserve(n);
    m_uzunluklar.reserve(n);
    m_bicimler.reserve(n);
    for (const QVariant &d : degerler) {
        const bool ikili = d.typeId() == QMetaType::QByteArray;
        m_veriler.push_back(metin(d));
        const std::optional<QByteArray> &v = m_veriler.back();
        m_turler.push_back(ikili ? byteaOid : 0);
        m_isaretler.push_back(v ? v->constData() : nullptr);
        m_uzunluklar.push_back(v ? int(v->size()) : 0);
        m_bicimler.push_back(ikili ? 1 : 0);
    }
}
