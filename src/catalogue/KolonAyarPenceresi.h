#pragma once

#include <functional>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>

class Baglanti;
class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TProgramUser;
class TProperties;

// One check row of the column dialog: its name, caption and profile column.
struct KolonAyarSatiri
{
    QString ad;
    QString baslik;
    QString kolon;
};

// The column dialog "Ayarlar" (result grid menu "Alan Ayarları"): a check row per profile
// column, the caption and the two multipliers of "Sizin Fiyatınız". A row's value is "1"
// checked, "0" unchecked; it starts as "2" ("İsk. Fiyat" empty). On opening the user's profile
// is read: 1 checks a row, 0 unchecks it, 2 hides it (a column locked away by the administrator
// keeps its 2 on every save), any other value leaves the row at its starting value. "Kaydet"
// writes every value back with bound parameters (an empty value as 0, the columns being small
// integers), runs the re-apply routine (GetGridValues) and closes; "İptal" closes.
class TfrmKolonAyar : public QDialog
{
    Q_OBJECT

public:
    TfrmKolonAyar(Baglanti &baglanti, const TProgramUser &kullanici, const TProperties &ayarlar,
                  std::function<void()> yenidenUygula, QWidget *ebeveyn = nullptr);

    // The rows in display order (the discount rows with their design captions).
    static const QList<KolonAyarSatiri> &satirlar();

    // The current value of a row ("1", "0", "2" or ""), and whether it is offered.
    QString deger(const QString &satir) const { return m_degerler.value(satir); }
    bool satirGorunur(const QString &satir) const;
    QCheckBox *kutu(const QString &satir) const { return m_kutular.value(satir); }

    QTableWidget *kategori_ek_bilgiler = nullptr;
    QLineEdit *edtBaslik = nullptr;
    QDoubleSpinBox *numCarpan = nullptr;
    QDoubleSpinBox *numIskCarpan = nullptr;
    QPushButton *btnSepeteEkle = nullptr; // "Kaydet"
    QPushButton *btnIptal = nullptr;

    void btnSepeteEkleClick();

protected:
    // Enter and Tab on a row's check box go to the next row offered (after the last one, to the
    // next control): Enter never saves from the list.
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void yukle();
    void kutuyuGoster(const QString &satir);

    Baglanti &m_baglanti;
    const TProgramUser &m_kullanici;
    std::function<void()> m_yenidenUygula;
    QHash<QString, QString> m_degerler;
    QHash<QString, QCheckBox *> m_kutular;
    QHash<QString, int> m_satirSirasi;
};

// "Alan Ayarları": creates the dialog, shows it modally (ModalGoster), frees it.
void AlanAyarlar1Click(Baglanti &baglanti, const TProgramUser &kullanici, const TProperties &ayarlar,
                       std::function<void()> yenidenUygula, QWidget *ebeveyn = nullptr);
