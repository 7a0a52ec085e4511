#pragma once

#include "orders/SiparisBakiyeleri.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>
#include <QString>

class QTableView;
class QWidget;

// The rows of an order-balance view in its grid columns. The request entry window's grid adds
// two columns the user fills per row: "İşlem" (the choice list "Sevk Et" / "İptal Et") and
// "Açıklama" (at most 200 characters).
class SiparisBakiyeModeli : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Kolon
    {
        enum Tur
        {
            Metin,
            Tarih,
            Miktar,     // ",0.;-,0."
            Para,       // ",0.00;-,0.00"
            StokDurumu, // the stock-status pictures and hints of the product grids
            Muadil,     // the equivalents mark of the product grids
            IslemKodu,  // a stored action: its picture and text
            Islem,      // editable: SEVK / IPTAL / none
            Aciklama,   // editable text
        };
        QString ad; // object name of the column
        QString baslik;
        QString alan;
        Tur tur = Metin;
        int genislik = 90;
    };

    static constexpr int AciklamaUzunlugu = 200;
    static QString miktarDeseni() { return QStringLiteral(",0.;-,0."); }
    static QString paraDeseni() { return QStringLiteral(",0.00;-,0.00"); }
    // The choice list's text of an action code and back ("Sevk Et" = SEVK, "İptal Et" = IPTAL).
    static QString islemMetni(const QString &islem);
    // The choice list's picture of an action code (null for none).
    static QIcon islemSimgesi(const QString &islem);

    explicit SiparisBakiyeModeli(QList<Kolon> kolonlar, QObject *parent = nullptr);

    void yukle(SiparisBakiyeleri::Liste liste);
    void temizle() { yukle({}); }
    const QList<Kolon> &kolonlar() const { return m_kolonlar; }
    int kolonSirasi(const QString &ad) const;
    bool acik() const { return m_acik; }
    const SiparisBakiyeleri::Liste &liste() const { return m_liste; }

    // A field of a row (case-insensitive); invalid when out of range or unknown.
    QVariant deger(int satir, const QString &alan) const;
    QString islem(int satir) const { return m_islem.value(satir); }
    QString aciklama(int satir) const { return m_aciklama.value(satir); }
    void setIslem(int satir, const QString &islem);
    void setAciklama(int satir, const QString &aciklama);
    // The sum of NETTUTAR over the rows whose action is SEVK.
    double sevkTutari() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    void islemDegisti();

private:
    QList<Kolon> m_kolonlar;
    SiparisBakiyeleri::Liste m_liste;
    QList<int> m_alanSirasi;
    QStringList m_islem;
    QStringList m_aciklama;
    bool m_acik = false;
};

// A read-only grid of the balance views: one row selected at a time, columns as the model gives
// them, the context menu with "Excel'e Aktar" (the shared export), which the caller may extend.
QTableView *SiparisBakiyeIzgarasi(QWidget *ebeveyn, const QString &ad, SiparisBakiyeModeli *model);
