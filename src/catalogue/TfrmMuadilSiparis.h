#pragma once

#include <functional>
#include <future>
#include <memory>
#include <QDialog>
#include <QString>

class AramaIscisi;
class Baglanti;
class Sorgu;
class QAction;
class QMenu;
class QPushButton;
class MuadilModeli;
class QTableView;
class SonucIzgarasi;
class TProgramUser;

// The equivalents order window "Muadil": the members of one equivalents group with this
// customer's prices and stock, a quantity per row and an add button that puts the row's product
// into the basket and closes the window. The caller sets the fields before showing it; the rows
// are read when it is shown and kept by the grid grdMuadilView, which does not refresh while open.
// Given the search page's worker (AramaIscisi) and the group at creation, the window sends its
// statement there first and builds its widgets while the server answers; a worker whose
// connection is lost, or not yet open, leaves the statement to the window's own connection.
class TfrmMuadilSiparis : public QDialog
{
    Q_OBJECT

public:
    // The grid's columns by position.
    enum Kolon
    {
        kResim,
        kStokKodu,
        kStokAdi,
        kMarka,
        kOrjinalKodu,
        kMinSip,
        kKoliAdet,
        kAlimSepet,
        kStokDurum,
        kDurum1,
        kDurum2,
        kBakiye,
        kBakiye1,
        kBakiye2,
        kNetMaliyet,
        kKdvNetMaliyet,
        kMiktar,
        kEkle,
        KolonSayisi
    };

    TfrmMuadilSiparis(Baglanti &baglanti, const TProgramUser &kullanici, QWidget *parent = nullptr);
    // The group's statement starts on the worker (which outlives the window) before the widgets
    // are made.
    TfrmMuadilSiparis(Baglanti &baglanti, const TProgramUser &kullanici, const QString &muadilId,
                      AramaIscisi *isci, QWidget *parent = nullptr);
    ~TfrmMuadilSiparis() override;

    // Given by the caller before showing.
    QString fMuadilID;
    bool fStokDurumVisible = true;
    bool fStokDurum1Visible = true;
    bool fStokDurum2Visible = true;
    bool fStokBakiyeVisible = true;
    bool fStokBakiye1Visible = true;
    bool fStokBakiye2Visible = true;
    QString fStokBakiyeCaption = QStringLiteral("Bakiye");
    QString fStokBakiye1Caption = QStringLiteral("Bakiye 1");
    QString fStokBakiye2Caption = QStringLiteral("Bakiye 2");
    // The result grid's "KOLİ ADET" and the main window's "Stok Hareket" item shown.
    bool fKoliAdetVisible = false;
    bool fStokHareketVisible = false;
    // Takes the fields from the result grid (its first three status and balance columns, their
    // captions, "KOLİ ADET", and whether its menu shows "Stok Hareket").
    void izgaradanAl(const SonucIzgarasi &izgara);

    // Writes the quantity into the customer's basket (the basket's own add path); throws when it
    // could not.
    std::function<void(const QString &stokKodu, int miktar)> sepeteYaz;

    // Runs "ap_MuadilStok" and fills the grid (on show).
    void FormShow();
    // The add button of the row.
    void btnEkleClick(int satir);
    void grdMuadilViewCellDblClick(int satir, int kolon);

    // The grid's rows (what ap_MuadilStok gave), and the typed quantity of a row.
    int satirSayisi() const;
    QString hucreMetni(int satir, int kolon) const;
    void setMiktar(int satir, int miktar);

    QTableView *grdMuadilView = nullptr;
    MuadilModeli *model = nullptr;
    QPushButton *btnKapat = nullptr;
    QMenu *ppStokHareket = nullptr;
    QAction *mmStokHareket = nullptr;
    QAction *CariBazdaStokHareket1 = nullptr;

    // Creates the window, shows it modally and frees it.
    // The statement runs on isci when it is given.
    static void Ac(Baglanti &baglanti, const TProgramUser &kullanici, const QString &muadilId,
                   const SonucIzgarasi *izgara, const std::function<void(const QString &, int)> &sepeteYaz,
                   QWidget *parent, const std::function<void(TfrmMuadilSiparis &)> &hazirla = {},
                   AramaIscisi *isci = nullptr);

Q_SIGNALS:
    // "Stok Hareket" and "Cari Bazda Stok Hareket" of the focused row: the stock-movement
    // windows open for the product.
    void stokHareketIstendi(const QString &stokKodu, const QString &stokAdi);
    void cariStokHareketIstendi(const QString &stokKodu, const QString &stokAdi);

protected:
    void showEvent(QShowEvent *olay) override;

private:
    void kur();
    void kolonlariKur();
    // The worker's rows of the group it was started for, or null (none started, another group
    // asked since, or its connection lost); throws the worker's other errors.
    std::shared_ptr<Sorgu> bekleyenSonuc();
    void odakSatiri(QString &kod, QString &ad) const;

    Baglanti &m_baglanti;
    const TProgramUser &m_kullanici;
    bool m_gosterildi = false;
    AramaIscisi *m_isci = nullptr;
    std::future<std::shared_ptr<Sorgu>> m_bekleyen;
    QString m_bekleyenGrup;
};
