#pragma once

#include "catalogue/StokRaporTanimi.h"

#include <functional>
#include <QList>
#include <QPair>
#include <QVariant>
#include <QWidget>

class Baglanti;
class QAction;
class QDateEdit;
class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;
class QTableView;
class StokRaporModeli;
class TProgramUser;

// One page of the stock reports (StokRaporTanimi): its button with the date or day boxes it
// needs, a read-only grid with row selection, the footer sums and the context menu's
// "Excel'e Aktar". "Getir"/"Yenile" runs the page's statement on the company connection with
// the session's current customer and the boxes' values; a page that needs a login does nothing
// before a successful one. What a double click or Enter chooses is handed on as signals (the
// basket, the picture window, the equivalents and the waybill windows belong to others).
class StokRaporSayfasi : public QWidget
{
    Q_OBJECT

public:
    explicit StokRaporSayfasi(const StokRaporTanimi &tanim, QWidget *parent = nullptr);
    ~StokRaporSayfasi() override;

    // The connection and the session user the page reads with, and whether the login has
    // succeeded (GirisBasarili); they must outlive the page.
    void setOturum(Baglanti &baglanti, const TProgramUser &kullanici, std::function<bool()> girisBasarili);
    // Codes 1 and 2 of the equivalents column told apart (server setting MUADILVARYOK).
    void setMuadilVarYok(bool ayri);

    const StokRaporTanimi &tanim() const { return m_tanim; }
    StokRaporModeli *model() const { return m_model; }
    QTableView *izgara() const { return m_izgara; }

    // The button's work: false when it did nothing (no login yet, a range of more than 10 days).
    // Errors of the statement reach the application's error handler.
    bool getir();
    // The values the last run bound, by name in the statement's order.
    const QList<QPair<QString, QVariant>> &sonParametreler() const { return m_sonParametreler; }

    // What a double click on the cell (or Enter on the row) does, as the page's signals.
    void hucreCiftTiklandi(const QModelIndex &hucre);

    QDateEdit *dtBaslangic = nullptr;
    QDateEdit *dtBitis = nullptr;
    QPushButton *btnBaslangicBugun = nullptr;
    QPushButton *btnBitisBugun = nullptr;
    QSpinBox *gunKutusu = nullptr;
    QPushButton *dugme = nullptr;
    QLabel *lblToplam = nullptr;
    QMenu *menu = nullptr;
    QAction *excelAktar = nullptr;

Q_SIGNALS:
    // The row's product goes to the basket (SiparisEkle, origin "liste").
    void urunSecildi(const QString &stokKodu);
    // The picture window for the row's product; with the page's list to browse when the page
    // gives one (else empty).
    void resimIstendi(const QString &stokKodu, const QString &stokAdi, const QStringList &kodlar,
                      const QStringList &adlar);
    // The equivalents order window for the row's equivalents group.
    void muadilIstendi(int muadilKod);
    // The waybill window for the row's customer (the list is read again after it).
    void irsaliyeIstendi(const QString &cariKod);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void toplamYaz();

    const StokRaporTanimi &m_tanim;
    Baglanti *m_baglanti = nullptr;
    const TProgramUser *m_kullanici = nullptr;
    std::function<bool()> m_girisBasarili;
    StokRaporModeli *m_model = nullptr;
    QTableView *m_izgara = nullptr;
    QList<QPair<QString, QVariant>> m_sonParametreler;
};
