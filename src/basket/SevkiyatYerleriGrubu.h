#pragma once

#include "basket/SevkiyatYerleri.h"

#include <optional>
#include <QGroupBox>
#include <QList>

class QButtonGroup;
class QGridLayout;

// The radio group rdoSevkiyatYeri ("Sevkiyat Yeri", two columns) the shell places on the basket
// page. It is shown only with several branches; hidden, it still supplies the codes.
class SevkiyatYerleriGrubu : public QGroupBox
{
    Q_OBJECT

public:
    explicit SevkiyatYerleriGrubu(QWidget *parent = nullptr);

    // Replaces the items; the first one is selected. Visible only when cokluSube.
    void yukle(const QList<SevkiyatYeri> &yerler, bool cokluSube);
    // LoadShipmentPlaces and yukle in one, as the applied server settings call it.
    void LoadShipmentPlaces(Baglanti &baglanti, bool cokluSube);

    const QList<SevkiyatYeri> &yerler() const { return m_yerler; }
    // The selected item; none while the list is empty.
    std::optional<SevkiyatYeri> secili() const;
    int seciliSira() const;
    void sec(int sira);

private:
    QList<SevkiyatYeri> m_yerler;
    QButtonGroup *m_grup;
    QGridLayout *m_duzen;
};
