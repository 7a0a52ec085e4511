#pragma once

#include "catalogue/AramaKriterleri.h"
#include "db/BaglantiAyarlari.h"

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <QList>
#include <QThread>

class Baglanti;
class QObject;
class Sorgu;

// The product search's own connection and thread, one per search page: a search of many rows
// takes seconds on the server and as long again to read, and the window goes on meanwhile. The
// connection is opened on the thread with the company connection's settings, so it belongs to the
// same session (the token binds it to the login), on the first search, and kept; a lost one is
// reopened by the next search. Qt's connections are used only on the thread that opened them.
class AramaIscisi
{
public:
    // The search's rows, or what it threw (std::exception_ptr), on the thread of the receiver.
    using Bitis = std::function<void(std::shared_ptr<Sorgu> sonuc, std::exception_ptr hata)>;

    explicit AramaIscisi(BaglantiAyarlari ayarlar);
    // Waits for a search still running (cancel it first) and closes the connection on its thread.
    ~AramaIscisi();
    AramaIscisi(const AramaIscisi &) = delete;
    AramaIscisi &operator=(const AramaIscisi &) = delete;

    const BaglantiAyarlari &ayarlar() const { return m_ayarlar; }

    // Starts the search statement (already assembled, values bound by name) and returns; bitis is
    // called through the receiver's event loop when it has ended. The receiver outlives the worker.
    void ara(const QString &metin, const QList<AramaKriterleri::Parametre> &parametreler, QObject *alici,
             Bitis bitis);
    // Frees a result on the thread: the values of a large one take a tenth of a second to free,
    // which the window would stand still for.
    void birak(std::shared_ptr<const void> sonuc);
    // Asks the server to stop the running search (it then ends with SQLSTATE 57014). False when
    // it cannot be asked: nothing runs, or the connection is not QPSQL.
    bool iptalEt();

private:
    BaglantiAyarlari m_ayarlar;
    QThread m_is;
    QObject *m_baglam;
    // Made, used and closed on m_is only.
    std::unique_ptr<Baglanti> m_baglanti;
    std::atomic<Baglanti *> m_etkin{nullptr};
};
