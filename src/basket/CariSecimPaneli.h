#pragma once

#include "shared/RehberSorgusu.h"

#include <functional>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class SqlDialect;
class TOturum;

// The quick customer panel pnlCari of the basket tab: "Tümü", "Sepet" (customers with basket
// lines), "Online" (customers with a client connected now) and "Ara" (code or name contains the
// text), over the representative's customers, with balance and overdue amount. A double-click
// loads the customer (terminal 1), empties the account statement and shows the lock warning.
class CariSecimPaneli : public QWidget
{
    Q_OBJECT

public:
    enum class Filtre
    {
        Yok,
        Sepet,
        Online,
        Metin
    };

    CariSecimPaneli(TOturum &oturum, QWidget *parent = nullptr);
    ~CariSecimPaneli() override;

    // The panel's statement for a filter mode; every value (text pattern, database name, overdue
    // days) is bound.
    static RehberSorgusu CariListeSorgusu(Filtre filtre, const QString &metin, const SqlDialect &lehce,
                                          const QStringList &plasiyerKisit, const QString &veritabani,
                                          int vadeGun);

    // Refills the list with the current filter; nothing when SepetRehber_HizliCari is off.
    void CariListeYukle();
    Filtre filtre() const { return m_filtre; }

    // CariHareketTemizle of the main window (empty: nothing).
    std::function<void()> cariHareketTemizle;

    QPushButton *btnTumCari;
    QPushButton *btnSepetCari;
    QPushButton *btnOnlineCari;
    QLineEdit *edtSepetCari;
    QPushButton *btnAraCari;
    QTableView *cvPersons;
    QStandardItemModel *model;

public Q_SLOTS:
    void cvPersonsDblClick(int satir);

private:
    void filtreSec(Filtre f);

    TOturum &m_oturum;
    Filtre m_filtre = Filtre::Yok;
};
