#pragma once

#include "config/AyarlarIni.h"
#include "config/KurulumDegerleri.h"
#include "config/Sifreleme.h"
#include "config/TKurulum.h"

#include <QDir>
#include <QFile>
#include <QString>

// An installation folder for the tests: Kurulum.ini with the identity, the database login and
// the transport security, the enciphered Connect section of Ayarlar.ini, as the installation
// tool writes them, and the CA certificate beside them.
struct TestKurulumu
{
    QString mp = QStringLiteral("1");
    QString terminalNo = QStringLiteral("1");
    QString musteri = QStringLiteral("B0001");
    QString sunucu = QStringLiteral("127.0.0.1");
    int port = 5432;
    QString kullanici = QStringLiteral("qiv");
    QString sifre;
    QString veritabani = QStringLiteral("qivb2b");
    // The CA certificate that verifies the server, copied into the folder as "refdb-ca.crt" and
    // named relatively; empty: none.
    QString kokSertifikasi;

    // False when a file could not be written.
    bool yaz(const QString &klasor) const
    {
        KurulumDegerleri d;
        d.veritabaniKullanici = kullanici;
        d.veritabaniSifresi = sifre;
        d.veritabaniAdi = veritabani;
        d.lehce = KurulumDegerleri::Lehce::PostgreSql;
        d.surucu = KurulumDegerleri::QtSurucusu::QPSQL;
        d.tls = KurulumDegerleri::TlsKipi::Dogrula;
        if (!kokSertifikasi.isEmpty()) {
            d.tlsKokSertifikasi = QStringLiteral("refdb-ca.crt");
            const QString kopya = QDir(klasor).filePath(d.tlsKokSertifikasi);
            if (!QFile::exists(kopya) && !QFile::copy(kokSertifikasi, kopya))
                return false;
        }
        d.programAnahtari = QStringLiteral("TestAnahtari42");
        d.anahtarSabitleri.kontrolKelimesi = 0x4D2A;
        d.anahtarSabitleri.sabitTarih = QDate(2021, 3, 15);
        d.anahtarSabitleri.karistirmaAnahtari = QByteArray::fromHex("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
        d.varsayilanPort = QString::number(port);
        d.qivHost = true;
        d.ilkSifre = QStringLiteral("qiv");
        d.mp = mp;
        d.terminalNo = terminalNo;
        d.musteri = musteri;
        const TKurulum k = TKurulum::olustur(d);
        if (!k.kaydet(QDir(klasor).filePath(TKurulum::dosyaAdi())))
            return false;
        const QString ini = QDir(klasor).filePath(AyarlarIni::dosyaAdi());
        const QString anahtar = k.anahtarMetni();
        return AyarlarIni::IniYaz(ini, QStringLiteral("Connect"), QStringLiteral("Host"),
                                  AesMetinSifrele(sunucu, anahtar)) &&
               AyarlarIni::IniYaz(ini, QStringLiteral("Connect"), QStringLiteral("Port"),
                                  AesMetinSifrele(QString::number(port), anahtar));
    }
};
