#pragma once

#include <QWidget>

class QLabel;
class TQivPanel;

// The legend bar Panel12 above the result grid: the icons of the grid with their meaning, the
// campaign colour, the "3ARA" label lblStokDurumInfoArayiniz (whose caption is also the hint of
// that code) and the exchange-rate box pnlDoviz ("Döviz Kurları", hidden until the server setting
// DOVIZ_ISVISIBLE shows it). Every part is named, so the settings and the company variants
// reach it by name: pnlTamamlayici, pnlTedarik, PnlKritik, pnlStokYok, pnlStokVar, pnlSiparis,
// pnlMuadilT, pnlMuadilK, pnlMuadilY, pnlKampanya, pnlArayiniz, pnlDoviz with pnlEuro and pnlDolar.
class SonucLejanti : public QWidget
{
    Q_OBJECT

public:
    explicit SonucLejanti(QWidget *ebeveyn = nullptr);

    // With the distinction on, the two panels "in stock" and "not in stock"; otherwise the one
    // neutral panel.
    void setMuadilVarYok(bool ayri);
    void setKampanyaRengi(const QColor &renk);
    // Both rates in the pattern "##.0000"; shows the box.
    void setDovizKurlari(double euro, double dolar);
    // The notice that a search was cut at the distributor's row limit; 0 hides it.
    void setSonucSiniri(int sinir);

    QLabel *lblStokDurumInfoArayiniz = nullptr;
    QLabel *lblSonucSiniri = nullptr;
    TQivPanel *pnlKampanya = nullptr;
    QWidget *pnlDoviz = nullptr;
    TQivPanel *pnlEuro = nullptr;
    TQivPanel *pnlDolar = nullptr;

private:
    QWidget *oge(const QString &ad, const QIcon &simge, const QString &metin, const QString &ipucu = {},
                 QLabel **etiket = nullptr);
};
