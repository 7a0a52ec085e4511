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
// text), over the representative's customers, with balance and overdue amount. The overdue amount
// walks a customer's account movements, so it is read only for the rows in view, when they come
// into view. A double-click loads the customer (terminal 1), empties the account statement and
// shows the lock warning.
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

    // The panel's statement for a filter mode; every value (text pattern, database name) is bound.
    static RehberSorgusu CariListeSorgusu(Filtre filtre, const QString &metin, const SqlDialect &lehce,
                                          const QStringList &plasiyerKisit, const QString &veritabani);

    // The statement of the overdue amounts of the given customers (at least one); every value is
    // bound.
    static RehberSorgusu CariGecikmeSorgusu(const QStringList &cariler, int vadeGun);

    // Refills the list with the current filter; nothing when SepetRehber_HizliCari is off. The
    // overdue amounts of the rows in view follow from the event loop (GecikmeDoldur).
    void CariListeYukle();
    // Reads the overdue amounts of the rows in view that have none yet.
    void GecikmeDoldur();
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

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void filtreSec(Filtre f);
    // Asks for GecikmeDoldur once the events in hand have run (scrolling, resizing, showing).
    void gecikmeIste();

    TOturum &m_oturum;
    Filtre m_filtre = Filtre::Yok;
    bool m_gecikmeIstendi = false;
};
