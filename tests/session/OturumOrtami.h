#pragma once

#include "config/TProperties.h"
#include "support/TestDatabase.h"

#include <memory>
#include <QString>
#include <QTemporaryDir>

class QStandardItemModel;
class QTableView;
class QWidget;

// What the session tests share: the test's own copy of the reference database, a program folder
// of its own (Ayarlar.ini, Kurulum settings, Media), and installations that reach the database
// over QPSQL or over QODBC (psqlODBC).
struct Kurulum
{
    QString surucu = QStringLiteral("QPSQL"); // or "QODBC"
    QString mp = QStringLiteral("1");         // 0 representative, 1 customer installation
    QString terminalNo = QStringLiteral("1");
    QString musteri = QStringLiteral("B0001");
    bool qivHost = true;
    int port = 0; // 0: the database's
    QString ilkSifre = QStringLiteral("qiv");
    KurulumDegerleri::TlsKipi tls = KurulumDegerleri::TlsKipi::Dogrula;
    // Empty: the cluster's CA, copied into the program folder and named relatively, as an
    // installation ships it.
    QString kokSertifikasi = {};
};

class OturumOrtami
{
public:
    OturumOrtami();
    ~OturumOrtami();

    TestDatabase &db() { return *m_db; }
    QString klasor() const { return m_klasor.path(); }

    // The configuration of an installation; Ayarlar.ini gets its enciphered Connect section.
    TProperties ayarlar(const Kurulum &k = {});
    // Removes Ayarlar.ini and the Media folder.
    void dosyalariTemizle();

    // Runs a query as the superuser and gives the first column of the first row.
    QString deger(const QString &sql) const;
    // What ap_OturumBagla answers a new connection of the client's login that presents the token:
    // 0 bound, 1 refused (the connection is closed again).
    int oturumaBaglanir(const QString &anahtar) const;

private:
    std::unique_ptr<TestDatabase> m_db;
    QTemporaryDir m_klasor;
};

// A main window in miniature: the named controls the session reaches (name bar, status bar
// panels, tabs, buttons, a search grid with named columns, timers, the representative card).
struct KucukAnaPencere
{
    KucukAnaPencere();
    ~KucukAnaPencere();

    std::unique_ptr<QWidget> pencere;
    QTableView *grdAramaView = nullptr;
    QStandardItemModel *model = nullptr;

    QWidget *bul(const QString &ad) const;
    QString metin(const QString &ad) const;
    // Shown as designed: not hidden explicitly, and for a tab page its tab visible.
    bool gorunur(const QString &ad) const;
    bool sutunGorunur(const QString &sutun) const;
    QString sutunBasligi(const QString &sutun) const;
    int zamanlayiciAraligi(const QString &ad) const; // -1 when stopped
    int tikSayisi(const QString &ad) const;
};
