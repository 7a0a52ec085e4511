#pragma once

#include "db/VeriTuru.h"
#include "shared/AramaSiniri.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class TProgramUser;

// The criteria of one product search as the search panel's controls hold them, and the rules
// that turn them into the search procedure's parameters, the criterion check, the criteria text
// of the search log and the not-found message. Plain values, so that the rules can be called
// without widgets.
class AramaKriterleri
{
public:
    // The selection of a drop-down: item index (-1: none), the entry's value and description.
    struct Secim
    {
        int indeks = -1;
        QString deger;
        QString aciklama;
        bool secili() const { return indeks >= 0; }
    };

    // One parameter of the search statement, in call order.
    struct Parametre
    {
        QString ad;
        VeriTuru tur = VeriTuru::Metin;
        QVariant deger;
    };

    // The longest quick-search text, in characters: the box takes no more (shared/AramaSiniri.h).
    static constexpr int AramaMetniSiniri = ::AramaMetniSiniri;
    // "Arama metni çok uzun: en çok 200 karakter olabilir."
    static QString UzunMetinMesaji();

    QString HizliArama;   // edtHizliArama, exactly as typed
    QString Marka;        // cmbMarka text (supplier brand)
    QString AracMarka;    // cmbAracMarka text
    QString AracModel;    // cmbModel text
    Secim Durum;          // cmbDurum: " " for the blank entry, "S1" … "S7"
    Secim Ana;            // cmbAna: index 0 is the blank entry
    Secim Alt1;           // cmbAlt1
    Secim Alt2;           // cmbAlt2
    bool Kmp = false;     // chkKmp
    bool Yeni = false;    // chkYeni
    bool LDYedek = false; // chkLDYedek (shown by some company variants)
    QString OrjinalKodu;  // edtOrjinalKodu (variants)
    QString GrupKodu;     // edtGrupKodu (variants)
    QString Muadil;       // edtMuadil: an equivalents group, filled by the equivalents window
    QString Tamamlayici;  // edtTamamlayici: the code list of a complementary group

    // vrtkontrol: true when at least one criterion is set. The drop-downs with pictures count by
    // their selected entry's description, so the blank entries of the categories do not count;
    // any stock-status entry does, the blank one included.
    bool vrtkontrol() const;

    // The fourteen parameters in call order (METIN … ISPLASIYER), then the company overrides of
    // zintop, Brasko and tovemi.
    QList<Parametre> Parametreler(const TProgramUser &kullanici, const QString &firma) const;

    // "EXEC " + the procedure + " :METIN,:MARKA,…,:ISPLASIYER".
    static QString Deyim(const QString &prosedur);
    static const QStringList &ParametreAdlari();

    // The criteria text KISIT1 of the search log: "[Hızlı Arama]->{…} " and the other parts, in
    // their fixed order, for every criterion that is set.
    QString KisitMetni() const;

    // The message of a search that found nothing: brand, campaign, new and text criteria; empty
    // when none of them is set (then nothing is shown).
    QString BulunamadiMesaji() const;
};
