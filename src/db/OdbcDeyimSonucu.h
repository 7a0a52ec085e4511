#pragma once

#include "db/DeyimSonucu.h"

#include <QList>
#include <QSqlQuery>

class Baglanti;

// The results of a statement run with a QSqlQuery (QODBC: SQL Server, and PostgreSQL through
// psqlODBC). Errors are thrown through the connection, which classifies a lost connection.
class OdbcDeyimSonucu : public DeyimSonucu
{
public:
    OdbcDeyimSonucu(Baglanti &baglanti, QSqlQuery sorgu);

    bool satirliMi() const override { return m_sorgu.isSelect(); }
    int etkilenenSatir() const override { return m_sorgu.numRowsAffected(); }
    bool sonrakiSonuc() override;

    QSqlRecord alanlar() const override { return m_alanlar; }
    int satirSayisi() const override { return m_sorgu.size(); }
    bool satirOku(QVariant *satir) override;

private:
    void kumeBasladi();

    Baglanti &m_baglanti;
    QSqlQuery m_sorgu;
    QSqlRecord m_alanlar;
    // The columns of the current result set that QODBC delivers as integers but are booleans.
    QList<int> m_bitler;
};
