#pragma once

#include "shared/RehberKisiti.h"
#include "shared/RehberTanimi.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class Baglanti;
class Sorgu;

// The statement of a guide's search: the select list of the search fields from the guide's
// source, one contains-line per filled search box (its pattern bound, both sides compared
// through dbo.af_EngChange), the restriction lines, then the sort.
struct RehberSorgusu
{
    QString metin;
    QList<QPair<QString, QVariant>> degerler;

    // aramalar: the text of each search field, in the order of the guide's fields (missing
    // entries count as empty).
    static RehberSorgusu kur(const RehberTanimi &tanim, const QStringList &aramalar,
                             const QList<RehberKisiti> &kisitlar);

    // Binds every value onto the statement.
    void bagla(Sorgu &sorgu) const;
};
