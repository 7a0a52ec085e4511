#pragma once

#include "db/Deyim.h"
#include "db/SonucKumesi.h"
#include "db/SqlDialect.h"
#include "db/VeriTuru.h"
#include "db/ZamanAsimi.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

class Baglanti;

// A stored-procedure object: the bare procedure name and a parameter list rebuilt in call order,
// each parameter with its '@' name, type and direction. Outputs are read after execution.
//
//     ProsedurCagrisi sp(modul.dbSirket(), u"ap_Sepet"_s, ZamanAsimi::AnaPencereProseduru);
//     sp.girdi(u"@CARIKOD"_s, cariKodu);
//     ...
//     sp.cikti(u"@BRUTTUTAR"_s, VeriTuru::Ondalik);
//     sp.ac();
//     const double brut = sp.cikis(u"@BRUTTUTAR"_s).toDouble();
//
// On PostgreSQL the function returns the outputs as result columns named after them (without
// '@'), in every row, or in its one row when it has no result set of its own; with no rows at
// all the outputs are null. The rows keep those columns.
class ProsedurCagrisi : public SonucKumesi
{
public:
    // The procedure is a named statement of its subsystem whose text is the procedure's name; it
    // is logged as Sorgu logs.
    ProsedurCagrisi(Baglanti &baglanti, const Deyim &deyim, int zamanAsimiSn = ZamanAsimi::SorguNesnesi);
    // A procedure of no subsystem (a test's own), logged to qiv.db without a name.
    ProsedurCagrisi(Baglanti &baglanti, QString ad, int zamanAsimiSn = ZamanAsimi::SorguNesnesi);

    void setZamanAsimi(int saniye) { m_zamanAsimiSn = saniye; }
    // Clears the parameter list (and the outputs of the last run).
    void parametreleriTemizle();

    // An input; a null or invalid value is the typed null.
    void girdi(const QString &ad, VeriTuru tur, const QVariant &deger);
    void girdi(const QString &ad, const QString &deger);
    void girdi(const QString &ad, int deger);
    void girdi(const QString &ad, double deger);
    void girdi(const QString &ad, bool deger);
    void girdi(const QString &ad, const QDateTime &deger);
    // An output; size limits text outputs on SQL Server (0: none).
    void cikti(const QString &ad, VeriTuru tur, int boyut = 0);

    // Runs a procedure that returns rows, reads them and the outputs.
    void ac();
    // Runs a procedure without rows and reads the outputs.
    void calistir();

    // The value of an output after the run ("@ODEMENO" or "ODEMENO"); throws when the name is
    // not an output of this call.
    QVariant cikis(const QString &ad) const;

private:
    void yurut(bool satirlarIstenir);

    Baglanti &m_baglanti;
    Deyim::Kategori m_kategori;
    const char *m_gunlukAdi;
    QString m_ad;
    int m_zamanAsimiSn;
    QList<SqlDialect::ProcedureParameter> m_parametreler;
    QList<QVariant> m_girdiler;
    QList<QVariant> m_ciktilar;
};
