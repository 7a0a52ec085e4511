#include "orders/SiparisKilidi.h"

#include "config/Sifreleme.h"
#include "db/Sorgu.h"

using namespace Qt::StringLiterals;

bool SiparisKilidi::kilitle(int siparisNo, const QString &sifre, const QString &aciklama,
                            const QString &kullanici)
{
    // "kilitli<>'E'": a lock set by another user meanwhile must not be overwritten with our
    // password (his would no longer open it).
    Sorgu q(m_baglanti, u"update tb_siparis set kilitli='E',kilit_sifre=:sifre,kilit_aciklama=:aciklama,"
                        u"kilit_kullanici=:kullanici where siparis_no=:siparis_no and kilitli<>'E'"_s);
    q.bagla(u"sifre"_s, SifreOzeti(sifre));
    q.bagla(u"aciklama"_s, aciklama.left(AciklamaEnCok));
    q.bagla(u"kullanici"_s, kullanici);
    q.bagla(u"siparis_no"_s, siparisNo);
    return q.calistir() > 0;
}

bool SiparisKilidi::kilidiAc(int siparisNo, const QString &sifre)
{
    Sorgu q(m_baglanti, u"update tb_siparis set kilitli='H',kilit_sifre='' where siparis_no=:siparis_no "
                        u"and kilit_sifre=:ozet"_s);
    q.bagla(u"siparis_no"_s, siparisNo);
    q.bagla(u"ozet"_s, SifreOzeti(sifre));
    return q.calistir() > 0;
}
