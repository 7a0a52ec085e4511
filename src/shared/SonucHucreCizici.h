#pragma once

#include <QStyledItemDelegate>

// Draws the result grid's cells: the row and column styles the model gives, the selection in the
// GridSecim colours (the balance columns keep their own colouring even when selected), the icon
// columns with their icon alone, and the product picture of the catalogue view scaled into the
// cell.
class SonucHucreCizici : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit SonucHucreCizici(QObject *ebeveyn = nullptr);

    void paint(QPainter *ressam, const QStyleOptionViewItem &secenek,
               const QModelIndex &hucre) const override;
    QSize sizeHint(const QStyleOptionViewItem &secenek, const QModelIndex &hucre) const override;
};
