#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class Baglanti;
class QWidget;
class TProgramUser;
class TProperties;
struct TYetkiler;

// The column profile of the user: the kl_ columns of tb_carisabit (a customer session, row of
// CariKodu) or of tb_plasiyer (a representative session, row of PlasiyerKodu). A value shows
// its columns when it is neither 0 nor 2 (0 hidden, 1 shown, 2 hidden and locked away from the
// column dialog). A user without a row, or a null value, counts as 0.
class KolonProfili
{
public:
    bool satirVar = false;
    QString kl_baslik; // caption of "SATIŞ FİYATINIZ"
    double kl_carpan = 0;
    double kl_iskcarpan = 0;

    // The profile columns read, as the statement names them.
    static const QStringList &okunanKolonlar();

    static KolonProfili Oku(Baglanti &baglanti, const TProgramUser &kullanici);

    // The value of a kl_ column (any letter case); 0 when unknown or null.
    int deger(const QString &kolon) const;
    void setDeger(const QString &kolon, int deger);
    bool gorunur(const QString &kolon) const { return gorunurDeger(deger(kolon)); }
    static bool gorunurDeger(int deger) { return deger != 0 && deger != 2; }

    // What the profile decides, control by control: the result-grid columns (the second and
    // third stock-status and balance columns only for StokDurum 2 and 3), the basket columns
    // and detail-panel fields the same keys drive, the points column and tab, and the rights of
    // a customer terminal over the picture, equivalents and balance columns (with a rights row).
    struct Gorunurluk
    {
        QString ad;
        bool gorunur = false;
        bool sutun = true; // a grid column; otherwise a widget, tab or action
    };
    QList<Gorunurluk> gorunurlukler(const TProperties &ayarlar, const TYetkiler *yetkiler = nullptr) const;

    // Applies it under the root, by name; names that are not there are skipped. With a row, the
    // caption of "SATIŞ FİYATINIZ" becomes kl_baslik.
    void uygula(QWidget *kok, const TProperties &ayarlar, const TYetkiler *yetkiler = nullptr) const;

private:
    QHash<QString, int> m_degerler; // lower-case column name → value
};

// Loads the user's profile and applies it to the main window (after login, and again after the
// column dialog saves). Database errors reach the caller.
KolonProfili GetGridValues(QWidget *kok, Baglanti &baglanti, const TProgramUser &kullanici,
                           const TProperties &ayarlar, const TYetkiler *yetkiler = nullptr);
