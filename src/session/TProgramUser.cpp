#include "session/TProgramUser.h"

#include "db/Sorgu.h"
#include "session/OturumDeyimleri.h"

using namespace Qt::StringLiterals;

void TProgramUser::MusteriYukle(Baglanti &baglanti, const QString &cariKodu, int terminalNo)
{
    Q_UNUSED(terminalNo);
    Sorgu q(baglanti, OturumDeyimleri::Musteri);
    q.bagla(u"cari_kod"_s, cariKodu);
    q.ac();
    CariKodu = cariKodu;
    // Reading with no current row gives null values: empty texts and false.
    Cariisim = q.metin(u"cari_isim"_s);
    CariAdres = q.metin(u"adres1"_s);
    CariIl = q.metin(u"il"_s);
    CariIlce = q.metin(u"ilce"_s);
    CariTel = q.metin(u"tel1"_s);
    Durumu = q.metin(u"cari_durumu"_s);
    AyniCari = q.metin(u"AYNICARI"_s);
    KargoLimitAktif = q.mantiksal(u"IS_KARGOLIMIT"_s);
    KosulKodu = q.metin(u"KOSUL_KODU"_s);
}

void TProgramUser::GizliBilgileriSil()
{
    // Overwrite before release, so the text does not linger in freed memory.
    TicarisetPassword.fill(u'\0');
    TicarisetPassword.clear();
}
