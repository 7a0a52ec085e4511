#pragma once

#include <functional>
#include <QDialog>

class Baglanti;
class QAction;
class QStatusBar;
class QTableWidget;
class QTableWidgetItem;
class QToolBar;

// Head office's complementary-group maintenance "Tamamlayıcı Grup Stok Tanımlama": the groups
// on the left, the members of the current group on the right, both edited in place and written
// row by row as each row is posted.
class TfrmTamamlayici : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmTamamlayici(Baglanti &baglanti, QWidget *parent = nullptr);

    // Opens the group, name and member queries.
    void FormShow();

    // The group grid moves to the group with this number: the guide's chosen value read as an
    // integer and compared exactly (group 1 is never group 10 or 12). False when there is none.
    bool grupBul(const QString &secilen);
    // The current group's number, 0 for a group not saved yet or no group.
    int seciliGrup() const;

    // The navigators: a new row, saving or dropping the edit of the current row, deleting it.
    void grupEkle();
    bool grupKaydet();
    void grupSil();
    void uyeEkle();
    bool uyeKaydet();
    void uyeSil();

    // The ellipsis buttons: the guides rbTamamlayici and rbStok (replaceable for the tests).
    std::function<QString(QWidget *)> grupRehberi;
    std::function<QString(QWidget *)> stokRehberi;
    void grupRehberiAc();
    void stokRehberiAc();

    QTableWidget *grdTamamlayiciView = nullptr;
    QTableWidget *grdDetayView = nullptr;
    QStatusBar *durumCubugu = nullptr;

    static void Ac(Baglanti &baglanti, QWidget *parent);

protected:
    void showEvent(QShowEvent *olay) override;

private:
    QToolBar *gezgin(const QList<std::pair<QString, std::function<void()>>> &dugmeler);
    void gruplariOku(int secilecek);
    void uyeleriOku();
    static QTableWidgetItem *anahtarli(const QString &metin, int anahtar);

    Baglanti &m_baglanti;
    bool m_gosterildi = false;
    bool m_dolduruluyor = false;
};
