#include "basket/HizliSiparisIsleyici.h"

#include "basket/SepetDeyimleri.h"
#include "basket/SiparisEkleKurallari.h"
#include "basket/SiparisEkleYazici.h"
#include "basket/TStokBilgi.h"
#include "config/QivHata.h"
#include "config/TProperties.h"
#include "db/Sorgu.h"
#include "db/TDataListeModul.h"
#include "session/TOturum.h"
#include "shared/AramaSiniri.h"
#include "ui/Mesajlar.h"
#include "ui/XlsxOkuyucu.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
// Codes compared without case, blanks and punctuation ("0 986-452" = "0986452").
QString sade(const QString &kod)
{
    QString s;
    for (const QChar c : kod.toUpper())
        if (c.isLetterOrNumber())
            s += c;
    return s;
}

QString tirnaksiz(QString alan)
{
    alan = alan.trimmed();
    if (alan.size() >= 2 && alan.front() == u'"' && alan.back() == u'"')
        alan = alan.mid(1, alan.size() - 2).replace(u"\"\""_s, u"\""_s).trimmed();
    return alan;
}

// A positive quantity with a decimal point or comma; nullopt when it is none.
std::optional<double> miktarOku(const QString &metin)
{
    QString m = metin.trimmed();
    m.replace(u',', u'.');
    bool ok = false;
    const double d = m.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}
} // namespace

HizliSiparisIsleyici::HizliSiparisIsleyici(TOturum &oturum) : m_oturum(oturum) {}

QString HizliSiparisIsleyici::engel(const TStokBilgi &bilgi)
{
    // What the add window would ask about is not answered for a whole list: such a product is
    // left for the add window, with the question as the reason.
    if (!bilgi.Uyari.isEmpty())
        return bilgi.Uyari;
    Baglanti &db = m_oturum.modul().dbSirket();
    if (m_oturum.ayarlar().SiparisUyarisi) {
        const double q = bilgi.SiparisKontrol(db, m_oturum.kullanici().CariKodu);
        if (q > 0)
            return SiparisEkleKurallari::bekleyenSiparisSorusu(q);
    }
    if (bilgi.ListeFiat == 0)
        return SiparisEkleKurallari::sifirFiyatMesaji();
    return {};
}

QList<HizliSiparisIsleyici::Satir> HizliSiparisIsleyici::Ayristir(const QString &metin)
{
    static const QRegularExpression kAyirac(u"[\\t;]"_s);
    static const QRegularExpression kBosluk(u"\\s+"_s);
    QList<Satir> sonuc;
    const QStringList satirlar = metin.split(QRegularExpression(u"\\r\\n|\\n|\\r"_s));
    for (int i = 0; i < satirlar.size(); ++i) {
        const QString satir = satirlar[i].trimmed();
        if (satir.isEmpty())
            continue;
        Satir s;
        s.satirNo = i + 1;
        QStringList alanlar;
        if (satir.contains(kAyirac)) {
            alanlar = satir.split(kAyirac);
        } else if (satir.contains(u',')) {
            // The first comma separates; a further one is the quantity's decimal comma.
            const qsizetype k = satir.indexOf(u',');
            alanlar = {satir.left(k), satir.mid(k + 1)};
        } else {
            // Blanks: the last word is the quantity when it is a number, so a code with blanks
            // in it stays whole when no quantity follows.
            const QStringList kelimeler = satir.split(kBosluk);
            if (kelimeler.size() >= 2 && miktarOku(kelimeler.last())) {
                alanlar = {kelimeler.mid(0, kelimeler.size() - 1).join(u' '), kelimeler.last()};
            } else {
                alanlar = {satir};
                if (kelimeler.size() >= 2) {
                    s.kodAdayi = tirnaksiz(kelimeler.mid(0, kelimeler.size() - 1).join(u' '));
                    s.miktarAdayi = kelimeler.last();
                }
            }
        }
        for (QString &a : alanlar)
            a = tirnaksiz(a);
        while (alanlar.size() > 1 && alanlar.last().isEmpty())
            alanlar.removeLast();
        s.kod = alanlar.value(0);
        if (s.kod.isEmpty()) {
            s.hata = u"Kod yok"_s;
        } else if (alanlar.size() > 2) {
            s.hata = u"Satır okunamadı"_s;
        } else if (alanlar.size() == 2) {
            const auto m = miktarOku(alanlar[1]);
            if (!m)
                s.hata = miktarHatasi(alanlar[1]);
            else
                s.miktar = *m;
        }
        sonuc.append(s);
    }
    return sonuc;
}

namespace {
// A code stored as a number cell is read as the digits Excel shows ("4711", not "4711.0").
QString hucreMetni(const QVariant &hucre)
{
    if (hucre.typeId() == QMetaType::Double) {
        const double d = hucre.toDouble();
        if (d == std::trunc(d) && std::fabs(d) < 1e15)
            return QString::number(d, 'f', 0);
        return QString::number(d, 'g', 15);
    }
    if (hucre.typeId() == QMetaType::Bool)
        return hucre.toBool() ? u"TRUE"_s : u"FALSE"_s;
    return hucre.toString().trimmed();
}

// The first sheet of a workbook: column A the code, column B the quantity (a number cell, or a
// text with a decimal point or comma; empty = 1); further columns are ignored. The first row is
// a header and skipped when its B cell is a text that is not a number. Rows with A and B empty
// are skipped; the line numbers are the sheet's row numbers.
QList<HizliSiparisIsleyici::Satir> excelOku(const QString &yol)
{
    QList<HizliSiparisIsleyici::Satir> sonuc;
    const XlsxOkuyucu okuyucu(yol);
    for (const XlsxOkuyucu::Satir &satir : okuyucu.satirlar()) {
        const QVariant b = satir.hucre(1);
        const QString kod = hucreMetni(satir.hucre(0));
        const QString miktar = hucreMetni(b);
        if (kod.isEmpty() && miktar.isEmpty())
            continue;
        const bool metin = b.typeId() == QMetaType::QString;
        if (satir.satirNo == 1 && metin && !miktar.isEmpty() && !miktarOku(miktar))
            continue;
        HizliSiparisIsleyici::Satir s;
        s.satirNo = satir.satirNo;
        s.kod = kod;
        if (kod.isEmpty()) {
            s.hata = u"Kod yok"_s;
        } else if (b.typeId() == QMetaType::Double) {
            s.miktar = b.toDouble();
        } else if (!miktar.isEmpty()) {
            const auto m = metin ? miktarOku(miktar) : std::nullopt;
            if (m)
                s.miktar = *m;
            else
                s.hata = HizliSiparisIsleyici::miktarHatasi(miktar);
        }
        sonuc.append(s);
    }
    return sonuc;
}
} // namespace

// An .xlsx file (by its extension, in any case) is read as a workbook, any other as CSV text.
QList<HizliSiparisIsleyici::Satir> HizliSiparisIsleyici::DosyaOku(const QString &yol)
{
    if (yol.endsWith(u".xlsx"_s, Qt::CaseInsensitive))
        return excelOku(yol);
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        throw DosyaHatasi(u"Dosya okunamadı: "_s + yol);
    QString metin = QString::fromUtf8(dosya.readAll());
    if (metin.startsWith(QChar(0xFEFF)))
        metin.remove(0, 1);
    return Ayristir(metin);
}

QString HizliSiparisIsleyici::StokKoduVarMi(const QString &kod, QString &neden)
{
    Sorgu q(m_oturum.modul().dbSirket(), SepetDeyimleri::StokKodu);
    q.bagla(u"stok_kodu"_s, kod);
    q.ac();
    if (!q.bosMu())
        return q.metin(u"stok_kodu"_s);
    neden = u"Ürün artık bulunmuyor"_s;
    return {};
}

QString HizliSiparisIsleyici::KodCoz(const QString &kod, QString &neden)
{
    Baglanti &db = m_oturum.modul().dbSirket();
    {
        Sorgu q(db, SepetDeyimleri::StokKodu);
        q.bagla(u"stok_kodu"_s, kod);
        q.ac();
        if (!q.bosMu())
            return q.metin(u"stok_kodu"_s);
    }
    // The quick search finds every product whose code, manufacturer code or OEM number contains
    // the text; only an exact match of one of them counts.
    const QString aranan = sade(kod);
    // A text longer than any search takes names no product; the quick search would refuse it.
    if (aranan.isEmpty() || kod.size() > AramaMetniSiniri) {
        neden = u"Ürün bulunamadı"_s;
        return {};
    }
    Sorgu q(db, SepetDeyimleri::HizliStok);
    q.bagla(u"METIN"_s, kod);
    q.bagla(u"MARKA"_s, QString());
    q.bagla(u"MUADILID"_s, QString());
    q.ac();
    QStringList eslesen;
    for (; !q.sonMu(); q.sonraki()) {
        const QString stok = q.metin(u"STOK_KODU"_s);
        bool tutar = sade(stok) == aranan || sade(q.metin(u"URETICI_KODU"_s)) == aranan;
        if (!tutar) {
            Sorgu oem(db, SepetDeyimleri::StokOem);
            oem.bagla(u"STOKKODU"_s, stok);
            oem.ac();
            // "maker number": the number is what follows the maker's name.
            for (; !tutar && !oem.sonMu(); oem.sonraki()) {
                const QString bilgi = oem.metin(u"BILGI"_s);
                const QStringList k = bilgi.split(u' ', Qt::SkipEmptyParts);
                for (int i = 0; i < k.size() && !tutar; ++i)
                    tutar = sade(k.mid(i).join(u' ')) == aranan;
            }
        }
        if (tutar && !eslesen.contains(stok))
            eslesen.append(stok);
    }
    if (eslesen.size() == 1)
        return eslesen.first();
    neden = eslesen.isEmpty() ? u"Ürün bulunamadı"_s
                              : u"Kod birden fazla ürüne uyuyor: "_s + eslesen.join(u", "_s);
    return {};
}

QList<HizliSiparisIsleyici::RaporSatiri> HizliSiparisIsleyici::Isle(const QList<Satir> &satirlar)
{
    using namespace SiparisEkleKurallari;
    const TProgramUser &kullanici = m_oturum.kullanici();
    Baglanti &db = m_oturum.modul().dbSirket();

    QList<RaporSatiri> rapor;
    QList<TStokBilgi> bilgiler;   // per report line, for the lines that pass
    QStringList notlar;           // per report line, the note a new basket line takes
    QHash<QString, int> ilkSatir; // stock code → the report line that writes it
    for (const Satir &s : satirlar) {
        RaporSatiri r{s.satirNo, s.kod, {}, s.miktar, Sonuc::Reddedildi, s.hata, {}};
        bilgiler.append(TStokBilgi{});
        notlar.append(s.spNot);
        rapor.append(r);
        RaporSatiri &son = rapor.last();
        if (!s.hata.isEmpty())
            continue;
        if (kullanici.CariKodu.isEmpty()) {
            son.neden = u"Müşteri seçilmedi"_s;
            continue;
        }
        if (!(s.miktar > 0)) {
            son.neden = u"Miktar sıfırdan büyük olmalı"_s;
            continue;
        }
        son.stokKodu = s.kesinKod ? StokKoduVarMi(s.kod, son.neden) : KodCoz(s.kod, son.neden);
        if (son.stokKodu.isEmpty()) {
            // "HZ-001 üç": a known product with a wrong quantity, not an unknown product.
            QString yok;
            if (!s.kodAdayi.isEmpty() && !KodCoz(s.kodAdayi, yok).isEmpty())
                son.neden = miktarHatasi(s.miktarAdayi);
            continue;
        }
        if (const auto it = ilkSatir.constFind(son.stokKodu); it != ilkSatir.cend()) {
            // The same product again: added to the first line, written once.
            rapor[*it].miktar += s.miktar;
            son.neden = u"Satır "_s + QString::number(rapor[*it].satirNo) + u" ile birlikte yazıldı"_s;
            son.sonuc = Sonuc::Eklendi; // replaced below by the first line's result
            continue;
        }
        TStokBilgi &b = bilgiler.last();
        b.StokKodu = son.stokKodu;
        if (!b.BilgiGetir(db, kullanici.CariKodu)) {
            son.neden = u"Ürün bilgisi alınamadı"_s;
            continue;
        }
        ilkSatir.insert(son.stokKodu, static_cast<int>(rapor.size() - 1));
    }

    // The rules once the sums are known; the box question once for all lines that would take it.
    QList<int> koliye;
    for (const int i : std::as_const(ilkSatir)) {
        if (koliOnerisi(rapor[i].miktar, bilgiler[i].KoliAdedi))
            koliye.append(i);
    }
    std::sort(koliye.begin(), koliye.end());
    if (!koliye.isEmpty()) {
        QStringList kodlar;
        for (const int i : std::as_const(koliye))
            kodlar.append(rapor[i].stokKodu);
        if (OnaySor(u"Şu ürünlerin miktarı koliye tamamlanabilir: "_s + kodlar.join(u", "_s) +
                    u". Koliye tamamlamak istermisiniz.."_s)) {
            for (const int i : std::as_const(koliye))
                rapor[i].miktar = koliyeTamamla(rapor[i].miktar, bilgiler[i].KoliAdedi);
        }
    }

    QList<int> sirali(ilkSatir.cbegin(), ilkSatir.cend());
    std::sort(sirali.begin(), sirali.end());
    for (const int i : std::as_const(sirali)) {
        RaporSatiri &r = rapor[i];
        const TStokBilgi &b = bilgiler[i];
        if (r.neden = engel(b); !r.neden.isEmpty())
            continue;
        if (denetle(r.miktar, b.MinSiparis, 0, b.IskontoKisit, false) == Denetim::KatDegil) {
            r.neden = katMesaji() + u" ("_s + QString::number(etkinMinimum(b.MinSiparis)) + u")"_s;
            continue;
        }
        TStokBilgi mevcut = b;
        mevcut.SepetKotrol(db, kullanici.CariKodu);
        SiparisEkleYazici::SepetSatiri yaz;
        yaz.stokKodu = r.stokKodu;
        yaz.miktar = r.miktar;
        if (!mevcut.Yeni) { // the quantity changes; discount, note and agreed price stay
            yaz.cepIsk = mevcut.CepIsk;
            yaz.spNot = mevcut.SatirNot;
            yaz.ozelFiyat = mevcut.OzelFiyat;
        } else {
            yaz.spNot = notlar[i];
        }
        const auto y = SiparisEkleYazici::SepeteYaz(db, kullanici, yaz);
        m_degisti = true;
        r.sonuc = y.yeni ? Sonuc::Eklendi : Sonuc::Guncellendi;
        r.neden.clear();
        r.stokDurumu = b.StokDurum;
    }
    // Merged lines share the fate of the line that wrote them.
    for (RaporSatiri &r : rapor) {
        const auto it = ilkSatir.constFind(r.stokKodu);
        if (it == ilkSatir.cend() || &rapor[*it] == &r || r.sonuc == Sonuc::Reddedildi)
            continue;
        r.sonuc = rapor[*it].sonuc;
        r.stokDurumu = rapor[*it].stokDurumu;
        if (r.sonuc == Sonuc::Reddedildi)
            r.neden = rapor[*it].neden;
    }
    return rapor;
}

HizliSiparisIsleyici::RaporSatiri HizliSiparisIsleyici::Okut(const QString &kod)
{
    const TProgramUser &kullanici = m_oturum.kullanici();
    Baglanti &db = m_oturum.modul().dbSirket();
    RaporSatiri r{0, kod.trimmed(), {}, 0, Sonuc::Reddedildi, {}, {}};
    if (r.kod.isEmpty()) {
        r.neden = u"Kod yok"_s;
        return r;
    }
    if (kullanici.CariKodu.isEmpty()) {
        r.neden = u"Müşteri seçilmedi"_s;
        return r;
    }
    r.stokKodu = KodCoz(r.kod, r.neden);
    if (r.stokKodu.isEmpty())
        return r;
    TStokBilgi b;
    b.StokKodu = r.stokKodu;
    if (!b.BilgiGetir(db, kullanici.CariKodu)) {
        r.neden = u"Ürün bilgisi alınamadı"_s;
        return r;
    }
    if (r.neden = engel(b); !r.neden.isEmpty())
        return r;
    // The step is added by the database in the same statement that finds the line: reading the
    // line's quantity here and writing quantity + step would lose a scan when another terminal
    // scans the same product in between. The line keeps its discount, note and agreed price.
    SiparisEkleYazici::SepetSatiri yaz;
    yaz.stokKodu = r.stokKodu;
    yaz.miktar = static_cast<double>(SiparisEkleKurallari::etkinMinimum(b.MinSiparis));
    yaz.miktarEkle = true;
    const auto y = SiparisEkleYazici::SepeteYaz(db, kullanici, yaz);
    m_degisti = true;
    r.miktar = y.miktar;
    r.sonuc = y.yeni ? Sonuc::Eklendi : Sonuc::Guncellendi;
    r.stokDurumu = b.StokDurum;
    return r;
}

QString HizliSiparisIsleyici::miktarHatasi(const QString &metin)
{
    return u"Miktar hatalı: "_s + metin;
}

bool HizliSiparisIsleyici::degistiMi()
{
    return std::exchange(m_degisti, false);
}

QString HizliSiparisIsleyici::sonucMetni(Sonuc sonuc)
{
    switch (sonuc) {
    case Sonuc::Eklendi:
        return u"Eklendi"_s;
    case Sonuc::Guncellendi:
        return u"Güncellendi"_s;
    case Sonuc::Reddedildi:
        break;
    }
    return u"Reddedildi"_s;
}
