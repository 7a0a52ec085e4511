#include "UygulamaYazisi.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

using namespace Qt::StringLiterals;

namespace {

const QString kTahoma = u"Tahoma"_s;
const QString kDar = u"DejaVu Sans Condensed"_s;

// Captions and figures of the grids; a fallback face may be no wider on them than Tahoma.
const QString kOrnek = u"Stok Durumu Fabrika Stok Liste Fiyatı KDV DAHİL NET MALİYET 1.079,00 TL"_s;
// The sample's width in Tahoma at 11 pixels (TahomaPuntosu at 96 dpi), measured with Wine's
// tahoma.ttf, for machines that do not have it; a hundredth more is allowed (DejaVu Sans
// Condensed at 11 pixels is within it, DejaVu Sans needs 413).
constexpr double kTahomaOrnekGenisligi = 371.2 * 1.01;
constexpr int kTahomaPikseli = 11;

bool gercekYuz(const QFont &f, const QString &aile)
{
    return QFontInfo(f).family().compare(aile, Qt::CaseInsensitive) == 0;
}

bool tahomaYukle()
{
    static const bool yuklu = [] {
        if (gercekYuz(QFont(kTahoma), kTahoma))
            return true;
        bool var = false;
        for (const QString &dosya : UygulamaYazisi::tahomaDosyalari())
            if (QFile::exists(dosya) && QFontDatabase::addApplicationFont(dosya) >= 0)
                var = true;
        return var && gercekYuz(QFont(kTahoma), kTahoma);
    }();
    return yuklu;
}

// The largest size, in whole pixels from Tahoma's down, at which the face is no wider than
// Tahoma on the sample; set in points, so that a screen of more dots per inch enlarges it as it
// enlarges Tahoma.
QFont tahomaKadar(QFont f)
{
    int piksel = kTahomaPikseli;
    for (; piksel > 8; --piksel) {
        QFont olcu = f;
        olcu.setPixelSize(piksel);
        if (QFontMetricsF(olcu).horizontalAdvance(kOrnek) <= kTahomaOrnekGenisligi)
            break;
    }
    f.setPointSizeF(UygulamaYazisi::TahomaPuntosu * piksel / kTahomaPikseli);
    return f;
}

} // namespace

QStringList UygulamaYazisi::tahomaDosyalari()
{
    return {u"/usr/share/wine/fonts/tahoma.ttf"_s, u"/usr/share/wine/fonts/tahomabd.ttf"_s};
}

QString UygulamaYazisi::yuzAdi(Yuz yuz)
{
    switch (yuz) {
    case Yuz::Tahoma:
        return kTahoma;
    case Yuz::Dar:
        return kDar;
    case Yuz::Sistem:
        break;
    }
    return QFontInfo(QGuiApplication::font()).family();
}

QFont UygulamaYazisi::yazi(Yuz *secilen)
{
    Yuz yuz = Yuz::Sistem;
    QFont f = QGuiApplication::font();
    if (tahomaYukle()) {
        yuz = Yuz::Tahoma;
        f.setFamilies({kTahoma});
        f.setPointSizeF(TahomaPuntosu);
    } else if (gercekYuz(QFont(kDar), kDar)) {
        yuz = Yuz::Dar;
        f.setFamilies({kDar});
        f = tahomaKadar(f);
    } else {
        f = tahomaKadar(f);
    }
    if (secilen)
        *secilen = yuz;
    return f;
}

UygulamaYazisi::Yuz UygulamaYazisi::kur()
{
    Yuz yuz = Yuz::Sistem;
    const QFont f = yazi(&yuz);
    QApplication::setFont(f);
    return yuz;
}
