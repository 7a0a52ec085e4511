/*
 * Wraps the start and the end of an ERP action, reporting opening failures as messages and null
 * pointers. The caller takes the connection from ErpBaglantisi, builds a kernel on it and opens a
 * company from that kernel. At the end the company goes first and the kernel after it.
 */
#include "erp/ErpIslemleri.h"

#include "config/QivHata.h"
#include "config/TProperties.h"
#include "db/Baglanti.h"
#include "db/TDataListeModul.h"
#include "erp/VtErpKernel.h"
#include "session/TProgramUser.h"
#include "ui/Mesajlar.h"

using namespace Qt::StringLiterals;

void ErpUyariGoster(const ErpUyari &uyari, const QString &metin, int tur)
{
    if (uyari)
        uyari(metin, tur);
    else
        UyariGoster(metin, tur);
}

bool ErpOnaySor(const ErpOnay &onay, const QString &metin)
{
    return onay ? onay(metin) : OnaySor(metin);
}

std::unique_ptr<ErpKernel> KernelCreate(Baglanti &erp, const QString &basimDosyasi, const ErpUyari &uyari)
{
    try {
        // The constructor opens the connection when it is closed, so a failed connect is reported
        // here.
        return std::make_unique<VtErpKernel>(erp, basimDosyasi);
    } catch (const QivHata &h) {
        ErpUyariGoster(uyari, u"NetopenX ayarları bulunamıyor..."_s + h.mesaj());
    } catch (const std::exception &h) {
        ErpUyariGoster(uyari, u"NetopenX ayarları bulunamıyor..."_s + QString::fromUtf8(h.what()));
    }
    return nullptr;
}

std::unique_ptr<ErpSirket> SirketCreate(ErpKernel &kernel, const TProperties &ayarlar,
                                        const TProgramUser &kullanici, int sube, const ErpUyari &uyari)
{
    try {
        return kernel.sirketAc(0, ayarlar.AktarimSirketi, u"TEMELSET"_s, QString(), kullanici.TicarisetUser,
                               kullanici.TicarisetPassword, sube);
    } catch (const QivHata &h) {
        ErpUyariGoster(uyari, u"Netsis Hata : "_s + h.mesaj());
    }
    return nullptr;
}

void SirketClose(std::unique_ptr<ErpSirket> &sirket) noexcept
{
    sirket.reset();
}

void KernelClose(std::unique_ptr<ErpKernel> &kernel) noexcept
{
    if (!kernel)
        return;
    // The function is noexcept: an exception leaving serbestBirak would end the program.
    try {
        kernel->serbestBirak();
    } catch (...) {
        // Releasing the library has nothing left to undo.
    }
    kernel.reset();
}

Baglanti &ErpBaglantisi(TDataListeModul &modul)
{
    Baglanti &erp = modul.dbNetsis();
    // A connection that is open, or has a server or a database of its own, is left as it is.
    if (erp.ayarlar().sunucu.isEmpty() && erp.ayarlar().veritabani.isEmpty() && !erp.acikMi()) {
        // A copy, so the changed label does not reach the company connection.
        BaglantiAyarlari a = modul.dbSirket().ayarlar();
        a.uygulamaEtiketi = u"B2B"_s;
        erp.ayarla(a);
    }
    return erp;
}
