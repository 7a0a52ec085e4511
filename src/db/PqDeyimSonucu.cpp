#include "PqDeyimSonucu.h"

#include "db/VeritabaniHatasi.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <libpq-fe.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <QDateTime>
#include <QSqlField>
#include <QtEndian>

using namespace Qt::StringLiterals;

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
    textOid = 25,
    regprocOid = 24,
    xidOid = 28,
    cidOid = 29,
    float4Oid = 700,
    float8Oid = 701,
    bpcharOid = 1042,
    varcharOid = 1043,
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

template <typename T> T tamsayiOku(const char *p, int n)
{
    T d = 0;
    std::from_chars(p, p + n, d);
    return d;
}

// One reader per column type, chosen once for the column: each makes its value in the row's place
// straight from libpq's text, without a text or a type test of its own per value.
void metinCoz(QVariant &d, const char *p, int n)
{
    d = QString::fromUtf8(p, n);
}

void mantiksalCoz(QVariant &d, const char *p, int)
{
    d = *p == 't';
}

void tamsayiCoz(QVariant &d, const char *p, int n)
{
    d = tamsayiOku<int>(p, n);
}

// regproc, xid and cid: unsigned on the server, an int as QPSQL gave them (wrapped).
void isaretsizCoz(QVariant &d, const char *p, int n)
{
    d = int(tamsayiOku<qlonglong>(p, n));
}

void buyukTamsayiCoz(QVariant &d, const char *p, int n)
{
    d = tamsayiOku<qlonglong>(p, n);
}

void ondalikCoz(QVariant &d, const char *p, int n)
{
    d = ondalikOku(p, n);
}

void tarihCoz(QVariant &d, const char *p, int n)
{
    IsoOkuyucu o(p, n);
    const QDate t = o.tarih();
    d = o.bitti() ? t : QDate();
}

void saatCoz(QVariant &d, const char *p, int n)
{
    d = saatOku(p, n);
}

void tarihSaatCoz(QVariant &d, const char *p, int n)
{
    d = tarihSaatOku(p, n, false);
}

void bolgeliTarihSaatCoz(QVariant &d, const char *p, int n)
{
    d = tarihSaatOku(p, n, true);
}

int onaltilik(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void baytKacisliCoz(QVariant &d, const char *p, int)
{
    size_t uzunluk = 0;
    unsigned char *b = PQunescapeBytea(reinterpret_cast<const unsigned char *>(p), &uzunluk);
    d = QByteArray(reinterpret_cast<const char *>(b), qsizetype(uzunluk));
    PQfreemem(b);
}

void baytCoz(QVariant &d, const char *p, int n)
{
    // "\x…" (the server's bytea_output = hex): two digits a byte, read here; the old escape form
    // is left to libpq.
    if (n >= 2 && p[0] == '\\' && p[1] == 'x' && n % 2 == 0) {
        const int boy = (n - 2) / 2;
        QByteArray b(boy, Qt::Uninitialized);
        char *h = b.data();
        for (int i = 0; i < boy; ++i) {
            const int ust = onaltilik(p[2 + 2 * i]);
            const int alt = onaltilik(p[3 + 2 * i]);
            if (ust < 0 || alt < 0)
                return baytKacisliCoz(d, p, n);
            h[i] = char(ust << 4 | alt);
        }
        d = std::move(b);
        return;
    }
    baytKacisliCoz(d, p, n);
}

// The server's binary form (a result asked for so, Deyim::ikiliSonuc): integers and floats in
// network byte order, texts as their bytes, a bytea as itself.
void ikiliMantiksalCoz(QVariant &d, const char *p, int)
{
    d = *p != 0;
}

void ikiliKisaCoz(QVariant &d, const char *p, int)
{
    d = int(qFromBigEndian<qint16>(p));
}

void ikiliTamsayiCoz(QVariant &d, const char *p, int)
{
    d = int(qFromBigEndian<qint32>(p));
}

void ikiliBuyukTamsayiCoz(QVariant &d, const char *p, int)
{
    d = qlonglong(qFromBigEndian<qint64>(p));
}

void ikiliOndalikCoz(QVariant &d, const char *p, int)
{
    d = std::bit_cast<double>(qFromBigEndian<quint64>(p));
}

void ikiliBaytCoz(QVariant &d, const char *p, int n)
{
    d = QByteArray(p, n);
}

} // namespace

// Texts that repeat down a column} // namespace

// Texts that repeat down a column (brand, unit, stock states, remarks) are compared as libpq's
// bytes with the last few of the column, and a row that holds one of them shares that row's
// value: no conversion and no heap block of its own. A column whose values hardly repeat (codes,
// names) is looked at no longer after a short trial. libpq's text stays in place while the rows
// are read, so the bytes compared with are the result's own.
struct PqDeyimSonucu::Tekrarlar
{
    void oku(QVariant &d, const char *p, int n)
    {
        if (kapali || n == 0) // an empty text holds no block
            return metinCoz(d, p, n);
        for (const Yer &y : son)
            if (y.n == n && std::memcmp(y.p, p, size_t(n)) == 0) {
                d = y.deger;
                ++isabet;
                return denemeBitti();
            }
        metinCoz(d, p, n);
        son[size_t(sira)] = {p, n, d};
        sira = (sira + 1) % int(son.size());
        denemeBitti();
    }

    void denemeBitti()
    {
        if (++deneme == denemeBoyu && isabet < denemeBoyu / 4)
            kapali = true;
    }

    struct Yer
    {
        const char *p = nullptr;
        int n = 0;
        QVariant deger;
    };
    static constexpr int denemeBoyu = 64;
    std::array<Yer, 8> son;
    int sira = 0;
    int deneme = 0;
    int isabet = 0;
    bool kapali = false;
};

namespace {

// The reader of a column in the server's binary form, with the type the text form gives it;
// false for a type read only from its text (numeric, dates, float4 whose text QPSQL rounds).
bool ikiliCozucu(Oid tur, void (*&coz)(QVariant &, const char *, int), QMetaType &meta)
{
    switch (tur) {
    case boolOid:
        coz = ikiliMantiksalCoz;
        meta = QMetaType::fromType<bool>();
        return true;
    case int2Oid:
        coz = ikiliKisaCoz;
        meta = QMetaType::fromType<int>();
        return true;
    case int4Oid:
        coz = ikiliTamsayiCoz;
        meta = QMetaType::fromType<int>();
        return true;
    case int8Oid:
        coz = ikiliBuyukTamsayiCoz;
        meta = QMetaType::fromType<qlonglong>();
        return true;
    case float8Oid:
        coz = ikiliOndalikCoz;
        meta = QMetaType::fromType<double>();
        return true;
    case byteaOid:
        coz = ikiliBaytCoz;
        meta = QMetaType::fromType<QByteArray>();
        return true;
    case textOid:
    case varcharOid:
    case bpcharOid:
        coz = metinCoz;
        meta = QMetaType::fromType<QString>();
        return true;
    default:
        return false;
    }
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
        Cozucu coz = metinCoz;
        QMetaType meta = QMetaType::fromType<QString>();
        if (PQfformat(m_sonuc, i) == 1) {
            if (!ikiliCozucu(tur, coz, meta)) {
                const QString ad = QString::fromUtf8(PQfname(m_sonuc, i));
                PQclear(m_sonuc);
                m_sonuc = nullptr;
                throw VeritabaniHatasi::katman(
                    u"'%1' sütununun türü (%2) ikili sonuçta okunamaz"_s.arg(ad).arg(tur));
            }
        } else
            switch (tur) {
            case boolOid:
                coz = mantiksalCoz;
                meta = QMetaType::fromType<bool>();
                break;
            case int2Oid:
            case int4Oid:
                coz = tamsayiCoz;
                meta = QMetaType::fromType<int>();
                break;
            case regprocOid:
            case xidOid:
            case cidOid:
                coz = isaretsizCoz;
                meta = QMetaType::fromType<int>();
                break;
            case int8Oid:
                coz = buyukTamsayiCoz;
                meta = QMetaType::fromType<qlonglong>();
                break;
            case float4Oid:
            case float8Oid:
            case numericOid:
                coz = ondalikCoz;
                meta = QMetaType::fromType<double>();
                break;
            case dateOid:
                coz = tarihCoz;
                meta = QMetaType::fromType<QDate>();
                break;
            case timeOid:
            case timetzOid:
                coz = saatCoz;
                meta = QMetaType::fromType<QTime>();
                break;
            case timestampOid:
                coz = tarihSaatCoz;
                meta = QMetaType::fromType<QDateTime>();
                break;
            case timestamptzOid:
                coz = bolgeliTarihSaatCoz;
                meta = QMetaType::fromType<QDateTime>();
                break;
            case byteaOid:
                coz = baytCoz;
                meta = QMetaType::fromType<QByteArray>();
                break;
            default:
                break;
            }
        m_sutunlar.push_back({coz, meta, coz == metinCoz ? std::make_unique<Tekrarlar>() : nullptr});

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
        Sutun &sutun = m_sutunlar[size_t(i)];
        if (PQgetisnull(m_sonuc, m_satir, i)) {
            satir[i] = QVariant(sutun.tur);
            continue;
        }
        const char *p = PQgetvalue(m_sonuc, m_satir, i);
        const int u = PQgetlength(m_sonuc, m_satir, i);
        if (sutun.tekrarlar)
            sutun.tekrarlar->oku(satir[i], p, u);
        else
            sutun.coz(satir[i], p, u);
    }
    ++m_satir;
    return true;
}
