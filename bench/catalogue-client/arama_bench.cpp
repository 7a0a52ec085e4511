// Product search and the window: for one search (the text given, the row limit off), the time
// from "Bul" to the first rows in the result grid and the longest time the event loop stood
// still meanwhile (a 1 ms timer's longest gap), for the search as the search panel runs it (on
// its own connection and thread, the grid filled 500 rows at a time) and for the search run on
// the GUI thread with the grid filled at once, as it was.
//
//   qiv_bench_arama DB CARIKOD METIN REPEAT
//
// Connection facts come from the environment of scripts/refdb env. The customer logs in with the
// demo customers' password on terminal 1.
#include "BenchBaglantisi.h"
#include "catalogue/AramaKriterleri.h"
#include "catalogue/AramaPaneli.h"
#include "catalogue/KatalogDeyimleri.h"
#include "config/TProperties.h"
#include "db/SonucKumesi.h"
#include "db/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "shared/SonucIzgarasi.h"
#include "shared/SonucModeli.h"

#include <algorithm>
#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

double ortanca(QList<double> v)
{
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

// The longest gap between two ticks of a 1 ms timer while it runs.
class Saat
{
public:
    Saat()
    {
        m_zaman.setTimerType(Qt::PreciseTimer);
        m_zaman.setInterval(1);
        QObject::connect(&m_zaman, &QTimer::timeout, [this] {
            const qint64 simdi = m_gecen.nsecsElapsed();
            m_enUzun = std::max(m_enUzun, simdi - m_son);
            m_son = simdi;
        });
    }
    void basla()
    {
        m_enUzun = 0;
        m_gecen.start();
        m_son = 0;
        m_zaman.start();
    }
    // The gap up to now counts as well (a loop that never ran gives the whole time).
    double bitir()
    {
        m_zaman.stop();
        m_enUzun = std::max(m_enUzun, m_gecen.nsecsElapsed() - m_son);
        return m_enUzun / 1e6;
    }

private:
    QTimer m_zaman;
    QElapsedTimer m_gecen;
    qint64 m_son = 0;
    qint64 m_enUzun = 0;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: qiv_bench_arama DB CARIKOD METIN REPEAT\n");
        return 2;
    }
    const QString cari = QString::fromLocal8Bit(argv[2]);
    const QString metin = QString::fromLocal8Bit(argv[3]);
    const int tekrar = std::max(1, atoi(argv[4]));

    TDataListeModul modul;
    modul.SirketBaglan(BenchBaglantisi(QString::fromLocal8Bit(argv[1]), u"bench"_s));
    if (BenchGirisi(modul.dbSirket(), cari, u"bayi1"_s, false).isEmpty()) {
        std::fprintf(stderr, "login refused\n");
        return 1;
    }
    TProperties ayarlar{TKurulum()};
    ayarlar.QIVHost = true;
    TProgramUser kullanici;
    kullanici.Plasiyermi = u"H"_s;
    kullanici.KullaniciKodu = cari;
    kullanici.CariKodu = cari;
    kullanici.TerninalNo = 1;
    kullanici.Aramayapsin = true;

    AramaPaneli panel;
    panel.setOturum(modul, ayarlar, kullanici);
    panel.aramaSekmesindeMi = [] { return true; };
    SonucIzgarasi izgara(nullptr, &ayarlar);
    izgara.resize(1280, 700);
    izgara.show();
    QObject::connect(&panel, &AramaPaneli::sonucBasladi, &izgara, &SonucIzgarasi::baslat);
    QObject::connect(&panel, &AramaPaneli::sonucBuyudu, &izgara, &SonucIzgarasi::ekle);
    QObject::connect(&panel, &AramaPaneli::sonucKapandi, &izgara, &SonucIzgarasi::temizle);
    panel.edtHizliArama->setText(metin);

    Saat saat;
    QElapsedTimer t;
    double ilkSatir = -1;
    QObject::connect(&panel, &AramaPaneli::sonucBuyudu, [&](const SonucKumesi &, int) {
        if (ilkSatir < 0)
            ilkSatir = t.nsecsElapsed() / 1e6;
    });
    QList<double> ilk, bosluk, toplam, eskiBosluk;
    int satir = 0;
    panel.actBulExecute(); // warm-up: opens the search connection
    for (int i = 0; i < tekrar; ++i) {
        ilkSatir = -1;
        saat.basla();
        t.start();
        panel.actBulExecute();
        toplam << t.nsecsElapsed() / 1e6;
        bosluk << saat.bitir();
        ilk << ilkSatir;
        satir = panel.qryListe()->satirSayisi();

        // As it was: the statement on the company connection and the grid filled, on this thread.
        izgara.temizle();
        saat.basla();
        {
            Sorgu q(modul.dbSirket(), KatalogDeyimleri::Liste, AramaKriterleri::Deyim(panel.AramaProseduru));
            for (const AramaKriterleri::Parametre &p :
                 panel.KriterleriOku().Parametreler(kullanici, ayarlar.CompanyBr))
                q.bagla(p.ad, p.tur, p.deger);
            q.ac();
            izgara.doldur(q);
            izgara.repaint();
            eskiBosluk << saat.bitir();
            izgara.temizle();
        }
    }
    std::printf("search \"%s\", %d rows, median of %d:\n", qPrintable(metin), satir, tekrar);
    std::printf(
        "  on the search thread: first rows %.0f ms, all rows %.0f ms, longest event-loop gap %.0f ms\n",
        ortanca(ilk), ortanca(toplam), ortanca(bosluk));
    std::printf("  on the GUI thread (as it was): longest event-loop gap %.0f ms\n", ortanca(eskiBosluk));
    return 0;
}
