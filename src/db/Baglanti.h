#pragma once

#include "db/BaglantiAyarlari.h"
#include "db/DeyimSonucu.h"
#include "db/SqlDialect.h"

#include <memory>
#include <mutex>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

struct pg_cancel;
class QSqlQuery;
class QSqlError;

// One database connection: the company connection, the ERP connection, or a banner loader's own
// connection. It is used only on the thread that created it. Statements run on it through Sorgu
// and ProsedurCagrisi; every failure throws VeritabaniHatasi, and a lost connection
// BaglantiKoptuHatasi. Once a connection is known to be lost, every further statement throws
// BaglantiKoptuHatasi at once until ac() has reopened it.
class Baglanti
{
public:
    // The name is the Qt connection name, unique within the program; empty: one is made up (a
    // banner loader's connection on its own thread needs no particular name).
    explicit Baglanti(QString ad = {});
    ~Baglanti();
    Baglanti(const Baglanti &) = delete;
    Baglanti &operator=(const Baglanti &) = delete;

    const QString &ad() const { return m_ad; }

    // New settings take effect at the next ac(); an open connection is closed.
    void ayarla(const BaglantiAyarlari &ayarlar);
    const BaglantiAyarlari &ayarlar() const { return m_ayarlar; }
    const SqlDialect &lehce() const { return m_lehce; }

    // The token of the session this connection (and every connection made with its settings)
    // belongs to; set after a login on the open connection, which the login bound already.
    void setOturumAnahtari(const QString &anahtar) { m_ayarlar.oturumAnahtari = anahtar; }
    // True when the server binds connections to a user's session (the login returned a token):
    // it then keeps for itself what it checks (the lock password, the ERP account, purchase
    // prices), and the program asks its procedures for them.
    bool oturumaBagli() const { return !m_ayarlar.oturumAnahtari.isEmpty(); }

    // Opens (or closes and reopens) the connection, then prepares the session: on PostgreSQL the
    // client's time zone, and the application name on QPSQL; with a session token it binds the
    // connection to the user's session. Throws VeritabaniHatasi, OturumBaglanamadiHatasi when the
    // server refuses the token.
    void ac();
    void kapat();
    // Open, and not known to be lost.
    bool acikMi() const;

    // Asks the server to stop the statement running on this connection now; the statement then
    // fails with SQLSTATE 57014 and the connection stays usable. The one member that may be called
    // from another thread (libpq's cancel request, which is made for that; on QODBC SQLCancel on
    // the running statement, which ODBC allows from another thread; psqlODBC then reports HY008 or
    // 57014). False when the request could not be sent: no open connection, or nothing running on
    // QODBC.
    bool iptalEt();

    // The Qt connection, for what the statement classes do not cover (a grid model). Do not keep
    // a copy past kapat().
    QSqlDatabase veritabani() const { return m_db; }

    // Transactions; prefer IslemKapsami, which rolls back when it is left by an exception.
    void islemBaslat();
    void islemOnayla();
    void islemGeriAl();

    // Runs a statement already in this server's form, binding the values by place-holder name
    // (case-insensitive), with the time-out in seconds. Every place-holder needs a value and
    // every value a place-holder. Used by Sorgu and ProsedurCagrisi.
    //
    // On QPSQL the statement goes to libpq on the driver's own connection: the place-holders
    // become "$1…$n" and the values travel as protocol parameters of one PQexecParams, never in
    // the statement text (Qt's driver would write them into an EXECUTE as literals). On QODBC
    // it is a prepared QSqlQuery with bound values.
    // ikiliSonuc: the rows in the server's binary form on QPSQL (see Deyim::ikiliSonuc).
    std::unique_ptr<DeyimSonucu> yurut(const QString &metin, const QList<QPair<QString, QVariant>> &degerler,
                                       int zamanAsimiSn, bool ikiliSonuc = false);

    // Throws the error the query reports (after it ran, while reading rows or result sets).
    [[noreturn]] void hataFirlat(const QSqlQuery &sorgu);

private:
    [[noreturn]] void hataFirlat(const QSqlError &hata, const QString &sqlDurumu);
    [[noreturn]] void hataFirlat(const QString &metin, const QString &sqlDurumu, const QString &yerel,
                                 bool kapandi);
    std::unique_ptr<DeyimSonucu> pqYurut(const QString &metin, const QList<QVariant> &degerler,
                                         bool ikiliSonuc = false);
    std::unique_ptr<DeyimSonucu> odbcYurut(const QString &metin,
                                           const QList<QPair<QString, QVariant>> &baglar, int zamanAsimiSn);
    void oturumHazirla();
    void oturumaBaglan();
    void ayarYaz(const QString &ad, const QString &deger);
    bool psql() const;

    QString m_ad;
    BaglantiAyarlari m_ayarlar;
    SqlDialect m_lehce;
    QSqlDatabase m_db;
    bool m_koptu = false;
    QString m_kopmaMetni;
    QString m_kopmaDurumu;
    QString m_kopmaKodu;
    // The statement_timeout the QPSQL session has now, in ms; -1 when not known.
    int m_psqlZamanAsimiMs = -1;
    // The open QPSQL connection's cancel key; guarded, as iptalEt runs on another thread.
    std::mutex m_iptalKilidi;
    pg_cancel *m_iptal = nullptr;
    // The QODBC statement running now (between prepare and the end of exec).
    void *m_odbcDeyimi = nullptr;
};
