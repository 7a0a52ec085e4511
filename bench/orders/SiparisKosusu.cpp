/*
 * Runs a random load on shared baskets, with one thread and one connection per terminal, and
 * collects what happened. kos starts the terminals and, when asked, a killer thread, then joins
 * them all before it returns the result. Each terminal rolls dice for its next operation, runs it
 * through the basket or order code and sorts a failure into the counters of its own log, so the
 * logs need no lock. The killer finds its victims by the application name that etiket builds, and
 * a terminal cut off this way reconnects through yeniden and goes on with its next operation.
 */
#include "SiparisKosusu.h"

#include "basket/SepetIslemleri.h"
#include "basket/SiparisEkleYazici.h"
#include "basket/SiparisKaydi.h"
#include "db/Baglanti.h"
#include "db/Sorgu.h"
#include "db/VeritabaniHatasi.h"
#include "session/TProgramUser.h"

#include <algorithm>
#include <atomic>
#include <QElapsedTimer>
#include <QUuid>
#include <random>
#include <thread>

using namespace Qt::StringLiterals;

namespace SiparisKosusu {
namespace {

using Saat = std::chrono::steady_clock;

// A customer terminal gets no KullaniciKodu here, because terminal() sets it anew with the
// customer picked for each operation.
void kullaniciHazirla(TProgramUser &u, int t)
{
    const Kullanici k = kullanici(t);
    u.TerninalNo = k.terminalNo;
    if (k.plasiyer) {
        u.Plasiyermi = u"E"_s;
        u.PlasiyerKodu = k.plasiyerKodu;
        u.KullaniciKodu = u.PlasiyerKodu;
        u.KullaniciTipi = 1;
    } else {
        u.Plasiyermi = u"H"_s;
        u.KullaniciTipi = 0;
    }
}

// Retries until ten seconds past the run's deadline, so a session killed near the end can still
// come back. Called later than that, it returns false without trying.
bool yeniden(Baglanti &b, const Saat::time_point &son)
{
    while (Saat::now() < son + std::chrono::seconds(10)) {
        try {
            b.kapat();
            b.ac();
            return true;
        } catch (const VeritabaniHatasi &) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    return false;
}

void terminal(const Ayar &ayar, int t, Saat::time_point son, TerminalGunlugu &g)
{
    Baglanti b(u"kosu_%1_%2"_s.arg(t).arg(QUuid::createUuid().toString(QUuid::Id128).left(8)));
    // The terminals call baglantiAyari from their own threads at the same time, so the function
    // must bear concurrent calls.
    b.ayarla(ayar.baglantiAyari(t));
    try {
        b.ac();
    } catch (const VeritabaniHatasi &e) {
        if (!yeniden(b, son)) {
            g.beklenmeyen << u"açılamadı: "_s + e.mesaj();
            return;
        }
    }
    TProgramUser u;
    kullaniciHazirla(u, t);
    SepetIslemleri sepet(b, u);
    SiparisKaydi kayit(b);
    // The seed differs by terminal: with tohum 1, terminal 3 starts from 7922.
    std::mt19937 rnd(ayar.tohum * 7919u + static_cast<quint32>(t));
    // Gives 0 to n - 1. n must not be 0, so cariler and stoklar may not be empty.
    auto zar = [&rnd](int n) { return static_cast<int>(rnd() % static_cast<quint32>(n)); };

    // The deadline is tested only between operations; a call already running is not cut short.
    for (int i = 0; i < ayar.islemSayisi && Saat::now() < son; ++i) {
        u.CariKodu = ayar.cariler[zar(ayar.cariler.size())];
        if (!u.PlasiyerOturumu())
            u.KullaniciKodu = u.CariKodu;
        // Out of 100: 40 add a line, 20 mark one line, 10 mark all, 8 only read and 22 send an
        // order.
        const int secim = zar(100);
        ++g.islem;
        try {
            if (secim < 40) {
                SiparisEkleYazici::SepetSatiri s;
                s.stokKodu = ayar.stoklar[zar(ayar.stoklar.size())];
                s.miktar = 1 + zar(9);
                if (u.PlasiyerOturumu() && zar(4) == 0)
                    s.cepIsk = 5;
                const auto r = SiparisEkleYazici::SepeteYaz(b, u, s);
                // Reached only when SepeteYaz returned; a call that threw leaves no key here.
                g.eklenenler << r.inckeyno;
            } else if (secim < 60) {
                const SepetIslemleri::Okuma o = sepet.oku(true);
                const int k = o.alanlar.indexOf(u"inckeyno"_s);
                // An empty basket must be skipped, since zar(0) would divide by zero.
                if (!o.satirlar.isEmpty() && k >= 0) {
                    const auto &satir = o.satirlar[zar(static_cast<int>(o.satirlar.size()))];
                    sepet.onayYaz(satir[k].toLongLong(), zar(10) < 7);
                }
            } else if (secim < 70) {
                sepet.tumunuIsaretle(zar(10) < 8, zar(2) == 0);
            } else if (secim < 78) {
                sepet.oku(zar(2) == 0);
            } else {
                SiparisGonderimBilgisi gb;
                gb.cariKod = u.CariKodu;
                gb.plasiyermi = u.Plasiyermi;
                gb.plasiyerKodu = u.PlasiyerKodu;
                gb.terminalNo = u.TerninalNo;
                gb.tumu = zar(2) == 0;
                gb.siparisNot = u"Terminal %1 işlem %2"_s.arg(t).arg(i);
                gb.sevkTipi = zar(2) == 0 ? u"BVAR"_s : QString();
                gb.sevkFirma = u"KARGO"_s;
                gb.gonderenId = u.PlasiyerOturumu() ? u.PlasiyerKodu : u.CariKodu;
                gb.nakliye = zar(3) == 0;
                // The Ankara branch's warehouse of the demo: a shipping place of the distributor.
                gb.subeKodu = u"1"_s;
                gb.depoKodu = 2;
                QElapsedTimer sure;
                sure.start();
                kayit.siparisKaydetDepo(gb);
                // A refused or failed order throws before this line, so its time stays out of the
                // latencies.
                g.siparisMs << sure.nsecsElapsed() / 1e6;
                ++g.siparis;
            }
        } catch (const VeritabaniHatasi &e) {
            // The lost connection is tested first, as nothing more can run before a reconnect. The
            // failed operation is counted but not repeated.
            if (e.baglantiKoptu() || !b.acikMi()) {
                ++g.kopma;
                if (!yeniden(b, son)) {
                    g.beklenmeyen << u"yeniden bağlanılamadı: "_s + e.mesaj();
                    return;
                }
            } else if (e.sqlDurumu() == u"P0002"_s || e.mesaj().contains(u"işaretli sepet satırı yok"_s)) {
                ++g.bosSiparis;
            } else if (e.sqlDurumu() == u"40P01"_s || e.mesaj().contains(u"deadlock"_s)) {
                ++g.kilitlenme;
            } else {
                g.beklenmeyen << u"[%1] %2"_s.arg(e.sqlDurumu(), e.mesaj());
            }
        } catch (const std::exception &e) {
            g.beklenmeyen << QString::fromUtf8(e.what());
        }
    }
}

// Any exception ends the killer for the rest of the run, while the terminals carry on.
void kesici(const Ayar &ayar, const std::atomic<bool> &bitti, Sonuc &sonuc)
{
    Baglanti b(u"kosu_kesici_"_s + QUuid::createUuid().toString(QUuid::Id128).left(8));
    BaglantiAyarlari a = ayar.baglantiAyari(-1);
    a.surucu = BaglantiAyarlari::QtSurucusu::QPSQL;
    // A label of its own keeps the killer's session out of the names it terminates.
    a.uygulamaEtiketi = u"kosu_kesici"_s;
    b.ayarla(a);
    std::mt19937 rnd(ayar.tohum * 104729u);
    try {
        b.ac();
        while (!bitti.load()) {
            // With kesmeAraligiMs 400 the pause is 200 to 599 ms.
            std::this_thread::sleep_for(std::chrono::milliseconds(
                ayar.kesmeAraligiMs / 2 + rnd() % static_cast<quint32>(ayar.kesmeAraligiMs)));
            // The terminals may have finished during the pause.
            if (bitti.load())
                break;
            Sorgu q(b, u"SELECT count(*) FROM (SELECT pg_terminate_backend(pid) AS k FROM pg_stat_activity "
                       "WHERE datname = current_database() AND application_name = :AD) x WHERE x.k"_s);
            q.bagla(u"AD"_s, etiket(static_cast<int>(rnd() % static_cast<quint32>(ayar.terminalSayisi))));
            q.ac();
            // Adds 0 when the chosen terminal has no session at that moment.
            sonuc.kesilen += q.deger(0).toInt();
        }
    } catch (const std::exception &e) {
        sonuc.kesiciHatalari << QString::fromUtf8(e.what());
    }
}

} // namespace

// Terminal 7 gives KOSU07.t1.
QString etiket(int terminal)
{
    return u"KOSU%1.t1"_s.arg(terminal, 2, 10, QLatin1Char('0'));
}

Kullanici kullanici(int terminal)
{
    if (terminal % 3 == 0)
        return {true, u"KP%1"_s.arg(terminal, 2, 10, QLatin1Char('0')), 1};
    // Terminals twelve apart share a number: 1 and 13 both get 2.
    return {false, {}, 1 + terminal % 12};
}

Sonuc kos(const Ayar &ayar)
{
    Sonuc sonuc;
    // Sized before the threads start, because each holds a reference to its element and a later
    // resize could move them.
    sonuc.terminaller.resize(ayar.terminalSayisi);
    const Saat::time_point son = Saat::now() + ayar.sureSiniri;
    std::atomic<bool> bitti{false};
    QElapsedTimer sure;
    sure.start();
    std::vector<std::thread> iplikler;
    for (int t = 0; t < ayar.terminalSayisi; ++t)
        iplikler.emplace_back(terminal, std::cref(ayar), t, son, std::ref(sonuc.terminaller[t]));
    std::thread kesen;
    if (ayar.kesmeAraligiMs > 0)
        kesen = std::thread(kesici, std::cref(ayar), std::cref(bitti), std::ref(sonuc));
    for (auto &i : iplikler)
        i.join();
    // Set only after the terminals are joined, so the killer works until the last one is done.
    bitti = true;
    if (kesen.joinable())
        kesen.join();
    sonuc.sureMs = sure.nsecsElapsed() / 1e6;
    return sonuc;
}

double yuzdelik(QList<double> degerler, double q)
{
    if (degerler.isEmpty())
        return 0;
    std::sort(degerler.begin(), degerler.end());
    // Rounds to the nearest rank: for ten values, q 0.95 gives 8.55 + 0.5, cut to index 9, the
    // largest.
    const auto i = static_cast<qsizetype>(q * static_cast<double>(degerler.size() - 1) + 0.5);
    return degerler[std::clamp<qsizetype>(i, 0, degerler.size() - 1)];
}

} // namespace SiparisKosusu
