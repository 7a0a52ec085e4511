// One stock report page's call as the program makes it: the page's button runs its statement
// through Sorgu on a QPSQL connection (TLS on loopback) and fills the grid's model. Prints the
// milliseconds of each of --repeat runs after one to warm up, one per line, for bench/stock-reports/run.
//
//   qiv_bench_stok_rapor --sayfa N [--repeat R] [--veritabani DB]
//
// N is the line of the run script's list: 0 "Bugün Giren" today, 1 the same for ten days, 2 "En
// Çok Satan", 3 "Hareketsiz Stok", 4 "Fiyatı Değişen", 5 "Sevke Hazır", 6 "Sevk Edilemeyen",
// 7 "Kritik Stok Raporu".
#include "BenchBaglantisi.h"
#include "catalogue/StokRaporSayfasi.h"
#include "catalogue/StokRaporTanimi.h"
#include "session/TProgramUser.h"

#include <cstdio>
#include <QApplication>
#include <QCommandLineParser>
#include <QDateEdit>
#include <QElapsedTimer>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser p;
    p.addOption({u"sayfa"_s, u"line of the list"_s, u"N"_s});
    p.addOption({u"repeat"_s, u"runs"_s, u"R"_s, u"9"_s});
    p.addOption({u"veritabani"_s, u"database"_s, u"DB"_s, u"qivbench"_s});
    p.process(app);
    const int sayfa = p.value(u"sayfa"_s).toInt();
    static const char16_t *const sekmeler[] = {u"tabBugunGiren", u"tabBugunGiren", u"tabEnCokSatan",
                                               u"tabHareketsizStok", u"tabFiyatDegisen", u"tabSevkHazir",
                                               u"tabSevkEdilemeyen", u"tabKritikStok"};
    if (sayfa < 0 || sayfa > 7)
        return 2;
    Baglanti b(u"bench"_s);
    b.ayarla(BenchBaglantisi(p.value(u"veritabani"_s), u"qiv_bench_stok_rapor"_s));
    b.ac();
    if (BenchGirisi(b, u"MERKEZ"_s, u"merkez"_s, true).isEmpty())
        return 1;
    TProgramUser k;
    k.CariKodu = u"B0001"_s;
    k.Plasiyermi = u"E"_s;
    k.PlasiyerKodu = u"MERKEZ"_s;
    k.KullaniciTipi = 2;
    StokRaporSayfasi s(*StokRaporTanimi::bul(QString::fromUtf16(sekmeler[sayfa])));
    s.setOturum(b, k, [] { return true; });
    if (sayfa == 1)
        s.dtBaslangic->setDate(QDate::currentDate().addDays(-10));
    s.getir();
    const int kez = p.value(u"repeat"_s).toInt();
    for (int i = 0; i < kez; ++i) {
        QElapsedTimer t;
        t.start();
        s.getir();
        std::printf("%.3f\n", t.nsecsElapsed() / 1e6);
    }
    return 0;
}
