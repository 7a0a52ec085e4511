// Order submission under load: T terminals (threads, each with its own connection) × N basket and
// order operations on the baskets of three customers, through the client's own basket and order
// code; prints the throughput and the order call's latency, then checks that nothing was lost or
// ordered twice. Connection facts come from the environment of scripts/refdb env
// (QIV_REFDB_HOST, _PORT, _USER, _PASSWORD, _CA).
//
//   qiv_bench_siparis DB [TERMINALS] [OPERATIONS] [KILL_MS]
#include "BenchBaglantisi.h"
#include "db/Baglanti.h"
#include "db/Sorgu.h"
#include "SiparisKosusu.h"

#include <cstdio>
#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

QStringList sutun(Baglanti &b, const QString &metin)
{
    Sorgu q(b, metin);
    q.ac();
    QStringList l;
    for (; !q.sonMu(); q.sonraki())
        l << q.deger(0).toString();
    return l;
}

int sayi(Baglanti &b, const QString &metin)
{
    Sorgu q(b, metin);
    q.ac();
    return q.deger(0).toInt();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: qiv_bench_siparis DB [TERMINALS] [OPERATIONS] [KILL_MS]\n");
        return 2;
    }
    const BaglantiAyarlari a = BenchBaglantisi(QString::fromLocal8Bit(argv[1]), u"bench"_s);

    // Head office reads the run's customers and products and checks the result; the terminals log in
    // as the users bench/orders/run prepared (password "bench").
    Baglanti b(u"bench"_s);
    b.ayarla(a);
    b.ac();
    if (BenchGirisi(b, u"MERKEZ"_s, qEnvironmentVariable("QIV_BENCH_MERKEZ_SIFRESI", u"merkez"_s), true, 1)
            .isEmpty()) {
        std::fprintf(stderr, "head office could not log in\n");
        return 2;
    }
    SiparisKosusu::Ayar ayar;
    ayar.terminalSayisi = argc > 2 ? QByteArray(argv[2]).toInt() : 50;
    ayar.islemSayisi = argc > 3 ? QByteArray(argv[3]).toInt() : 200;
    ayar.kesmeAraligiMs = argc > 4 ? QByteArray(argv[4]).toInt() : 0;
    ayar.sureSiniri = std::chrono::minutes(10);
    ayar.cariler =
        sutun(b, u"SELECT cari_kod FROM tb_carisabit WHERE cari_kod >= 'B0100' ORDER BY cari_kod LIMIT 3"_s);
    ayar.stoklar = sutun(b, u"SELECT stok_kodu FROM tb_stoksabit WHERE aktif AND satis_fiat1 > 0 "
                            "ORDER BY stok_kodu LIMIT 60"_s);
    if (ayar.cariler.size() < 3 || ayar.stoklar.isEmpty()) {
        std::fprintf(stderr, "the database has no demo customers or products\n");
        return 2;
    }
    // Each terminal's user logs in once on a connection of its own; the terminal's connection binds
    // to that session with the token (again after every reconnect), as the program's do.
    QStringList oturumlar;
    for (int t = 0; t < ayar.terminalSayisi; ++t) {
        const SiparisKosusu::Kullanici k = SiparisKosusu::kullanici(t);
        Baglanti g(u"bench_giris_%1"_s.arg(t));
        g.ayarla(a);
        g.ac();
        oturumlar << BenchGirisi(g, k.plasiyer ? k.plasiyerKodu : ayar.cariler.first(), u"bench"_s,
                                 k.plasiyer, k.terminalNo);
        if (oturumlar.last().isEmpty()) {
            std::fprintf(stderr, "terminal %d could not log in (bench/orders/run prepares the users)\n", t);
            return 2;
        }
    }
    ayar.baglantiAyari = [a, oturumlar](int t) {
        BaglantiAyarlari x = a;
        x.uygulamaEtiketi = SiparisKosusu::etiket(t);
        if (t >= 0)
            x.oturumAnahtari = oturumlar[t];
        return x;
    };
    const int oncekiSiparis = sayi(b, u"SELECT count(*) FROM tb_siparis"_s);

    const SiparisKosusu::Sonuc s = SiparisKosusu::kos(ayar);

    int islem = 0, siparis = 0, bos = 0, kopma = 0, kilit = 0, hata = 0;
    QList<double> sureler;
    for (const auto &g : s.terminaller) {
        islem += g.islem;
        siparis += g.siparis;
        bos += g.bosSiparis;
        kopma += g.kopma;
        kilit += g.kilitlenme;
        hata += static_cast<int>(g.beklenmeyen.size());
        sureler += g.siparisMs;
        for (const QString &m : g.beklenmeyen)
            std::fprintf(stderr, "error: %s\n", qPrintable(m));
    }
    const double saniye = s.sureMs / 1000.0;
    std::printf("terminals %d, operations %d in %.1f s: %.0f operations/s\n", ayar.terminalSayisi, islem,
                saniye, islem / saniye);
    std::printf("orders %d (%.1f orders/s), refused as empty %d, deadlocks %d, lost connections %d "
                "(%d terminated), other errors %d\n",
                siparis, siparis / saniye, bos, kilit, kopma, s.kesilen, hata);
    std::printf("order call ms: p50 %.1f, p95 %.1f, max %.1f\n", SiparisKosusu::yuzdelik(sureler, 0.5),
                SiparisKosusu::yuzdelik(sureler, 0.95), SiparisKosusu::yuzdelik(sureler, 1.0));

    // The same invariants the reliability test asserts, in short.
    const int yeniSiparis = sayi(b, u"SELECT count(*) FROM tb_siparis"_s) - oncekiSiparis;
    const int ikiYerde =
        sayi(b, u"SELECT count(*) FROM tb_siparisdetay d JOIN tb_sepet s ON s.inckeyno = d.sepet_inckeyno"_s);
    const int bosSiparis = sayi(b, u"SELECT count(*) FROM tb_siparis s WHERE NOT EXISTS "
                                   "(SELECT 1 FROM tb_siparisdetay d WHERE d.siparis_no = s.siparis_no)"_s);
    QList<int> eklenen;
    for (const auto &g : s.terminaller)
        eklenen += g.eklenenler;
    QStringList anahtarlar;
    for (int k : eklenen)
        anahtarlar << QString::number(k);
    int kayip = 0;
    if (!anahtarlar.isEmpty()) {
        Sorgu q(b, u"SELECT count(*) FROM unnest(CAST(:ANAHTARLAR AS integer[])) k WHERE NOT EXISTS "
                   "(SELECT 1 FROM tb_sepet s WHERE s.inckeyno = k) "
                   "AND NOT EXISTS (SELECT 1 FROM tb_siparisdetay d WHERE d.sepet_inckeyno = k)"_s);
        q.bagla(u"ANAHTARLAR"_s, u"{"_s + anahtarlar.join(u',') + u"}"_s);
        q.ac();
        kayip = q.deger(0).toInt();
    }
    std::printf("check: %d orders written (%d reported), %d lines both ordered and in a basket, "
                "%d orders without lines, %d added lines lost\n",
                yeniSiparis, siparis, ikiYerde, bosSiparis, kayip);
    // A deadlock is a fault too: every statement that changes several basket lines takes them in key
    // order.
    return (ikiYerde || bosSiparis || kayip || hata || kilit) ? 1 : 0;
}
