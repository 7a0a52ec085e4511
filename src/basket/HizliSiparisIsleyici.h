#pragma once

#include <QList>
#include <QString>

class TOturum;
class TStokBilgi;

// The quick order: lines "code quantity" pasted, read from a CSV file or scanned one by one, each
// resolved to one product, checked with the add rules and written with the atomic basket upsert.
// Every line ends in the report with what happened to it.
class HizliSiparisIsleyici
{
public:
    // One line as read: its number in the text, the code and the quantity, or why it is unreadable.
    struct Satir
    {
        int satirNo = 0;
        QString kod;
        double miktar = 1;
        QString hata; // set when the line cannot be read
        // A line of blank-separated words whose last word is no number: the words before it, and
        // that word. When the whole line names no product but the words before it do, the last
        // word was a wrong quantity.
        QString kodAdayi;
        QString miktarAdayi;
        // A saved basket's line: the code is a stock code and nothing else (a product dropped
        // since is no product, not a search text), and a new basket line takes its note.
        bool kesinKod = false;
        QString spNot;
    };

    enum class Sonuc
    {
        Eklendi,
        Guncellendi,
        Reddedildi,
    };

    struct RaporSatiri
    {
        int satirNo = 0;
        QString kod;
        QString stokKodu; // the product the code resolved to
        double miktar = 0;
        Sonuc sonuc = Sonuc::Reddedildi;
        QString neden;
        QString stokDurumu; // the stock-status code of an added product (1VAR, 5YOK, …)
    };

    // The reason of a quantity that is no number.
    static QString miktarHatasi(const QString &metin);

    explicit HizliSiparisIsleyici(TOturum &oturum);

    // Separators: tab, ';', ',' or blanks; a missing quantity is 1; "2,5" is two and a half.
    // Empty lines are skipped (the numbers of the others stay those of the text).
    static QList<Satir> Ayristir(const QString &metin);
    // The same lines from a file: an .xlsx workbook (the first sheet, column A the code, column B
    // the quantity, the first row skipped when B1 is a text that is not a number) or else a CSV
    // file (UTF-8); DosyaHatasi when it cannot be read.
    static QList<Satir> DosyaOku(const QString &yol);

    // A stock code as it is, else a manufacturer or OEM code that names exactly one product. The
    // stock code, or empty with the reason in neden.
    QString KodCoz(const QString &kod, QString &neden);
    // The stock code itself only; empty with the reason when there is no such product (any more).
    QString StokKoduVarMi(const QString &kod, QString &neden);

    // Checks and writes every line; the box completion is asked once for all lines that would
    // take it. The same product on several lines is written once with the sum.
    QList<RaporSatiri> Isle(const QList<Satir> &satirlar);
    // The scanner: one more of the product (one minimum step when it is sold in multiples).
    RaporSatiri Okut(const QString &kod);

    // Whether a basket line was written since the last call; the caller then re-reads the basket.
    bool degistiMi();

    static QString sonucMetni(Sonuc sonuc);

private:
    // Why the product is not added without the add window (its warning, an open order, no
    // price), or empty.
    QString engel(const TStokBilgi &bilgi);

    TOturum &m_oturum;
    bool m_degisti = false;
};
