#pragma once

#include <QObject>
#include <QSet>

class QModelIndex;
class QTableView;

// Keeps a grid's captions and figures inside their columns: a column narrower than the longest
// word of its caption (the whole caption where the header does not wrap), or than the widest
// price, amount or date it shows, is widened to it, when the grid is built, when a caption
// changes (the server settings' discount names) and when rows arrive. It never narrows a
// column, never widens one for a text (names elide and show whole as the hint), and leaves a
// column alone for good once its width was set by anyone else (the remembered widths, a
// company variant, the user's hand): those win over the design widths.
class IzgaraSigdirici : public QObject
{
    Q_OBJECT

public:
    // Attach after the design widths are set; it lives as long as the grid.
    static IzgaraSigdirici *kur(QTableView *izgara);

    // A formatted value: a number, a date or a time as the source holds it, or a text that
    // reads like an amount ("1.079,00 TL", "%5").
    static bool bicimliDeger(const QModelIndex &hucre);
    // The width the column's caption needs, in the header's font, margins and height.
    static int baslikGenisligi(const QTableView *izgara, int kolon);
    // The width the cell's value needs on one line, as the grid's delegate lays it out.
    static int degerGenisligi(const QTableView *izgara, const QModelIndex &hucre);

    // Widens the columns now (what the signals do).
    void sigdir();

private:
    explicit IzgaraSigdirici(QTableView *izgara);
    void genislet(int kolon, int gereken);

    QTableView *m_izgara;
    QSet<int> m_elle; // columns sized by someone else
    bool m_kendisi = false;
};
