#pragma once

#include <optional>
#include <QByteArray>
#include <QList>
#include <QString>

class Baglanti;
class QWidget;
class TProgramUser;
class TProperties;

// The distributor's pop-up messages and ticker lines for the session: which one the server offers,
// showing it in the notification window, and recording that a periodic one was shown. Reads the
// session user at every call, so a change of the current customer is followed.
class MesajServisi
{
public:
    // Where a message comes from: the start-up ("A"), the periodic timer ("P", first showing) and
    // the repeat timer ("P", shown again).
    enum class Kaynak
    {
        Acilis,
        Reklam,
        Reklam2,
    };

    struct Mesaj
    {
        QString tip; // "M" text, "R" picture
        QString aciklama;
        int inckeyno = 0;
        QByteArray resim; // PNG, for "R"
    };

    struct YuruyenYazi
    {
        QString yazi;
        int sure = 0; // seconds
    };

    MesajServisi(Baglanti &baglanti, const TProgramUser &kullanici, const TProperties &ayarlar);

    // The procedures' parameters: a representative session sends its code as PLAKODU and an empty
    // CARIKOD, a customer session the reverse. musteriId() is the user a showing is recorded for.
    QString plaKodu() const;
    QString cariKod() const;
    QString musteriId() const;

    // The message the server offers for the source, if any. Throws VeritabaniHatasi.
    std::optional<Mesaj> MesajGetir(Kaynak kaynak) const;

    // Shows the source's message modally in the notification window (through ModalGoster);
    // false when the server offered none. Throws the errors of reading, and the recording's error
    // once the window has closed.
    bool MesajGoster(Kaynak kaynak, QWidget *parent = nullptr);

    // The start-up message; an error is shown as "Hata : " and its text.
    void AcilisMesajiGoster(QWidget *parent = nullptr);

    // Records a showing of a periodic message: "INSERT" the first one, otherwise renews its time.
    // Throws VeritabaniHatasi, also when the write changed no row.
    void GosterimKaydet(int inckeyno, const QString &islem);

    // The ticker lines for the session. Throws VeritabaniHatasi.
    QList<YuruyenYazi> YuruyenYazilariGetir() const;

    const TProperties &ayarlar() const { return m_ayarlar; }

private:
    Baglanti &m_baglanti;
    const TProgramUser &m_kullanici;
    const TProperties &m_ayarlar;
};
