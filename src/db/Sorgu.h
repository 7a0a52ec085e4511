#pragma once

#include "db/Deyim.h"
#include "db/SonucKumesi.h"
#include "db/VeriTuru.h"
#include "db/ZamanAsimi.h"

#include <memory>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class Baglanti;

// A short-lived statement on a connection. The program's statements are named statements of
// their subsystem's statements file (db/Deyim.h). Place-holders are written ":NAME" and bound by
// name (case-insensitive); user input is only ever bound, never put into the text. A procedure
// call "EXEC ap_X :A,:B" is translated for the connection's server (SqlDialect::translate).
//
//     Sorgu q(modul.dbSirket(), KatalogDeyimleri::StokAdi);
//     q.bagla(u"KOD"_s, kod);
//     q.ac();
//     if (!q.bosMu()) ad = q.metin(u"STOK_ADI"_s);
//
// Every run is logged to the statement's category at debug level with its name, milliseconds and
// row count. Every failure throws VeritabaniHatasi (BaglantiKoptuHatasi for a lost connection);
// nothing reports success for a statement that did not run.
class Sorgu : public SonucKumesi
{
public:
    // The time-out in seconds: a query object's 30 s unless given (ZamanAsimi).
    Sorgu(Baglanti &baglanti, const Deyim &deyim, int zamanAsimiSn = ZamanAsimi::SorguNesnesi);
    // A named statement assembled at run time from fixed pieces of its statements file (a
    // dialect's variant, a guide's field list); values are still bound.
    Sorgu(Baglanti &baglanti, const Deyim &deyim, QString metin, int zamanAsimiSn = ZamanAsimi::SorguNesnesi);
    // A statement of no subsystem (the tests' and the benchmarks' own), logged to qiv.db without
    // a name. The program's statements are named (the test layers_includes checks src/).
    Sorgu(Baglanti &baglanti, QString metin, int zamanAsimiSn = ZamanAsimi::SorguNesnesi);

    const QString &deyim() const { return m_metin; }
    void setZamanAsimi(int saniye) { m_zamanAsimiSn = saniye; }

    // Binding a name again replaces its value.
    Sorgu &bagla(const QString &ad, const QString &deger);
    Sorgu &bagla(const QString &ad, int deger);
    Sorgu &bagla(const QString &ad, qint64 deger);
    Sorgu &bagla(const QString &ad, double deger);
    Sorgu &bagla(const QString &ad, bool deger);
    Sorgu &bagla(const QString &ad, const QDateTime &deger);
    Sorgu &bagla(const QString &ad, const QDate &deger);
    // Bytes (bytea, varbinary) travel as they are, binary; a null byte array is NULL.
    Sorgu &bagla(const QString &ad, const QByteArray &deger);
    // A value of a given type; a null or invalid value binds the typed null.
    Sorgu &bagla(const QString &ad, VeriTuru tur, const QVariant &deger);
    Sorgu &baglaNull(const QString &ad, VeriTuru tur);
    // A value as a result gave it or an editor holds it, in its own type; an invalid or null
    // value is NULL. For the edited records, whose fields come from the server.
    Sorgu &baglaDeger(const QString &ad, const QVariant &deger);
    void baglariTemizle() { m_degerler.clear(); }

    // Runs a statement that returns rows and reads them all; stands on the first row.
    void ac();
    // Runs a statement without rows; returns the number of rows it changed (-1 when the driver
    // cannot tell).
    int calistir();
    // As calistir(), for a write that must change exactly one row: throws VeritabaniHatasi
    // otherwise, so that a write that did nothing is never taken as done.
    void calistirTekSatir();

private:
    Sorgu &koy(const QString &ad, QVariant deger);
    std::unique_ptr<DeyimSonucu> yurut();

    Baglanti &m_baglanti;
    Deyim::Kategori m_kategori;
    const char *m_ad;
    QString m_metin;
    int m_zamanAsimiSn;
    bool m_ikiliSonuc = false;
    QList<QPair<QString, QVariant>> m_degerler;
};
