#pragma once

#include "db/Deyim.h"

#include <QElapsedTimer>

// The log line of one run of a statement, to its category at debug level: the statement's name,
// its milliseconds, and the rows it returned or changed; "hata" instead when it threw. Nothing
// else of the statement (no value, no connection string) is written. Costs one clock reading
// when the category is off.
class DeyimGunlugu
{
public:
    DeyimGunlugu(Deyim::Kategori kategori, const char *ad);
    ~DeyimGunlugu();
    DeyimGunlugu(const DeyimGunlugu &) = delete;
    DeyimGunlugu &operator=(const DeyimGunlugu &) = delete;

    // The statement completed with this many rows (-1: unknown).
    void bitti(int satir);

private:
    Deyim::Kategori m_kategori;
    const char *m_ad;
    QElapsedTimer m_sure;
    bool m_bitti = false;
};
