/*
 * Holds the set-up of the look-up guides and hands it out by kind. The table is filled in one go
 * on the first request, indexed by the TRehberListType number, and is read-only from then on.
 * RehberSorgusu::kur turns a set-up's source, fields and sort into SQL, so the strings here must
 * be valid names for the server. RehberAlanDeseni stands apart from the table and picks a display
 * pattern from the field name alone.
 */
#include "shared/RehberTanimi.h"

#include "config/QivHata.h"
#include "shared/OrtakDeyimleri.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Each kind is assigned by its enumerator, so the order of the blocks does not matter. A new
// enumerator needs a block here as well: without one its entry stays default-constructed, with an
// empty source and no fields.
std::array<RehberTanimi, RehberTuruSayisi> tanimlariKur()
{
    const QList<RehberAlani> stokAlanlari = {{u"stok_kodu"_s, u"Stok Kodu"_s, 80},
                                             {u"stok_adi"_s, u"Stok Adı"_s, 200},
                                             {u"grup_kodu"_s, u"Grup Kodu"_s, 80},
                                             {u"kod_1"_s, u"Kod 1"_s, 80},
                                             {u"kod_2"_s, u"Kod 2"_s, 80}};
    // The equivalents guide searches the stock fields plus its group. MUADIL_GRUP has to be in the
    // list because kur selects only the listed fields, and this guide returns that one.
    QList<RehberAlani> muadilAlanlari = stokAlanlari;
    muadilAlanlari.append({u"MUADIL_GRUP"_s, u"Muadil Grup"_s, 80});

    std::array<RehberTanimi, RehberTuruSayisi> t;
    // The values are positional: caption, source, returned field, sort, focus field, window width,
    // fields. The first five are all strings, so swapping two of them still compiles.
    t[rbCari] = {u"Cari Rehber"_s,
                 OrtakDeyimleri::RehberCari.toString(),
                 u"cari_kod"_s,
                 u"cari_kod"_s,
                 u"cari_isim"_s,
                 950,
                 {{u"cari_kod"_s, u"Cari Kodu"_s, 80},
                  {u"cari_isim"_s, u"Cari İsim"_s, 200},
                  {u"tel1"_s, u"Telefon"_s, 80},
                  {u"il"_s, u"İl"_s, 80},
                  {u"ilce"_s, u"İlçe"_s, 80},
                  {u"BAKIYE_R"_s, u"Bakiye"_s, 100},
                  {u"PLASIYER_KODU"_s, u"Pls Kodu"_s, 40},
                  {u"Kosul_Kodu"_s, u"Koşul Kodu"_s, 80}}};
    // The empty fifth value means that no search box gets the focus.
    t[rbStok] = {
        u"Stok Rehber"_s, OrtakDeyimleri::RehberStok.toString(), u"stok_kodu"_s, u"stok_kodu"_s, {}, 800,
        stokAlanlari};
    t[rbPlsAcikSepet] = {u"Plasiyer Açık Sepet Rehberi"_s,
                         OrtakDeyimleri::RehberAcikSepet.toString(),
                         u"cari_kodu"_s,
                         u"cari_kodu"_s,
                         {},
                         1100,
                         {{u"cari_kodu"_s, u"Cari Kod"_s, 100},
                          {u"cari_isim"_s, u"Cari İsim"_s, 400},
                          {u"ilce"_s, u"ilçe"_s, 100},
                          {u"il"_s, u"İl"_s, 100},
                          {u"PLASIYER_KODU"_s, u"Pls Kodu"_s, 40},
                          {u"KALEMADET"_s, u"Adedi"_s, 40},
                          {u"TUTAR"_s, u"Tutarı"_s, 60}}};
    // Reads the same source as rbPlsAcikSepet and differs only in caption and widths. Neither
    // set-up limits the rows to one representative; that takes a restriction line such as
    // RehberKisiti::plasiyer.
    t[rbTumAcikSepet] = {u"Tüm Plasiyer Açık Sepet Rehberi"_s,
                         OrtakDeyimleri::RehberAcikSepet.toString(),
                         u"cari_kodu"_s,
                         u"cari_kodu"_s,
                         {},
                         950,
                         {{u"cari_kodu"_s, u"Cari Kod"_s, 80},
                          {u"cari_isim"_s, u"Cari İsim"_s, 300},
                          {u"ilce"_s, u"ilçe"_s, 100},
                          {u"il"_s, u"İl"_s, 100},
                          {u"PLASIYER_KODU"_s, u"Pls Kodu"_s, 40},
                          {u"KALEMADET"_s, u"Adedi"_s, 40},
                          {u"TUTAR"_s, u"Tutarı"_s, 60}}};
    t[rbMusteriAcikSepet] = {u"Tüm Açık Sepet Rehberi"_s,
                             OrtakDeyimleri::RehberMusteriAcikSepet.toString(),
                             u"cari_kodu"_s,
                             u"cari_kodu"_s,
                             {},
                             1100,
                             {{u"cari_kodu"_s, u"Cari Kod"_s, 80},
                              {u"cari_isim"_s, u"Cari İsim"_s, 300},
                              {u"ilce"_s, u"ilçe"_s, 100},
                              {u"il"_s, u"İl"_s, 100},
                              {u"PLASIYER_KODU"_s, u"Pls Kodu"_s, 40},
                              {u"KAYITTARIH"_s, u"Son Ekleme"_s, 80},
                              {u"KALEMADET"_s, u"Adedi"_s, 40},
                              {u"TUTAR"_s, u"Tutarı"_s, 70}}};
    // The sort is the text put after ORDER BY, so it can carry a direction: the latest dates come
    // first, while the guide returns the order number. The focus field is spelt exactly like its
    // entry in the field list, as in the other guides that name one.
    t[rbBekleyenSip] = {u"Bekleyen Sipariş Rehberi"_s,
                        OrtakDeyimleri::RehberBekleyenSiparis.toString(),
                        u"sipno"_s,
                        u"TARIH DESC"_s,
                        u"Tarih"_s,
                        700,
                        {{u"sipno"_s, u"Sipariş No"_s, 120},
                         {u"cari_kod"_s, u"Cari Kodu"_s, 100},
                         {u"cari_isim"_s, u"Cari İsim"_s, 220},
                         {u"Tarih"_s, u"Tarih"_s, 100}}};
    t[rbMusteriSiparis] = {u"Müşteri Sipariş Rehberi"_s,
                           OrtakDeyimleri::RehberMusteriSiparis.toString(),
                           u"FATIRS_NO"_s,
                           u"TARIH DESC"_s,
                           u"TARIH"_s,
                           700,
                           {{u"FATIRS_NO"_s, u"Sipariş No"_s, 120},
                            {u"CARI_KOD"_s, u"Cari Kodu"_s, 100},
                            {u"CARI_ISIM"_s, u"Cari İsim"_s, 220},
                            {u"TARIH"_s, u"Tarih"_s, 100}}};
    // Same source as the stock guide, but it returns and sorts by the group, with the focus on the
    // product name.
    t[rbMuadil] = {u"Muadil Rehberi"_s, OrtakDeyimleri::RehberStok.toString(),
                   u"MUADIL_GRUP"_s,    u"MUADIL_GRUP"_s,
                   u"stok_adi"_s,       800,
                   muadilAlanlari};
    t[rbTamamlayici] = {
        u"Tamamlayıcı Rehberi"_s,
        OrtakDeyimleri::RehberTamamlayici.toString(),
        u"TAMAMLAYICI_ID"_s,
        u"TAMAMLAYICI_ID"_s,
        u"ACIKLAMA"_s,
        500,
        {{u"TAMAMLAYICI_ID"_s, u"Tamamlayıcı ID"_s, 100}, {u"ACIKLAMA"_s, u"Tamamlayıcı Grubu"_s, 300}}};
    // Shares its caption with rbCari but reads another source and offers only three fields.
    t[rbMusteri] = {u"Cari Rehber"_s,
                    OrtakDeyimleri::RehberMusteri.toString(),
                    u"cari_kod"_s,
                    u"cari_kod"_s,
                    u"cari_isim"_s,
                    580,
                    {{u"cari_kod"_s, u"Cari Kodu"_s, 80},
                     {u"cari_isim"_s, u"Cari İsim"_s, 200},
                     {u"KOSUL_KODU"_s, u"Koşul Kodu"_s, 80}}};
    // The empty sort makes kur leave out ORDER BY, so the rows come in whatever order the server
    // gives.
    t[rbMarka] = {u"Marka Rehberi"_s,
                  OrtakDeyimleri::RehberMarka.toString(),
                  u"MARKA"_s,
                  {},
                  u"MARKA"_s,
                  700,
                  {{u"MARKA"_s, u"MARKA"_s, 300}}};
    return t;
}

} // namespace

const RehberTanimi &RehberTanimiGetir(TRehberListType tur)
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and callers may hold it.
    static const std::array<RehberTanimi, RehberTuruSayisi> tanimlar = tanimlariKur();
    const int i = static_cast<int>(tur);
    // The enum has int as its underlying type, so a number cast to it may lie outside the
    // enumerators. With rbMarka as 10, the numbers 0 to 10 pass and 11 or -1 throws before the
    // array is touched.
    if (i < 0 || i >= RehberTuruSayisi)
        throw DonusumHatasi(u"Rehber türü tanımsız: %1"_s.arg(i));
    return tanimlar[static_cast<size_t>(i)];
}

QString RehberAlanDeseni(const QString &alan)
{
    // Case is ignored because the guides spell columns differently, as with cari_kod and CARI_KOD.
    if (alan.compare(u"BAKIYE_R"_s, Qt::CaseInsensitive) == 0 ||
        alan.compare(u"TUTAR"_s, Qt::CaseInsensitive) == 0)
        return u",0.00;-,0.00"_s;
    return {};
}
