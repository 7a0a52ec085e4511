#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// One restriction line of a guide: an SQL fragment beginning with "and" that the caller or the
// server gives (never the user), with the values of its place-holders. A value that came from
// a database row or the installation is always bound, never written into the line.
struct RehberKisiti
{
    QString satir;
    QList<QPair<QString, QVariant>> degerler;

    // Fragments the server sent as they are (the representative's customer restriction of the
    // login procedure); empty lines are left out.
    static QList<RehberKisiti> sunucudan(const QStringList &satirlar);
    // The representative's own open baskets.
    static RehberKisiti plasiyer(const QString &kullaniciKodu);
    // The accounts of one same-customer group.
    static RehberKisiti ayniCari(const QString &grupKodu);
};
