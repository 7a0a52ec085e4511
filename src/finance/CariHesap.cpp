/*
 * Reads a customer's account movements and totals and turns them into a printable statement. Oku
 * serves the screen; Dokum and OncekiSeneDokumu fetch this year's and last year's data in their
 * own ways, bring them into the same CariHareketler and CariBaslik form, and pass them to Belge,
 * which touches no database. Both give nullopt when there are no movements, so callers must test
 * the result before showing it. Balances are derived from debit and credit in CariToplam, which
 * rounds them in one place.
 */
#include "finance/CariHesap.h"

#include "db/ProsedurCagrisi.h"
#include "db/Sorgu.h"
#include "finance/FinansDeyimleri.h"
#include "session/TProgramUser.h"
#include "ui/BasiliBelge.h"
#include "ui/TfrmBaskiOnizleme.h"

#include <cmath>

using namespace Qt::StringLiterals;

double CariToplam::bakiye() const
{
    // Rounded to the kuruş: 1250.1 − 1000.1 must not read 250.00000000000009, nor a balance of
    // a few float residues count as a debit.
    const double b = std::round((borc - alacak) * 100.0) / 100.0;
    // Rounding a tiny negative gives -0.0: a difference of -0.001 becomes -0.1, then -0.0. It
    // equals 0, so a plain 0.0 is returned and no minus sign can reach the printed amount.
    return b == 0 ? 0.0 : b;
}

// Drops the sign only; 1500 debit against 2000 credit gives 500. The side has to be taken from
// baslik().
double CariToplam::gosterilen() const
{
    return std::abs(bakiye());
}

QString CariToplam::baslik() const
{
    return borcMu() ? u"Borç Bakiye"_s : u"Alacak Bakiye"_s;
}

namespace CariHesap {

// Every parameter is declared before ac() runs the procedure, and the outputs are fetched only
// after it. The totals are the procedure's own and are not added up from the rows.
CariHareketler Oku(Baglanti &baglanti, const QString &cariKod)
{
    ProsedurCagrisi sp(baglanti, FinansDeyimleri::CariHareket, ZamanAsimi::AnaPencereProseduru);
    sp.girdi(u"@CARIKOD"_s, cariKod);
    sp.cikti(u"@TBORC"_s, VeriTuru::Ondalik);
    sp.cikti(u"@TALACAK"_s, VeriTuru::Ondalik);
    sp.ac();
    CariHareketler h;
    h.alanlar = sp.alanlar();
    h.satirlar = sp.satirlar();
    h.toplam = {sp.cikis(u"@TBORC"_s).toDouble(), sp.cikis(u"@TALACAK"_s).toDouble()};
    return h;
}

// Builds the HTML of the statement from the data alone. Texts placed in it go through e, so that a
// name holding < or & does not break the table.
BasiliBelge Belge(const CariBaslik &b, const CariHareketler &h, const QString &firmaUnvan)
{
    const auto e = [](const QString &m) { return BasiliBelge::html(m); };
    QString g;
    g += u"<h3>"_s + e(firmaUnvan) + u"</h3>"_s;
    g += u"<table cellspacing=\"0\" cellpadding=\"1\">"_s;
    g += u"<tr><td>Kod        :</td><td>"_s + e(b.kod) + u"</td></tr>"_s;
    g += u"<tr><td>Sayın     :</td><td>"_s + e(b.isim) + u"</td></tr>"_s;
    g += u"<tr><td>Adres    :</td><td>"_s + e(b.adres) + u"</td></tr>"_s;
    g += u"<tr><td></td><td>"_s + e(b.ilce) + u" / "_s + e(b.il) + u"</td></tr>"_s;
    g += u"<tr><td>Tel  :</td><td>"_s + e(b.tel) + u"</td></tr></table><br>"_s;
    g += u"<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><thead><tr><th>Tarih</th>"
         u"<th>Fiş No</th><th>Açıklama</th><th>Vade Tarihi</th><th>Borç</th><th>Alacak</th><th>Bakiye</th>"
         u"</tr></thead><tbody>"_s;
    // Columns are found by name, so the procedure and last year's query may return them in
    // different orders.
    const auto sira = [&h](const char16_t *ad) { return h.alanlar.indexOf(QString::fromUtf16(ad)); };
    const int tarih = sira(u"tarih"), belge = sira(u"BELGE_NO"), aciklama = sira(u"aciklama"),
              vade = sira(u"VADE_TARIHI"), borc = sira(u"BORC"), alacak = sira(u"ALACAK"),
              bakiye = sira(u"BAKIYE");
    // A null date prints as an empty cell. The same holds for a column that was not found, because
    // value() with an index of -1 gives an invalid QVariant; an amount then counts as 0.
    const auto gun = [](const QVariant &d) {
        return d.isNull() ? QString() : BasiliBelge::tarih(d.toDate());
    };
    for (const QList<QVariant> &s : h.satirlar) {
        g += u"<tr><td>"_s + gun(s.value(tarih)) + u"</td><td>"_s + e(s.value(belge).toString()) +
             u"</td><td>"_s + e(s.value(aciklama).toString()) + u"</td><td>"_s + gun(s.value(vade)) +
             u"</td><td align=\"right\">"_s + BasiliBelge::tutar(s.value(borc).toDouble()) +
             u"</td><td align=\"right\">"_s + BasiliBelge::tutar(s.value(alacak).toDouble()) +
             u"</td><td align=\"right\">"_s + BasiliBelge::tutar(s.value(bakiye).toDouble()) +
             u"</td></tr>"_s;
    }
    // The label spans the four text columns, which puts the three sums under Borç, Alacak and
    // Bakiye (4 + 3 = 7 columns). Unlike the box on the page, the balance keeps its sign here:
    // 1500 against 2000 prints as a negative 500.
    g += u"<tr><td colspan=\"4\" align=\"right\"><b>Toplam</b></td><td align=\"right\"><b>"_s +
         BasiliBelge::tutar(h.toplam.borc) + u"</b></td><td align=\"right\"><b>"_s +
         BasiliBelge::tutar(h.toplam.alacak) + u"</b></td><td align=\"right\"><b>"_s +
         BasiliBelge::tutar(h.toplam.bakiye()) + u"</b></td></tr>"_s;
    g += u"</tbody></table>"_s;
    BasiliBelge d(u"Cari Hesap Ekstresi "_s + b.kod, g);
    d.setFirma(firmaUnvan);
    return d;
}

// Gets the movements, the totals and the customer's details in one procedure call.
std::optional<BasiliBelge> Dokum(Baglanti &baglanti, const QString &cariKod, const QString &firmaUnvan)
{
    ProsedurCagrisi sp(baglanti, FinansDeyimleri::CariHareketDokumu, ZamanAsimi::AnaPencereProseduru);
    sp.girdi(u"@CARIKOD"_s, cariKod);
    sp.cikti(u"@TBORC"_s, VeriTuru::Ondalik);
    sp.cikti(u"@TALACAK"_s, VeriTuru::Ondalik);
    sp.cikti(u"@CARIISIM"_s, VeriTuru::Metin, 100);
    sp.cikti(u"@CARIADRES"_s, VeriTuru::Metin, 100);
    sp.cikti(u"@CARIL"_s, VeriTuru::Metin, 30);
    sp.cikti(u"@CARIILCE"_s, VeriTuru::Metin, 30);
    sp.cikti(u"@CARITEL"_s, VeriTuru::Metin, 30);
    sp.ac();
    if (sp.bosMu())
        return std::nullopt;
    CariHareketler h;
    h.alanlar = sp.alanlar();
    h.satirlar = sp.satirlar();
    h.toplam = {sp.cikis(u"@TBORC"_s).toDouble(), sp.cikis(u"@TALACAK"_s).toDouble()};
    // Filled by position: code, name, address, province, district, phone. Province and district
    // are both texts, so swapping them would compile and print wrongly.
    const CariBaslik b{cariKod,
                       sp.cikis(u"@CARIISIM"_s).toString(),
                       sp.cikis(u"@CARIADRES"_s).toString(),
                       sp.cikis(u"@CARIL"_s).toString(),
                       sp.cikis(u"@CARIILCE"_s).toString(),
                       sp.cikis(u"@CARITEL"_s).toString()};
    return Belge(b, h, firmaUnvan);
}

std::optional<BasiliBelge> OncekiSeneDokumu(Baglanti &baglanti, const TProgramUser &kullanici,
                                            const QString &firmaUnvan)
{
    Sorgu q(baglanti, FinansDeyimleri::OncekiSeneCariHareket);
    q.bagla(u"CARIKOD"_s, kullanici.CariKodu);
    q.ac();
    if (q.bosMu())
        return std::nullopt;
    // The totals are a second query, run only when there are movements. They are read by position,
    // so the statement must return debit first and credit second.
    Sorgu t(baglanti, FinansDeyimleri::OncekiSeneCariToplam);
    t.bagla(u"CARIKOD"_s, kullanici.CariKodu);
    t.ac();
    CariHareketler h;
    h.alanlar = q.alanlar();
    h.satirlar = q.satirlar();
    h.toplam = {t.deger(0).toDouble(), t.deger(1).toDouble()};
    // The customer's details come from the session here, as neither query is asked for them.
    const CariBaslik b{kullanici.CariKodu, kullanici.Cariisim, kullanici.CariAdres,
                       kullanici.CariIl,   kullanici.CariIlce, kullanici.CariTel};
    return Belge(b, h, firmaUnvan);
}

void CariHareketDokumuYazdir(Baglanti &baglanti, const QString &cariKod, const QString &firmaUnvan,
                             QWidget *ebeveyn)
{
    // Without movements there is no document, and no preview opens.
    if (const auto belge = Dokum(baglanti, cariKod, firmaUnvan))
        TfrmBaskiOnizleme::Goster(*belge, ebeveyn);
}

} // namespace CariHesap
