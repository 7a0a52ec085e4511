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
    // The rows in the server's binary form where the driver can (libpq; QODBC reads them as ever):
    // for large results of plain types (integers, floats, texts, bytea), which then need no text
    // parsing and half the bytes for a bytea. A column of another type is refused (PqDeyimSonucu).
    bool ikiliSonuc = false;
};
