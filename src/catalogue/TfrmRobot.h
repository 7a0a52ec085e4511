#pragma once

#include "shared/TBaseForm.h"

class Baglanti;
struct Deyim;
class QLabel;
class QStandardItemModel;
class QTableView;

// "Robot Kelime Kayıtları": head office's keyword dictionary of the search. For each correct
// word ("Doğru Kelime") the wrong spellings users type for it ("Yanlış Kelimeler"), both kept in
// capitals without Turkish letters; the search procedures replace a wrong spelling by its word.
class TfrmRobot : public TBaseForm
{
    Q_OBJECT

public:
    explicit TfrmRobot(Baglanti &baglanti, QWidget *parent = nullptr);

    // Opens the window modally over the main window and frees it after it closed.
    static void Ac(Baglanti &baglanti, QWidget *parent);

    // A word as it is stored: "İ", "Ğ", "Ş", "ı", "Ç", "Ö", "Ü" become "I", "G", "S", "I", "C",
    // "O", "U", everything else stays (the boxes capitalise what is typed).
    static QString RobotKelimesi(const QString &metin);

    QLabel *lblDogru;
    QLineEdit *edtDogru;
    QLabel *lblYanlis;
    QLineEdit *edtYanlis;
    QTableView *grdStokDBTableView1;
    QStandardItemModel *qryRobot;

    // The list's columns: "Sıra No", "Doğru Kelime", "Yanlış Kelimeler".
    enum Kolon
    {
        KolonSiraNo,
        KolonDogru,
        KolonYanlis,
        KolonSayisi
    };

public Q_SLOTS:
    void FormShow();
    // Leaving "Doğru Kelime": an existing word's record opens for editing, a new one starts a
    // record.
    void edtDogruExit();
    void grdStokDBTableView1DblClick();

protected:
    void showEvent(QShowEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void listeyiAc();
    void kayitAc(const Deyim &deyim, const QString &parametre, const QVariant &deger);
    bool qryKayitBeforePost();
    bool qryKayitBeforeDelete();
    void qryKayitAfterPostVeyaDelete();
    void qryKayitAfterCancel();

    Baglanti &m_baglanti;
    bool m_gosterildi = false;
};
