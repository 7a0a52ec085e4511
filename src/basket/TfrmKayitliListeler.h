#pragma once

#include "basket/HizliSiparisIsleyici.h"
#include "basket/KayitliSepetler.h"

#include <QDialog>

class QTableWidget;
class TOturum;

// "Kayıtlı Listeler": the current customer's saved baskets (name, lines, date) with the lines of
// the chosen one; "Sepete Ekle" (Enter) puts the list into the basket through the quick order's
// rules and reports every line, "Adını Değiştir" (F2) and "Listeyi Sil" (Delete) keep the lists,
// Esc closes. After it closes the caller re-reads the basket when degistiMi() says so.
class TfrmKayitliListeler : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmKayitliListeler(TOturum &oturum, QWidget *parent = nullptr);

    void yukle();
    void sepeteEkle();
    void adDegistir();
    void listeSil();
    bool degistiMi() const { return m_degisti; }

    QTableWidget *listeIzgarasi() const { return m_grdListeler; }
    QTableWidget *satirIzgarasi() const { return m_grdSatirlar; }
    QTableWidget *raporIzgarasi() const { return m_grdRapor; }

    // "Listeye Kaydet" of the basket page: asks the name and keeps the marked lines of the
    // scope; a name in use is replaced after a question. True when a list was saved.
    static bool ListeyeKaydet(TOturum &oturum, bool tumSepet, QWidget *parent);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void satirlariGoster();
    int seciliListe() const;

    TOturum &m_oturum;
    HizliSiparisIsleyici m_isleyici;
    QList<KayitliSepetler::Liste> m_listeler;
    bool m_degisti = false;
    QTableWidget *m_grdListeler;
    QTableWidget *m_grdSatirlar;
    QTableWidget *m_grdRapor;
};
