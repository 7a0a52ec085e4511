#pragma once

#include <functional>
#include <QDialog>

class Baglanti;
class QStandardItemModel;
class QTableView;

// The complementary groups of one product: a double click on a group shows all its products as
// a new search result (through ara, which gets the group's code list as TAMAMLAYICI takes it) and
// closes the window. A product without groups shows an empty list; a group without members does
// nothing.
class TfrmTamamlayiciUrun : public QDialog
{
    Q_OBJECT

public:
    TfrmTamamlayiciUrun(Baglanti &baglanti, const QString &stokKodu, QWidget *parent = nullptr);

    std::function<void(const QString &tamamlayiciListesi)> ara;

    void FormShow();
    void view_kataloglarDblClick();

    QTableView *view_kataloglar = nullptr;
    QStandardItemModel *qryTamamlayici = nullptr;

    static void Ac(Baglanti &baglanti, const QString &stokKodu,
                   const std::function<void(const QString &)> &ara, QWidget *parent);

protected:
    void showEvent(QShowEvent *olay) override;

private:
    Baglanti &m_baglanti;
    QString m_stokKodu;
    bool m_gosterildi = false;
};
