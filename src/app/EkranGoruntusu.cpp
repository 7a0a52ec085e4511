#include "EkranGoruntusu.h"

#include "basket/SiparisKaydi.h"
#include "basket/TfrmSiparisBilgi.h"
#include "basket/TfrmVadeHesap.h"
#include "catalogue/AramaCalismaSayfasi.h"
#include "catalogue/AramaPaneli.h"
#include "catalogue/AramaSayfasi.h"
#include "catalogue/KatalogListesiSayfasi.h"
#include "catalogue/StokRaporlariCalismaSayfasi.h"
#include "catalogue/StokRaporSayfasi.h"
#include "catalogue/TfrmTedarikci.h"
#include "catalogue/TfrmRobot.h"
#include "config/ProgramKlasoru.h"
#include "config/QivHata.h"
#include "config/TProperties.h"
#include "db/TDataListeModul.h"
#include "KonsolYanitlayici.h"
#include "messages/TfrmBildirim.h"
#include "messages/TfrmIstekSikayet.h"
#include "orders/SiparisOnaySayfasi.h"
#include "orders/TfrmIrsaliye.h"
#include "orders/TfrmSiparisDetay.h"
#include "orders/TfrmSiparisKapama.h"
#include "orders/TfrmSiparisKilit.h"
#include "session/TfrmGirisEkrani.h"
#include "session/TfrmUserPasswordChange.h"
#include "session/TOturum.h"
#include "shared/TBaseRehberForm.h"
#include "TfrmListeMain.h"
#include "ui/MesajYanitlayici.h"
#include "ui/TfrmSorgu.h"
#include "ui/TfrmUyari.h"
#include "UygulamaNesneleri.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// The screen the pictures are drawn for (EkranGoruntusu::Secenekler::ekran).
QSize g_ekran{1540, 845};

// A window's design size, no larger than the screen.
QSize ekranaSigan(int genislik, int yukseklik)
{
    return QSize(genislik, yukseklik).boundedTo(g_ekran);
}

void olaylariIsle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

bool kaydet(QWidget *pencere, const QDir &klasor, const QString &ad)
{
    if (!pencere->isVisible())
        pencere->show();
    olaylariIsle();
    const QString yol = klasor.filePath(ad + u".png"_s);
    const bool tamam = pencere->grab().save(yol);
    KonsolYanitlayici::yaz((tamam ? u"yazıldı: "_s : u"YAZILAMADI: "_s) + yol);
    return tamam;
}

// Answers for the user: logs in with the given code and password (drawing the login window
// first), writes every message to standard error and says "Evet" to every question.
class EkranYanitlayici : public MesajYanitlayici
{
public:
    EkranYanitlayici(const QDir &klasor, QString tur, QString kod, QString sifre)
        : m_klasor(klasor), m_tur(std::move(tur)), m_kod(std::move(kod)), m_sifre(std::move(sifre)),
          m_onceki(MesajYanitlayici::etkin())
    {
        MesajYanitlayici::kur(this);
    }
    ~EkranYanitlayici() override { MesajYanitlayici::kur(m_onceki); }

    void uyari(const QString &metin, int tur) override
    {
        KonsolYanitlayici::yaz(u"UYARI %1: %2"_s.arg(tur).arg(metin));
    }
    bool onay(const QString &metin) override
    {
        KonsolYanitlayici::yaz(u"ONAY: "_s + metin);
        return true;
    }
    int modal(QDialog *pencere) override
    {
        // A representative's customer guide: the first of his customers.
        if (auto *rehber = qobject_cast<TBaseRehberForm *>(pencere)) {
            rehber->btnBulClick();
            rehber->btnEvetClick();
            return rehber->result();
        }
        // The distributor's start-up message.
        if (auto *bildirim = qobject_cast<TfrmBildirim *>(pencere)) {
            tamam &= kaydet(bildirim, m_klasor, u"bildirim-"_s + m_tur);
            bildirim->reject();
            return QDialog::Rejected;
        }
        auto *giris = qobject_cast<TfrmGirisEkrani *>(pencere);
        if (!giris) {
            pencere->reject();
            return QDialog::Rejected;
        }
        // Without an installation identity the window has already closed itself.
        if (!giris->isVisible())
            return giris->result();
        tamam &= kaydet(giris, m_klasor, u"giris-"_s + m_tur);
        giris->edtKullaniciKodu->setText(m_kod);
        giris->edtKullaniciSifre->setText(m_sifre);
        giris->chkSifre->setChecked(false);
        giris->btnEvet->click();
        if (giris->isVisible()) {
            KonsolYanitlayici::yaz(u"giriş yapılamadı: "_s + m_kod);
            tamam = false;
            giris->btnHayir->click();
        }
        return giris->result();
    }

    bool tamam = true;

private:
    QDir m_klasor;
    QString m_tur;
    QString m_kod;
    QString m_sifre;
    MesajYanitlayici *m_onceki;
};

// The order side of a session: the basket with "Sipariş Gönder", the order page, the shipping
// dialog and the due-date calculator for a customer; for head office the approval monitor, an
// order's detail, the lock window, the waybill and the line closing (the server shows them to
// head office only).
bool siparisPencereleriCiz(TfrmListeMain *ana, UygulamaNesneleri &nesneler, const QDir &klasor,
                           const QString &tur, bool musteri)
{
    bool tamam = true;
    TOturum &oturum = *ana->Oturum();
    Baglanti &db = nesneler.dataModul()->dbSirket();
    ana->sayfaAc(ana->tabSepet);
    olaylariIsle();
    tamam &= kaydet(ana, klasor, u"sepet-"_s + tur);
    ana->sayfaAc(ana->tabSiparis);
    olaylariIsle();
    tamam &= kaydet(ana, klasor, u"siparisler-"_s + tur);
    if (musteri) {
        SiparisKaydi kayit(db);
        TfrmSiparisBilgi bilgi(kayit.sevkTipleri(oturum.kullanici().CariKodu, false),
                               oturum.ayarlar().CompanyBr, true, ana);
        tamam &= kaydet(&bilgi, klasor, u"siparis-bilgi"_s);
        bilgi.hide();

        TfrmVadeHesap vade(ana);
        const QDate bugun = QDate::currentDate();
        for (const auto &[gun, tutar] :
             {std::pair{30, 1000.0}, std::pair{60, 3000.0}, std::pair{-5, 500.0}}) {
            vade.dtVade->setDate(bugun.addDays(gun));
            vade.numTutar->setValue(tutar);
            vade.OdemeEkle();
        }
        tamam &= kaydet(&vade, klasor, u"vade-hesap"_s);
        vade.hide();

        TfrmIstekSikayet istek(db, oturum.kullanici(), ana);
        tamam &= kaydet(&istek, klasor, u"istek-oneri"_s);
        istek.hide();
        return tamam;
    }
    if (!oturum.kullanici().MerkezMi())
        return tamam;
    {
        TfrmRobot robot(db, ana);
        robot.resize(ekranaSigan(900, 600));
        tamam &= kaydet(&robot, klasor, u"robot-kelime"_s);
        robot.hide();
    }
    SiparisOnaySayfasi onay(db, oturum.kullanici());
    onay.setMonitorOnde([] { return true; });
    onay.setProgramAktif([] { return true; });
    onay.resize(ekranaSigan(1500, 520));
    onay.RefreshApprovalMonitor();
    tamam &= kaydet(&onay, klasor, u"siparis-onay"_s);
    onay.hide();

    TfrmSiparisDetay detay(oturum, 1001, ana);
    detay.setWindowState(Qt::WindowNoState);
    detay.resize(ekranaSigan(1500, 840));
    tamam &= kaydet(&detay, klasor, u"siparis-detay"_s);
    detay.hide();

    TfrmSiparisKilit kilit(db, oturum.kullanici().PlasiyerKodu, u"H"_s, u"1001"_s, QString(), ana);
    tamam &= kaydet(&kilit, klasor, u"siparis-kilit"_s);
    kilit.hide();

    // The ERP's open orders of the first demo customer: merging into a waybill, and closing.
    TfrmIrsaliye irsaliye(IrsaliyeOlusturma::OturumOrtami(oturum), ana);
    irsaliye.Hazirla(u"B0001"_s, false);
    irsaliye.resize(ekranaSigan(1400, 700));
    tamam &= kaydet(&irsaliye, klasor, u"irsaliye"_s);
    irsaliye.hide();

    TfrmSiparisKapama kapama(SiparisKapama::OturumOrtami(oturum), TfrmSiparisKapama::Tur::Siparis, ana);
    kapama.edtCariKodu->setText(u"B0001"_s);
    kapama.btnStoklariGetirClick();
    kapama.resize(ekranaSigan(1400, 650));
    tamam &= kaydet(&kapama, klasor, u"siparis-kapama"_s);
    kapama.hide();
    return tamam;
}

// The stock reports of a session: the "Stok" area's two lists, the catalogue list and the
// supplier list for every user; the representatives' two lists; head office's three lists of
// sales support. (The web pages themselves are not drawn: without an embedded browser they go to
// the system browser.)
bool stokRaporlariCiz(TfrmListeMain *ana, UygulamaNesneleri &nesneler, const QDir &klasor, const QString &tur)
{
    bool tamam = true;
    auto *raporlar = ana->calismaSayfasi<StokRaporlariCalismaSayfasi>();
    const auto ciz = [&](const QString &sekme, const QString &ad) {
        StokRaporSayfasi *r = raporlar->rapor(sekme);
        if (!r)
            return;
        ana->sayfaAc(r);
        olaylariIsle();
        r->getir();
        olaylariIsle();
        tamam &= kaydet(ana, klasor, ad);
    };
    ciz(u"tabBugunGiren"_s, u"stok-bugun-giren-"_s + tur);
    ciz(u"tabEnCokSatan"_s, u"stok-en-cok-satan-"_s + tur);
    ana->sayfaAc(ana->findChild<QWidget *>(u"tabKatalog"_s));
    raporlar->kataloglar()->yukle();
    olaylariIsle();
    tamam &= kaydet(ana, klasor, u"kataloglar-"_s + tur);
    const TOturum &oturum = *ana->Oturum();
    if (oturum.kullanici().PlasiyerOturumu() && !oturum.kullanici().MerkezMi()) {
        ciz(u"tabHareketsizStok"_s, u"hareketsiz-stok"_s);
        ciz(u"tabFiyatDegisen"_s, u"fiyati-degisen"_s);
    }
    if (oturum.kullanici().MerkezMi()) {
        ciz(u"tabSevkHazir"_s, u"sevke-hazir"_s);
        ciz(u"tabSevkEdilemeyen"_s, u"sevk-edilemeyen"_s);
        ciz(u"tabKritikStok"_s, u"kritik-stok"_s);
    }
    if (!oturum.kullanici().PlasiyerOturumu()) {
        TfrmTedarikci tedarikci(nesneler.dataModul()->dbSirket(), ana);
        tedarikci.FormShow();
        tedarikci.cardMarka->setCurrentRow(2);
        tamam &= kaydet(&tedarikci, klasor, u"tedarikci-listesi"_s);
        tedarikci.hide();
    }
    return tamam;
}

// The main window of one installation after a real login; with sifreDegisimi also the password
// change window of that session.
bool anaPencereCiz(const QDir &klasor, const QString &tur, const QString &kurulum, const QString &girisMetni,
                   bool sifreDegisimi)
{
    const qsizetype ayrac = girisMetni.indexOf(u':');
    if (ayrac <= 0) {
        KonsolYanitlayici::yaz(u"giriş KOD:ŞİFRE biçiminde olmalı: "_s + girisMetni);
        return false;
    }
    if (!kurulum.isEmpty())
        ProgramKlasoru::ayarla(kurulum);
    EkranYanitlayici yanitlayici(klasor, tur, girisMetni.left(ayrac), girisMetni.mid(ayrac + 1));
    bool tamam = true;
    try {
        UygulamaNesneleri nesneler;
        TfrmListeMain *ana = nesneler.anaPencere();
        bool bitti = false;
        QObject::connect(ana, &TfrmListeMain::baslangicBitti, ana, [&bitti] { bitti = true; });
        // Maximised on the chosen screen, not on the offscreen platform's.
        ana->resize(g_ekran);
        ana->show();
        const QDeadlineTimer sure(120'000);
        while (!bitti && ana->isVisible() && !sure.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (!bitti) {
            KonsolYanitlayici::yaz(u"ana pencere açılmadı: "_s + tur);
            tamam = false;
        } else {
            tamam &= kaydet(ana, klasor, u"ana-"_s + tur);
            if (sifreDegisimi) {
                // The search page with the rows of a real search.
                AramaPaneli *panel = ana->calismaSayfasi<AramaCalismaSayfasi>()->sayfa()->panel();
                panel->edtHizliArama->setText(u"FREN BALATASI"_s);
                panel->actBulExecute();
                olaylariIsle();
                tamam &= kaydet(ana, klasor, u"arama-"_s + tur);
            }
            if (sifreDegisimi) {
                TfrmUserPasswordChange sifre(nesneler.dataModul()->dbSirket(), ana->Oturum()->kullanici(),
                                             ana);
                tamam &= kaydet(&sifre, klasor, u"sifre-degistir"_s);
                sifre.hide();
            }
            tamam &= siparisPencereleriCiz(ana, nesneler, klasor, tur, sifreDegisimi);
            tamam &= stokRaporlariCiz(ana, nesneler, klasor, tur);
            ana->programiBitir();
        }
    } catch (const QivHata &h) {
        KonsolYanitlayici::yaz(u"Hata : "_s + h.mesaj());
        tamam = false;
    }
    ProgramKlasoru::ayarla(QString());
    return tamam && yanitlayici.tamam;
}

} // namespace

int EkranGoruntusu::calistir(const Secenekler &s)
{
    QDir klasor(s.klasor);
    if (!klasor.mkpath(u"."_s)) {
        KonsolYanitlayici::yaz(u"klasör oluşturulamadı: "_s + s.klasor);
        return 1;
    }
    g_ekran = s.ekran;
    bool tamam = true;
    // Each main window closes when drawn; the run goes on with the next one.
    QApplication::setQuitOnLastWindowClosed(false);

    const struct
    {
        int tur;
        const char16_t *ad;
        const char16_t *metin;
    } uyarilar[] = {
        {0, u"uyari-olumlu", u"Şifreniz başarıyla değiştirildi."},
        {1, u"uyari-dikkat", u"Program zaten çalışıyor"},
        {2, u"uyari-hata", u"Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz..."},
    };
    for (const auto &u : uyarilar) {
        TfrmUyari p;
        p.setMesaj(QString::fromUtf16(u.metin));
        p.setTur(u.tur);
        tamam &= kaydet(&p, klasor, QString::fromUtf16(u.ad));
    }
    {
        TfrmSorgu p;
        p.setMesaj(u"Programdan çıkılacak eminmisiniz?."_s);
        tamam &= kaydet(&p, klasor, u"onay"_s);
    }

    if (!s.musteriGirisi.isEmpty())
        tamam &= anaPencereCiz(klasor, u"musteri"_s, s.musteriKurulumu, s.musteriGirisi, true);
    if (!s.plasiyerGirisi.isEmpty())
        tamam &= anaPencereCiz(klasor, u"plasiyer"_s, s.plasiyerKurulumu, s.plasiyerGirisi, false);
    if (!s.merkezGirisi.isEmpty())
        tamam &= anaPencereCiz(klasor, u"merkez"_s, s.plasiyerKurulumu, s.merkezGirisi, false);
    return tamam ? 0 : 1;
}
