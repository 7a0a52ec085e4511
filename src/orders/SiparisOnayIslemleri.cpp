/*
 * Runs the approval monitor's database work, the read of the waiting orders and the retry of a
 * failed one, binding values by parameter name; BekleyenSiparisleriOku returns the rows with their
 * field record, so values can be found by field name.
 */
#include "orders/SiparisOnayIslemleri.h"

#include "db/Sorgu.h"
#include "orders/SiparisDeyimleri.h"

using namespace Qt::StringLiterals;

BekleyenSiparisler BekleyenSiparisleriOku(Baglanti &baglanti, bool kilitlilerGelmesin)
{
    Sorgu q(baglanti, SiparisDeyimleri::BekleyenSiparisler);
    if (kilitlilerGelmesin)
        q.bagla(u"KILIT"_s, u"H"_s);
    else
        q.baglaNull(u"KILIT"_s, VeriTuru::Metin);
    q.ac();
    return {q.alanlar(), q.satirlar()};
}

bool SiparisTekrarDene(Baglanti &baglanti, int siparisNo)
{
    Sorgu q(baglanti, SiparisDeyimleri::TekrarDene);
    q.bagla(u"SIPARIS_NO"_s, siparisNo);
    return q.calistir() > 0;
}

QString SiparisDegismisMesaji()
{
    return u"Sipariş başka bir kullanıcı tarafından değiştirilmiş."_s;
}
