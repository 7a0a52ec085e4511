#pragma once

#include "app/TfrmListeMain.h"
#include "config/ProgramKlasoru.h"
#include "support/TestDatabase.h"
#include "TestKurulumu.h"

#include <memory>
#include <QTemporaryDir>
#include <QTest>

// What the tests of the whole main window share: an installation for the test database in a
// folder of its own (the program folder while it lives), and the start-up run to its end.
namespace AnaPencereOrtami {

inline std::unique_ptr<QTemporaryDir> kurulum(const TestDatabase &db, const QString &mp,
                                              const QString &musteri)
{
    auto klasor = std::make_unique<QTemporaryDir>();
    TestKurulumu k;
    k.mp = mp;
    k.musteri = musteri;
    k.sunucu = db.host();
    k.port = db.port();
    k.kullanici = db.user();
    k.sifre = db.password();
    k.veritabani = db.name();
    k.kokSertifikasi = db.caFile();
    if (!klasor->isValid() || !k.yaz(klasor->path()))
        return {};
    ProgramKlasoru::ayarla(klasor->path());
    return klasor;
}

// Shows the main window and lets its start-up run until it has finished or the window has
// closed. True when it finished.
inline bool baslat(TfrmListeMain *ana)
{
    bool bitti = false;
    QObject::connect(ana, &TfrmListeMain::baslangicBitti, ana, [&bitti] { bitti = true; });
    ana->show();
    if (!QTest::qWaitFor([&] { return bitti || !ana->isVisible(); }, 60'000))
        return false;
    return bitti;
}

} // namespace AnaPencereOrtami
