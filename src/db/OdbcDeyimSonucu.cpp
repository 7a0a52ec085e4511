#include "OdbcDeyimSonucu.h"

#include "db/Baglanti.h"

#include <QSqlError>
#include <QSqlField>

OdbcDeyimSonucu::OdbcDeyimSonucu(Baglanti &baglanti, QSqlQuery sorgu)
    : m_baglanti(baglanti), m_sorgu(std::move(sorgu))
{
    kumeBasladi();
}

void OdbcDeyimSonucu::kumeBasladi()
{
    m_alanlar = m_sorgu.record();
    m_bitler.clear();
    // QODBC delivers SQL_BIT columns (SQL Server bit, PostgreSQL boolean) as integers; they are
    // booleans. The ODBC type code of SQL_BIT is -7.
    constexpr int odbcBit = -7;
    for (int i = 0; i < m_alanlar.count(); ++i) {
        QSqlField f = m_alanlar.field(i);
        if (f.typeID() == odbcBit) {
            m_bitler << i;
            f.setMetaType(QMetaType::fromType<bool>());
        }
        f.setValue(QVariant());
        m_alanlar.replace(i, f);
    }
}

bool OdbcDeyimSonucu::sonrakiSonuc()
{
    if (m_sorgu.nextResult()) {
        kumeBasladi();
        return true;
    }
    // An error raised by a later statement of a batch arrives here.
    if (m_sorgu.lastError().isValid())
        m_baglanti.hataFirlat(m_sorgu);
    return false;
}

bool OdbcDeyimSonucu::satirOku(QVariant *satir)
{
    if (!m_sorgu.next()) {
        if (m_sorgu.lastError().isValid())
            m_baglanti.hataFirlat(m_sorgu);
        return false;
    }
    const int n = m_alanlar.count();
    for (int i = 0; i < n; ++i)
        satir[i] = m_sorgu.value(i);
    for (int i : m_bitler)
        satir[i] = satir[i].isNull() ? QVariant(QMetaType::fromType<bool>()) : QVariant(satir[i].toBool());
    return true;
}
