#pragma once

#include <functional>
#include <QDialog>
#include <QList>
#include <QPoint>
#include <QString>
#include <QVariant>

class Baglanti;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

// The picture window "Stok Resim": every stored picture of a product (tblevrak, KOD = the stock
// code) on its own page, and "Geri"/"İleri" through the list the caller browses (the result rows
// or the basket lines). Created for each opening and freed when it closes.
class TfrmResim : public QDialog
{
    Q_OBJECT

public:
    // One product of the browsed list.
    struct Urun
    {
        QString stokKodu;
        QString stokAdi;
    };

    explicit TfrmResim(Baglanti &baglanti, QWidget *parent = nullptr);
    ~TfrmResim() override;

    // Set before the window is shown: the product shown first.
    QString sStok;
    QString sIsim;
    // The list "Geri" and "İleri" move through and the position of the first product in it.
    // An empty list (the window opened from a place without one): both buttons do nothing.
    void setListe(QList<Urun> liste, int konum);
    const QList<Urun> &fquery() const { return m_liste; }
    int konum() const { return m_konum; }

    // The rows of a grid as a list: satirSayisi rows, deger(row, field) giving a row's field.
    static QList<Urun> listeOku(int satirSayisi, const std::function<QVariant(int, const QString &)> &deger);

    // Creates the window, shows it modally (through ModalGoster) and frees it. konumDegisti of the
    // window is forwarded to konumDegisti (the caller moves its grid's focused row). konum -1:
    // the position of stokKodu in the list (the first row when it is not there).
    static void Goster(Baglanti &baglanti, const QString &stokKodu, const QString &stokAdi, QList<Urun> liste,
                       int konum, QWidget *parent, const std::function<void(int)> &konumDegisti = {});

    // Reloads the pictures of the code in edtKod. A picture whose bytes are not the format its
    // file name ends with ends the loading with an error (QivHata "EInvalidGraphic"); database
    // errors reach the caller.
    void ResimYukle();
    void btnGeriClick();
    void btnIleriClick();

    QLineEdit *edtKod;
    QPlainTextEdit *edtIsim;
    QTabWidget *pageResim;
    QPushButton *btnGeri;
    QPushButton *btnIleri;
    QPushButton *btnTamam;

Q_SIGNALS:
    // Browsing moved to this position of the list.
    void konumDegisti(int konum);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void git(int adim);
    void sayfalariTemizle();
    QWidget *sayfaEkle(int n, const QString &uzanti, const QByteArray &bilgi);

    Baglanti &m_baglanti;
    QList<Urun> m_liste;
    int m_konum = -1;
    bool m_gosterildi = false;
    QWidget *m_pnlUst = nullptr;
    QPoint m_surukleme; // the press point inside the window while the top panel is dragged
    bool m_surukleniyor = false;
};
