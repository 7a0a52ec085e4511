// Product search, client side: for each search of the list, the time from running the statement
// (all rows read) to a filled result grid that has painted its first screen, and the resident
// memory of the program before and after a result of the given size is shown.
//
//   qiv_bench_sonuc DB CARIKOD REPEAT < searches
//
// Connection facts come from the environment of scripts/refdb env (QIV_REFDB_HOST, _PORT, _USER,
// _PASSWORD, _CA). Each input line is "name|METIN|MARKA|ANAGRUP"; the line "buyuk|…" is the search
// whose result the memory is measured with. Output: the memory line, then one line per search
// with rows, the median time of the same call through libpq as psql makes it (PQexec, every row
// received; run over the same connection facts, alternating with the client's statement, so
// that both see the same load of a shared machine), the median statement ms, their ratio and the
// median grid ms; the ratio is the median of the ratios of each pair. Then the CPU time this
// program spent in each: the work the client adds to the server's.
#include "BenchBaglantisi.h"
#include "BenchLibpq.h"
#include "catalogue/KatalogDeyimleri.h"
#include "db/Baglanti.h"
#include "db/Sorgu.h"
#include "shared/SonucIzgarasi.h"
#include "shared/SonucModeli.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <libpq-fe.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

long rssKb()
{
    QFile f(u"/proc/self/status"_s);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> satirlar = f.readAll().split('\n');
    for (const QByteArray &s : satirlar)
        if (s.startsWith("VmRSS:"))
            return s.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// CPU time of this process in ms: the client's own share of a call, which the load of a shared
// machine moves far less than the wall-clock time.
double islemciMs()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double ortanca(QList<double> v)
{
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

void ara(Sorgu &q, const QStringList &p, const QString &cari)
{
    q.bagla(u"METIN"_s, p.value(1));
    q.bagla(u"MARKA"_s, p.value(2));
    q.bagla(u"ANAGRUP"_s, p.value(3));
    for (const QString &ad : {u"ALTGRUP1"_s, u"ALTGRUP2"_s, u"ARACMARKA"_s, u"ARACMODEL"_s, u"MUADIL"_s,
                              u"TAMAMLAYICI"_s, u"STOKDURUM"_s})
        q.bagla(ad, QString());
    q.bagla(u"CARIKOD"_s, cari);
    q.bagla(u"KMP"_s, false);
    q.bagla(u"YENI"_s, false);
    q.bagla(u"ISPLASIYER"_s, false);
    q.ac();
}

// The call psql makes for the same search, with the values the client binds.
QByteArray psqlCagrisi(PGconn *pg, const QStringList &p, const QString &cari)
{
    auto lit = [pg](const QString &s) {
        const QByteArray u = s.toUtf8();
        char *e = PQescapeLiteral(pg, u.constData(), size_t(u.size()));
        const QByteArray r(e);
        PQfreemem(e);
        return r;
    };
    return "SELECT * FROM ap_liste(" + lit(p.value(1)) + ',' + lit(p.value(2)) + ',' + lit(cari) + ',' +
           lit(p.value(3)) + ",'','','','','','','',false,false,false)";
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: qiv_bench_sonuc DB CARIKOD REPEAT < searches\n");
        return 2;
    }
    const BaglantiAyarlari a = BenchBaglantisi(QString::fromLocal8Bit(argv[1]), u"bench"_s);
    const QString cari = QString::fromLocal8Bit(argv[2]);
    const int tekrar = qMax(1, QByteArray(argv[3]).toInt());
    Baglanti b(u"bench"_s);
    b.ayarla(a);
    b.ac();
    // Both connections speak for the customer whose prices the searches show (the demo customers'
    // password on terminal 1); libpq's with the same transport as the client's.
    const QString cariSifresi = qEnvironmentVariable("QIV_BENCH_SIFRE", QStringLiteral("bayi1"));
    PGconn *pg = BenchLibpqAc(a, cari, cariSifresi, false);
    if (!pg || BenchGirisi(b, cari, cariSifresi, false, 1).isEmpty()) {
        std::fprintf(stderr, "customer %s could not log in\n", qPrintable(cari));
        return 1;
    }

    const QString deyim = u"EXEC ap_Liste :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,"
                          u":ARACMODEL,:MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER"_s;
    // The grid as a customer sees it with the usual profile.
    SonucIzgarasi izgara;
    for (const QString &k :
         {u"grdAramaViewResim"_s, u"grdAramaViewstokkodu"_s, u"grdAramaViewStokAdi"_s,
          u"grdAramaViewUreticiKodu"_s, u"grdAramaViewMarka"_s, u"grdAramaViewmuadil"_s,
          u"grdAramaViewStokDurumu"_s, u"grdAramaViewBakiye"_s, u"grdAramaViewListeFiyati"_s,
          u"grdAramaViewIsk1"_s, u"grdAramaViewNetMaliyet"_s, u"grdAramaViewKDVDahilMaliyet"_s})
        izgara.setKolonGorunur(k, true);
    izgara.resize(1500, 700);
    izgara.show();

    QTextStream giris(stdin);
    QList<QStringList> aramalar;
    QStringList buyuk;
    while (!giris.atEnd()) {
        const QStringList p = giris.readLine().split(u'|');
        if (p.size() < 2)
            continue;
        if (p.first() == u"buyuk")
            buyuk = p;
        else
            aramalar << p;
    }

    // Memory first, while the program has shown nothing else yet.
    if (!buyuk.isEmpty()) {
        izgara.grab();
        const long once = rssKb();
        Sorgu q(b, KatalogDeyimleri::Liste, deyim);
        ara(q, buyuk, cari);
        izgara.doldur(q);
        izgara.scrollToBottom();
        izgara.grab();
        const long sonra = rssKb();
        std::printf("memory: %d rows shown, resident %ld MB before, %ld MB after (+%ld MB)\n\n",
                    q.satirSayisi(), once / 1024, sonra / 1024, (sonra - once) / 1024);
        izgara.temizle();
    }

    std::printf("%-32s %7s %10s %14s %7s %10s %10s %10s\n", "search", "rows", "libpq ms", "statement ms",
                "ratio", "grid ms", "libpq cpu", "stmt cpu");
    for (const QStringList &p : std::as_const(aramalar)) {
        QList<double> pgMs, deyimMs, izgaraMs, oranlar, pgCpu, deyimCpu;
        int satir = 0;
        const QByteArray cagri = psqlCagrisi(pg, p, cari);
        for (int i = 0; i <= tekrar; ++i) {
            QElapsedTimer t;
            double c = islemciMs();
            t.start();
            PGresult *r = PQexec(pg, cagri.constData());
            const double l = t.nsecsElapsed() / 1e6;
            const double lc = islemciMs() - c;
            if (PQresultStatus(r) != PGRES_TUPLES_OK) {
                std::fprintf(stderr, "libpq: %s", PQresultErrorMessage(r));
                return 1;
            }
            PQclear(r);
            c = islemciMs();
            t.restart();
            Sorgu q(b, KatalogDeyimleri::Liste, deyim);
            ara(q, p, cari);
            const double d = t.nsecsElapsed() / 1e6;
            const double dc = islemciMs() - c;
            t.restart();
            izgara.doldur(q);
            izgara.grab();
            const double g = t.nsecsElapsed() / 1e6;
            satir = q.satirSayisi();
            if (i > 0) { // the first run warms the server's and the program's caches
                pgMs << l;
                pgCpu << lc;
                deyimCpu << dc;
                oranlar << d / l;
                deyimMs << d;
                izgaraMs << g;
            }
        }
        std::printf("%-32s %7d %10.1f %14.1f %7.2f %10.1f %10.1f %10.1f\n", qPrintable(p.first()), satir,
                    ortanca(pgMs), ortanca(deyimMs), ortanca(oranlar), ortanca(izgaraMs), ortanca(pgCpu),
                    ortanca(deyimCpu));
    }
    PQfinish(pg);
    return 0;
}
