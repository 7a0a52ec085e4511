#pragma once

#include "basket/SepetIslemleri.h"
#include "basket/SepetToplamlari.h"

#include <functional>
#include <QString>
#include <QWidget>

class Baglanti;
class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QPushButton;
class QSplitter;
class QTableView;
class QTextEdit;
class SepetModeli;
class TProgramUser;
class TumunuSecKutusu;

// The basket tab tabSepet: the grid grdSepetView of the current customer's basket in the scope
// of rdoSepet, the marks, the totals, the order note and the maintenance of the basket (delete
// one line, delete the scope, move the marked lines to another customer). Every change is
// written to tb_sepet first and then the whole basket is read again.
class SepetSayfasi : public QWidget
{
    Q_OBJECT

public:
    // The connection is the company connection; the user is the session's, read at every call
    // (the current customer changes under the page).
    SepetSayfasi(Baglanti &baglanti, TProgramUser &kullanici, QWidget *parent = nullptr);

    // actSepetOpen: reads the basket and the totals again, keeping the current row when it
    // still exists. Errors of ap_Sepet itself propagate.
    void actSepetOpenExecute();
    // The session user's kind: the hints of the stock status and the move to another customer
    // (representatives only); call after login and after a change of user. The columns are the
    // session's to show (by name).
    void kullaniciAyarla();
    // True when the last read basket had lines (the shell's exit question).
    bool SepetDoluMu() const;
    // The number of the current customer's basket lines in tb_sepet, whatever the scope shown.
    int satirAdedi() const { return m_islemler.satirAdedi(); }

    // "Tüm Sepet" chosen in rdoSepet (also the scope of order submission).
    bool tumSepet() const;
    void setTumSepet(bool tumu);
    // chkSepetOnay: marks (checked) or unmarks every line of the scope.
    void chkSepetOnayClick(bool isaretli);
    // "Tüm Sepeti Sil", "Satır Sil" (the focused line), "Seçili Ürünleri Farklı Cariye aktar".
    void actSepetSilExecute();
    void satirSil();
    void cariyeAktar();

    // The order note of edtNot (at most 280 characters) as plain text.
    QString siparisNotu() const;
    // Empties the note box (after an order was sent with it).
    void notuTemizle();
    const SepetToplamlari &toplamlar() const { return m_toplamlar; }
    SepetModeli *model() const { return m_model; }
    QTableView *izgara() const { return m_izgara; }
    // The note box edtNot and the splitter splSepet between the grid and the note with the totals.
    QTextEdit *notKutusu() const { return m_not; }
    QSplitter *bolucu() const { return m_bolucu; }

Q_SIGNALS:
    // Double-click: "M" cell with an equivalent, picture cell with a picture, any other cell
    // (the mark "Onay" too).
    // The receiver re-reads the basket (actSepetOpenExecute) after its window has closed.
    void muadilIstendi(int muadilKod);
    void resimIstendi(const QString &stokKodu, const QString &stokAdi);
    void sepeteEkleIstendi(const QString &stokKodu);
    // "Miktar Değiştir" of the context menu, "Excel'e Aktar" of the context menu.
    void miktarDegistirIstendi(const QString &stokKodu);
    void excelAktarIstendi();
    // "Hızlı Sipariş" (Ctrl+H): the quick order window; the receiver re-reads the basket.
    void hizliSiparisIstendi();
    // "Listeye Kaydet" (Ctrl+L) and "Kayıtlı Listeler" (Ctrl+K): the saved baskets; the receiver
    // re-reads the basket when a list went into it.
    void listeyeKaydetIstendi();
    void kayitliListelerIstendi();
    // The basket was read again (after every change of it made here).
    void okundu();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void toplamYaz(const SepetToplamlari &t, bool satirIskDahil);
    void altBilgiYaz();
    // chkSepetOnay after a read: checked when every line is marked, unchecked when none, partial
    // otherwise; its caption follows a full state.
    void tumunuSecYaz();
    void onayYaz(qint64 anahtar, bool onay);
    void ciftTiklandi(const QModelIndex &index);
    void menuAc(const QPoint &konum);
    int odakSatiri() const;
    // The row of the line with the key, -1 when it is not in the basket read.
    int satirBul(qint64 anahtar) const;
    template <typename Islem> void sonraOku(Islem islem);

    Baglanti &m_baglanti;
    TProgramUser &m_kullanici;
    SepetIslemleri m_islemler;
    SepetToplamlari m_toplamlar;
    // The grid's double click on the mark was taken: the release that follows is swallowed.
    bool m_ciftTikBirakma = false;

    SepetModeli *m_model;
    QTableView *m_izgara;
    QSplitter *m_bolucu;
    QButtonGroup *m_kapsam;
    TumunuSecKutusu *m_tumunuSec;
    QTextEdit *m_not;
    QLineEdit *m_brut;
    QLineEdit *m_iskonto;
    QLineEdit *m_araToplam;
    QLineEdit *m_kdv;
    QLineEdit *m_genelToplam;
    QLineEdit *m_satirIsk;
    QLabel *m_miktarToplam;
    QLabel *m_satirSayisi;
    QMenu *m_menu;
    QAction *m_actExcel;
    QAction *m_actCariAktar;
};
