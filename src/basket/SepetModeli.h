#pragma once

#include "shared/SonucIpuclari.h"
#include "shared/SonucKolonu.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QSqlRecord>
#include <QVariant>

// The rows of ap_Sepet shown in the basket's columns. Read-only except the "Onay" column: a
// change of its check box is not kept here but handed on (onayDegistirildi, with the line's key),
// because the page writes the mark to tb_sepet and re-reads the whole basket.
class SepetModeli : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit SepetModeli(QList<SonucKolonu> kolonlar, QObject *parent = nullptr);

    void yukle(QSqlRecord alanlar, QList<QList<QVariant>> satirlar);
    void temizle();

    const QList<SonucKolonu> &kolonlar() const { return m_kolonlar; }
    int kolonSirasi(const QString &ad) const; // -1 when there is no such column
    // The row's value of a field (case-insensitive); invalid when the field is missing.
    QVariant deger(int satir, const QString &alan) const;
    qint64 anahtar(int satir) const { return deger(satir, QStringLiteral("INCKEYNO")).toLongLong(); }
    // For customers the stock-status hint is the status text (representatives see none here).
    void setPlasiyer(bool plasiyer) { m_plasiyer = plasiyer; }
    // The company connection and the session user of the hints that look things up: the
    // representative's order-balance lines under "Stok Durumu" (the user's kind then decides,
    // as in the result grid) and the supplier note under "Fabrika Stok". Without it those hints
    // are empty. Both must outlive the model or be replaced.
    void setOturum(const SonucOturumu &oturum);
    // The caption of the legend label lblStokDurumInfoArayiniz (the hint of "3ARA").
    void setArayinizMetni(const QString &metin) { m_arayiniz = metin; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Caption, name (BicimRolleri::KolonAdi), display pattern and header hint of a column: the
    // session finds the basket's columns by their names.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;

Q_SIGNALS:
    void onayDegistirildi(qint64 anahtar, bool onay);

private:
    QVariant hucre(int satir, int kolon) const;
    bool onayKolonu(int kolon) const;
    // KAMPANYA above 0: the row takes the campaign style of the shared grid styles.
    bool kampanyaSatiri(int satir) const;
    QString ipucu(int satir, int kolon) const;

    QList<SonucKolonu> m_kolonlar;
    QSqlRecord m_alanlar;
    QList<QList<QVariant>> m_satirlar;
    QList<int> m_alanSirasi; // per column, the field's position in a row (-1: none)
    bool m_plasiyer = false;
    SonucOturumu m_oturum;
    QString m_arayiniz;
    // The looked-up hints per stock code, kept until the basket is read again (a hover over the
    // grid asks for the same hint many times).
    mutable QHash<QString, QString> m_durumIpuclari;
    mutable QHash<QString, QString> m_fabrikaIpuclari;
};
