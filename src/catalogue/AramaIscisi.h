#pragma once

#include "catalogue/AramaKriterleri.h"
#include "db/BaglantiAyarlari.h"

#include <atomic>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <QList>
#include <QThread>

class Baglanti;
class QObject;
class Sorgu;
struct Deyim;

// The product search's own connection and thread, one per search page: a search of many rows
// takes seconds on the server and as long again to read, and the window goes on meanwhile. The
// connection is opened on the thread with the company connection's settings, so it belongs to the
// same session (the token binds it to the login), on the first search, and kept; a lost one is
// reopened by the next statement. Qt's connections are used only on the thread that opened them.
// The windows the page opens send their own named statements through it too (calistir), so that
// a statement runs while the window builds its widgets. Statements run one after another.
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
    // Starts any named statement with its values on the thread and returns; the future gives the
    // opened statement, or throws what it threw. Free the result with birak.
    std::future<std::shared_ptr<Sorgu>> calistir(const Deyim &deyim,
                                                 QList<AramaKriterleri::Parametre> parametreler);
    // Opens the connection on the thread, if it is not yet, and returns at once.
    void baglan();
    // The connection has been opened (it may since have been lost: the next statement finds out).
    bool bagliMi() const { return m_acik.load(); }
    // Frees a result on the thread: the values of a large one take a tenth of a second to free,
    // which the window would stand still for.
    void birak(std::shared_ptr<const void> sonuc);
    // Asks the server to stop the running search (it then ends with SQLSTATE 57014). False when
    // it cannot be asked: nothing runs, or the connection is not QPSQL.
    bool iptalEt();

private:
    // On the thread: the connection, opened (again) when it is not.
    Baglanti &acikBaglanti();

    BaglantiAyarlari m_ayarlar;
    QThread m_is;
    QObject *m_baglam;
    // Made, used and closed on m_is only.
    std::unique_ptr<Baglanti> m_baglanti;
    std::atomic<Baglanti *> m_etkin{nullptr};
    std::atomic<bool> m_acik{false};
};
