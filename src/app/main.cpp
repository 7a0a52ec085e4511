// The program entry: the single-instance guard, the long-lived objects, the event loop.

#include "BaslangicOlcumu.h"
#include "config/AyarlarIni.h"
#include "config/IniDosyasi.h"
#include "config/QivHata.h"
#include "config/TKurulum.h"
#include "EkranGoruntusu.h"
#include "KonsolYanitlayici.h"
#include "support/THataYakalayici.h"
#include "support/TUygulama.h"
#include "TekOrnek.h"
#include "TfrmListeMain.h"
#include "ui/Mesajlar.h"
#include "ui/UygulamaYazisi.h"
#include "UygulamaNesneleri.h"

#include <memory>
#include <QCommandLineParser>

using namespace Qt::StringLiterals;

namespace {

// An error that leaves nothing to run the program with: its log line beside the executable, the
// message, and an exit status that says the program did not run.
int baslatilamadi(const QivHata &h)
{
    THataYakalayici(HataYakalamaBaglami{}).logaYaz(QString(), h.sinifAdi(), h.mesaj());
    UyariGoster(u"Hata : "_s + h.mesaj(), 2);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    TUygulama uygulama(argc, argv);
    QCoreApplication::setApplicationName(u"qivb2b"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(QIV_VERSION_TEXT));
    // Before the first window: the windows' widths were laid out for this font.
    UygulamaYazisi::kur();

    QCommandLineParser p;
    p.setApplicationDescription(u"QIV B2B sipariş programı"_s);
    p.addHelpOption();
    p.addVersionOption();
    p.addOption({u"ekran-goruntusu"_s,
                 u"Pencereleri demo veritabanıyla KLASÖR içine PNG olarak çizer (offscreen platformunda)."_s,
                 u"KLASÖR"_s});
    p.addOption(
        {u"ekran-boyutu"_s, u"Ekran görüntülerinin ekranı, GENİŞLİKxYÜKSEKLİK (1540x845)."_s, u"GxY"_s});
    p.addOption(
        {u"musteri-kurulumu"_s, u"Ekran görüntüleri için müşteri kurulumunun klasörü."_s, u"KLASÖR"_s});
    p.addOption(
        {u"plasiyer-kurulumu"_s, u"Ekran görüntüleri için plasiyer kurulumunun klasörü."_s, u"KLASÖR"_s});
    p.addOption({u"musteri-girisi"_s, u"Ekran görüntüleri için müşteri girişi."_s, u"KOD:ŞİFRE"_s});
    p.addOption({u"plasiyer-girisi"_s, u"Ekran görüntüleri için plasiyer girişi."_s, u"KOD:ŞİFRE"_s});
    p.addOption({u"merkez-girisi"_s, u"Ekran görüntüleri için merkez girişi (plasiyer kurulumunda)."_s,
                 u"KOD:ŞİFRE"_s});
    p.addOption({u"baslangic-olcumu"_s,
                 u"Başlangıç ölçümü: girişi yapar, ölçüm anlarını standart hataya yazar ve çıkar."_s,
                 u"KOD:ŞİFRE"_s});
    p.addOption({u"test-iletileri"_s, u"İletileri ve soruları standart hataya yazar (testler için)."_s});
    p.process(uygulama);

    if (p.isSet(u"ekran-goruntusu"_s)) {
        EkranGoruntusu::Secenekler s;
        s.klasor = p.value(u"ekran-goruntusu"_s);
        s.musteriKurulumu = p.value(u"musteri-kurulumu"_s);
        s.plasiyerKurulumu = p.value(u"plasiyer-kurulumu"_s);
        s.musteriGirisi = p.value(u"musteri-girisi"_s);
        s.plasiyerGirisi = p.value(u"plasiyer-girisi"_s);
        s.merkezGirisi = p.value(u"merkez-girisi"_s);
        if (p.isSet(u"ekran-boyutu"_s)) {
            const QStringList olcu = p.value(u"ekran-boyutu"_s).split(u'x');
            bool g = false;
            bool y = false;
            const QSize ekran = olcu.size() == 2 ? QSize(olcu[0].toInt(&g), olcu[1].toInt(&y)) : QSize();
            if (!g || !y || ekran.width() < 640 || ekran.height() < 480) {
                KonsolYanitlayici::yaz(u"--ekran-boyutu GENİŞLİKxYÜKSEKLİK olmalı (en az 640x480)"_s);
                return 2;
            }
            s.ekran = ekran;
        }
        return EkranGoruntusu::calistir(s);
    }

    std::unique_ptr<KonsolYanitlayici> konsol;
    std::unique_ptr<BaslangicOlcumu> olcum;
    if (p.isSet(u"baslangic-olcumu"_s)) {
        olcum = std::make_unique<BaslangicOlcumu>(p.value(u"baslangic-olcumu"_s));
    } else if (p.isSet(u"test-iletileri"_s)) {
        konsol = std::make_unique<KonsolYanitlayici>();
        MesajYanitlayici::kur(konsol.get());
    }

    TekOrnek tekOrnek;
    bool onceki = false;
    try {
        onceki = tekOrnek.CheckPrevious(1);
    } catch (const QivHata &h) {
        UyariGoster(u"Hata : "_s + h.mesaj(), 2);
        return 1;
    }
    if (onceki) {
        UyariGoster(u"Program zaten çalışıyor"_s, 1);
        return 1;
    }

    // The installation files before anything reads them: without Kurulum.ini and its identity
    // the login window could only close again, and a settings file of hundreds of megabytes
    // would be read whole for every value.
    try {
        TKurulum::denetle();
        IniDosyasi::boyutDenetle(AyarlarIni::dosyaYolu());
    } catch (const QivHata &h) {
        return baslatilamadi(h);
    }

    std::unique_ptr<UygulamaNesneleri> nesneler;
    try {
        nesneler = std::make_unique<UygulamaNesneleri>();
    } catch (const QivHata &h) {
        // The configuration could not be read: there is nothing to run the program with.
        return baslatilamadi(h);
    }
    TfrmListeMain *ana = nesneler->anaPencere();
    QObject::connect(&tekOrnek, &TekOrnek::gosterIstendi, ana, [ana, &konsol] {
        if (konsol)
            KonsolYanitlayici::yaz(u"GOSTER"_s);
        ana->oneGetir();
    });
    if (olcum)
        olcum->izle(ana);
    nesneler->goster();
    const int sonuc = uygulama.exec();
    nesneler.reset();
    olcum.reset();
    MesajYanitlayici::kur(nullptr);
    return sonuc;
}
