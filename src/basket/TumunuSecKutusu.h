#pragma once

#include <QCheckBox>

// The basket's "Tümünü Seç" box chkSepetOnay: it shows the partial state when only some lines of
// the scope are marked, but a click never leads to it: from partial or unchecked it checks (every
// line marked), from checked it unchecks.
class TumunuSecKutusu : public QCheckBox
{
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

    // The state of the marks as read: all, none or some of the lines; without lines the last full
    // state stays.
    void isaretlerdenAyarla(int isaretli, int toplam);

protected:
    void nextCheckState() override;
};
