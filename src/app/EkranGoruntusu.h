#pragma once

#include <QSize>
#include <QString>

// qivb2b --ekran-goruntusu DIR: draws the program's windows with the demo database into PNG
// files, on the offscreen platform, so that what a user sees can be looked at without a screen.
// The main windows are reached through the real login with the given demo logins.
class EkranGoruntusu
{
public:
    struct Secenekler
    {
        QString klasor;
        // Installation folders (Kurulum.ini and Ayarlar.ini); empty: the program folder, when
        // its installation is of that kind.
        QString musteriKurulumu;
        QString plasiyerKurulumu;
        // "CODE:PASSWORD"; empty: that main window is not drawn. The head-office login uses the
        // representative installation; head office's own windows are drawn in its session.
        QString musteriGirisi;
        QString plasiyerGirisi;
        QString merkezGirisi;
        // The screen the windows are drawn for: the main window fills it (maximised), a larger
        // window is cut to it.
        QSize ekran{1540, 845};
    };

    // Exit status: 0 when every requested picture was written.
    static int calistir(const Secenekler &secenekler);
};
