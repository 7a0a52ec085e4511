#pragma once

#include "erp/ErpKernel.h"

#include <functional>
#include <memory>
#include <QString>

class Baglanti;
class TDataListeModul;
class TProgramUser;
class TProperties;

// The four steps every ERP action takes: a kernel, the company for a branch, and their release.
// The messages go through the given function (kind 1 caution), UyariGoster when none is given.
using ErpUyari = std::function<void(const QString &metin, int tur)>;
using ErpOnay = std::function<bool(const QString &metin)>;

// The message or question of an ERP action through its function, else UyariGoster / OnaySor.
void ErpUyariGoster(const ErpUyari &uyari, const QString &metin, int tur = 1);
bool ErpOnaySor(const ErpOnay &onay, const QString &metin);

// A kernel on the ERP connection (opened when it is not). On failure: "NetopenX ayarları
// bulunamıyor..." followed directly by the error text, and nullptr; the caller ends its action.
// basimDosyasi: the print object writes PDF files there instead of asking for a printer.
std::unique_ptr<ErpKernel> KernelCreate(Baglanti &erp, const QString &basimDosyasi = {},
                                        const ErpUyari &uyari = {});

// Opens the company for the branch with the session user's ERP user and password. On failure:
// "Netsis Hata : " plus the error text, and nullptr; the caller goes on and its next ERP call fails.
std::unique_ptr<ErpSirket> SirketCreate(ErpKernel &kernel, const TProperties &ayarlar,
                                        const TProgramUser &kullanici, int sube, const ErpUyari &uyari = {});

// Drop the company, release and drop the kernel; errors are swallowed (nothing is left to undo).
void SirketClose(std::unique_ptr<ErpSirket> &sirket) noexcept;
void KernelClose(std::unique_ptr<ErpKernel> &kernel) noexcept;

// The ERP connection of the session: dbNetsis; while it has no server settings of its own, it
// takes the company connection's, as in the reference setup where one database holds the ERP
// tables beside the company's.
Baglanti &ErpBaglantisi(TDataListeModul &modul);
