// The equivalents window "Muadil" for one group: the time from creating the window to its grid
// filled and painted (the window sends ap_MuadilStok to the search page's worker when it is
// created and fills the grid when shown), against the same call made as psql makes it (libpq
// PQexec, every row received), alternating over the same connection facts so that both see the
// same load of a shared machine. The window without a worker (the statement on its own connection
// when shown) is measured in the same rounds.
//
//   qiv_bench_muadil DB CARIKOD MUADILID REPEAT
//
// Connection facts come from the environment of scripts/refdb env. Output: rows, the median psql
// ms, the median window ms, the median and the spread (min–max) of the ratio of each pair, for the
// window with the worker and without.
#include "BenchBaglantisi.h"
#include "catalogue/AramaIscisi.h"
#include "catalogue/KatalogDeyimleri.h"
#include "catalogue/TfrmMuadilSiparis.h"
#include "db/Baglanti.h"
#include "db/Sorgu.h"
#include "session/TProgramUser.h"

#include <algorithm>
#include <cstdio>
#include <libpq-fe.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

double ortanca(QList<double> v)
{
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: qiv_bench_muadil DB CARIKOD MUADILID REPEAT\n");
        return 2;
    }
    const BaglantiAyarlari a = BenchBaglantisi(QString::fromLocal8Bit(argv[1]), u"bench"_s);
    const QString cari = QString::fromLocal8Bit(argv[2]);
    const QString grup = QString::fromLocal8Bit(argv[3]);
    const int tekrar = qMax(1, QByteArray(argv[4]).toInt());
    Baglanti b(u"bench"_s);
    b.ayarla(a);
    b.ac();
    const QByteArray port = QByteArray::number(a.port), sunucu = a.sunucu.toUtf8(),
                     kullanici = a.kullanici.toUtf8(), sifre = a.sifre.toUtf8(), vt = a.veritabani.toUtf8(),
                     ca = a.tlsKokSertifikasi.toUtf8();
    const char *anahtarlar[] = {"host",   "port",    "user",        "password",
                                "dbname", "sslmode", "sslrootcert", nullptr};
    const char *degerler[] = {sunucu.constData(), port.constData(), kullanici.constData(), sifre.constData(),
                              vt.constData(),     "verify-full",    ca.constData(),        nullptr};
    PGconn *pg = PQconnectdbParams(anahtarlar, degerler, 0);
    if (PQstatus(pg) != CONNECTION_OK) {
        std::fprintf(stderr, "libpq: %s", PQerrorMessage(pg));
        return 1;
    }
    const QString cariSifresi = qEnvironmentVariable("QIV_BENCH_SIFRE", QStringLiteral("bayi1"));
    const QByteArray girisDeyimi = "SELECT sonuc FROM ap_loginkontrol('" + cari.toUtf8() + "', '" +
                                   SifreOzeti(cariSifresi).toUtf8() + "', 1, false, false)";
    PGresult *gr = PQexec(pg, girisDeyimi.constData());
    const bool pgGirdi = PQresultStatus(gr) == PGRES_TUPLES_OK && PQntuples(gr) == 1 &&
                         QByteArray(PQgetvalue(gr, 0, 0)) == "0";
    PQclear(gr);
    if (!pgGirdi || BenchGirisi(b, cari, cariSifresi, false, 1).isEmpty()) {
        std::fprintf(stderr, "customer %s could not log in\n", qPrintable(cari));
        return 1;
    }
    TProgramUser musteri;
    musteri.CariKodu = cari;
    musteri.Plasiyermi = u"H"_s;
    const QByteArray cagri =
        "SELECT * FROM ap_muadilstok('" + cari.toUtf8() + "', '" + grup.toUtf8() + "', false)";

    AramaIscisi isci(b.ayarlar());
    isci.baglan();
    while (!isci.bagliMi())
        QThread::msleep(1);

    QList<double> psqlMs, pencereMs, deyimMs, oranlar, kendiMs, kendiOranlar, iscideMs, uykuKalan,
        mesgulKalan;
    int satirlar = 0;
    // One of each first: the plans and the widgets' first use.
    for (int i = -1; i < tekrar; ++i) {
        QElapsedTimer t;
        t.start();
        PGresult *r = PQexec(pg, cagri.constData());
        const double p = t.nsecsElapsed() / 1e6;
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            std::fprintf(stderr, "psql call: %s", PQerrorMessage(pg));
            return 1;
        }
        PQclear(r);
        t.restart();
        {
            TfrmMuadilSiparis f(b, musteri, grup, &isci);
            if (qEnvironmentVariableIsSet("QIV_BENCH_PARCA")) {
                const double k = t.nsecsElapsed() / 1e6;
                f.FormShow();
                const double d = t.nsecsElapsed() / 1e6;
                f.show();
                f.grdMuadilView->viewport()->repaint();
                std::printf("create %.2f fill %.2f show+paint %.2f\n", k, d - k, t.nsecsElapsed() / 1e6 - d);
            }
            f.show();
            f.grdMuadilView->viewport()->repaint();
            satirlar = f.satirSayisi();
        }
        const double w = t.nsecsElapsed() / 1e6;
        t.restart();
        {
            TfrmMuadilSiparis f(b, musteri);
            f.fMuadilID = grup;
            f.show();
            f.grdMuadilView->viewport()->repaint();
        }
        const double k = t.nsecsElapsed() / 1e6;
        // The window's statement alone, as the window runs it.
        t.restart();
        {
            Sorgu q(b, u"EXEC ap_MuadilStok :CARIKOD,:MUADILID,:ISPLASIYER"_s);
            q.bagla(u"CARIKOD"_s, cari);
            q.bagla(u"MUADILID"_s, grup);
            q.bagla(u"ISPLASIYER"_s, false);
            q.ac();
        }
        const double d = t.nsecsElapsed() / 1e6;
        // The same on the worker, from sending to the rows in hand.
        t.restart();
        isci.birak(
            isci.calistir(KatalogDeyimleri::MuadilStok, {{u"CARIKOD"_s, VeriTuru::Metin, cari},
                                                         {u"MUADILID"_s, VeriTuru::Metin, grup},
                                                         {u"ISPLASIYER"_s, VeriTuru::Mantiksal, false}})
                .get());
        iscideMs << t.nsecsElapsed() / 1e6;
        // QIV_BENCH_ORTUSME: whether the worker's statement goes on while this thread works: 2 ms
        // asleep, then 2 ms busy, after sending; the wait for the rows that is left.
        if (qEnvironmentVariableIsSet("QIV_BENCH_ORTUSME")) {
            for (const bool mesgul : {false, true}) {
                t.restart();
                auto gelecek = isci.calistir(KatalogDeyimleri::MuadilStok,
                                             {{u"CARIKOD"_s, VeriTuru::Metin, cari},
                                              {u"MUADILID"_s, VeriTuru::Metin, grup},
                                              {u"ISPLASIYER"_s, VeriTuru::Mantiksal, false}});
                if (mesgul) {
                    volatile double x = 0;
                    while (t.nsecsElapsed() < 2'000'000)
                        x = x + 1;
                } else {
                    QThread::usleep(2000);
                }
                const double once = t.nsecsElapsed() / 1e6;
                isci.birak(gelecek.get());
                (mesgul ? mesgulKalan : uykuKalan) << t.nsecsElapsed() / 1e6 - once;
            }
        }
        if (i < 0)
            continue;
        deyimMs << d;
        psqlMs << p;
        pencereMs << w;
        oranlar << w / p;
        kendiMs << k;
        kendiOranlar << k / p;
    }
    const auto [enAz, enCok] = std::minmax_element(oranlar.begin(), oranlar.end());
    const auto [kAz, kCok] = std::minmax_element(kendiOranlar.begin(), kendiOranlar.end());
    std::printf(
        "rows %d  psql %.2f ms  statement %.2f ms  window %.2f ms  ratio %.2f (min %.2f, max %.2f) over %d "
        "runs\n",
        satirlar, ortanca(psqlMs), ortanca(deyimMs), ortanca(pencereMs), ortanca(oranlar), *enAz, *enCok,
        tekrar);
    std::printf("statement on the worker %.2f ms\n", ortanca(iscideMs));
    if (!uykuKalan.isEmpty())
        std::printf("after sending, 2 ms asleep: %.2f ms left to wait; 2 ms busy: %.2f ms left\n",
                    ortanca(uykuKalan), ortanca(mesgulKalan));
    std::printf("without the worker: window %.2f ms  ratio %.2f (min %.2f, max %.2f)\n", ortanca(kendiMs),
                ortanca(kendiOranlar), *kAz, *kCok);
    PQfinish(pg);
    return 0;
}
