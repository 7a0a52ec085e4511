#pragma once

#include "shared/RehberKisiti.h"
#include "shared/RehberTanimi.h"

#include <QList>
#include <QString>

class Baglanti;
class QWidget;

// Opens the look-up guides.
class TRehber
{
public:
    // Creates the guide of the kind on the company connection, appends the restriction lines in
    // order, shows it modally and gives the chosen value in result (empty when cancelled), then
    // destroys the window. bZorunlu has no effect here: the caller decides what an empty result
    // means. Returns whether a value was chosen.
    static bool RehberCreate(Baglanti &baglanti, TRehberListType xRehber, bool bZorunlu, QString &result,
                             const QList<RehberKisiti> &sListKisit = {}, QWidget *parent = nullptr);
};
