/*
 * Puts an order's lines into the basket with one statement; sor wraps it between a question and a
 * success message.
 */
#include "orders/SiparisToSepet.h"

#include "db/Sorgu.h"
#include "orders/SiparisDeyimleri.h"
#include "session/TProgramUser.h"
#include "ui/Mesajlar.h"

using namespace Qt::StringLiterals;

namespace SiparisToSepet {

void ekle(Baglanti &baglanti, int siparisNo, const TProgramUser &kullanici)
{
    Sorgu q(baglanti, SiparisDeyimleri::SiparisToSepet);
    q.bagla(u"SIPNO"_s, siparisNo);
    q.bagla(u"PLASIYERMI"_s, kullanici.Plasiyermi);
    q.bagla(u"PLASIYERKODU"_s, kullanici.PlasiyerKodu);
    q.bagla(u"TERMINALNO"_s, static_cast<int>(kullanici.TerninalNo));
    q.bagla(u"KAYITID"_s, kullanici.KayitId());
    q.calistir();
}

bool sor(Baglanti &baglanti, int siparisNo, const TProgramUser &kullanici)
{
    if (!OnaySor(QString::fromUtf8(Soru)))
        return false;
    // Checked after the question, so with order 0 a "yes" also ends here, without a message.
    if (siparisNo <= 0)
        return false;
    ekle(baglanti, siparisNo, kullanici);
    // Reached only if ekle did not throw.
    UyariGoster(QString::fromUtf8(Tamam), 0);
    return true;
}

} // namespace SiparisToSepet
