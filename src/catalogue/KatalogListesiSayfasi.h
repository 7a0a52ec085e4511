#pragma once

#include <QWidget>

class Baglanti;
class QStandardItemModel;
class QTableView;
class WebGorunum;

// The page "Kataloglar" (tabKatalog): the list of the distributor's web catalogues
// (view_kataloglar, "Katalog Adresleri", the address in a hidden column), a splitter, and the
// web view WebBrowserKatalog. A double click opens the row's address there (or, without an
// embedded browser, in the system browser) when it is an http or https address; any other
// address from the database does nothing.
class KatalogListesiSayfasi : public QWidget
{
    Q_OBJECT

public:
    explicit KatalogListesiSayfasi(QWidget *parent = nullptr);
    ~KatalogListesiSayfasi() override;

    // The connection the list reads with; it must outlive the page.
    void setBaglanti(Baglanti &baglanti) { m_baglanti = &baglanti; }

    // Reopens the list (qryKatalog); errors reach the application's error handler.
    void yukle();
    // Opens the row's address; false when it was no address to open.
    bool katalogAc(int satir);

    QTableView *view_kataloglar = nullptr;
    QStandardItemModel *qryKatalog = nullptr;
    WebGorunum *WebBrowserKatalog = nullptr;

private:
    Baglanti *m_baglanti = nullptr;
};
