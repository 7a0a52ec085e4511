#include "shared/SonucHucreCizici.h"

#include "shared/IzgaraSimgeleri.h"
#include "shared/SonucModeli.h"
#include "ui/GorunumYukle.h"

#include <QApplication>
#include <QPainter>

SonucHucreCizici::SonucHucreCizici(QObject *ebeveyn) : QStyledItemDelegate(ebeveyn) {}

void SonucHucreCizici::paint(QPainter *ressam, const QStyleOptionViewItem &secenek,
                             const QModelIndex &hucre) const
{
    QStyleOptionViewItem opt = secenek;
    initStyleOption(&opt, hucre);
    const auto *model = qobject_cast<const SonucModeli *>(hucre.model());
    const SonucKolonu *kolon = model ? &model->kolon(hucre.column()) : nullptr;

    const HucreStili &secim = IzgaraStilleri::etkin().GridSecim;
    if (secim.renk.isValid())
        opt.palette.setColor(QPalette::Highlight, secim.renk);
    if (secim.yaziRengi.isValid())
        opt.palette.setColor(QPalette::HighlightedText, secim.yaziRengi);
    if (kolon && kolon->bakiyeRengi)
        opt.state &= ~QStyle::State_Selected;

    const bool simgeli = kolon && kolon->tur != HucreTuru::Metin && kolon->tur != HucreTuru::Sayi;
    if (!simgeli) {
        QStyle *stil = opt.widget ? opt.widget->style() : QApplication::style();
        stil->drawControl(QStyle::CE_ItemViewItem, &opt, ressam, opt.widget);
        return;
    }

    // The background (row style, selection, focus) without text or icon, then the picture.
    const QIcon simge = opt.icon;
    opt.icon = QIcon();
    opt.text.clear();
    opt.features &= ~QStyleOptionViewItem::HasDecoration;
    QStyle *stil = opt.widget ? opt.widget->style() : QApplication::style();
    stil->drawControl(QStyle::CE_ItemViewItem, &opt, ressam, opt.widget);

    const QRect alan = opt.rect.adjusted(2, 2, -2, -2);
    if (kolon->tur == HucreTuru::KatalogResmi) {
        const QPixmap resim = hucre.data(Qt::DecorationRole).value<QPixmap>();
        if (resim.isNull())
            return;
        const QPixmap olcekli = resim.scaled(alan.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QRect yer = QStyle::alignedRect(opt.direction, Qt::AlignCenter, olcekli.size(), alan);
        ressam->drawPixmap(yer, olcekli);
        return;
    }
    if (simge.isNull())
        return;
    const int boy = qMin(IzgaraSimgeleri::boyut(), qMin(alan.width(), alan.height()));
    const Qt::Alignment yatay = kolon->hizalama & Qt::AlignHorizontal_Mask;
    const QRect yer = QStyle::alignedRect(
        opt.direction, (yatay ? yatay : Qt::AlignHCenter) | Qt::AlignVCenter, QSize(boy, boy), alan);
    simge.paint(ressam, yer, Qt::AlignCenter);
}

QSize SonucHucreCizici::sizeHint(const QStyleOptionViewItem &secenek, const QModelIndex &hucre) const
{
    QSize boy = QStyledItemDelegate::sizeHint(secenek, hucre);
    const int simge = IzgaraSimgeleri::boyut() + 4;
    if (boy.height() < simge)
        boy.setHeight(simge);
    return boy;
}
