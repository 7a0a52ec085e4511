// The watch list's hourly check, client side: what one check of a terminal costs — the number of
// statements it sends (counted from the statement log of every qiv.* category) and their time —
// for a customer watching WATCH products of which ARRIVED are in stock again, exactly as the
// check reads them (the arrivals window's read, which the check opens only when it has rows).
//
//   qiv_bench_takip DB CARIKOD REPEAT < stock codes (the watched products, arrivals first)
//
// Connection facts come from the environment of scripts/refdb env. Output: statements per check,
// median and p95 in ms.
#include "basket/TfrmTakipListesi.h"
#include "BenchBaglantisi.h"
#include "db/TDataListeModul.h"
#include "session/TProgramUser.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {

std::atomic<int> g_deyimler{0};
QtMessageHandler g_onceki = nullptr;

// Every statement run writes one debug line to its library's category ("name 1.3 ms 12 satır").
void sayac(QtMsgType tur, const QMessageLogContext &baglam, const QString &metin)
{
    if (tur == QtDebugMsg && baglam.category && QByteArray(baglam.category).startsWith("qiv.") &&
        metin.contains(u" ms"_s))
        ++g_deyimler;
    else if (g_onceki)
        g_onceki(tur, baglam, metin);
}

double yuzdelik(QList<double> v, double p)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<qsizetype>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: qiv_bench_takip DB CARIKOD REPEAT\n");
        return 2;
    }
    const QString cari = QString::fromLocal8Bit(argv[2]);
    const int tekrar = std::max(1, QByteArray(argv[3]).toInt());
    TDataListeModul modul;
    modul.SirketBaglan(BenchBaglantisi(QString::fromLocal8Bit(argv[1]), cari + u".t1.vbench"_s));
    Baglanti &db = modul.dbSirket();
    if (BenchGirisi(db, cari, u"bayi1"_s, false).isEmpty()) {
        std::fprintf(stderr, "login refused: %s\n", qPrintable(cari));
        return 1;
    }
    TProgramUser kullanici;
    kullanici.CariKodu = cari;
    kullanici.Plasiyermi = u"H"_s;
    kullanici.TerninalNo = 1;

    QLoggingCategory::setFilterRules(u"qiv.*.debug=true"_s);
    g_onceki = qInstallMessageHandler(sayac);
    QList<double> sureler;
    QList<int> deyimler;
    int gelen = 0;
    for (int i = 0; i <= tekrar; ++i) {
        g_deyimler = 0;
        QElapsedTimer t;
        t.start();
        TfrmTakipListesi pencere(db, kullanici);
        gelen = pencere.yukle();
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        if (i == 0)
            continue; // warm-up
        sureler.append(ms);
        deyimler.append(g_deyimler);
    }
    qInstallMessageHandler(g_onceki);
    std::printf(
        "arrivals %d; statements per check min %d max %d; one check: median %.2f ms  p95 %.2f ms (n=%d)\n",
        gelen, *std::min_element(deyimler.begin(), deyimler.end()),
        *std::max_element(deyimler.begin(), deyimler.end()), yuzdelik(sureler, 0.5), yuzdelik(sureler, 0.95),
        static_cast<int>(sureler.size()));
    return 0;
}
