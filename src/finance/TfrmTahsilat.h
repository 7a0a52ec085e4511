#pragma once

#include "finance/ZiyaretKaydi.h"

#include <functional>
#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>

class Baglanti;
class FinansTabloModeli;
class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

// "Ziyaret / Tahsilat Formu": a customer's visit of one day (arrival, departure, notes) and the
// collections recorded for him that day, with their count, total and average due date. A
// collection is written at once, together with the day's visit when it has none yet; closing the
// window stores the visit (a new visit without collections only when the user agrees).
class TfrmTahsilat : public QDialog
{
    Q_OBJECT

public:
    TfrmTahsilat(Baglanti &baglanti, QString kaydeden, QString fCariKod, QString fCariIsim, QDate fdate,
                 QWidget *parent = nullptr);

    // Opens the window modally (through ModalGoster).
    static void Ac(Baglanti &baglanti, const QString &kaydeden, const QString &cariKod,
                   const QString &cariIsim, const QDate &gun, QWidget *ebeveyn,
                   std::function<void(const QString &)> yaslandirma = {});

    // The save button beside the entry line: false when the amount is 0 (the focus goes back to
    // it) or the entry was stored before.
    bool btnTahsilatKaydetClick();
    // "Kayıt Sil" of the list, for the focused row.
    void KayitSil();
    // The method's choice: only "Çek" and "Senet" let the due date be chosen.
    void cmbYapilanTahsilatSekliChange();
    const QList<ZiyaretKaydi::Tahsilat> &liste() const { return m_liste; }
    bool ziyaretVar() const { return m_ziyaretVar; }

    QLineEdit *edtCariKodu = nullptr, *edtCariAdi = nullptr;
    QDateTimeEdit *dtGirisTarih = nullptr, *dtCikisTarih = nullptr;
    QPlainTextEdit *mmZiyaretNot = nullptr;
    QComboBox *cmbYapilanTahsilatSekli = nullptr;
    QDateEdit *dtVade = nullptr;
    QDoubleSpinBox *edtTahsilatMiktari = nullptr;
    QLineEdit *edtTahsilatNot = nullptr;
    QPushButton *btnTahsilatKaydet = nullptr, *btnTamam = nullptr, *btnYaslandirma = nullptr;
    QTableView *grdTahsilat = nullptr;
    QLabel *lblBelgeAdedi = nullptr, *lblToplam = nullptr, *lblOrtalamaVade = nullptr;

    void done(int sonuc) override;

private:
    void girisSifirla();
    void listeOku();
    // What closing stores; false when the user keeps the window (never here).
    void kapanista();

    ZiyaretKaydi m_kayit;
    QString m_kaydeden;
    QString m_cariKod;
    QDate m_gun;
    bool m_ziyaretVar = false;
    QDateTime m_giris;
    QString m_istek;
    QList<ZiyaretKaydi::Tahsilat> m_liste;
    QStandardItemModel *m_model = nullptr;
    std::function<void(const QString &)> m_yaslandirma;
};
