#pragma once

#include <optional>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A settings file in the form the Windows profile functions read and write: "[section]" lines,
// "key=value" lines, ';' comments. Names are compared without regard to case; the first section
// and the first key of a name count; names and values are trimmed, and a value wrapped in a
// matching pair of quotes loses them. Writing keeps every other line as it was, ends lines with
// CRLF and quotes nothing.
class IniDosyasi
{
public:
    // From the bytes of a file: UTF-16LE or UTF-8 after a byte-order mark, UTF-8 when the bytes
    // are valid UTF-8, otherwise Windows-1254.
    static IniDosyasi ayristir(const QByteArray &icerik);
    // The largest settings file read: a real one has a few kilobytes, a larger one is damaged,
    // and reading a huge one key by key would take minutes and gigabytes.
    static constexpr qint64 EnBuyukBoyut = 1024 * 1024;

    // A missing file reads as an empty one. A file that exists but cannot be read (a folder in
    // its place, no permission) or is larger than enBuyuk throws DosyaHatasi; its size is looked
    // at before anything is read.
    static IniDosyasi yukle(const QString &yol, qint64 enBuyuk = EnBuyukBoyut);
    // Throws DosyaHatasi naming the file's path when it is larger than enBuyuk.
    static void boyutDenetle(const QString &yol, qint64 enBuyuk = EnBuyukBoyut);

    std::optional<QString> deger(const QString &bolum, const QString &anahtar) const;
    QString deger(const QString &bolum, const QString &anahtar, const QString &varsayilan) const;
    QStringList bolumler() const;
    QStringList anahtarlar(const QString &bolum) const;

    // Replaces the key's value in place, or adds the key at the end of its section, or adds the
    // section at the end. False, with nothing changed, when a name or the value cannot be one
    // line of the file (a line break, '=' or ']' in a name): a typed value must never turn into
    // further keys.
    bool ayarla(const QString &bolum, const QString &anahtar, const QString &deger);

    // The file's bytes: Windows-1254, unless a text needs more than the code page holds or the
    // file came with a UTF-16LE mark; then UTF-16LE with its mark. A UTF-8 mark is kept.
    QByteArray icerik() const;
    // Replaces the file as a whole (never half written); false on any failure.
    bool kaydet(const QString &yol) const;

private:
    struct Satir
    {
        enum class Tur
        {
            Diger,
            Bolum,
            Anahtar,
        };
        Tur tur = Tur::Diger;
        QString metin; // the line as read or built
        QString ad;    // section or key name
        QString deger; // key value after trimming and unquoting
    };
    enum class Kodlama
    {
        Windows1254,
        Utf8Bom,
        Utf16Le,
    };

    // Index of the section's header line, or -1.
    qsizetype bolumSatiri(const QString &bolum) const;
    static Satir satirAyristir(const QString &metin);

    QList<Satir> m_satirlar;
    Kodlama m_kodlama = Kodlama::Windows1254;
};
