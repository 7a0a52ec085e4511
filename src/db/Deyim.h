#pragma once

#include <QLoggingCategory>
#include <QStringView>

// A named statement of a subsystem, as its statements file declares it:
//
//     inline constexpr Deyim SepetSatirSil{qivBasket, "SepetSatirSil", uR"SQL(
//     DELETE FROM tb_sepet WHERE inckeyno = :INCKEYNO
//     )SQL"};
//
// The statement objects (Sorgu, ProsedurCagrisi) log its name and milliseconds to the
// subsystem's category at debug level, never a value or a connection string. For a procedure
// object the text is the procedure's name; for a statement assembled from fixed pieces at run
// time the text is empty and the pieces are in the statements file beside it.
struct Deyim
{
    using Kategori = const QLoggingCategory &(*)();
    Kategori kategori;
    const char *ad;
    QStringView metin;
};
