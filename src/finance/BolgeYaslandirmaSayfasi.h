#pragma once

#include <functional>
#include <QString>
#include <QWidget>

class Baglanti;
class FinansTabloModeli;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;
class TProgramUser;

// The representatives' region aging list "Bölge Yaşlandırma Listesi" (tabBolgeYaslandirma): per
// customer of the region the balance and the open debt in day buckets (ap_BolgeYaslandirmaListesi),
// with the footer sums, and the menu that prints the row customer's statement or aging report
// and exports the grid.
class BolgeYaslandirmaSayfasi : public QWidget
{
    Q_OBJECT

public:
    BolgeYaslandirmaSayfasi(Baglanti &baglanti, const TProgramUser &kullanici, QWidget *parent = nullptr);

    // "Yenile": the list of the session user's region (all regions when he has none).
    void Yenile();

    // What the row menu prints, for the row's customer code.
    void setCariHareketGoster(std::function<void(const QString &)> is) { m_cariHareket = std::move(is); }
    void setYaslandirmaGoster(std::function<void(const QString &)> is) { m_yaslandirma = std::move(is); }

    FinansTabloModeli *model() const { return m_model; }
    // The footer sums: "Bakiye", then S1 … S6.
    QString toplamMetni(int i) const;
    QString seciliCari() const;

    QPushButton *btnYaslandirmaYenile = nullptr;
    QTableView *grdYaslandirmaView = nullptr;
    QMenu *mnYaslandirma = nullptr;

private:
    Baglanti &m_baglanti;
    const TProgramUser &m_kullanici;
    FinansTabloModeli *m_model = nullptr;
    QList<QLabel *> m_toplamlar;
    std::function<void(const QString &)> m_cariHareket;
    std::function<void(const QString &)> m_yaslandirma;
};
