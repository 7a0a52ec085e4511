#include "PqDeyimSonucu.h"

#include <charconv>
#include <libpq-fe.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <QDateTime>
#include <QSqlField>

namespace {

// pg_type.oid of the types read otherwise than as text (QPSQL's choice: OIDs themselves are text,
// but regproc, xid and cid integers).
enum TurOid : Oid
{
    boolOid = 16,
    byteaOid = 17,
    int8Oid = 20,
    int2Oid = 21,
    int4Oid = 23,
    regprocOid = 24,
    xidOid = 28,
    cidOid = 29,
    float4Oid = 700,
    float8Oid = 701,
    dateOid = 1082,
    timeOid = 1083,
    timestampOid = 1114,
    timestamptzOid = 1184,
    timetzOid = 1266,
    numericOid = 1700,
    bitOid = 1560,
    varbitOid = 1562,
};

// The header of a variable-length value, which a type modifier counts in.
constexpr int varhdrsz = 4;

// Reads a text of the server's ISO DateStyle ("2024-02-29", "13:45:07.123456",
// "2024-02-29 13:45:07.5+05:30"). Anything else ("infinity", a year BC) is invalid, as it was.
class IsoOkuyucu
{
public:
    IsoOkuyucu(const char *p, int n) : m_p(p), m_son(p + n) {}

    bool bitti() const { return m_p == m_son; }

    QDate tarih()
    {
        const int y = sayi(4, 7);
        if (y < 0 || !isaret('-'))
            return {};
        const int a = sayi(2, 2);
        if (a < 0 || !isaret('-'))
            return {};
        const int g = sayi(2, 2);
        return g < 0 ? QDate() : QDate(y, a, g);
    }

    // The time of day and the milliseconds to add (0–1000: rounded to the nearest, as Qt's ISO
    // reading of QPSQL did).
    bool saat(QTime &saat, int &ms)
    {
        const int s = sayi(2, 2);
        if (s < 0 || !isaret(':'))
            return false;
        const int d = sayi(2, 2);
        if (d < 0 || !isaret(':'))
            return false;
        const int sn = sayi(2, 2);
        if (sn < 0)
            return false;
        ms = 0;
        if (isaret('.')) {
            int basamak = 0;
            int kalan = 0;
            for (; m_p < m_son && *m_p >= '0' && *m_p <= '9'; ++m_p, ++basamak)
                if (basamak < 3)
                    ms = ms * 10 + (*m_p - '0');
                else if (basamak == 3)
                    kalan = *m_p - '0';
            for (int i = basamak; i < 3; ++i)
                ms *= 10;
            if (kalan >= 5)
                ++ms;
        }
        saat = QTime(s, d, sn);
        return saat.isValid();
    }

    // "+HH", "+HH:MM" or "+HH:MM:SS" east of UTC, in seconds.
    bool fark(int &saniye)
    {
        if (m_p == m_son || (*m_p != '+' && *m_p != '-'))
            return false;
        const int yon = *m_p++ == '-' ? -1 : 1;
        int parcalar[3] = {sayi(2, 2), 0, 0};
        if (parcalar[0] < 0)
            return false;
        for (int i = 1; i < 3 && isaret(':'); ++i)
            if ((parcalar[i] = sayi(2, 2)) < 0)
                return false;
        saniye = yon * (parcalar[0] * 3600 + parcalar[1] * 60 + parcalar[2]);
        return true;
    }

    bool isaret(char c)
    {
        if (m_p == m_son || *m_p != c)
            return false;
        ++m_p;
        return true;
    }

private:
    int sayi(int enAz, int enCok)
    {
        int n = 0;
        int d = 0;
        for (; m_p < m_son && d < enCok && *m_p >= '0' && *m_p <= '9'; ++m_p, ++d)
            n = n * 10 + (*m_p - '0');
        return d >= enAz ? n : -1;
    }

    const char *m_p;
    const char *m_son;
};

QTime saatOku(const char *p, int n)
{
    IsoOkuyucu o(p, n);
    QTime s;
    int ms = 0;
    if (!o.saat(s, ms))
        return {};
    // A timetz's offset is left aside: the time of day as written.
    if (!o.bitti()) {
        int fark = 0;
        if (!o.fark(fark) || !o.bitti())
            return {};
    }
    // Qt's ISO reading stopped at the last millisecond of the day.
    return s.msecsSinceStartOfDay() + ms >= 86400000 ? QTime(23, 59, 59, 999) : s.addMSecs(ms);
}

QDateTime tarihSaatOku(const char *p, int n, bool bolgeli)
{
    IsoOkuyucu o(p, n);
    const QDate t = o.tarih();
    QTime s;
    int ms = 0;
    if (!t.isValid() || !o.isaret(' ') || !o.saat(s, ms))
        return {};
    if (!bolgeli)
        return o.bitti() ? QDateTime(t, s).addMSecs(ms) : QDateTime();
    int fark = 0;
    if (!o.fark(fark) || !o.bitti())
        return {};
    return QDateTime(t, s, Qt::OffsetFromUTC, fark).addMSecs(ms).toLocalTime();
}

double ondalikOku(const char *p, int n)
{
    double d = 0;
    // from_chars reads "NaN", "Infinity" and "-Infinity" as well, and never the program's locale.
    if (std::from_chars(p, p + n, d).ec == std::errc())
        return d;
    // Beyond a double (a numeric of 400 digits): infinity, as QPSQL gave.
    return QByteArray::fromRawData(p, n).toDouble();
}

qlonglong tamsayiOku(const char *p, int n)
{
    qlonglong d = 0;
    std::from_chars(p, p + n, d);
    return d;
}

} // namespace

PqDeyimSonucu::PqDeyimSonucu(pg_result *sonuc) : m_sonuc(sonuc)
{
    if (!satirliMi())
        return;
    const int n = PQnfields(m_sonuc);
    m_sutunlar.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        const Oid tur = PQftype(m_sonuc, i);
        Okuma okuma = Okuma::Metin;
        QMetaType meta = QMetaType::fromType<QString>();
        switch (tur) {
        case boolOid:
            okuma = Okuma::Mantiksal;
            meta = QMetaType::fromType<bool>();
            break;
        case int2Oid:
        case int4Oid:
        case regprocOid:
        case xidOid:
        case cidOid:
            okuma = Okuma::Tamsayi;
            meta = QMetaType::fromType<int>();
            break;
        case int8Oid:
            okuma = Okuma::BuyukTamsayi;
            meta = QMetaType::fromType<qlonglong>();
            break;
        case float4Oid:
        case float8Oid:
        case numericOid:
            okuma = Okuma::Ondalik;
            meta = QMetaType::fromType<double>();
            break;
        case dateOid:
            okuma = Okuma::Tarih;
            meta = QMetaType::fromType<QDate>();
            break;
        case timeOid:
        case timetzOid:
            okuma = Okuma::Saat;
            meta = QMetaType::fromType<QTime>();
            break;
        case timestampOid:
            okuma = Okuma::TarihSaat;
            meta = QMetaType::fromType<QDateTime>();
            break;
        case timestamptzOid:
            okuma = Okuma::BolgeliTarihSaat;
            meta = QMetaType::fromType<QDateTime>();
            break;
        case byteaOid:
            okuma = Okuma::Bayt;
            meta = QMetaType::fromType<QByteArray>();
            break;
        default:
            break;
        }
        m_sutunlar.push_back({okuma, meta});

        // Length and precision as QPSQL described them.
        int uzunluk = PQfsize(m_sonuc, i);
        int hassasiyet = PQfmod(m_sonuc, i);
        switch (tur) {
        case timestampOid:
        case timestamptzOid:
            hassasiyet = 3;
            break;
        case numericOid:
            if (hassasiyet != -1) {
                uzunluk = hassasiyet >> 16;
                hassasiyet = (hassasiyet - varhdrsz) & 0xffff;
            }
            break;
        case bitOid:
        case varbitOid:
            uzunluk = hassasiyet;
            hassasiyet = -1;
            break;
        default:
            if (uzunluk == -1 && hassasiyet >= varhdrsz) {
                uzunluk = hassasiyet - varhdrsz;
                hassasiyet = -1;
            }
        }
        QSqlField f(QString::fromUtf8(PQfname(m_sonuc, i)), meta);
        f.setSqlType(int(tur));
        f.setLength(uzunluk);
        f.setPrecision(hassasiyet);
        m_alanlar.append(f);
    }
}

PqDeyimSonucu::~PqDeyimSonucu()
{
    // libpq keeps a result in small blocks that lie below the values read from them; freed, they
    // would stay resident as holes in the heap (9 MB for a search of 10,000 rows). A large
    // result hands them back to the system.
    const bool buyuk = satirliMi() && qint64(PQntuples(m_sonuc)) * PQnfields(m_sonuc) >= 65536;
    PQclear(m_sonuc);
#ifdef __GLIBC__
    if (buyuk)
        malloc_trim(0);
#else
    Q_UNUSED(buyuk);
#endif
}

bool PqDeyimSonucu::hataliMi() const
{
    if (!m_sonuc)
        return true;
    switch (PQresultStatus(m_sonuc)) {
    case PGRES_TUPLES_OK:
    case PGRES_COMMAND_OK:
    case PGRES_EMPTY_QUERY:
        return false;
    default:
        return true;
    }
}

QString PqDeyimSonucu::sqlDurumu() const
{
    return m_sonuc ? QString::fromLatin1(PQresultErrorField(m_sonuc, PG_DIAG_SQLSTATE)) : QString();
}

bool PqDeyimSonucu::satirliMi() const
{
    return m_sonuc && PQresultStatus(m_sonuc) == PGRES_TUPLES_OK;
}

int PqDeyimSonucu::etkilenenSatir() const
{
    // Empty for a command without a count (CREATE, SET): none changed.
    return m_sonuc ? QByteArray(PQcmdTuples(m_sonuc)).toInt() : 0;
}

int PqDeyimSonucu::satirSayisi() const
{
    return satirliMi() ? PQntuples(m_sonuc) : -1;
}

bool PqDeyimSonucu::satirOku(QVariant *satir)
{
    if (!satirliMi() || m_satir >= PQntuples(m_sonuc))
        return false;
    const int n = int(m_sutunlar.size());
    for (int i = 0; i < n; ++i) {
        const Sutun &sutun = m_sutunlar[size_t(i)];
        if (PQgetisnull(m_sonuc, m_satir, i)) {
            satir[i] = QVariant(sutun.tur);
            continue;
        }
        const char *p = PQgetvalue(m_sonuc, m_satir, i);
        const int u = PQgetlength(m_sonuc, m_satir, i);
        switch (sutun.okuma) {
        case Okuma::Metin:
            satir[i] = QString::fromUtf8(p, u);
            break;
        case Okuma::Mantiksal:
            satir[i] = *p == 't';
            break;
        case Okuma::Tamsayi:
            satir[i] = int(tamsayiOku(p, u));
            break;
        case Okuma::BuyukTamsayi:
            satir[i] = tamsayiOku(p, u);
            break;
        case Okuma::Ondalik:
            satir[i] = ondalikOku(p, u);
            break;
        case Okuma::Tarih: {
            IsoOkuyucu o(p, u);
            const QDate t = o.tarih();
            satir[i] = o.bitti() ? t : QDate();
            break;
        }
        case Okuma::Saat:
            satir[i] = saatOku(p, u);
            break;
        case Okuma::TarihSaat:
            satir[i] = tarihSaatOku(p, u, false);
            break;
        case Okuma::BolgeliTarihSaat:
            satir[i] = tarihSaatOku(p, u, true);
            break;
        case Okuma::Bayt: {
            size_t uzunluk = 0;
            unsigned char *b = PQunescapeBytea(reinterpret_cast<const unsigned char *>(p), &uzunluk);
            satir[i] = QByteArray(reinterpret_cast<const char *>(b), qsizetype(uzunluk));
            PQfreemem(b);
            break;
        }
        }
    }
    ++m_satir;
    return true;
}
