#pragma once

#include "shared/SonucKolonu.h"
#include "ui/BicimDeseni.h"

#include <optional>
#include <QAbstractTableModel>
#include <QCache>
#include <QColor>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QVariant>

class SonucKumesi;
class TProperties;

// The rows of the product search as the result grid shows them: one flat table, filled once from
// the result set (nothing is asked of the database while the grid scrolls or paints), with the
// columns of SonucKolonlari. Cells give their text in the column's display pattern, their icon,
// alignment and row style; BicimRolleri::HamDeger gives the value as the procedure returned it,
// and the horizontal header gives each column's caption, name (BicimRolleri::KolonAdi), display
// pattern (BicimRolleri::Desen) and header hint (Qt::ToolTipRole).
//
// Fields are matched with the columns by name without regard to letter case. A column whose field
// the result does not have stays empty. Rows are in the procedure's order until the user sorts
// by a column; row numbers are always those of the model as shown.
class SonucModeli : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit SonucModeli(QObject *ebeveyn = nullptr, const TProperties *ayarlar = nullptr);

    // Takes the rows of the result (the rows are shared, not copied) and stands open.
    void doldur(const SonucKumesi &sonuc);
    // The same in steps, for a result handed over while the search page goes on: baslat takes
    // the columns and stands open with no rows, ekle appends the result's rows up to kadar
    // (rows already taken are not taken again). Rows are appended in the result's order.
    void baslat(const SonucKumesi &sonuc);
    void ekle(const SonucKumesi &sonuc, int kadar);
    // Closing the result list: no rows, not open.
    void temizle();
    bool acikMi() const { return m_acik; }

    int rowCount(const QModelIndex &ust = {}) const override;
    int columnCount(const QModelIndex &ust = {}) const override;
    QVariant data(const QModelIndex &hucre, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol = Qt::DisplayRole) const override;
    // The caption (Qt::DisplayRole) of a column.
    bool setHeaderData(int bolum, Qt::Orientation yon, const QVariant &deger,
                       int rol = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &hucre) const override;
    // Stable; nulls first; numbers by value, texts in Turkish order. Columns that are not
    // sortable, or have no field, leave the order as it is.
    void sort(int kolon, Qt::SortOrder sira = Qt::AscendingOrder) override;

    // The columns, in model order.
    const QList<SonucKolonu> &kolonlar() const { return m_kolonlar; }
    const SonucKolonu &kolon(int sira) const { return m_kolonlar.at(sira); }
    // The position of the named column, -1 when there is none.
    int kolonSirasi(const QString &ad) const;

    // What the company variants and the catalogue view change on a column, by its name (an
    // unknown name is ignored).
    void setKolonBasligi(const QString &ad, const QString &baslik);
    void setKolonAlani(const QString &ad, const QString &alan);
    void setKolonBicimi(const QString &ad, const QString &desen);
    void setKolonHizalamasi(const QString &ad, Qt::Alignment hizalama);
    void setKolonTuru(const QString &ad, HucreTuru tur);
    void setKolonIpucuAcik(const QString &ad, bool acik);
    void setKolonOdaklanabilir(const QString &ad, bool odaklanabilir);
    void setKolonStili(const QString &ad, std::optional<HucreStili> stil);

    // The values of a row (as shown).
    bool alanVarMi(const QString &alan) const;
    QVariant deger(int satir, const QString &alan) const;
    // The value of the column's field in the row; null when the column has no field.
    QVariant hucreDegeri(int satir, int kolon) const;
    QString stokKodu(int satir) const { return deger(satir, QStringLiteral("stok_kodu")).toString(); }
    // Changes one value of a row as shown (the basket mark after an add) without reading the
    // search again; an unknown row or field is ignored.
    void setDeger(int satir, const QString &alan, const QVariant &deger);

    // Codes 1 and 2 of the equivalents column told apart (server setting MUADILVARYOK).
    void setMuadilVarYok(bool ayri);
    bool muadilVarYok() const { return m_muadilVarYok; }
    // The background colours of the row styles StyleRenk1 and StyleRenk2 (server settings RENK1
    // and RENK2); an invalid colour gives the window's default colour.
    void setSatirRenkleri(const QColor &renk1, const QColor &renk2);
    QColor renk1() const { return m_renk1; }
    QColor renk2() const { return m_renk2; }

    // The catalogue view's pictures (field STOK_IMG) as the grid shows them, kResimGenisligi
    // pixels wide. The size comes from the picture's header without decoding it; the picture is
    // decoded when its row is first painted and kept scaled in a cache of kResimOnbellegi
    // bytes, so scrolling back and forth decodes nothing again while the rows fit in it.
    static constexpr int kResimGenisligi = 196;
    static constexpr int kResimOnbellegi = 64 * 1024 * 1024;
    // The height the row's picture takes at that width (0: no picture, or not a picture).
    int katalogResimYuksekligi(int satir) const;
    // How many pictures were decoded since the last fill (the cache's misses).
    int cozulenResimSayisi() const { return m_cozulen; }

private:
    int kaynakSatiri(int satir) const { return m_sira.isEmpty() ? satir : m_sira.at(satir); }
    void alanlariEslestir();
    void kolonDegisti(int sira);
    QPixmap katalogResmi(int kaynak, const QVariant &deger) const;

    QList<SonucKolonu> m_kolonlar;
    QList<BicimDeseni> m_desenler;
    QHash<QString, int> m_kolonSirasi;
    // Lower-case field name → position in the row; per column the position of its field (-1).
    QHash<QString, int> m_alanSirasi;
    QList<int> m_kolonAlani;
    QList<QList<QVariant>> m_satirlar;
    QList<int> m_sira; // shown row → row of the result; empty while unsorted
    bool m_acik = false;
    bool m_muadilVarYok = false;
    QColor m_renk1;
    QColor m_renk2;
    // Per row of the result (not as shown): the scaled height, -1 until read.
    mutable QList<int> m_resimBoylari;
    mutable QCache<int, QPixmap> m_resimler{kResimOnbellegi};
    mutable int m_cozulen = 0;
};
