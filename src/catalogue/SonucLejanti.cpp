/*
 * Builds the legend bar in one pass and afterwards only changes captions, colours and visibility.
 * The constructor adds named parts from left to right, most through oge, which pairs a grid icon
 * with its caption. The equivalents panels are later reached by object name through findChild, so
 * the name given at creation must match the one searched for, while the campaign panel, the rates
 * and the limit notice are kept as pointers. Two parts start hidden and appear only when
 * setDovizKurlari or setSonucSiniri supplies something to show.
 */
#include "catalogue/SonucLejanti.h"

#include "session/EkranAyarla.h"
#include "shared/IzgaraKodlari.h"
#include "shared/IzgaraSimgeleri.h"
#include "ui/GorunumYukle.h"
#include "ui/TQivPanel.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>

using namespace Qt::StringLiterals;

SonucLejanti::SonucLejanti(QWidget *ebeveyn) : QWidget(ebeveyn)
{
    setObjectName(u"Panel12"_s);
    auto *duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(4, 2, 4, 2);
    duzen->setSpacing(12);

    duzen->addWidget(oge(u"pnlTamamlayici"_s, IzgaraSimgeleri::tamamlayici(), u"Tamamlayıcısı var"_s));
    duzen->addWidget(oge(u"pnlTedarik"_s, IzgaraSimgeleri::stokDurumu(u"3YOL"_s), u"Tedarik Sürecinde"_s));
    duzen->addWidget(oge(u"PnlKritik"_s, IzgaraSimgeleri::stokDurumu(u"2KRT"_s), u"Kritik Miktar"_s));
    duzen->addWidget(oge(u"pnlStokYok"_s, IzgaraSimgeleri::stokDurumu(u"5YOK"_s), u"Stok Yok"_s));
    duzen->addWidget(oge(u"pnlStokVar"_s, IzgaraSimgeleri::stokDurumu(u"1VAR"_s), u"Stok Var"_s));
    duzen->addWidget(oge(u"pnlSiparis"_s, IzgaraSimgeleri::stokDurumu(u"4SU"_s), u"Sipariş İle"_s));
    // Three panels explain equivalents, but setMuadilVarYok shows either this neutral one or the
    // two after it. Their captions are the same, so only the icon and the tooltip tell them apart.
    duzen->addWidget(
        oge(u"pnlMuadilT"_s, IzgaraSimgeleri::muadil(1, false), u"Muadili var"_s, u"Muadili var"_s));
    duzen->addWidget(oge(u"pnlMuadilK"_s, IzgaraSimgeleri::muadil(1, true), u"Muadili var"_s,
                         u"Muadili var Stokta mevcut"_s));
    duzen->addWidget(oge(u"pnlMuadilY"_s, IzgaraSimgeleri::muadil(2, true), u"Muadili var"_s,
                         u"Muadili var Stokta mevcut değil"_s));

    pnlKampanya = new TQivPanel(this);
    pnlKampanya->setObjectName(u"pnlKampanya"_s);
    pnlKampanya->setBaslik(u"Kampanyalı ürünler"_s);
    pnlKampanya->setMinimumSize(130, 20);
    // The colour is read from the active style once, here; a later change of style reaches the
    // legend only through setKampanyaRengi.
    pnlKampanya->setRenk(IzgaraStilleri::etkin().StyleKampanya.renk);
    duzen->addWidget(pnlKampanya);

    // The caption label is handed back through the last argument because other code changes its
    // text later. The next statement dereferences it, so oge must already have filled it.
    duzen->addWidget(oge(u"pnlArayiniz"_s, IzgaraSimgeleri::stokDurumu(u"3ARA"_s),
                         IzgaraKodlari::arayinizVarsayilan(), {}, &lblStokDurumInfoArayiniz));
    lblStokDurumInfoArayiniz->setObjectName(u"lblStokDurumInfoArayiniz"_s);
    // The stretch takes the spare width, keeping the legend items to the left and the notice and
    // the rates to the right.
    duzen->addStretch(1);

    lblSonucSiniri = new QLabel(this);
    lblSonucSiniri->setObjectName(u"lblSonucSiniri"_s);
    lblSonucSiniri->setStyleSheet(u"color: #b00000; font-weight: bold;"_s);
    lblSonucSiniri->hide();
    duzen->addWidget(lblSonucSiniri);

    pnlDoviz = new QWidget(this);
    pnlDoviz->setObjectName(u"pnlDoviz"_s);
    auto *doviz = new QHBoxLayout(pnlDoviz);
    doviz->setContentsMargins(0, 0, 0, 0);
    doviz->addWidget(new QLabel(u"Döviz Kurları"_s, pnlDoviz));
    // Adds a currency sign and a sunken value box to the rate row and returns the box, which stays
    // without a caption until setDovizKurlari fills it.
    auto kur = [&](const QString &ad, const QString &isaret) {
        doviz->addWidget(new QLabel(isaret, pnlDoviz));
        auto *p = new TQivPanel(pnlDoviz);
        p->setObjectName(ad);
        p->setKenarlar(TQivPanel::Kenar::Cukur, TQivPanel::Kenar::Yok);
        p->setMinimumSize(70, 20);
        doviz->addWidget(p);
        return p;
    };
    pnlEuro = kur(u"pnlEuro"_s, u"€"_s);
    pnlDolar = kur(u"pnlDolar"_s, u"$"_s);
    // An explicit hide is needed: Qt shows a child together with its parent unless the child was
    // hidden itself.
    pnlDoviz->hide();
    duzen->addWidget(pnlDoviz);

    // As designed the two equivalents panels show; the settings switch to the neutral one.
    setMuadilVarYok(true);
}

QWidget *SonucLejanti::oge(const QString &ad, const QIcon &simge, const QString &metin, const QString &ipucu,
                           QLabel **etiket)
{
    // The box carries the object name and the tooltip, so hiding it by name takes icon and caption
    // away together.
    auto *kutu = new QWidget(this);
    kutu->setObjectName(ad);
    auto *duzen = new QHBoxLayout(kutu);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(3);
    auto *resim = new QLabel(kutu);
    const int boy = IzgaraSimgeleri::boyut();
    resim->setPixmap(simge.pixmap(boy, boy));
    duzen->addWidget(resim);
    auto *yazi = new QLabel(metin, kutu);
    duzen->addWidget(yazi);
    if (!ipucu.isEmpty())
        kutu->setToolTip(ipucu);
    if (etiket)
        *etiket = yazi;
    return kutu;
}

void SonucLejanti::setMuadilVarYok(bool ayri)
{
    // A panel that is not found is skipped, so the switch also works on a bar lacking one of them.
    if (auto *t = findChild<QWidget *>(u"pnlMuadilT"_s))
        t->setVisible(!ayri);
    for (const QString &ad : {u"pnlMuadilK"_s, u"pnlMuadilY"_s})
        if (auto *w = findChild<QWidget *>(ad))
            w->setVisible(ayri);
}

void SonucLejanti::setKampanyaRengi(const QColor &renk)
{
    pnlKampanya->setRenk(renk);
}

void SonucLejanti::setDovizKurlari(double euro, double dolar)
{
    pnlEuro->setBaslik(KurMetni(euro));
    pnlDolar->setBaslik(KurMetni(dolar));
    pnlDoviz->show();
}

void SonucLejanti::setSonucSiniri(int sinir)
{
    // Zero and negative limits both hide the notice. A limit of 200 gives "İlk 200 ürün
    // gösteriliyor, aramayı daraltınız."
    if (sinir <= 0) {
        lblSonucSiniri->hide();
        return;
    }
    lblSonucSiniri->setText(u"İlk %1 ürün gösteriliyor, aramayı daraltınız."_s.arg(sinir));
    lblSonucSiniri->setToolTip(
        u"Arama sonucu en çok %1 ürün getirir; kriterlere uyan başka ürünler de olabilir."_s.arg(sinir));
    lblSonucSiniri->show();
}
