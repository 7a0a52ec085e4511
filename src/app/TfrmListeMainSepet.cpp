// The basket page of the main window and the paths that add to the basket: the search grid's
// double-click and Enter, the basket's own "add" and "change quantity".

#include "basket/CariSecim.h"
#include "basket/CariSecimPaneli.h"
#include "basket/SepetModeli.h"
#include "basket/SepetSayfasi.h"
#include "basket/SiparisEkle.h"
#include "basket/SiparisGonderimiPaneli.h"
#include "basket/TfrmHizliSiparis.h"
#include "basket/TStokBilgi.h"
#include "basket/VadeUyarilari.h"
#include "catalogue/AramaPaneli.h"
#include "catalogue/AramaSayfasi.h"
#include "db/TDataListeModul.h"
#include "session/TOturum.h"
#include "shared/SonucIzgarasi.h"
#include "shared/TfrmResim.h"
#include "support/THataYakalayici.h"
#include "TfrmListeMain.h"
#include "ui/ExcelAktarici.h"
#include "ui/Mesajlar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void TfrmListeMain::sepetKur()
{
    if (!m_stokBilgi)
        m_stokBilgi = std::make_unique<TStokBilgi>();
    // The page works on the session user and the company connection of this data module: a new
    // data module gets a new page.
    // The send panel works on the page: it goes first.
    delete m_gonderim;
    m_gonderim = nullptr;
    delete m_sepet;
    m_sepet = nullptr;
    delete m_cariPaneli;
    m_cariPaneli = nullptr;
    {
        // The quick customer panel on the left (shown for representatives by a server setting),
        // the basket and its send panel on the right.
        if (!m_sepetAlani) {
            auto *yatay = new QHBoxLayout(tabSepet);
            yatay->setContentsMargins(0, 0, 0, 0);
            m_sepetAlani = new QWidget(tabSepet);
            auto *dikey = new QVBoxLayout(m_sepetAlani);
            dikey->setContentsMargins(0, 0, 0, 0);
            yatay->addWidget(m_sepetAlani, 1);
        }
        m_cariPaneli = new CariSecimPaneli(*m_oturum, tabSepet);
        m_cariPaneli->setFixedWidth(260);
        m_cariPaneli->hide();
        static_cast<QHBoxLayout *>(tabSepet->layout())->insertWidget(0, m_cariPaneli);
        m_sepet = new SepetSayfasi(m_dataModul->dbSirket(), m_oturum->kullanici(), m_sepetAlani);
        // The page of the work area is tabSepet itself.
        m_sepet->setObjectName(u"pnlSepet"_s);
        m_sepetAlani->layout()->addWidget(m_sepet);

        connect(pgcWorkArea, &QStackedWidget::currentChanged, m_sepet, [this] {
            // Called from page switches outside the event loop's error routing too (the exit
            // question opens the basket), so the error handler is reached directly.
            if (pgcWorkArea->currentWidget() == tabSepet && GirisBasarili())
                HataYakalayarakCalistir(this, [this] { m_sepet->actSepetOpenExecute(); });
        });
        connect(m_arama->izgara(), &SonucIzgarasi::urunSecildi, m_sepet, [this](int satir) {
            if (SiparisEkle(*m_oturum, *m_stokBilgi, *m_arama->izgara(), satir, this) &&
                pgcWorkArea->currentWidget() == tabSepet)
                m_sepet->actSepetOpenExecute();
        });
        connect(btnCariRehber, &QToolButton::clicked, m_sepet, [this] { cariRehberAc(); });
        connect(btnMusteriBilgi, &QToolButton::clicked, m_sepet,
                [this] { MusteriBilgileri(*m_oturum, this); });
        // The window's shortcuts of customer selection (they live as long as the page).
        const auto kisayol = [this](const QString &ad, const QList<QKeySequence> &tuslar,
                                    std::function<void()> is) {
            auto *a = new QAction(m_sepet);
            a->setObjectName(ad);
            a->setShortcuts(tuslar);
            a->setShortcutContext(Qt::WindowShortcut);
            connect(a, &QAction::triggered, m_sepet, std::move(is));
            addAction(a);
        };
        kisayol(u"ackCariSecim"_s, {QKeySequence(Qt::CTRL | Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_1)},
                [this] {
                    if (btnCariRehber->isVisible())
                        cariRehberAc();
                });
        kisayol(u"ackSepetSecim"_s, {QKeySequence(Qt::CTRL | Qt::Key_M)},
                [this] { SepetSecim(*m_oturum, this); });
        kisayol(u"ackTumSepetSecim"_s, {QKeySequence(Qt::CTRL | Qt::Key_N)},
                [this] { TumSepetSecim(*m_oturum, this); });
        kisayol(u"ackMusteriSepetSecim"_s, {QKeySequence(Qt::CTRL | Qt::Key_B)},
                [this] { MusteriSepetSecim(*m_oturum, this); });
        kisayol(u"actMusteriBilgileri"_s, {QKeySequence(Qt::CTRL | Qt::Key_X)}, [this] {
            if (m_oturum->kullanici().PlasiyerOturumu())
                MusteriBilgileri(*m_oturum, this);
        });
        connect(m_sepet, &SepetSayfasi::sepeteEkleIstendi, this, &TfrmListeMain::sepeteEkle);
        connect(m_sepet, &SepetSayfasi::miktarDegistirIstendi, this, &TfrmListeMain::sepeteEkle);
        connect(m_sepet, &SepetSayfasi::hizliSiparisIstendi, m_sepet, [this] {
            TfrmHizliSiparis pencere(*m_oturum, this);
            ModalGoster(&pencere);
            if (pencere.degistiMi())
                m_sepet->actSepetOpenExecute();
        });
        connect(m_sepet, &SepetSayfasi::resimIstendi, m_sepet, [this](const QString &kod, const QString &ad) {
            SepetModeli *m = m_sepet->model();
            TfrmResim::Goster(
                m_dataModul->dbSirket(), kod, ad,
                TfrmResim::listeOku(m->rowCount(),
                                    [m](int r, const QString &alan) { return m->deger(r, alan); }),
                -1, this, [this](int r) { m_sepet->izgara()->selectRow(r); });
        });
        connect(m_sepet, &SepetSayfasi::excelAktarIstendi, m_sepet,
                [this] { SaveToExcel(m_sepet->izgara()); });
    }
    siparisGonderimKur();
    siparisSayfalariKur();
    sepetDoluMuKancasi = [this] {
        // Whether the whole basket of the customer holds a line: read it in the second scope.
        m_sepet->setTumSepet(true);
        m_sepet->actSepetOpenExecute();
        return m_sepet->SepetDoluMu();
    };
    // After a change of customer: the basket again when its page shows, else the search.
    m_oturum->kancalar.calismaAlaniYenile = [this] {
        if (pgcWorkArea->currentWidget() == tabSepet)
            m_sepet->actSepetOpenExecute();
        else
            m_arama->CalismaAlaniYenile();
    };
}

void TfrmListeMain::cariRehberAc()
{
    CariSecimKancalari k;
    k.aramaTemizle = [this] { m_arama->panel()->actTemizleExecute(); };
    k.vadeKontrol = [this] {
        VadeKontrol(m_dataModul->dbSirket(), m_oturum->ayarlar(), m_oturum->kullanici().CariKodu);
    };
    k.cekSenetUyari = [this] {
        CekSenetUyari(m_dataModul->dbSirket(), m_oturum->ayarlar(), m_oturum->kullanici().CariKodu);
    };
    CariSec(*m_oturum, this, k);
}

void TfrmListeMain::sepeteEkle(const QString &stokKodu)
{
    if (SiparisEkle(*m_oturum, *m_stokBilgi, stokKodu, u"sepet"_s, this, m_arama->izgara()))
        m_sepet->actSepetOpenExecute();
}
