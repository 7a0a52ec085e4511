#pragma once

#include "orders/SiparisOnayIslemleri.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>
#include <QString>

// The read-only rows of the approval monitor grid: the waiting orders, one column per field in
// the grid's order, the lock and state columns as pictures with their descriptions, and the
// lock reason as the hint of the "Kilit" cell.
class SiparisOnayModeli : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Kolon
    {
        QString baslik;
        QString alan;
    };
    enum Sutun
    {
        Sebep,
        SiparisNo,
        SevkiyatYeri,
        SiparisTarihi,
        BakiyeTakip,
        SevkFirma,
        Kilit,
        CariKodu,
        KosulKodu,
        PlasiyerKodu,
        MuhasebeOnay,
        CariIsim,
        Ilce,
        Il,
        Tutar,
        SiparisNot,
        IslemDurumu,
    };
    // Caption and field of every column, in the grid's order.
    static const QList<Kolon> &kolonlar();
    // "Beklemede", "Aktarildi", "Hata Aktarılamadı" for H, E, X; the value itself otherwise.
    static QString durumAciklamasi(const QString &onaylanmis);
    // The pictures: the lock, and one per order state.
    static QIcon kilitResmi();
    static QIcon durumResmi(const QString &onaylanmis);

    explicit SiparisOnayModeli(QObject *parent = nullptr);

    void yukle(BekleyenSiparisler siparisler);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The stored value of a field of a row (any field of the result, shown or not); null when
    // the row or the field does not exist.
    QVariant deger(int satir, const QString &alan) const;
    // The sum of "Tutar".
    double tutarToplami() const;

private:
    BekleyenSiparisler m_veri;
    QList<int> m_alanSirasi; // per grid column: the index in the result, -1 when missing
};
