#pragma once

#include "db/SonucKumesi.h"
#include "db/VeriTuru.h"
#include "db/ZamanAsimi.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class Baglanti;

// A short-lived statement on a connection. Place-holders are written ":NAME" and bound by name
// (case-insensitive); user input is only ever bound, never put into the text. A procedure call
// "EXEC ap_X :A,:B" is translated for the connection's server (SqlDialect::translate).
//
//     Sorgu q(modul.dbSirket(), u"SELECT STOK_ADI FROM TB_STOKSABIT WHERE STOK_KODU=:KOD"_s);
//     q.bagla(u"KOD"_s, kod);
//     q.ac();
//     if (!q.bosMu()) ad = q.metin(u"STOK_ADI"_s);
//
// Every failure throws VeritabaniHatasi (BaglantiKoptuHatasi for a lost connection); nothing
// reports success for a statement that did not run.
class Sorgu : public SonucKumesi
{
public:
    // The time-out in seconds: a query object's 30 s unless given (ZamanAsimi).
    Sorgu(Baglanti &baglanti, QString metin, int zamanAsimiSn = ZamanAsimi::SorguNesnesi);

    void setMetin(QString metin);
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

    Baglanti &m_baglanti;
    QString m_metin;
    int m_zamanAsimiSn;
    QList<QPair<QString, QVariant>> m_degerler;
};
