#pragma once

#include "erp/ErpBaslik.h"
#include "erp/ErpBelgeTuru.h"
#include "erp/ErpKalem.h"

#include <QString>

// An ERP document of one kind, being written. Every failing call throws ErpHatasi with the
// ERP's message.
class ErpBelge
{
public:
    virtual ~ErpBelge() = default;

    virtual ErpBelgeTuru tur() const = 0;
    // The set-up flag; the callers set it to 0 right after creating the document.
    virtual void setKurulum(int deger) = 0;
    virtual ErpBaslik &baslik() = 0;
    // The next number of a one-letter series of this kind; the number is used up even when the
    // document it was taken for is never saved.
    virtual QString yeniNumara(const QString &seri) = 0;
    // The two condition-pricing steps: the customer's condition code, then its terms; lines
    // added afterwards are priced by the condition.
    virtual void kosulluHesapla1() = 0;
    virtual void kosulluHesapla2() = 0;
    // Without condition pricing: lines keep the prices they are given.
    virtual void setKosulsuzFiyat(bool deger) = 0;
    // A new line for the stock code, at the end. The reference stays valid while the document lives.
    virtual ErpKalem &kalemYeni(const QString &stokKodu) = 0;
    // The line at a position counted from 0: the plain accessor and the one of condition pricing.
    virtual ErpKalem &kalem(int konum) = 0;
    virtual ErpKalem &kosulluKalem(int konum) = 0;
    virtual int kalemSayisi() const = 0;
    // Writes the document at once (header, lines and notes), or nothing. The header's belgeNo
    // then holds the number it was saved under.
    virtual void kaydet() = 0;
};
