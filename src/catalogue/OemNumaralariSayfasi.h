#pragma once

#include <QPointer>
#include <QWidget>

class Baglanti;
class QLabel;
class QPlainTextEdit;
class QStandardItemModel;
class QTableView;
class SonucIzgarasi;

// The page "OEM Numaraları" beside the result grid: the OEM numbers of the product focused in
// the result list, read by ap_GetStokOEM each time the page is shown (it does not follow later
// moves of the list). The header shows the product's code and name; the grid grdOEMView has one
// column "Oem Numaraları", and the memo memOem under it the number focused in the grid. The grid
// shares the result grid's context menu, and Enter adds the product focused in the result list
// to the basket as it does there.
class OemNumaralariSayfasi : public QWidget
{
    Q_OBJECT

public:
    // Lays itself out on tabOemNumaralari and follows izgara; both outlive it.
    OemNumaralariSayfasi(QWidget *tabOemNumaralari, SonucIzgarasi *izgara);

    void setBaglanti(Baglanti *baglanti) { m_baglanti = baglanti; }

    // The page became visible: the focused product's numbers, or empty captions without a
    // result (the previous rows stay then).
    void tabOemNumaralariShow();

    QLabel *pnlStokKodu = nullptr;
    QLabel *pnlStokAdi = nullptr;
    QTableView *grdOEMView = nullptr;
    QPlainTextEdit *memOem = nullptr;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void memoGoster();

    QPointer<SonucIzgarasi> m_izgara;
    QStandardItemModel *m_model = nullptr;
    Baglanti *m_baglanti = nullptr;
};
