#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The interface font. The windows' and grids' pixel widths were laid out for Tahoma 8 pt at
// 96 dpi; DejaVu Sans, the usual default of a Linux desktop, is a fifth wider, so captions and
// prices did not fit their columns. kur() makes the application font:
//   - Tahoma, when the system has it or Wine's metric-compatible files are there
//     (Debian's fonts-wine, outside fontconfig's folders);
//   - else a condensed face (DejaVu Sans Condensed) at the largest size that is no wider than
//     Tahoma 8 pt;
//   - else the system's face at that size.
class UygulamaYazisi
{
public:
    enum class Yuz
    {
        Tahoma,
        Dar,
        Sistem,
    };

    // Tahoma 8 pt as the Windows form designer measured it: 11 pixels at 96 dpi.
    static constexpr double TahomaPuntosu = 8.25;

    // Loads the faces and sets the application font; once, after the QApplication exists and
    // before the first window. Returns the face it chose.
    static Yuz kur();
    // The font kur() sets (loading Wine's files if needed), without setting it.
    static QFont yazi(Yuz *secilen = nullptr);

    // Where Tahoma is looked for when the system has none.
    static QStringList tahomaDosyalari();
    static QString yuzAdi(Yuz yuz);
};
