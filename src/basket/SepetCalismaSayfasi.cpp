#include "basket/SepetCalismaSayfasi.h"

#include "basket/CariSecim.h"
#include "basket/CariSecimPaneli.h"
#include "basket/SepetModeli.h"
#include "basket/SepetSayfasi.h"
#include "basket/SevkiyatYerleriGrubu.h"
#include "basket/SiparisEkle.h"
#include "basket/SiparisGonderimi.h"
#include "basket/SiparisGonderimiPaneli.h"
#include "basket/TfrmHizliSiparis.h"
#include "basket/TfrmKayitliListeler.h"
#include "basket/TfrmVadeHesap.h"
#include "basket/TStokBilgi.h"
#include "basket/VadeUyarilari.h"
#include "config/TProperties.h"
#include "db/TDataListeModul.h"
#include "session/AdliNesneler.h"
#include "session/TOturum.h"
#include "shared/CalismaAlani.h"
#include "shared/IzgaraKodlari.h"
#include "shared/SonucIzgarasi.h"
#include "shared/SonucModeli.h"
#include "shared/TfrmResim.h"
#include "ui/ExcelAktarici.h"
#include "ui/Mesajlar.h"
#include "ui/WebGorunum.h"

#include <algorithm>
#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SepetCalismaSayfasi::SepetCalismaSayfasi() = default;

SepetCalismaSayfasi::~SepetCalismaSayfasi()
{
    kaldir();
}

SepetSayfasi *SepetCalismaSayfasi::sepet() const
{
    return m_sepet;
}

SiparisGonderimiPaneli *SepetCalismaSayfasi::gonderim() const
{
    return m_gonderim;
}

CariSecimPaneli *SepetCalismaSayfasi::cariPaneli() const
{
    return m_cariPaneli;
}

void SepetCalismaSayfasi::olustur(CalismaAlani &alan, TOturum &oturum)
{
    kaldir();
    m_alan = &alan;
    m_oturum = &oturum;
    m_tab = &alan.denetim<QWidget>(u"tabSepet"_s);
    if (!m_stokBilgi)
        m_stokBilgi = std::make_unique<TStokBilgi>();

    // The quick customer panel on the left (shown for representatives by a server setting), the
    // basket and its send panel on the right.
    auto *yatay = qobject_cast<QHBoxLayout *>(m_tab->layout());
    if (!yatay) {
        yatay = new QHBoxLayout(m_tab);
        yatay->setContentsMargins(0, 0, 0, 0);
    }
    m_cariPaneli = new CariSecimPaneli(oturum, m_tab);
    m_cariPaneli->setFixedWidth(260);
    m_cariPaneli->hide();
    yatay->insertWidget(0, m_cariPaneli);
    m_sepetAlani = new QWidget(m_tab);
    auto *dikey = new QVBoxLayout(m_sepetAlani);
    dikey->setContentsMargins(0, 0, 0, 0);
    yatay->addWidget(m_sepetAlani, 1);
    // The page works on the session user and the company connection of this data module.
    m_sepet = new SepetSayfasi(oturum.modul().dbSirket(), oturum.kullanici(), m_sepetAlani);
    // The page of the work area is tabSepet itself.
    m_sepet->setObjectName(u"pnlSepet"_s);
    dikey->addWidget(m_sepet, 1);
    bolucuYukle();

    // Showing the page reads the basket again and, for a representative, his quick customer
    // panel (its filter stays; the panel itself does nothing while the server setting is off).
    // Page switches also happen outside the event loop's error routing (the exit question opens
    // the basket), so the error handler is reached directly.
    QObject::connect(&alan.denetim<QStackedWidget>(u"pgcWorkArea"_s), &QStackedWidget::currentChanged,
                     m_sepet, [this] {
                         if (!m_alan->ondeMi(m_tab) || !m_oturum->GirisBasarili)
                             return;
                         m_alan->hataYakalayarak(m_sepet, [this] {
                             m_sepet->actSepetOpenExecute();
                             if (m_oturum->kullanici().PlasiyerOturumu())
                                 m_cariPaneli->CariListeYukle();
                         });
                     });
    QObject::connect(&alan, &CalismaAlani::sepetDegisti, m_sepet, [this] {
        if (m_alan->ondeMi(m_tab))
            m_sepet->actSepetOpenExecute();
        else
            sepetAdediYaz();
    });
    QObject::connect(&alan, &CalismaAlani::urunSecildi, m_sepet,
                     [this](const SonucIzgarasi &izgara, int satir) { urunSecildi(izgara, satir); });
    // A stock report's product: the same add window, for the stock code alone.
    QObject::connect(&alan, &CalismaAlani::stokSepeteEkleIstendi, m_sepet,
                     [this](const QString &kod) { listedenEkle(kod); });
    QObject::connect(&alan.denetim<QToolButton>(u"btnCariRehber"_s), &QToolButton::clicked, m_sepet,
                     [this] { cariRehberAc(); });
    QObject::connect(&alan.denetim<QToolButton>(u"btnMusteriBilgi"_s), &QToolButton::clicked, m_sepet,
                     [this] { MusteriBilgileri(*m_oturum, m_alan->pencere()); });
    QObject::connect(&alan.denetim<QToolButton>(u"btnVade"_s), &QToolButton::clicked, m_sepet,
                     [this] { TfrmVadeHesap::Goster(m_alan->pencere()); });
    kisayollariKur();

    // The count of basket lines in the status bar follows every read of the basket, every add
    // from the result grid and every change of customer.
    auto &durumCubugu = alan.denetim<QStatusBar>(u"StBarMain"_s);
    m_sepetAdedi = new QLabel(&durumCubugu);
    m_sepetAdedi->setObjectName(u"StBarSepetAdedi"_s);
    m_sepetAdedi->setFrameShape(QFrame::Panel);
    m_sepetAdedi->setFrameShadow(QFrame::Sunken);
    m_sepetAdedi->hide();
    durumCubugu.addPermanentWidget(m_sepetAdedi);
    QObject::connect(m_sepet, &SepetSayfasi::okundu, m_sepet, [this] { sepetAdediYaz(); });

    QObject::connect(m_sepet, &SepetSayfasi::sepeteEkleIstendi, m_sepet,
                     [this](const QString &kod) { sepeteEkle(kod); });
    QObject::connect(m_sepet, &SepetSayfasi::miktarDegistirIstendi, m_sepet,
                     [this](const QString &kod) { sepeteEkle(kod); });
    QObject::connect(m_sepet, &SepetSayfasi::hizliSiparisIstendi, m_sepet, [this] {
        TfrmHizliSiparis pencere(*m_oturum, m_alan->pencere());
        ModalGoster(&pencere);
        if (pencere.degistiMi())
            m_sepet->actSepetOpenExecute();
    });
    // The "M" cell opens the catalogue's equivalents window; the basket is read again after it.
    QObject::connect(m_sepet, &SepetSayfasi::muadilIstendi, m_sepet, [this](int muadilKod) {
        Q_EMIT m_alan->muadilPenceresiIstendi(QString::number(muadilKod));
        m_sepet->actSepetOpenExecute();
    });
    QObject::connect(&alan, &CalismaAlani::muadilSepeteYazIstendi, m_sepet,
                     [this](const QString &stokKodu, int miktar) {
                         MuadilSepeteEkle(*m_oturum, stokKodu, miktar);
                         if (m_alan->ondeMi(m_tab))
                             m_sepet->actSepetOpenExecute();
                         else
                             sepetAdediYaz();
                     });
    QObject::connect(m_sepet, &SepetSayfasi::listeyeKaydetIstendi, m_sepet, [this] {
        // Only marked lines are kept, as only marked lines are sent.
        bool isaretli = false;
        for (int r = 0; r < m_sepet->model()->rowCount() && !isaretli; ++r)
            isaretli = m_sepet->model()->deger(r, u"sp_onay"_s).toInt() == 1;
        if (!isaretli) {
            UyariGoster(u"Listeye kaydetmek istediğiniz satırları işaretleyiniz."_s, 1);
            return;
        }
        TfrmKayitliListeler::ListeyeKaydet(*m_oturum, m_sepet->tumSepet(), m_alan->pencere());
    });
    QObject::connect(m_sepet, &SepetSayfasi::kayitliListelerIstendi, m_sepet, [this] {
        TfrmKayitliListeler pencere(*m_oturum, m_alan->pencere());
        pencere.yukle();
        ModalGoster(&pencere);
        if (pencere.degistiMi())
            m_sepet->actSepetOpenExecute();
    });
    QObject::connect(
        m_sepet, &SepetSayfasi::resimIstendi, m_sepet, [this](const QString &kod, const QString &ad) {
            SepetModeli *m = m_sepet->model();
            TfrmResim::Goster(
                m_oturum->modul().dbSirket(), kod, ad,
                TfrmResim::listeOku(m->rowCount(),
                                    [m](int r, const QString &alan) { return m->deger(r, alan); }),
                -1, m_alan->pencere(), [this](int r) { m_sepet->izgara()->selectRow(r); });
        });
    QObject::connect(m_sepet, &SepetSayfasi::excelAktarIstendi, m_sepet,
                     [this] { SaveToExcel(m_sepet->izgara()); });
    gonderimKur();
}

void SepetCalismaSayfasi::kisayollariKur()
{
    // The window's shortcuts of the basket page and of customer selection; they live as long as
    // the page.
    const auto kisayol = [this](const QString &ad, const QList<QKeySequence> &tuslar,
                                std::function<void()> is) {
        auto *a = new QAction(m_sepet);
        a->setObjectName(ad);
        a->setShortcuts(tuslar);
        a->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(a, &QAction::triggered, m_sepet, std::move(is));
        m_alan->pencere()->addAction(a);
    };
    // ackSepet: the basket page in front, its tool button btnSepet pressed (as actSepet).
    kisayol(u"ackSepet"_s, {QKeySequence(Qt::CTRL | Qt::Key_S)}, [this] { m_alan->sayfaAc(m_tab); });
    QToolButton *cariRehber = &m_alan->denetim<QToolButton>(u"btnCariRehber"_s);
    kisayol(u"ackCariSecim"_s, {QKeySequence(Qt::CTRL | Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_1)},
            [this, cariRehber] {
                if (cariRehber->isVisible())
                    cariRehberAc();
            });
    kisayol(u"ackSepetSecim"_s, {QKeySequence(Qt::CTRL | Qt::Key_M)},
            [this] { SepetSecim(*m_oturum, m_alan->pencere()); });
    kisayol(u"ackTumSepetSecim"_s, {QKeySequence(Qt::CTRL | Qt::Key_N)},
            [this] { TumSepetSecim(*m_oturum, m_alan->pencere()); });
    kisayol(u"ackMusteriSepetSecim"_s, {QKeySequence(Qt::CTRL | Qt::Key_B)},
            [this] { MusteriSepetSecim(*m_oturum, m_alan->pencere()); });
    kisayol(u"actMusteriBilgileri"_s, {QKeySequence(Qt::CTRL | Qt::Key_X)}, [this] {
        if (m_oturum->kullanici().PlasiyerOturumu())
            MusteriBilgileri(*m_oturum, m_alan->pencere());
    });
}

void SepetCalismaSayfasi::gonderimKur()
{
    SiparisGonderimi::Kancalar k;
    k.musteriYukle = [this](const QString &cariKodu, int terminalNo) {
        m_oturum->MusteriYukle(cariKodu, terminalNo);
    };
    k.odemeSayfasinaGec = [this] {
        QWidget *tabPos = &m_alan->denetim<QWidget>(u"tabPos"_s);
        // The payment page asks for no payment request of its own the next time it is shown.
        tabPos->setProperty("Tag", 1);
        m_alan->sayfaAc(tabPos);
    };
    k.odemeAdresiAc = [this](int, const QUrl &adres, bool harici) {
        if (harici)
            WebGorunum::sistemTarayicisindaAc(adres.toString());
        else
            WebBrowserPos()->gezin(adres.toString());
    };
    m_gonderim =
        new SiparisGonderimiPaneli(m_oturum->modul().dbSirket(), m_oturum->ayarlar(), m_oturum->kullanici(),
                                   SiparisGonderimi::sepetSayfasi(*m_sepet), std::move(k), m_sepetAlani);
    m_gonderim->setObjectName(u"pnlSiparisGonder"_s);
    m_sepetAlani->layout()->addWidget(m_gonderim);
    // The send row keeps the basket's margins: the button stays off the window's edge.
    const QMargins kenar = m_sepet->layout()->contentsMargins();
    m_gonderim->layout()->setContentsMargins(kenar.left(), 0, kenar.right(), kenar.bottom());
    // From the note the next key Tab reaches "Sipariş Gönder".
    QWidget::setTabOrder(m_sepet->notKutusu(), m_gonderim->btnHemenGonder());
    m_oturum->kancalar.sevkiyatYerleriDoldur = [this] {
        m_gonderim->rdoSevkiyatYeri()->LoadShipmentPlaces(m_oturum->modul().dbSirket(),
                                                          m_oturum->ayarlar().IsCokluSube);
    };
    sepetDoluMuKancasi = [this] {
        // Whether the whole basket of the customer holds a line: read it in the second scope.
        m_sepet->setTumSepet(true);
        m_sepet->actSepetOpenExecute();
        return m_sepet->SepetDoluMu();
    };
}

WebGorunum *SepetCalismaSayfasi::WebBrowserPos()
{
    // The payment page's view; it comes with the payment page until that page is built.
    QWidget *tabPos = &m_alan->denetim<QWidget>(u"tabPos"_s);
    auto *gorunum = tabPos->findChild<WebGorunum *>(u"WebBrowserPos"_s);
    if (!gorunum) {
        gorunum = new WebGorunum(tabPos);
        gorunum->setObjectName(u"WebBrowserPos"_s);
        auto *duzen = tabPos->layout() ? tabPos->layout() : new QVBoxLayout(tabPos);
        duzen->setContentsMargins(0, 0, 0, 0);
        duzen->addWidget(gorunum);
    }
    return gorunum;
}

namespace {
QString bolucuAnahtari(const QSplitter *bolucu)
{
    return bolucu->objectName() + u"/State"_s;
}
} // namespace

void SepetCalismaSayfasi::bolucuYukle()
{
    // Kept for the user under the company code, as the other remembered layouts.
    const QByteArray durum = QSettings(u"QIV"_s, m_oturum->ayarlar().CompanyBr)
                                 .value(bolucuAnahtari(m_sepet->bolucu()))
                                 .toByteArray();
    if (!durum.isEmpty())
        m_sepet->bolucu()->restoreState(durum);
}

void SepetCalismaSayfasi::bolucuKaydet()
{
    if (!m_oturum || !m_sepet)
        return;
    QSettings depo(u"QIV"_s, m_oturum->ayarlar().CompanyBr);
    depo.setValue(bolucuAnahtari(m_sepet->bolucu()), m_sepet->bolucu()->saveState());
}

void SepetCalismaSayfasi::kaldir()
{
    // The splitter's place is stored as the page goes (the program's close removes the pages).
    bolucuKaydet();
    if (m_oturum) {
        m_oturum->kancalar.sevkiyatYerleriDoldur = nullptr;
        m_oturum = nullptr;
    }
    sepetDoluMuKancasi = nullptr;
    delete m_sepetAdedi;
    // The send panel works on the basket page: it goes first.
    delete m_gonderim;
    delete m_sepet;
    delete m_sepetAlani;
    delete m_cariPaneli;
}

bool SepetCalismaSayfasi::uygula(BaslangicAdimi adim)
{
    TOturum &o = *m_oturum;
    const TProgramUser &k = o.kullanici();
    switch (adim) {
    case BaslangicAdimi::SunucuAyarlari:
        m_sepet->kullaniciAyarla();
        return true;
    case BaslangicAdimi::CariSecimi:
        // A representative chooses the customer to work for; choosing none ends the program. A
        // customer of a same-customer group may switch between its accounts.
        if (k.PlasiyerOturumu()) {
            m_alan->denetim<QToolButton>(u"btnCariRehber"_s).setVisible(true);
            if (!BaslangicCariSec(o, m_alan->pencere())) {
                m_alan->programiBitir();
                return false;
            }
            return true;
        }
        m_alan->denetim<QToolButton>(u"btnCariRehber"_s)
            .setVisible(o.ayarlar().CokluCari && AyniCariKontrol(o.modul().dbSirket(), k.AyniCari));
        return true;
    case BaslangicAdimi::VadeUyarilari:
        VadeKontrol(o.modul().dbSirket(), o.ayarlar(), k.CariKodu);
        CekSenetUyari(o.modul().dbSirket(), o.ayarlar(), k.CariKodu);
        return true;
    case BaslangicAdimi::YetkiVeKilit:
        // A customer's invoice lock message; a representative's quick-customer panel and the
        // current customer's lock messages. The basket count shows from here on.
        sepetAdediYaz();
        if (!k.PlasiyerOturumu()) {
            if (o.ayarlar().FaturaKilit && k.Durumu == u"B"_s)
                UyariGoster(o.ayarlar().FaturaMesaj);
            return true;
        }
        if (o.ayarlar().SepetRehber_HizliCari) {
            GorunurlukAyarla(m_alan->pencere(), u"pnlCari"_s, true);
            m_cariPaneli->CariListeYukle();
        }
        CariKilitUyarisi(k);
        return true;
    default:
        return true;
    }
}

bool SepetCalismaSayfasi::cariDegisti(bool)
{
    // After a change of customer the basket reads again when its page shows.
    if (!m_alan->ondeMi(m_tab)) {
        sepetAdediYaz();
        return false;
    }
    m_sepet->actSepetOpenExecute();
    return true;
}

CikisKarari SepetCalismaSayfasi::cikisSorusu()
{
    if (!m_oturum->ayarlar().IsSepetSorgu || !SepetDoluMu())
        return CikisKarari::Karismaz;
    if (OnaySor(u"Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz."_s))
        return CikisKarari::Cik;
    m_alan->sayfaAc(m_tab);
    return CikisKarari::Kal;
}

bool SepetCalismaSayfasi::SepetDoluMu()
{
    if (!sepetDoluMuKancasi)
        return false;
    try {
        return sepetDoluMuKancasi();
    } catch (...) {
        // The question only decides whether to warn at exit; an error counts as empty.
        return false;
    }
}

void SepetCalismaSayfasi::cariRehberAc()
{
    CariSecimKancalari k;
    k.aramaTemizle = [this] { Q_EMIT m_alan->aramaTemizleIstendi(); };
    k.vadeKontrol = [this] {
        VadeKontrol(m_oturum->modul().dbSirket(), m_oturum->ayarlar(), m_oturum->kullanici().CariKodu);
    };
    k.cekSenetUyari = [this] {
        CekSenetUyari(m_oturum->modul().dbSirket(), m_oturum->ayarlar(), m_oturum->kullanici().CariKodu);
    };
    CariSec(*m_oturum, m_alan->pencere(), k);
}

void SepetCalismaSayfasi::urunSecildi(const SonucIzgarasi &izgara, int satir)
{
    SonucModeli *m = izgara.sonucModeli();
    const QString stokKodu = m ? m->stokKodu(satir) : QString();
    if (!SiparisEkle(*m_oturum, *m_stokBilgi, izgara, satir, m_alan->pencere()))
        return;
    // The row shows its basket mark at once, without searching again (when the row is still the
    // product's after the add window).
    if (m && !stokKodu.isEmpty() && m->stokKodu(satir) == stokKodu) {
        QString kod = IzgaraKodlari::kodMetni(m->deger(satir, u"STOKICON"_s));
        if (!kod.contains(u'3')) {
            kod += u'3';
            std::sort(kod.begin(), kod.end());
            m->setDeger(satir, u"STOKICON"_s, kod);
        }
    }
    if (m_alan->ondeMi(m_tab))
        m_sepet->actSepetOpenExecute();
    else
        sepetAdediYaz();
}

void SepetCalismaSayfasi::sepetAdediYaz()
{
    if (!m_sepetAdedi || !m_oturum)
        return;
    if (m_oturum->kullanici().CariKodu.isEmpty() || !m_oturum->GirisBasarili) {
        m_sepetAdedi->hide();
        return;
    }
    try {
        m_sepetAdedi->setText(u"Sepet : %1 kalem"_s.arg(m_sepet->satirAdedi()));
        m_sepetAdedi->show();
    } catch (const std::exception &) {
        // Only a count beside the status bar: what it cannot read it does not show.
        m_sepetAdedi->hide();
    }
}

void SepetCalismaSayfasi::listedenEkle(const QString &stokKodu)
{
    if (!SiparisEkle(*m_oturum, *m_stokBilgi, stokKodu, u"liste"_s, m_alan->pencere(),
                     m_alan->urunIzgarasi()))
        return;
    if (m_alan->ondeMi(m_tab))
        m_sepet->actSepetOpenExecute();
    else
        sepetAdediYaz();
}

void SepetCalismaSayfasi::sepeteEkle(const QString &stokKodu)
{
    if (SiparisEkle(*m_oturum, *m_stokBilgi, stokKodu, u"sepet"_s, m_alan->pencere(), m_alan->urunIzgarasi()))
        m_sepet->actSepetOpenExecute();
}
