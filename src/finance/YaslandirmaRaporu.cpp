/*
 * Turns the result of the aging procedure for one customer into an HTML document and shows it in
 * the print preview. YaslandirmaBelgesi registers the inputs and outputs, runs the call, takes the
 * totals from the last row and then walks the rows again from the first to write the table.
 * YaslandirmaRaporu wraps it for the user and turns a missing document into a message. The
 * position in the result set is shared by all these steps, so their order matters.
 */
#include "finance/YaslandirmaRaporu.h"

#include "config/TProperties.h"
#include "db/ProsedurCagrisi.h"
#include "finance/YaslandirmaDeyimleri.h"
#include "session/TProgramUser.h"
#include "ui/Mesajlar.h"
#include "ui/TfrmBaskiOnizleme.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace {

using H = BasiliBelge;

// Cell text passes through H::html, so characters such as < in a description do not become markup.
// Amounts and day counts ask for right alignment.
QString hucre(const QString &metin, bool sag = false)
{
    return (sag ? u"<td align=\"right\">"_s : u"<td>"_s) + H::html(metin) + u"</td>"_s;
}

QString bilgi(const QString &etiket, const QString &deger)
{
    return u"<tr><td nowrap><b>"_s + H::html(etiket) + u"</b></td><td>"_s + H::html(deger) + u"</td></tr>"_s;
}

} // namespace

std::optional<BasiliBelge> YaslandirmaBelgesi(Baglanti &baglanti, const TProgramUser &kullanici,
                                              const TProperties &ayarlar, const QString &cariKodu)
{
    ProsedurCagrisi sp(baglanti, YaslandirmaDeyimleri::GetYaslandirma);
    sp.girdi(u"@CARIKOD"_s, cariKodu);
    sp.cikti(u"@GECIKMEGUN"_s, VeriTuru::Tamsayi);
    sp.cikti(u"@ODEMEVADE"_s, VeriTuru::TarihSaat);
    sp.cikti(u"@CARIISIM"_s, VeriTuru::Metin, 100);
    sp.cikti(u"@CARIADRES"_s, VeriTuru::Metin, 100);
    sp.cikti(u"@CARIL"_s, VeriTuru::Metin, 30);
    sp.cikti(u"@CARIILCE"_s, VeriTuru::Metin, 30);
    sp.cikti(u"@CARITEL"_s, VeriTuru::Metin, 30);
    sp.cikti(u"@CARIKOSULKOD"_s, VeriTuru::Metin, 12);
    sp.ac();
    // No rows means no debt, and the caller tells this case by the empty optional.
    if (sp.bosMu())
        return std::nullopt;

    // The total delay and the payment date are read on the last row; a failure there leaves
    // them 0 and the report goes on.
    int cariGun = 0;
    QDate odemeTarihi;
    sp.git(sp.satirSayisi() - 1);
    try {
        cariGun = sp.cikis(u"@GECIKMEGUN"_s).toInt();
        odemeTarihi = sp.cikis(u"@ODEMEVADE"_s).toDate();
    } catch (const std::exception &h) {
        UyariGoster(u"Hata : "_s + QString::fromUtf8(h.what()), 1);
    }
    // TOPLAM runs along the rows, so its last value is the whole debt: invoices of 100 and 250
    // carry 100 and 350, and 350 is printed. It must be read here, before the loop below moves
    // past the last row.
    const double borcToplami = sp.ondalik(u"TOPLAM"_s);
    // For a session that is not a representative's the value stays empty, while the "Koşul :" line
    // is still printed.
    const QString kosul = kullanici.PlasiyerOturumu() ? sp.cikis(u"@CARIKOSULKOD"_s).toString() : QString();

    QString g;
    g += u"<h2 align=\"center\">"_s + H::html(ayarlar.FirmaUnvan) + u"</h2>"_s;
    g += u"<h3 align=\"center\">Borç Yaşlandırma Raporu</h3>"_s;
    g += u"<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">"_s;
    g += bilgi(u"Kod        :"_s, cariKodu);
    g += bilgi(u"Sayın     :"_s, sp.cikis(u"@CARIISIM"_s).toString());
    g += bilgi(u"Adres    :"_s, sp.cikis(u"@CARIADRES"_s).toString());
    g += bilgi(QString(), sp.cikis(u"@CARIL"_s).toString() + u" / "_s + sp.cikis(u"@CARIILCE"_s).toString());
    g += bilgi(u"Tel  :"_s, sp.cikis(u"@CARITEL"_s).toString());
    g += bilgi(u"Koşul :"_s, kosul);
    g += u"</table><br/>"_s;
    g += u"<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><thead><tr>"_s;
    // "Tutar" stands twice on purpose of the layout: the fifth column is the invoice's own amount,
    // the seventh the running TOPLAM. The order must match the cells written in the loop.
    for (const QString &b :
         {u"Tarih"_s, u"Fiş No"_s, u"Açıklama"_s, u"Vade Tarihi"_s, u"Tutar"_s, u"Gün"_s, u"Tutar"_s})
        g += u"<th>"_s + H::html(b) + u"</th>"_s;
    g += u"</tr></thead><tbody>"_s;
    // The position is still on the last row from reading the totals, so the walk has to return to
    // the first row.
    for (sp.ilk(); !sp.sonMu(); sp.sonraki()) {
        g += u"<tr>"_s + hucre(H::tarih(sp.tarihSaat(u"TARIH"_s).date())) + hucre(sp.metin(u"FISNO"_s)) +
             hucre(sp.metin(u"ACIKLAMA"_s)) + hucre(H::tarih(sp.tarihSaat(u"VADE"_s).date())) +
             hucre(H::tutar(sp.ondalik(u"TUTAR"_s)), true) +
             hucre(QString::number(sp.tamsayi(u"GUN"_s)), true) +
             hucre(H::tutar(sp.ondalik(u"TOPLAM"_s)), true) + u"</tr>"_s;
    }
    g += u"</tbody></table><br/>"_s;
    g += u"<table cellspacing=\"0\" cellpadding=\"2\">"_s;
    g += bilgi(u"Borç Toplamı                        :"_s, H::tutar(borcToplami));
    g += bilgi(u"Toplam Gecikme Günü               :"_s, QString::number(cariGun));
    // A null or unread date is invalid and prints as an empty value beside its caption.
    g += bilgi(u"Kabul Edilebilir Ödeme Tarihi    :"_s,
               odemeTarihi.isValid() ? H::tarih(odemeTarihi) : QString());
    g += u"</table>"_s;

    BasiliBelge belge(u"Yaşlandırma Raporu"_s, g);
    belge.setFirma(ayarlar.FirmaUnvan);
    return belge;
}

// The procedure has already run when the message appears; the preview opens only for a document
// with rows.
void YaslandirmaRaporu(Baglanti &baglanti, const TProgramUser &kullanici, const TProperties &ayarlar,
                       const QString &cariKodu, QWidget *ebeveyn)
{
    const std::optional<BasiliBelge> belge = YaslandirmaBelgesi(baglanti, kullanici, ayarlar, cariKodu);
    if (!belge) {
        UyariGoster(u"Müşterinin borcu bulunmamaktadır."_s, 0);
        return;
    }
    TfrmBaskiOnizleme::Goster(*belge, ebeveyn);
}
