#pragma once

#include "shared/SonucIpuclari.h"

#include <QTableView>

class Baglanti;
class QAction;
class QMenu;
class SonucKumesi;
class SonucModeli;
class TProgramUser;
class TProperties;

// The result grid grdAramaView of the page "Stok Listesi": a read-only table over the rows of
// the product search, with the column table of SonucKolonlari (all hidden but "Alım / Sepet"
// until the column profile shows them), header height 35, columns that the user can size but not
// move, cell hints, the context menu pmArama and the legend's icons.
//
// Double-click and Enter do not act themselves; they raise signals the page connects:
//   - picture column, row's IMG "1":            resimIstendi(row)
//   - "MUADİL", row's muadil above 0:            muadilIstendi(row)
//   - "T", row's tamamlayici equal to 1:         tamamlayiciIstendi(row)
//   - any other cell, and Enter on a filled grid: urunSecildi(row) (the basket adds the product)
// The other cases do nothing. Enter is always taken by the grid, so it never starts a search.
// The menu's items are public; "Excel'e Aktar" and "Stok Kodu Kopyala" are handled here, the
// others are connected by the page to the windows that own them.
class SonucIzgarasi : public QTableView
{
    Q_OBJECT

public:
    // The captions of the stock-status and discount columns are taken from the configuration
    // when given.
    explicit SonucIzgarasi(QWidget *ebeveyn = nullptr, const TProperties *ayarlar = nullptr);

    SonucModeli *sonucModeli() const { return m_model; }

    // Fills the grid from the result of the search (no statement runs while it scrolls) and
    // focuses its first row; the columns keep their visibility, widths and order.
    void doldur(const SonucKumesi &sonuc);
    // Closing the result list empties the grid.
    // A result that arrives in steps (SonucModeli::baslat, ekle); the first rows that come get the
    // current cell as doldur gives it.
    void baslat(const SonucKumesi &sonuc);
    void ekle(const SonucKumesi &sonuc, int kadar);
    void temizle();

    // The company connection and the session user the hints use.
    void setOturum(Baglanti *baglanti, const TProgramUser *kullanici);
    // Server setting MUADILVARYOK: codes 1 and 2 of the equivalents column told apart.
    void setMuadilVarYok(bool ayri);
    // Server settings RENK1 and RENK2 (invalid: the default colour).
    void setSatirRenkleri(const QColor &renk1, const QColor &renk2);
    // The catalogue view: the picture column shows the product picture (field STOK_IMG, 200
    // pixels wide, each row as tall as its picture) instead of the camera icon for IMG (42
    // pixels, or the width the column had in the list view). The other columns keep their widths.
    void setKatalogGorunumu(bool acik);
    bool katalogGorunumu() const { return m_katalog; }

    // Columns by name (see SonucKolonlari); an unknown name is ignored. kolonTasi puts the column
    // at this position of the view order (what the company variants call its index).
    void kolonTasi(const QString &ad, int sira);
    void setKolonGorunur(const QString &ad, bool gorunur);
    bool kolonGorunurMu(const QString &ad) const;

    // The hint the cell shows (the look-ups run now); empty: none.
    QString ipucu(const QModelIndex &hucre) const;

    // "Stok Kodu Kopyala": the text of the focused cell of a grid to the clipboard; false (and
    // nothing copied) when the grid has no focused row.
    static bool HucreKopyala(QAbstractItemView *izgara);

    // What a double-click on the cell does (see above).
    void grdAramaViewCellDblClick(const QModelIndex &hucre);

    // The context menu pmArama, its items in order (objects named as the items).
    QMenu *pmArama = nullptr;
    QAction *akipListesineEkle1 = nullptr;
    QAction *AlanAyarlar1 = nullptr;
    QAction *ackResim = nullptr; // the item mmResimGoster, Ctrl+R
    QAction *mmMuadilleriniGoster = nullptr;
    QAction *amamlaycrnleriGster1 = nullptr;
    QAction *mnItemArama_Excel = nullptr;
    QAction *mnItemArama_StokHareket = nullptr;
    QAction *mmStokHareket = nullptr;
    QAction *mmStokKoduKopyala = nullptr;
    QAction *mmSiparisBakiye = nullptr;
    QAction *mmSiparisBakiyeCari = nullptr;

Q_SIGNALS:
    void urunSecildi(int satir);
    void resimIstendi(int satir);
    void muadilIstendi(int satir);
    void tamamlayiciIstendi(int satir);
    // The grid gained (true) or lost (false) the focus: the search button stops or starts being
    // the default button. The picture column is focusable only while the grid has the focus.
    void odakDegisti(bool odakta);

protected:
    void keyPressEvent(QKeyEvent *olay) override;
    bool viewportEvent(QEvent *olay) override;
    void contextMenuEvent(QContextMenuEvent *olay) override;
    void focusInEvent(QFocusEvent *olay) override;
    void focusOutEvent(QFocusEvent *olay) override;
    void currentChanged(const QModelIndex &simdiki, const QModelIndex &onceki) override;

private:
    // The first row's first visible column that takes the focus becomes the current cell.
    void ilkHucreyeGec();
    QAction *eylem(const QString &ad, const QString &metin, const QKeySequence &kisayol = {},
                   bool gorunur = true);
    void menuKur();
    void baslikTiklandi(int kolon);
    void satirYuksekligiAyarla();
    int metinSatiriYuksekligi() const;
    void resimSatirlariniBoyutla(int ilk, int son);
    QString arayinizMetni() const;

    SonucModeli *m_model = nullptr;
    SonucOturumu m_oturum;
    bool m_katalog = false;
    bool m_boyutluSatirlar = false;
    int m_listeResimGenisligi = 42;
    bool m_odakDuzeltiliyor = false;
    int m_siraliKolon = -1;
    Qt::SortOrder m_siralama = Qt::AscendingOrder;
};
