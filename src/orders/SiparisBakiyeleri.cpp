/*
 * Runs the order-balance statements and hands their results back as plain lists. The reading
 * functions bind their parameters and share oku, while the two writing functions run one statement
 * per entry inside a single IslemKapsami, which has to be confirmed with onayla at the end.
 */
#include "orders/SiparisBakiyeleri.h"

#include "db/IslemKapsami.h"
#include "db/Sorgu.h"
#include "db/VeritabaniHatasi.h"
#include "orders/SiparisDeyimleri.h"
#include "session/TProgramUser.h"

#include <QDateTime>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace SiparisBakiyeleri {
namespace {

Liste oku(Sorgu &q)
{
    // The query has to be opened before its fields and rows are taken. The list holds values of
    // its own, so it outlives the local Sorgu of the caller.
    q.ac();
    return {q.alanlar(), q.satirlar()};
}

void tarihBagla(Sorgu &q, const QString &ad, const QDate &gun)
{
    // A valid day is bound as its midnight, the end day included. An invalid one becomes a NULL
    // that still carries its date-time type.
    if (gun.isValid())
        q.bagla(ad, QDateTime(gun, QTime(0, 0)));
    else
        q.baglaNull(ad, VeriTuru::TarihSaat);
}

} // namespace

Liste musteriBakiyeleri(Baglanti &baglanti, const QString &cariKodu, const QDate &ilk, const QDate &son)
{
    Sorgu q(baglanti, SiparisDeyimleri::MusteriSiparisBakiyeleri);
    q.bagla(u"CARKODS"_s, cariKodu);
    tarihBagla(q, u"ILKTARIH"_s, ilk);
    tarihBagla(q, u"SONTARIH"_s, son);
    return oku(q);
}

Liste stokBakiyeleri(Baglanti &baglanti, const QString &stokKodu)
{
    Sorgu q(baglanti, SiparisDeyimleri::StokMusteriSiparisleri);
    q.bagla(u"STOKKODU"_s, stokKodu);
    q.bagla(u"SUBEKODU"_s, 0);
    return oku(q);
}

Liste plasiyerBakiyeleri(Baglanti &baglanti, const QString &plasiyerKodu)
{
    Sorgu q(baglanti, SiparisDeyimleri::PlasiyerSiparisBakiyeleri);
    // An empty code goes as a typed NULL, not as an empty text, which the statement would compare
    // as a code.
    if (plasiyerKodu.isEmpty())
        q.baglaNull(u"PLASIYERKODU"_s, VeriTuru::Metin);
    else
        q.bagla(u"PLASIYERKODU"_s, plasiyerKodu);
    q.baglaNull(u"SUBEKODU"_s, VeriTuru::Tamsayi);
    return oku(q);
}

Liste istekler(Baglanti &baglanti)
{
    Sorgu q(baglanti, SiparisDeyimleri::SiparisBakiyeIslemleri);
    return oku(q);
}

QList<int> istekleriKaydet(Baglanti &baglanti, const TProgramUser &kullanici, const QList<Istek> &istekler)
{
    QList<int> anahtarlar;
    IslemKapsami islem(baglanti);
    for (const Istek &i : istekler) {
        Sorgu q(baglanti, SiparisDeyimleri::SiparisBakiyeIslemKaydet);
        q.bagla(u"CARIKOD"_s, kullanici.CariKodu);
        q.bagla(u"STOKKODU"_s, i.stokKodu);
        q.bagla(u"SIPARISNO"_s, i.siparisNo);
        q.bagla(u"ISLEM"_s, i.islem);
        q.bagla(u"ACIKLAMA"_s, i.aciklama);
        q.bagla(u"KAYITID"_s, kullanici.KayitId());
        q.bagla(u"TERMINALNO"_s, static_cast<int>(kullanici.TerninalNo));
        q.ac();
        // The keys keep the order of the requests; 0 stands for a statement that returned no row.
        anahtarlar.append(q.bosMu() ? 0 : q.deger(0).toInt());
    }
    // An exception in the loop skips this line, so no part of the requests is confirmed.
    islem.onayla();
    return anahtarlar;
}

int istekleriKapat(Baglanti &baglanti, const QString &kapatan, const QList<int> &anahtarlar)
{
    int kapanan = 0;
    IslemKapsami islem(baglanti);
    for (int anahtar : anahtarlar) {
        Sorgu q(baglanti, SiparisDeyimleri::BakiyeIslemiKapat);
        q.bagla(u"kapatan_kullanici"_s, kapatan).bagla(u"inc_key_no"_s, anahtar);
        // Adds the affected rows: of three keys with one already closed, the result is 2.
        kapanan += q.calistir();
    }
    islem.onayla();
    return kapanan;
}

QString sunucuMesaji(const VeritabaniHatasi &hata)
{
    // "ERROR:  <text>\nCONTEXT: ..." over QPSQL, "ERROR: <text>;\nError while executing the query"
    // over psqlODBC: the first line without the severity.
    QString m = hata.mesaj().section(u'\n', 0, 0).trimmed();
    static const QRegularExpression onEk(u"^.*?(ERROR|HATA):\\s*"_s);
    // Anything before the severity goes too. "ERROR:  Stok yok;" becomes "Stok yok" after the last
    // step.
    m.remove(onEk);
    // Drops a single word in parentheses at the end, as in "Stok yok (P0001)".
    m.remove(QRegularExpression(u"\\s*\\(\\w+\\)\\s*$"_s));
    if (m.endsWith(u';'))
        m.chop(1);
    // If nothing is left after the cuts, the full message is better than an empty one.
    return m.isEmpty() ? hata.mesaj() : m;
}

} // namespace SiparisBakiyeleri
