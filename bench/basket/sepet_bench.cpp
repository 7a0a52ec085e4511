// The basket, client side: the round trip of adding one line (the atomic upsert), reading a
// basket of N lines with its totals through the basket page's read, and a quick-order list of M
// lines through the quick-order processing (rules, stock information, write per line).
//
//   qiv_bench_sepet DB CARIKOD LINES QUICKLINES REPEAT < stock codes
//
// Connection facts come from the environment of scripts/refdb env (QIV_REFDB_HOST, _PORT, _USER,
// _PASSWORD, _CA). Standard input holds stock codes, one per line (at least LINES + QUICKLINES). The
// customer's basket is emptied first and left with the quick-order lines at the end. Output: one
// line per measurement with median and p95 in ms.
#include "basket/HizliSiparisIsleyici.h"
#include "basket/SepetIslemleri.h"
#include "basket/SiparisEkleYazici.h"
#include "BenchBaglantisi.h"
#include "config/TProperties.h"
#include "db/Sorgu.h"
#include "db/TDataListeModul.h"
#include "session/TOturum.h"
#include "ui/MesajYanitlayici.h"

#include <algorithm>
#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

double yuzdelik(QList<double> v, double p)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<qsizetype>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

void yaz(const char *ad, const QList<double> &v)
{
    std::printf("%-34s n=%-4lld median %8.2f ms  p95 %8.2f ms\n", ad, static_cast<long long>(v.size()),
                yuzdelik(v, 0.5), yuzdelik(v, 0.95));
}

// Questions of the quick order (box rounding) are answered "no"; messages are dropped.
class SessizYanitlayici : public MesajYanitlayici
{
public:
    void uyari(const QString &, int) override {}
    bool onay(const QString &) override { return false; }
    int modal(QDialog *) override { return 0; }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    if (argc < 6) {
        std::fprintf(stderr, "usage: qiv_bench_sepet DB CARIKOD LINES QUICKLINES REPEAT < stock codes\n");
        return 2;
    }
    const BaglantiAyarlari a = BenchBaglantisi(QString::fromLocal8Bit(argv[1]), u"SNCCARI.t1.vbench"_s);
    const QString cari = QString::fromLocal8Bit(argv[2]);
    const int satirSayisi = QByteArray(argv[3]).toInt();
    const int hizliSayisi = QByteArray(argv[4]).toInt();
    const int tekrar = std::max(1, QByteArray(argv[5]).toInt());

    QStringList kodlar;
    QTextStream giris(stdin);
    for (QString s; giris.readLineInto(&s);)
        if (!s.trimmed().isEmpty())
            kodlar << s.trimmed();
    if (kodlar.size() < satirSayisi + hizliSayisi) {
        std::fprintf(stderr, "need %d stock codes, got %lld\n", satirSayisi + hizliSayisi,
                     static_cast<long long>(kodlar.size()));
        return 2;
    }

    SessizYanitlayici sessiz;
    MesajYanitlayici::kur(&sessiz);
    TProperties ayarlar;
    TDataListeModul modul;
    modul.SirketBaglan(a);
    TOturum oturum(ayarlar, modul);
    TProgramUser &k = oturum.kullanici();
    k.CariKodu = cari;
    k.KullaniciKodu = cari;
    k.Plasiyermi = u"H"_s;
    k.TerninalNo = 1;
    Baglanti &b = modul.dbSirket();
    // The customer on his terminal 1 (the demo customers' password).
    if (BenchGirisi(b, cari, qEnvironmentVariable("QIV_BENCH_SIFRE", u"bayi1"_s), false, 1).isEmpty()) {
        std::fprintf(stderr, "customer %s could not log in\n", qPrintable(cari));
        return 2;
    }
    SepetIslemleri islemler(b, k);

    const auto bosalt = [&] { islemler.sepetSil(true); };
    bosalt();

    QList<double> ekleme, ekleGuncelle, okuma;
    QElapsedTimer t;
    for (int i = 0; i < satirSayisi; ++i) {
        t.start();
        SiparisEkleYazici::SepeteYaz(b, k, {kodlar.at(i), 1.0, 0, {}, 0});
        ekleme << t.nsecsElapsed() / 1e6;
    }
    for (int i = 0; i < satirSayisi; ++i) {
        t.start();
        SiparisEkleYazici::SepeteYaz(b, k, {kodlar.at(i), 2.0, 0, {}, 0});
        ekleGuncelle << t.nsecsElapsed() / 1e6;
    }
    islemler.tumunuIsaretle(true, true);
    int okunan = 0;
    for (int r = 0; r < tekrar + 1; ++r) {
        t.start();
        const SepetIslemleri::Okuma o = islemler.oku(true);
        const double ms = t.nsecsElapsed() / 1e6;
        okunan = static_cast<int>(o.satirlar.size());
        if (r > 0) // the first read warms the plans up
            okuma << ms;
    }
    std::printf("basket lines read: %d\n", okunan);
    yaz("add, new line", ekleme);
    yaz("add, existing line", ekleGuncelle);
    yaz("ap_Sepet read with totals", okuma);

    QList<double> hizli;
    for (int r = 0; r < tekrar; ++r) {
        bosalt();
        QString metin;
        for (int i = satirSayisi; i < satirSayisi + hizliSayisi; ++i)
            metin += kodlar.at(i) + u" 1\n"_s;
        HizliSiparisIsleyici isleyici(oturum);
        t.start();
        const auto rapor = isleyici.Isle(HizliSiparisIsleyici::Ayristir(metin));
        hizli << t.nsecsElapsed() / 1e6;
        if (r == 0) {
            int eklendi = 0;
            for (const auto &s : rapor)
                eklendi += s.sonuc != HizliSiparisIsleyici::Sonuc::Reddedildi;
            std::printf("quick order: %d of %lld lines written\n", eklendi,
                        static_cast<long long>(rapor.size()));
        }
    }
    yaz("quick order, whole list", hizli);
    MesajYanitlayici::kur(nullptr);
    return 0;
}
