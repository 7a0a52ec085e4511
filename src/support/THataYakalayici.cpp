#include "THataYakalayici.h"

#include "GizliDegerMaskesi.h"
#include "HataBilgisi.h"
#include "support/DestekGunlugu.h"
#include "TfrmHata.h"
#include "ui/Mesajlar.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QThread>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

THataYakalayici *g_etkin = nullptr;

QString aktifPencereAdi()
{
    QWidget *w = QApplication::activeWindow();
    if (!w)
        w = QApplication::activeModalWidget();
    if (!w)
        return {};
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

void kaydiDuseyaz(const QString &sinif, const QString &mesaj)
{
    qCritical("%s : %s", qUtf8Printable(sinif), qUtf8Printable(mesaj));
}

// Runs a hook or a window so that its own failure cannot stop the handling of the error at
// hand; the failure goes to the program's diagnostics. False when it failed.
template <typename F> bool guvenliCalistir(F &&is)
{
    try {
        is();
        return true;
    } catch (...) {
        const HataBilgisi ic = HataBilgisiCikar(std::current_exception());
        kaydiDuseyaz(ic.sinifAdi, ic.mesaj);
        return false;
    }
}

} // namespace

THataYakalayici::THataYakalayici(HataYakalamaBaglami baglam) : m_baglam(std::move(baglam)) {}

THataYakalayici::~THataYakalayici()
{
    if (g_etkin == this)
        g_etkin = nullptr;
}

THataYakalayici *THataYakalayici::etkin()
{
    return g_etkin;
}

void THataYakalayici::kur(THataYakalayici *yakalayici)
{
    g_etkin = yakalayici;
}

QString THataYakalayici::baglantiYenilendiMetni()
{
    return u"Bağlantı yenilendi. Son işleminiz tamamlanamadı, lütfen tekrar deneyiniz."_s;
}

QString THataYakalayici::logDosyasi() const
{
    if (!m_baglam.logDosyasi.isEmpty())
        return m_baglam.logDosyasi;
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return program.path() + u'/' + program.completeBaseName() + u".log"_s;
}

QStringList THataYakalayici::gizliler() const
{
    return m_baglam.gizliDegerler ? m_baglam.gizliDegerler() : QStringList();
}

void THataYakalayici::HataYakala(const QString &gonderenSinifi, std::exception_ptr hata)
{
    bool donguBende = false;
    try {
        const HataBilgisi bilgi = HataBilgisiCikar(hata);
        // The kind of the error only: its message may quote a value.
        qCDebug(qivSupport, "hata: %s (%s)", qPrintable(bilgi.sinifAdi), qPrintable(gonderenSinifi));
        guvenliCalistir([&] {
            if (m_baglam.beklemePenceresiniKapat)
                m_baglam.beklemePenceresiniKapat();
        });
        const QString aktif = aktifPencereAdi();

        bool baglantiHatasi = false;
        if (m_baglam.hataKontrol && m_baglam.baglantiKontrol && hata) {
            guvenliCalistir([&] {
                try {
                    std::rethrow_exception(hata);
                } catch (const std::exception &e) {
                    baglantiHatasi = m_baglam.hataKontrol(e);
                } catch (...) {
                    // Not a driver error: nothing for the connection check to read.
                }
            });
        }
        bool yeniden = false;
        if (baglantiHatasi && guvenliCalistir([&] { yeniden = m_baglam.baglantiKontrol(); })) {
            // No log line and no error window; when the connection came back the user still
            // learns that the interrupted action was not done. A failed reconnection has told
            // the user itself and is ending the program.
            if (yeniden)
                UyariGoster(baglantiYenilendiMetni(), 1);
            return;
        }

        const QStringList gizli = gizliler();
        const QString sinif = GizliDegerleriMaskele(bilgi.sinifAdi, gizli);
        const QString mesaj = GizliDegerleriMaskele(bilgi.mesaj, gizli);
        logaYaz(aktif, sinif, mesaj);

        m_bekleyenler.push_back({GizliDegerleriMaskele(gonderenSinifi, gizli), sinif,
                                 u"DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \n"_s + mesaj});
        // An error raised while a window is open waits for it: the windows come one after the
        // other instead of piling up in nested loops.
        if (m_pencereAcik)
            return;
        m_pencereAcik = donguBende = true;
        while (!m_bekleyenler.empty()) {
            const Pencere p = m_bekleyenler.front();
            m_bekleyenler.pop_front();
            if (!m_programKapaniyor)
                guvenliCalistir([&] { pencereGoster(p); });
        }
        m_pencereAcik = false;
    } catch (...) {
        // The handler itself must never let an error escape into the event loop.
        if (donguBende) {
            m_pencereAcik = false;
            m_bekleyenler.clear();
        }
        const HataBilgisi ic = HataBilgisiCikar(std::current_exception());
        kaydiDuseyaz(ic.sinifAdi, ic.mesaj);
    }
}

void THataYakalayici::logaYaz(const QString &aktifPencere, const QString &sinif, const QString &mesaj) const
{
    // One line per error: a multi-line driver message is joined.
    QString tekSatir = mesaj;
    tekSatir.replace(u"\r\n"_s, u" "_s).replace(u'\n', u' ').replace(u'\r', u' ');
    const QString satir = QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat) +
                          u" : "_s + aktifPencere + u" : "_s + u" : "_s + sinif + u" : "_s + tekSatir;
    QFile dosya(logDosyasi());
    // A log that cannot be written (a read-only program folder) is given up silently: the
    // error window still tells the user.
    if (!dosya.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    dosya.write(satir.toUtf8() + '\n');
}

void THataYakalayici::pencereGoster(const Pencere &p)
{
    QWidget *ana = m_baglam.anaPencere ? m_baglam.anaPencere() : nullptr;
    const QStringList gizli = gizliler();
    // The main window may be closed and freed while the window is open ("Çıkış").
    QPointer<TfrmHata> frm = new TfrmHata(ana);
    frm->fSenderClassName = p.gonderen;
    frm->fClassName = p.sinif;
    frm->fCaption = ana ? GizliDegerleriMaskele(ana->windowTitle(), gizli) : QString();
    frm->fVersion = m_baglam.programVersiyonu.isEmpty() ? QCoreApplication::applicationVersion()
                                                        : m_baglam.programVersiyonu;
    frm->fHata = p.aciklama;
    frm->gizliDegerler = gizli;
    if (m_baglam.raporBilgisi)
        frm->raporBilgisi = m_baglam.raporBilgisi();
    frm->postaAyarlari = m_baglam.postaAyarlari;
    frm->programiKapat = [this] {
        m_programKapaniyor = true;
        if (m_baglam.programiKapat)
            m_baglam.programiKapat();
    };
    QApplication::beep();
    ModalGoster(frm);
    delete frm.data();
}

namespace {

void etkinYakalayiciyaVer(const QString &gonderen, std::exception_ptr hata)
{
    if (auto *y = THataYakalayici::etkin()) {
        y->HataYakala(gonderen, hata);
        return;
    }
    const HataBilgisi bilgi = HataBilgisiCikar(hata);
    kaydiDuseyaz(bilgi.sinifAdi, bilgi.mesaj);
}

} // namespace

void HataYakala(QObject *sender, std::exception_ptr hata)
{
    const QString gonderen = sender ? QString::fromLatin1(sender->metaObject()->className()) : QString();
    QCoreApplication *uygulama = QCoreApplication::instance();
    // Windows live on the user-interface thread only.
    if (uygulama && QThread::currentThread() != uygulama->thread()) {
        QMetaObject::invokeMethod(
            uygulama, [gonderen, hata] { etkinYakalayiciyaVer(gonderen, hata); }, Qt::QueuedConnection);
        return;
    }
    etkinYakalayiciyaVer(gonderen, hata);
}

bool HataYakalayarakCalistir(QObject *sender, const std::function<void()> &is)
{
    try {
        is();
        return true;
    } catch (...) {
        HataYakala(sender, std::current_exception());
        return false;
    }
}
