#pragma once

#include <functional>
#include <QString>

// Reading and writing Ayarlar.ini, the per-installation file beside the executable (server
// address, login memory). Every call reads or writes the file anew, as the Windows profile
// functions do, so the login window and the configuration always see the same values.
class AyarlarIni
{
public:
    static QString dosyaAdi() { return QStringLiteral("Ayarlar.ini"); }
    // Ayarlar.ini in the program folder.
    static QString dosyaYolu();

    // The value, or the default when the file or the key is missing. When the file exists but
    // cannot be read the error handler shows "Ini dosyadan okunamadı" and the value stays empty.
    static QString IniOku(const QString &dosya, const QString &bolum, const QString &anahtar,
                          const QString &varsayilan);
    // True on success, false when the file could not be written (callers may ignore it).
    static bool IniYaz(const QString &dosya, const QString &bolum, const QString &anahtar,
                       const QString &deger);

    // Booleans are written "-1" and "0" and read with the default "False"; "-1", "1" (any
    // non-zero number) and "True" read as true.
    static bool IniBoolOku(const QString &dosya, const QString &bolum, const QString &anahtar);
    static bool IniBoolYaz(const QString &dosya, const QString &bolum, const QString &anahtar, bool deger);
    static bool metinBool(const QString &metin, bool varsayilan);

    // How a file error reaches the user: text "Ini dosyadan okunamadı", caption "Hata", shown
    // with the error icon. The program installs the system message box (UygulamaNesneleri); the
    // default writes a warning to the log output. An empty function restores the default.
    using HataIsleyici = std::function<void(const QString &metin, const QString &baslik)>;
    static void hataIsleyiciKur(HataIsleyici isleyici);
};
