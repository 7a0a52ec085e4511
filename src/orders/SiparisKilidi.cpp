#include "orders/SiparisKilidi.h"

#include "config/Sifreleme.h"
#include "db/Baglanti.h"
#include "db/Sorgu.h"
#include "orders/SiparisDeyimleri.h"

using namespace Qt::StringLiterals;

bool SiparisKilidi::kilitle(int siparisNo, const QString &sifre, const QString &aciklama,
                            const QString &kullanici)
{
    // A server that binds sessions keeps the lock itself (the password hashed, the user from the
    // session).
    if (m_baglanti.oturumaBagli()) {
        Sorgu q(m_baglanti, SiparisDeyimleri::SiparisKilitle);
        q.bagla(u"SIPARISNO"_s, siparisNo);
        q.bagla(u"SIFRE"_s, SifreOzeti(sifre));
        q.bagla(u"ACIKLAMA"_s, aciklama.left(AciklamaEnCok));
        q.ac();
        return !q.bosMu() && q.tamsayi(u"KILITLENDI"_s) > 0;
    }
    // "kilitli<>'E'": a lock set by another user meanwhile must not be overwritten with our
    // password (his would no longer open it).
    Sorgu q(m_baglanti, SiparisDeyimleri::KilitYaz);
    q.bagla(u"sifre"_s, SifreOzeti(sifre));
    q.bagla(u"aciklama"_s, aciklama.left(AciklamaEnCok));
    q.bagla(u"kullanici"_s, kullanici);
    q.bagla(u"siparis_no"_s, siparisNo);
    return q.calistir() > 0;
}

bool SiparisKilidi::kilidiAc(int siparisNo, const QString &sifre)
{
    if (m_baglanti.oturumaBagli()) {
        Sorgu q(m_baglanti, SiparisDeyimleri::SiparisKilitAc);
        q.bagla(u"SIPARISNO"_s, siparisNo);
        q.bagla(u"SIFRE"_s, SifreOzeti(sifre));
        q.ac();
        return !q.bosMu() && q.tamsayi(u"ACILDI"_s) > 0;
    }
    Sorgu q(m_baglanti, SiparisDeyimleri::KilitAc);
    q.bagla(u"siparis_no"_s, siparisNo);
    q.bagla(u"ozet"_s, SifreOzeti(sifre));
    return q.calistir() > 0;
}
