// The account statement of one customer with many movements, through the client's code: the call
// of ap_CariHareket with its outputs (Oku), then the page's "Cari Hesap Getir" with the grid
// filled and its first screen painted; and the printed statement of a given number of lines laid
// out and written as a PDF (pages per second). Each figure is the median of R runs, with the
// fastest and the slowest. The call's CPU time in this program is given too: the client's own
// share, which the load of a shared machine moves far less than the wall-clock time.
//
//   qiv_bench_finans DB CUSTOMER PASSWORD RUNS PRINT_LINES
#include "BenchBaglantisi.h"
#include "BenchLibpq.h"
#include "config/TProperties.h"
#include "db/Baglanti.h"
#include "finance/CariHareketSayfasi.h"
#include "finance/CariHesap.h"
#include "orders/SiparisListeleriModeli.h"
#include "session/TProgramUser.h"
#include "ui/BasiliBelge.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <QApplication>
#include <QElapsedTimer>
#include <QPageSize>
#include <QPdfWriter>
#include <QSqlField>
#include <QTableView>
#include <QTemporaryDir>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Ozet
{
    double orta, enAz, enCok;
};

Ozet ozet(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.front(), v.back()};
}

double islemciMs()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void yaz(const char *ad, const Ozet &o, const char *birim)
{
    std::printf("%-34s median %9.2f  min %9.2f  max %9.2f %s\n", ad, o.orta, o.enAz, o.enCok, birim);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 6) {
        std::fprintf(stderr, "usage: qiv_bench_finans DB CUSTOMER PASSWORD RUNS PRINT_LINES\n");
        return 2;
    }
    const QString db = QString::fromLocal8Bit(argv[1]);
    const QString cari = QString::fromLocal8Bit(argv[2]);
    const QString sifre = QString::fromLocal8Bit(argv[3]);
    const int kosu = std::max(1, atoi(argv[4]));
    const int satir = std::max(1, atoi(argv[5]));

    Baglanti b(u"bench_finans"_s);
    b.ayarla(BenchBaglantisi(db, u"bench"_s));
    b.ac();
    if (BenchGirisi(b, cari, sifre, false, 1).isEmpty()) {
        std::fprintf(stderr, "login refused\n");
        return 1;
    }
    TProgramUser k;
    k.CariKodu = k.KullaniciKodu = cari;
    k.Plasiyermi = u"H"_s;
    k.TerninalNo = 1;
    TProperties ayarlar;

    // The same call as psql makes it, on a libpq connection of the same transport, alternately
    // with the client's: each pair sees the same load, and the ratio is the median of the pairs'.
    PGconn *pg = BenchLibpqAc(b.ayarlar(), cari, sifre, false);
    if (!pg)
        return 1;
    const QByteArray psqlCagrisi = "SELECT * FROM ap_carihareket('" + cari.toUtf8() + "')";

    std::vector<double> cagri, islemci, sayfa, libpq, oran;
    int satirlar = 0;
    CariHesap::Oku(b, cari); // warm-up: plans and caches
    PQclear(PQexec(pg, psqlCagrisi.constData()));
    for (int i = 0; i < kosu; ++i) {
        QElapsedTimer t;
        t.start();
        PGresult *r = PQexec(pg, psqlCagrisi.constData());
        const double pgMs = t.nsecsElapsed() / 1e6;
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            std::fprintf(stderr, "libpq: %s", PQresultErrorMessage(r));
            return 1;
        }
        PQclear(r);
        const double c0 = islemciMs();
        t.start();
        const CariHareketler h = CariHesap::Oku(b, cari);
        const double ms = t.nsecsElapsed() / 1e6;
        cagri.push_back(ms);
        islemci.push_back(islemciMs() - c0);
        libpq.push_back(pgMs);
        oran.push_back(ms / pgMs);
        satirlar = static_cast<int>(h.satirlar.size());
    }
    CariHareketSayfasi p(b, k, ayarlar);
    p.resize(1366, 600);
    p.show();
    QApplication::processEvents();
    std::vector<double> sayfaOrani;
    for (int i = 0; i < kosu; ++i) {
        QElapsedTimer t;
        t.start();
        PQclear(PQexec(pg, psqlCagrisi.constData()));
        const double pgMs = t.nsecsElapsed() / 1e6;
        t.start();
        p.btnCariHesapClick();
        // The first screen painted: the grid's viewport drawn once, as the window would.
        p.grdCarihareket->viewport()->grab();
        sayfa.push_back(t.nsecsElapsed() / 1e6);
        sayfaOrani.push_back(sayfa.back() / pgMs);
    }
    PQfinish(pg);
    std::printf("statement rows: %d\n", satirlar);
    yaz("libpq, the same call (paired)", ozet(libpq), "ms");
    yaz("ap_CariHareket through Oku", ozet(cagri), "ms");
    yaz("  Oku / libpq, pair by pair", ozet(oran), "x");
    yaz("  its CPU time in the client", ozet(islemci), "ms");
    yaz("Cari Hesap Getir, grid painted", ozet(sayfa), "ms");
    yaz("  painted / libpq, pair by pair", ozet(sayfaOrani), "x");

    // The printed statement of satir lines.
    CariHareketler h;
    h.alanlar.append(QSqlField(u"tarih"_s, QMetaType(QMetaType::QDate)));
    for (const char16_t *ad : {u"BELGE_NO", u"aciklama"})
        h.alanlar.append(QSqlField(QString::fromUtf16(ad), QMetaType(QMetaType::QString)));
    h.alanlar.append(QSqlField(u"VADE_TARIHI"_s, QMetaType(QMetaType::QDate)));
    for (const char16_t *ad : {u"BORC", u"ALACAK", u"BAKIYE"})
        h.alanlar.append(QSqlField(QString::fromUtf16(ad), QMetaType(QMetaType::Double)));
    double bakiye = 0;
    for (int i = 0; i < satir; ++i) {
        const double borc = i % 2 ? 0 : 1000 + i, alacak = i % 2 ? 900 + i : 0;
        bakiye += borc - alacak;
        h.satirlar.append({QDate(2026, 1, 1).addDays(i % 350), u"F%1"_s.arg(i, 9, 10, QChar(u'0')),
                           u"Satış faturası"_s, QDate(2026, 3, 1).addDays(i % 300), borc, alacak, bakiye});
        h.toplam.borc += borc;
        h.toplam.alacak += alacak;
    }
    const CariBaslik baslik{cari, u"BENCH OTO"_s, u"Adres"_s, u"İl"_s, u"İlçe"_s, u"0000"_s};
    QTemporaryDir dizin;
    std::vector<double> basim, hiz;
    int sayfaSayisi = 0;
    for (int i = 0; i < kosu; ++i) {
        QElapsedTimer t;
        t.start();
        const BasiliBelge belge = CariHesap::Belge(baslik, h, ayarlar.FirmaUnvan);
        // As BasiliBelge::pdfYaz writes it, with the page count of the layout.
        {
            QPdfWriter pdf(dizin.filePath(u"ekstre.pdf"_s));
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageMargins(QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter);
            pdf.setResolution(300);
            sayfaSayisi = belge.ciz(pdf);
        }
        const double ms = t.nsecsElapsed() / 1e6;
        basim.push_back(ms);
        hiz.push_back(sayfaSayisi / (ms / 1000.0));
    }
    std::printf("printed statement: %d lines, %d pages\n", satir, sayfaSayisi);
    yaz("layout and PDF", ozet(basim), "ms");
    yaz("pages per second", ozet(hiz), "pages/s");
    return 0;
}
