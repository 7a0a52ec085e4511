// The catalogue view, client side: one search of the given brand run REPEAT times as ap_Liste
// and as ap_ListeNew in turn on the client's own statement (all rows read), with the bytes each
// row brings; then the result grid in the catalogue view filled from ap_ListeNew and scrolled
// programmatically from top to bottom and back, one wheel step (three rows) per frame, each frame
// painted at once; the time of every frame, on the first way down (pictures decoded) and on the
// way back (from the cache).
//
//   qiv_bench_katalog DB CARIKOD MARKA REPEAT
//
// Connection facts come from the environment of scripts/refdb env; the customer logs in with the
// demo customers' password on terminal 1. Run it on the offscreen platform.
#include "BenchBaglantisi.h"
#include "catalogue/AramaKriterleri.h"
#include "catalogue/KatalogDeyimleri.h"
#include "db/SonucKumesi.h"
#include "shared/SonucIzgarasi.h"
#include "shared/SonucModeli.h"

#include <algorithm>
#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

double yuzdelik(QList<double> v, double p)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const qsizetype i =
        std::clamp<qsizetype>(qsizetype(p * double(v.size()) + 0.999999) - 1, 0, v.size() - 1);
    return v[i];
}
double ortanca(const QList<double> &v)
{
    return yuzdelik(v, 0.5);
}

// The search statement as the search page makes it (its text and its binary rows).
QString deyim(const QString &prosedur)
{
    return AramaKriterleri::Deyim(prosedur);
}

void bagla(Sorgu &q, const QString &cari, const QString &marka)
{
    for (const QString &ad : {u"METIN"_s, u"ANAGRUP"_s, u"ALTGRUP1"_s, u"ALTGRUP2"_s, u"ARACMARKA"_s,
                              u"ARACMODEL"_s, u"MUADIL"_s, u"TAMAMLAYICI"_s, u"STOKDURUM"_s})
        q.bagla(ad, QString());
    q.bagla(u"MARKA"_s, marka);
    q.bagla(u"CARIKOD"_s, cari);
    q.bagla(u"KMP"_s, false);
    q.bagla(u"YENI"_s, false);
    q.bagla(u"ISPLASIYER"_s, false);
}

// The bytes of the values of the rows as the client holds them (texts as UTF-8, numbers 8).
double satirBaytlari(const SonucKumesi &s)
{
    qint64 bayt = 0;
    for (const QList<QVariant> &satir : s.satirlar())
        for (const QVariant &v : satir)
            bayt += v.typeId() == QMetaType::QByteArray ? v.toByteArray().size()
                    : v.typeId() == QMetaType::QString  ? v.toString().toUtf8().size()
                                                        : 8;
    return s.satirSayisi() ? double(bayt) / s.satirSayisi() : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: qiv_bench_katalog DB CARIKOD MARKA REPEAT\n");
        return 2;
    }
    const QString db = QString::fromLocal8Bit(argv[1]);
    const QString cari = QString::fromLocal8Bit(argv[2]);
    const QString marka = QString::fromLocal8Bit(argv[3]);
    const int tekrar = std::max(1, atoi(argv[4]));

    Baglanti b(u"katalog_bench"_s);
    b.ayarla(BenchBaglantisi(db, cari + u".t1.v1.0.0.1"_s));
    b.ac();
    if (BenchGirisi(b, cari, u"bayi1"_s, false).isEmpty()) {
        std::fprintf(stderr, "login refused\n");
        return 1;
    }

    // The statements, in turn, after one run of each to warm up.
    QList<double> liste, yeni, oran;
    int satir = 0, resimli = 0;
    double baytListe = 0, baytYeni = 0;
    std::shared_ptr<Sorgu> sonYeni;
    for (int i = -1; i < tekrar; ++i) {
        double ms[2];
        for (int k = 0; k < 2; ++k) {
            auto q = std::make_shared<Sorgu>(b, KatalogDeyimleri::Liste,
                                             deyim(k ? u"ap_ListeNew"_s : u"ap_Liste"_s));
            bagla(*q, cari, marka);
            QElapsedTimer t;
            t.start();
            q->ac();
            ms[k] = double(t.nsecsElapsed()) / 1e6;
            if (k == 0) {
                baytListe = satirBaytlari(*q);
            } else {
                baytYeni = satirBaytlari(*q);
                satir = q->satirSayisi();
                resimli = 0;
                const int alan = q->alanSirasi(u"stok_img"_s);
                for (const QList<QVariant> &s : q->satirlar())
                    resimli += alan >= 0 && !s.at(alan).toByteArray().isEmpty();
                sonYeni = q;
            }
        }
        if (i < 0)
            continue;
        liste << ms[0];
        yeni << ms[1];
        oran << ms[1] / ms[0];
    }
    std::printf("statement  rows %d (with a picture %d)\n", satir, resimli);
    std::printf("  ap_Liste     median %.1f ms  min %.1f  max %.1f   %.0f bytes/row\n", ortanca(liste),
                yuzdelik(liste, 0), yuzdelik(liste, 1), baytListe);
    std::printf("  ap_ListeNew  median %.1f ms  min %.1f  max %.1f   %.0f bytes/row\n", ortanca(yeni),
                yuzdelik(yeni, 0), yuzdelik(yeni, 1), baytYeni);
    std::printf("  ratio of each pair: median %.2f  min %.2f  max %.2f  (%d pairs)\n", ortanca(oran),
                yuzdelik(oran, 0), yuzdelik(oran, 1), int(oran.size()));

    // The grid in the catalogue view, the picture column shown, in a window of a laptop's size.
    SonucIzgarasi izgara;
    izgara.setKatalogGorunumu(true);
    izgara.setKolonGorunur(u"grdAramaViewResim"_s, true);
    for (const QString &ad : {u"grdAramaViewstokkodu"_s, u"grdAramaViewStokAdi"_s, u"grdAramaViewMarka"_s,
                              u"grdAramaViewListeFiyati"_s, u"grdAramaViewNetMaliyet"_s})
        izgara.setKolonGorunur(ad, true);
    izgara.resize(1366, 600);
    izgara.show();
    QElapsedTimer t;
    t.start();
    izgara.doldur(*sonYeni);
    izgara.viewport()->repaint();
    const double dolum = double(t.nsecsElapsed()) / 1e6;

    QScrollBar *kaydirma = izgara.verticalScrollBar();
    const int adim = 3 * kaydirma->singleStep();
    QList<double> asagi, yukari;
    for (int yon : {1, -1}) {
        QList<double> &kare = yon > 0 ? asagi : yukari;
        for (;;) {
            const int eski = kaydirma->value();
            t.restart();
            kaydirma->setValue(eski + yon * adim);
            izgara.viewport()->repaint();
            QCoreApplication::processEvents();
            kare << double(t.nsecsElapsed()) / 1e6;
            if (kaydirma->value() == eski)
                break;
        }
    }
    const SonucModeli *m = izgara.sonucModeli();
    std::printf("grid  filled and first screen %.1f ms, scroll range %d rows in steps of %d\n", dolum,
                kaydirma->maximum(), adim);
    for (const auto &[ad, kare] :
         {std::pair{"down (decoding)", asagi}, std::pair{"up (cached)    ", yukari}}) {
        const qsizetype enUzun = std::max_element(kare.cbegin(), kare.cend()) - kare.cbegin();
        std::printf(
            "  %s  %d frames: median %.2f ms  p95 %.2f  max %.2f (frame %d)  over 16.7 ms: %d\n", ad,
            int(kare.size()), ortanca(kare), yuzdelik(kare, 0.95), yuzdelik(kare, 1), int(enUzun) + 1,
            int(std::count_if(kare.cbegin(), kare.cend(), [](double ms) { return ms > 1000.0 / 60; })));
    }
    std::printf("  pictures decoded %d for %d rows with a picture\n", m->cozulenResimSayisi(), resimli);
    return 0;
}
