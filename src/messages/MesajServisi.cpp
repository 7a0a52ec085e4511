/*
 * Fetches the message the server offers the session's user, shows it and records the showing.
 * MesajGoster takes the message from MesajGetir, fills a TfrmBildirim and runs it modally; the
 * window's FormClose then calls back into GosterimKaydet. Errors pass to the caller, except in
 * AcilisMesajiGoster, which turns them into a warning box.
 */
#include "MesajServisi.h"

#include "config/QivHata.h"
#include "config/TProperties.h"
#include "db/Sorgu.h"
#include "messages/MesajDeyimleri.h"
#include "messages/TfrmBildirim.h"
#include "session/TProgramUser.h"
#include "ui/Mesajlar.h"

#include <exception>

using namespace Qt::StringLiterals;

MesajServisi::MesajServisi(Baglanti &baglanti, const TProgramUser &kullanici, const TProperties &ayarlar)
    : m_baglanti(baglanti), m_kullanici(kullanici), m_ayarlar(ayarlar)
{}

QString MesajServisi::plaKodu() const
{
    return m_kullanici.PlasiyerOturumu() ? m_kullanici.PlasiyerKodu : QString();
}

QString MesajServisi::cariKod() const
{
    return m_kullanici.PlasiyerOturumu() ? QString() : m_kullanici.CariKodu;
}

// Showings are stored under a single id, so whichever code belongs to the session is returned,
// while plaKodu and cariKod blank the one that does not apply.
QString MesajServisi::musteriId() const
{
    return m_kullanici.PlasiyerOturumu() ? m_kullanici.PlasiyerKodu : m_kullanici.CariKodu;
}

std::optional<MesajServisi::Mesaj> MesajServisi::MesajGetir(Kaynak kaynak) const
{
    Sorgu q(m_baglanti, kaynak == Kaynak::Reklam2 ? MesajDeyimleri::Mesaj2 : MesajDeyimleri::Mesaj);
    q.bagla(u"PLAKODU"_s, plaKodu());
    q.bagla(u"CARIKOD"_s, cariKod());
    q.bagla(u"TERMINALNO"_s, static_cast<int>(m_kullanici.TerninalNo));
    // Mesaj2 has no YERI place-holder, so it is bound for the other two sources only.
    if (kaynak != Kaynak::Reklam2)
        q.bagla(u"YERI"_s, kaynak == Kaynak::Acilis ? u"A"_s : u"P"_s);
    q.ac();
    if (q.bosMu())
        return std::nullopt;
    Mesaj m;
    m.tip = q.metin(u"TIP"_s);
    m.aciklama = q.metin(u"ACIKLAMA"_s);
    m.inckeyno = q.tamsayi(u"INCKEYNO"_s);
    // The picture is read for type "R" only; for other types resim stays empty.
    if (m.tip == QLatin1String("R"))
        m.resim = q.bayt(u"RESIM"_s);
    return m;
}

bool MesajServisi::MesajGoster(Kaynak kaynak, QWidget *parent)
{
    const std::optional<Mesaj> m = MesajGetir(kaynak);
    if (!m)
        return false;
    TfrmBildirim pencere(m_ayarlar, parent);
    pencere.fTip = m->tip;
    pencere.fMesaj = m->aciklama;
    pencere.finckeyno = m->inckeyno;
    // Both periodic sources count as "P". With "A" the window's FormClose records nothing, so the
    // fIslem set below has no effect for the start-up message.
    pencere.fYeri = kaynak == Kaynak::Acilis ? u"A"_s : u"P"_s;
    pencere.fIslem = kaynak == Kaynak::Reklam2 ? u"UPDATE"_s : u"INSERT"_s;
    if (m->tip == QLatin1String("R"))
        pencere.setResim(m->resim);
    pencere.gosterimKaydet = [this](int inckeyno, const QString &islem) { GosterimKaydet(inckeyno, islem); };
    ModalGoster(&pencere);
    // However the window ended, it has been seen.
    pencere.FormClose();
    // The window keeps a recording error instead of throwing it while closing; it is raised here,
    // after the modal loop has ended.
    if (pencere.kayitHatasi())
        std::rethrow_exception(pencere.kayitHatasi());
    return true;
}

void MesajServisi::AcilisMesajiGoster(QWidget *parent)
{
    try {
        MesajGoster(Kaynak::Acilis, parent);
    } catch (const std::exception &e) {
        // A QivHata supplies its own text; any other exception gives its what(), read as UTF-8.
        const auto *q = dynamic_cast<const QivHata *>(&e);
        UyariGoster(u"Hata : "_s + (q ? q->mesaj() : QString::fromUtf8(e.what())), 1);
    }
}

void MesajServisi::GosterimKaydet(int inckeyno, const QString &islem)
{
    // Both statements take the same place-holders (names bind regardless of case).
    Sorgu q(m_baglanti, islem == QLatin1String("INSERT") ? MesajDeyimleri::GosterimEkle
                                                         : MesajDeyimleri::GosterimGuncelle);
    q.bagla(u"reklam_id"_s, inckeyno);
    q.bagla(u"terminal_no"_s, static_cast<int>(m_kullanici.TerninalNo));
    q.bagla(u"musteri_id"_s, musteriId());
    // A renewal for a message without an earlier showing on this terminal matches no row, and this
    // call reports that as an error.
    q.calistirTekSatir();
}

QList<MesajServisi::YuruyenYazi> MesajServisi::YuruyenYazilariGetir() const
{
    Sorgu q(m_baglanti, MesajDeyimleri::YuruyenYazi);
    q.bagla(u"PLAKODU"_s, plaKodu());
    q.bagla(u"CARIKOD"_s, cariKod());
    q.ac();
    QList<YuruyenYazi> satirlar;
    for (; !q.sonMu(); q.sonraki())
        satirlar.append({q.metin(u"yazi"_s), q.tamsayi(u"sure"_s)});
    return satirlar;
}
