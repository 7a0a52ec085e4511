/*
 * Adds the payment, receipt, return and notice widgets to containers that the work area already
 * has, and refreshes them when a filter reports one of them. The payment and return methods store
 * a request through a procedure, build an address from the number it gives back and open that
 * address; the second payment page needs only an address. Separately, TimerPos drives the payment
 * notices, which end in a sound and a desktop alert. olustur must run before the other methods
 * that use the session, and kaldir takes out what it added.
 */
#include "finance/SanalPosCalismaSayfasi.h"

#include "config/TProperties.h"
#include "db/ProsedurCagrisi.h"
#include "db/Sorgu.h"
#include "db/TDataListeModul.h"
#include "db/VeritabaniHatasi.h"
#include "finance/GosterimSuzgeci.h"
#include "finance/OdemeAdresleri.h"
#include "finance/OdemeDeyimleri.h"
#include "finance/PlasiyerBildirimSayfasi.h"
#include "finance/PosBildirimi.h"
#include "finance/PosMakbuzSayfasi.h"
#include "orders/SiparisOnaySesi.h"
#include "session/TOturum.h"
#include "shared/CalismaAlani.h"
#include "ui/WebGorunum.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Gives the vertical layout of a container, creating it on first use. The container must have no
// layout or a vertical one, because Qt does not install a second layout on a widget. kaldir
// deletes widgets but not these layouts, so a later olustur finds and reuses them.
QVBoxLayout *duzeni(QWidget *yer)
{
    auto *d = qobject_cast<QVBoxLayout *>(yer->layout());
    if (!d)
        d = new QVBoxLayout(yer);
    return d;
}

QLabel *bilgi(QWidget *yer, const QString &ad, const QString &metin)
{
    auto *l = new QLabel(metin, yer);
    l->setObjectName(ad);
    l->setStyleSheet(u"font-weight: bold;"_s);
    duzeni(yer)->addWidget(l);
    return l;
}

// Reads the request number from an output parameter, so it can be called only after calistir. NULL
// is tested apart from the conversion, and both cases throw, so no address is built from the 0
// that a failed conversion leaves in n.
int istekNumarasi(ProsedurCagrisi &sp, const QString &cikti)
{
    const QVariant no = sp.cikis(cikti);
    bool ok = false;
    const int n = no.toInt(&ok);
    // The web page needs a number; a request without one is not a stored request.
    if (no.isNull() || !ok)
        throw VeritabaniHatasi::katman(u"%1 numara döndürmedi"_s.arg(cikti));
    return n;
}

} // namespace

SanalPosCalismaSayfasi::SanalPosCalismaSayfasi() = default;

SanalPosCalismaSayfasi::~SanalPosCalismaSayfasi()
{
    kaldir();
}

PosMakbuzSayfasi *SanalPosCalismaSayfasi::makbuzlar() const
{
    return m_makbuzlar;
}

PlasiyerBildirimSayfasi *SanalPosCalismaSayfasi::bildirimler() const
{
    return m_bildirimler;
}

WebGorunum *SanalPosCalismaSayfasi::WebBrowserPos() const
{
    return m_webPos;
}

WebGorunum *SanalPosCalismaSayfasi::WebBrowserPos2() const
{
    return m_webPos2;
}

void SanalPosCalismaSayfasi::olustur(CalismaAlani &alan, TOturum &oturum)
{
    // Lets olustur run again: without this, a second call would add each label, button and page
    // twice.
    kaldir();
    m_alan = &alan;
    m_oturum = &oturum;
    Baglanti &db = oturum.modul().dbSirket();

    QWidget *duyuru = &alan.denetim<QWidget>(u"tabPosDuyuru"_s);
    auto *imgPOS = new QLabel(duyuru);
    imgPOS->setObjectName(u"imgPOS"_s);
    imgPOS->setAlignment(Qt::AlignCenter);
    duzeni(duyuru)->addWidget(imgPOS, 1);
    m_eklenenler.append(imgPOS);

    // The payment page keeps one view: the basket's payment redirect finds it by its name.
    m_tabPos = &alan.denetim<QWidget>(u"tabPos"_s);
    m_eklenenler.append(bilgi(m_tabPos, u"lblPosBilgi"_s,
                              u"Ödeme işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz.."_s));
    auto *btnPos = new QPushButton(u"Sayfayı Yenile"_s, m_tabPos);
    btnPos->setObjectName(u"btnPos"_s);
    duzeni(m_tabPos)->addWidget(btnPos, 0, Qt::AlignLeft);
    m_eklenenler.append(btnPos);
    // A view that already exists under this name is used as it is and is not put in m_eklenenler,
    // so kaldir deletes only a view created here.
    m_webPos = m_tabPos->findChild<WebGorunum *>(u"WebBrowserPos"_s);
    if (!m_webPos) {
        m_webPos = new WebGorunum(m_tabPos);
        m_webPos->setObjectName(u"WebBrowserPos"_s);
        duzeni(m_tabPos)->addWidget(m_webPos, 1);
        m_eklenenler.append(m_webPos.data());
    }
    // tabPosShow can throw, for instance when no number comes back, so it is run through
    // hataYakalayarak. The button is also the context of the connection, which therefore ends when
    // kaldir deletes the button.
    QObject::connect(btnPos, &QPushButton::clicked, btnPos,
                     [this, btnPos] { m_alan->hataYakalayarak(btnPos, [this] { tabPosShow(); }); });

    m_tabPos2 = &alan.denetim<QWidget>(u"tabPos2"_s);
    auto *btnPos2 = new QPushButton(u"Sayfayı Yenile"_s, m_tabPos2);
    btnPos2->setObjectName(u"btnPos2"_s);
    duzeni(m_tabPos2)->addWidget(btnPos2, 0, Qt::AlignLeft);
    m_webPos2 = new WebGorunum(m_tabPos2);
    m_webPos2->setObjectName(u"WebBrowserPos2"_s);
    duzeni(m_tabPos2)->addWidget(m_webPos2, 1);
    m_eklenenler.append(btnPos2);
    m_eklenenler.append(m_webPos2.data());
    QObject::connect(btnPos2, &QPushButton::clicked, btnPos2, [this] { tabPos2Show(); });
    m_pgcSanalPos = &alan.denetim<QTabWidget>(u"pgcSanalPos"_s);
    // Shown only when the second payment system is set up.
    m_pgcSanalPos->setTabVisible(m_pgcSanalPos->indexOf(m_tabPos2), false);

    m_tabPosMakbuz = &alan.denetim<QWidget>(u"tabPosMakbuz"_s);
    // This page is also the context of the btnSanalPos and TimerPos connections below. Those
    // senders belong to the window and can outlive this object's widgets; deleting the page in
    // kaldir is what cuts their signals off from the captured this.
    m_makbuzlar = new PosMakbuzSayfasi(db, oturum.ayarlar().FirmaUnvan, m_tabPosMakbuz);
    duzeni(m_tabPosMakbuz)->addWidget(m_makbuzlar);

    m_tabIade = &alan.denetim<QWidget>(u"TabIade"_s);
    m_eklenenler.append(bilgi(m_tabIade, u"lblIadeBilgi"_s,
                              u"İade işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz.."_s));
    duzeni(m_tabIade)->addStretch(1);

    auto *pgcPlasiyer = &alan.denetim<QTabWidget>(u"pgcPlasiyer"_s);
    m_bildirimler = new PlasiyerBildirimSayfasi(db, pgcPlasiyer);
    pgcPlasiyer->addTab(m_bildirimler, u"Plasiyer Bildirim Ekranı"_s);

    // One callback serves the watched objects and picks the action by comparing pointers. The
    // customer code is read from the session at that moment, so the receipts follow the current
    // customer without a separate signal.
    m_suzgec = new GosterimSuzgeci(m_makbuzlar, [this](QObject *nesne) {
        m_alan->hataYakalayarak(nesne, [&] {
            if (nesne == m_tabPos)
                tabPosShow();
            else if (nesne == m_tabPos2)
                tabPos2Show();
            else if (nesne == m_tabPosMakbuz)
                m_makbuzlar->Yenile(m_oturum->kullanici().CariKodu);
            else if (nesne == m_tabIade)
                TabIadeShow();
            else if (nesne == m_bildirimler)
                m_bildirimler->Yenile();
        });
    });
    // The casts give the braced list a single element type. An object added here also needs a
    // branch in the callback above, or nothing happens when it is reported.
    for (QObject *o : {static_cast<QObject *>(m_tabPos), static_cast<QObject *>(m_tabPos2),
                       static_cast<QObject *>(m_tabPosMakbuz), static_cast<QObject *>(m_tabIade),
                       static_cast<QObject *>(m_bildirimler)})
        m_suzgec->izle(o);

    // "Sanal Pos" opens the area on its receipts: chosen when the button goes down, before the
    // area is shown, so that the payment page left in front does not ask for a request.
    if (auto *btn = alan.pencere()->findChild<QToolButton *>(u"btnSanalPos"_s))
        QObject::connect(btn, &QToolButton::pressed, m_makbuzlar,
                         [this] { m_pgcSanalPos->setCurrentWidget(m_tabPosMakbuz); });

    m_ses = new SiparisOnaySesi(m_makbuzlar);
    m_posBildirimi = std::make_unique<PosBildirimi>(db, [this](const QString &baslik, const QString &detay) {
        m_ses->cal();
        Q_EMIT m_alan->masaustuUyarisiIstendi(baslik + u"\n"_s + detay, u"1"_s);
    });
    // The timer is looked up in the window and is optional: without it no notices are asked for,
    // and the rest of the pages work as before.
    if (auto *TimerPos = alan.pencere()->findChild<QTimer *>(u"TimerPos"_s))
        QObject::connect(TimerPos, &QTimer::timeout, m_makbuzlar, [this] { TimerPosTimer(); });
}

// The order matters. The notices go first, since their callback uses m_ses, and the filter goes
// before the pages it watches, so it cannot call back into half-removed pages. The widgets are
// held by QPointer: one already destroyed with its parent reads as null, and deleting null does
// nothing, so calling this twice, or from the destructor after the window is gone, has no further
// effect.
void SanalPosCalismaSayfasi::kaldir()
{
    m_posBildirimi.reset();
    delete m_suzgec;
    delete m_makbuzlar;
    delete m_bildirimler;
    for (const QPointer<QWidget> &w : m_eklenenler)
        delete w.data();
    m_eklenenler.clear();
}

// Returns true for each step, also when the query fails, so a missing second payment system does
// not count as a failed start. olustur must have run, as the session and the tab widget are used
// here.
bool SanalPosCalismaSayfasi::uygula(BaslangicAdimi adim)
{
    // After the server settings: the second payment system, where one is set up. Its errors are
    // ignored (the page stays hidden).
    if (adim == BaslangicAdimi::SunucuAyarlari) {
        try {
            Sorgu q(m_oturum->modul().dbSirket(), OdemeDeyimleri::DigerOdemeSistemi);
            q.ac();
            if (!q.bosMu()) {
                // Only the first row is read. The address is stored before the tab appears because
                // tabPos2Show builds its page address from it.
                m_oturum->ayarlar().SanalPOsUrl2 = q.metin(u"URL"_s);
                m_pgcSanalPos->setTabVisible(m_pgcSanalPos->indexOf(m_tabPos2), true);
            }
        } catch (const std::exception &) {
        }
    }
    return true;
}

// The system browser is also the fallback when there is no embedded view. FullyEncoded keeps
// reserved and non-ASCII characters percent-encoded, so a space in a parameter travels as %20.
void SanalPosCalismaSayfasi::adresAc(WebGorunum *gorunum, const QUrl &adres)
{
    if (m_oturum->ayarlar().PosExternal || !gorunum)
        WebGorunum::sistemTarayicisindaAc(adres.toString(QUrl::FullyEncoded));
    else
        gorunum->gezin(adres.toString(QUrl::FullyEncoded));
}

QUrl SanalPosCalismaSayfasi::tabPosShow()
{
    // The tag works once: a 1 is set back to 0 and an empty address is returned, and the next call
    // stores a request again. A page without the property reads as 0 and goes straight on.
    if (m_tabPos->property("Tag").toInt() == 1) {
        m_tabPos->setProperty("Tag", 0);
        return {};
    }
    const TProgramUser &k = m_oturum->kullanici();
    ProsedurCagrisi sp(m_oturum->modul().dbSirket(), OdemeDeyimleri::OdemeIstekKaydet);
    sp.girdi(u"@CARIKOD"_s, k.CariKodu);
    sp.girdi(u"@PLASIYERMI"_s, k.Plasiyermi);
    sp.girdi(u"@PLASIYERKODU"_s, QString());
    sp.girdi(u"@TERMINALNO"_s, static_cast<int>(k.TerninalNo));
    sp.girdi(u"@TUMU"_s, false);
    // A direct payment has no order behind it, so the amount and freight go as 0 and the shipping,
    // branch and warehouse fields as empty texts; the customer, terminal and sender identify the
    // request.
    sp.girdi(u"@SIPARISNOT"_s, u"DIREK POS"_s);
    sp.girdi(u"@SEVKTIPI"_s, QString());
    sp.girdi(u"@SEVKFIRMA"_s, QString());
    sp.girdi(u"@GONDERENID"_s, k.KayitId());
    sp.girdi(u"@NAKLIYE"_s, 0.0);
    sp.girdi(u"@SUBEKODU"_s, QString());
    sp.girdi(u"@DEPOKODU"_s, QString());
    sp.girdi(u"@TUTAR"_s, 0.0);
    // The output has to be declared before calistir, or there would be nothing for istekNumarasi
    // to read afterwards.
    sp.cikti(u"@ODEMENO"_s, VeriTuru::Tamsayi);
    sp.calistir();
    const QUrl adres =
        OdemeAdresleri::dogrudanOdeme(m_oturum->ayarlar().SanalPosUrl, istekNumarasi(sp, u"@ODEMENO"_s));
    if (adres.isValid())
        adresAc(m_webPos, adres);
    return adres;
}

// No request is stored here, so repeated calls leave nothing behind in the database. The page
// opens only in the embedded view; PosExternal is not consulted.
QUrl SanalPosCalismaSayfasi::tabPos2Show()
{
    const TProgramUser &k = m_oturum->kullanici();
    const QUrl adres = OdemeAdresleri::ikinciOdeme(m_oturum->ayarlar().SanalPOsUrl2, k.KayitId(), k.CariKodu);
    if (adres.isValid() && m_webPos2)
        m_webPos2->gezin(adres.toString(QUrl::FullyEncoded));
    return adres;
}

// Each call stores a new request. In a representative's session @KULLID is the representative's
// code and @KULLISIM is empty; otherwise they are the terminal number as text (terminal 3 gives
// "3") and the customer's name. @PLASIYERMI comes from the same PlasiyerOturumu test, so the three
// values agree.
QUrl SanalPosCalismaSayfasi::TabIadeShow()
{
    const TProgramUser &k = m_oturum->kullanici();
    const bool plasiyer = k.PlasiyerOturumu();
    ProsedurCagrisi sp(m_oturum->modul().dbSirket(), OdemeDeyimleri::IadeIstekKaydet);
    sp.girdi(u"@CARIKOD"_s, k.CariKodu);
    sp.girdi(u"@ROLE"_s, k.IadeYetki);
    sp.girdi(u"@KULLID"_s, plasiyer ? k.PlasiyerKodu : QString::number(k.TerninalNo));
    sp.girdi(u"@KULLISIM"_s, plasiyer ? QString() : k.Cariisim);
    sp.girdi(u"@PLASIYERMI"_s, plasiyer);
    sp.cikti(u"@IADENO"_s, VeriTuru::Tamsayi);
    sp.calistir();
    const QUrl adres = OdemeAdresleri::iade(m_oturum->ayarlar().IadeUrl, istekNumarasi(sp, u"@IADENO"_s));
    if (adres.isValid())
        WebGorunum::sistemTarayicisindaAc(adres.toString(QUrl::FullyEncoded));
    return adres;
}

// Gives 0 when there is no notice object, which is the case before olustur and after kaldir.
int SanalPosCalismaSayfasi::TimerPosTimer()
{
    return m_posBildirimi ? m_posBildirimi->denetle() : 0;
}
