/*
 * Paints the result grid's cells on top of the style's own item drawing. Text and number cells go
 * to the style whole; for the other kinds the style draws only the background, and the picture or
 * icon is then placed by hand. The column's kind comes from SonucModeli, so cells of another model
 * are drawn as plain items.
 */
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
    // An unset colour leaves the palette's own in place.
    if (secim.renk.isValid())
        opt.palette.setColor(QPalette::Highlight, secim.renk);
    if (secim.yaziRengi.isValid())
        opt.palette.setColor(QPalette::HighlightedText, secim.yaziRengi);
    // Must come before both drawing paths, since the style picks the highlight from this flag.
    if (kolon && kolon->bakiyeRengi)
        opt.state &= ~QStyle::State_Selected;

    // True only with a known column, so the code after the early return may use kolon unchecked.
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
        // The model keeps the picture scaled to the column; a narrower column or a row the user
        // made lower shrinks it as it is drawn, nothing is scaled again for the cache.
        QSize boy = resim.size();
        // A 100x80 picture in a 56x20 area becomes 25x20; a smaller picture is never enlarged.
        if (boy.width() > alan.width() || boy.height() > alan.height())
            boy.scale(alan.size(), Qt::KeepAspectRatio);
        const QRect yer = QStyle::alignedRect(opt.direction, Qt::AlignCenter, boy, alan);
        ressam->setRenderHint(QPainter::SmoothPixmapTransform, boy != resim.size());
        ressam->drawPixmap(yer, resim);
        return;
    }
    if (simge.isNull())
        return;
    // A low row shrinks the icon: size 24 in a 20-pixel-high area gives 20.
    const int boy = qMin(IzgaraSimgeleri::boyut(), qMin(alan.width(), alan.height()));
    const Qt::Alignment yatay = kolon->hizalama & Qt::AlignHorizontal_Mask;
    // A column without a horizontal alignment gets its icon centred.
    const QRect yer = QStyle::alignedRect(
        opt.direction, (yatay ? yatay : Qt::AlignHCenter) | Qt::AlignVCenter, QSize(boy, boy), alan);
    simge.paint(ressam, yer, Qt::AlignCenter);
}

QSize SonucHucreCizici::sizeHint(const QStyleOptionViewItem &secenek, const QModelIndex &hucre) const
{
    QSize boy = QStyledItemDelegate::sizeHint(secenek, hucre);
    // The 4 covers the 2-pixel margins paint leaves above and below: 16 needs 20, 24 needs 28.
    const int simge = IzgaraSimgeleri::boyut() + 4;
    if (boy.height() < simge)
        boy.setHeight(simge);
    return boy;
}
