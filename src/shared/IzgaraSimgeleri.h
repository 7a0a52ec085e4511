#pragma once

#include "shared/SonucKolonu.h"

#include <QIcon>
#include <QString>
#include <QVariant>

// The one icon set of every product grid and of the legend bar: each stock-status code, each
// purchase/basket code, the equivalents marks, the campaign kinds and the single marks (picture,
// note, complementary, campaign text, factory stock) have an icon of their own. They are drawn
// once, on first use, and kept (user-interface thread only). An unknown code has no icon (a null
// QIcon).
class IzgaraSimgeleri
{
public:
    static QIcon stokDurumu(const QString &kod);
    static QIcon alimSepet(const QString &kod);
    // With muadilVarYok codes 1 and 2 have their own icons; otherwise both the neutral one.
    static QIcon muadil(int kod, bool muadilVarYok);
    static QIcon kampanya(int kod);
    static QIcon tamamlayici();
    static QIcon kampanyaAciklama();
    static QIcon stokNotu();
    static QIcon resim();
    static QIcon fabrikaStok();
    // The "Sipariş İle" entry of the stock-status filter, which has an icon of its own.
    static QIcon siparisIleFiltresi();

    // The icon a cell of this kind shows for its value (null: none).
    static QIcon simge(HucreTuru tur, const QVariant &deger, bool muadilVarYok);

    // The size the grids draw the icons at: 16 pixels, or 24 with the large set some company
    // variants choose.
    static int boyut();
    static void setBuyuk(bool buyuk);
};
