#pragma once

#include "shared/RehberKisiti.h"
#include "shared/RehberTanimi.h"

#include <QDialog>
#include <QList>
#include <QString>

class Baglanti;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QWidget;

// The modal look-up guide: search boxes on the left (one per field, named as the field), the
// find button "Bul", a read-only grid of the results, "Tamam" and "İptal". The grid stays empty
// until "Bul"; choosing ("Tamam", a double-click or Enter in the grid) takes the current row's
// returned field into ReturnValue and closes the window. Opened through TRehber::RehberCreate.
class TBaseRehberForm : public QDialog
{
    Q_OBJECT

public:
    TBaseRehberForm(Baglanti &baglanti, QWidget *parent = nullptr);
    ~TBaseRehberForm() override;

    // Caption, source, returned field, sort, focus box, width and search fields of the kind.
    void RehberKur(TRehberListType tur);
    // Adds one search field: its label and search box on the left panel and its grid column.
    void TextEditCreate(const QString &AFieldName, const QString &AFieldCaption, int AFieldWidth);
    // Appends a restriction line to every search.
    void KisitEkle(const RehberKisiti &kisit) { fKisit.append(kisit); }

    // The search of "Bul". Database errors are not caught here: they reach the program's error
    // handler.
    void btnBulClick();
    // "Tamam": takes the current row when results are shown, otherwise nothing happens.
    void btnEvetClick();

    bool fSQL = false;
    int fPos = 0;
    QString ReturnField;
    QString ReturnValue;
    QString TableName;
    QString SortField;
    QList<RehberKisiti> fKisit;
    QString FocusControlName;

    QWidget *pnlLeft;
    QPushButton *btnBul;
    QPushButton *btnEvet;
    QPushButton *btnHayir;
    QTableView *grdRehber;
    QStandardItemModel *model;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void showEvent(QShowEvent *olay) override;

private:
    Baglanti &m_baglanti;
    QList<RehberAlani> m_alanlar;
    QList<QLineEdit *> m_kutular;
    bool m_acik = false;
};
