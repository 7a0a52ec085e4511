/*
 * Builds a card receipt as an HTML table with a closing sentence. belge puts the card number in
 * only as maskele returns it, and sends labels and values through H::html before joining them to
 * the markup.
 */
#include "finance/KartMakbuzu.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

QString KartMakbuzu::maskele(const QString &kartNo)
{
    QString s;
    for (const QChar c : kartNo)
        if (c.isDigit() || c == u'*')
            s += c;
    // Already masked: up to six digits, two or more stars, up to four digits; returned as it is.
    static const QRegularExpression maskeli(u"^[0-9]{0,6}\\*{2,}[0-9]{0,4}$"_s);
    if (s.isEmpty() || maskeli.match(s).hasMatch())
        return s;
    // By position: the first six and the last four places may show a digit, the rest never.
    const qsizetype n = s.size();
    // 16 places give 6 digits, 6 stars and 4 digits; 11 is the least that leaves a star between
    // the ends (11 - 10 = 1).
    if (n >= 11)
        return s.left(6) + QString(n - 10, u'*') + s.right(4);
    // For example, 8 places give 4 stars and the last 4.
    return QString(std::max<qsizetype>(n - 4, 2), u'*') + s.right(4);
}

BasiliBelge KartMakbuzu::belge(const QString &firma) const
{
    using H = BasiliBelge;
    const auto satir = [](const QString &etiket, const QString &deger) {
        return u"<tr><td nowrap><b>"_s + H::html(etiket) + u"</b></td><td>: "_s + H::html(deger) +
               u"</td></tr>"_s;
    };
    QString g = u"<h2 align=\"center\">Kredi Kartı Makbuzu</h2><table cellspacing=\"0\" cellpadding=\"4\">"_s;
    g += satir(u"TARİH"_s, H::tarih(islemTarihi));
    g += satir(u"İŞLEM NO"_s, islemNo);
    g += satir(u"CARİ KOD"_s, cariKod);
    g += satir(u"CARİ ÜNVAN"_s, cariIsim);
    g += satir(u"K.KART SAHİBİ"_s, kartSahibi);
    g += satir(u"K.KART NO"_s, maskele(kartNo));
    g += satir(u"TUTAR "_s, H::tutar(tutar));
    g += satir(u"PROVİZYON NO"_s, onayKodu);
    g += satir(u"TAKSİT"_s, QString::number(taksitSayisi));
    // Both values go into one arg call, so a %1 within firma stays plain text.
    g += u"</table><p>"_s +
         H::html(u"Yukarıda bilgileri yazılı kredi kartından %1 TL tahsil edilmiş ve %2 nezdindeki cari "
                 u"hesabınıza "
                 u"alacak olarak kaydedilmiştir."_s.arg(H::tutar(tutar), firma)) +
         u"</p>"_s;
    BasiliBelge b(u"Kredi Kartı Makbuzu"_s, g);
    b.setFirma(firma);
    return b;
}
