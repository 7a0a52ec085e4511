#pragma once

#include "db/Baglanti.h"
#include "db/BaglantiAyarlari.h"

#include <exception>
#include <functional>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

// The data module: owns the company connection dbSirket, the ERP connection dbNetsis, the
// liveness client TCPClient with its keep-alive timer tmrKontrol, the reconnect routine and the
// recognition of lost-connection errors. Created right after the main window, lives for the run,
// used on the user-interface thread only.
class TDataListeModul : public QObject
{
    Q_OBJECT

public:
    // The liveness service's port.
    static constexpr quint16 CanliPortu = 10255;

    explicit TDataListeModul(QObject *parent = nullptr);
    ~TDataListeModul() override;

    Baglanti &dbSirket() { return m_dbSirket; }
    Baglanti &dbNetsis() { return m_dbNetsis; }
    QTcpSocket &TCPClient() { return m_tcpClient; }
    QTimer &tmrKontrol() { return m_tmrKontrol; }

    // The login: sets the company connection's settings and opens it. Throws VeritabaniHatasi.
    void SirketBaglan(const BaglantiAyarlari &ayarlar);

    // The settings of a banner loader's own connection: the company settings with the
    // application name "banner". The loader opens a Baglanti of its own with them on its thread.
    BaglantiAyarlari BannerConnection() const;

    // The ERP connection's settings from the server settings (host without port, user, password,
    // database): the company connection's server kind and drivers, application name "B2B". On
    // PostgreSQL the company port is kept (the reference setup has both on one server).
    BaglantiAyarlari NetsisAyarlari(const QString &sunucu, const QString &kullanici, const QString &sifre,
                                    const QString &veritabani) const;

    // Closes dbNetsis if open, gives it these settings and opens it. On failure shows
    // "Netsis Server'e bağlanamadı !..." followed directly by the driver's text and returns false;
    // the caller goes on.
    bool NetsisBaglan(const BaglantiAyarlari &ayarlar);

    // True when the error means a lost or broken connection: the known driver texts
    // (eskiBaglantiMetniVar), or a database error the drivers reported as a lost connection (see
    // BaglantiKoptuHatasi).
    bool HataKontrol(const std::exception &hata) const;

    // Reopens the company connection. When that fails: the message "Ana Makina ile bağlantı
    // koptu. Daha sonra tekrar deneyiniz" (or, when the server no longer accepts the session,
    // that the session has ended), then programKapatilsin(), and false. Otherwise, when
    // the liveness client is not connected, the session is announced again (errors ignored).
    bool BaglantiKontrol();

    // The session layer's announcement to the liveness service (AppUserKontrol). Called by
    // BaglantiKontrol and the keep-alive tick when the client is not connected.
    void setAppUserKontrol(std::function<void()> duyur) { m_appUserKontrol = std::move(duyur); }

    // The liveness client. Connects to the host on the liveness port and waits at most the given
    // time (-1: until the system gives up); true when connected.
    bool CanliBaglan(const QString &sunucu, int beklemeMs = -1);
    // Sends one line (CR LF appended); false, and the client disconnected, on an error.
    bool CanliGonder(const QString &satir);
    bool CanliBagliMi() const;
    void CanliKes();
    // Starts or stops the keep-alive timer.
    void KontrolBaslat() { m_tmrKontrol.start(); }
    void KontrolDurdur() { m_tmrKontrol.stop(); }
    // For tests: the port the liveness client connects to.
    void setCanliPort(quint16 port) { m_canliPort = port; }

    // Program close: the keep-alive timer off, the liveness client disconnected, the
    // connections closed.
    void Kapat();

Q_SIGNALS:
    // The company connection could not be reopened: the main window clears GirisBasarili and
    // closes (the program ends).
    void programKapatilsin();

public Q_SLOTS:
    // The keep-alive tick: "PNG" when connected, else the announcement; any error disconnects.
    void tmrKontrolTimer();

private:
    Baglanti m_dbSirket;
    Baglanti m_dbNetsis;
    QTcpSocket m_tcpClient;
    QTimer m_tmrKontrol;
    quint16 m_canliPort = CanliPortu;
    std::function<void()> m_appUserKontrol;
};
