#include "catalogue/AramaIscisi.h"

#include "catalogue/KatalogDeyimleri.h"
#include "db/Baglanti.h"
#include "db/Sorgu.h"

AramaIscisi::AramaIscisi(BaglantiAyarlari ayarlar) : m_ayarlar(std::move(ayarlar)), m_baglam(new QObject)
{
    m_is.setObjectName(QStringLiteral("qiv_arama"));
    m_baglam->moveToThread(&m_is);
    m_is.start();
}

AramaIscisi::~AramaIscisi()
{
    QMetaObject::invokeMethod(
        m_baglam,
        [this] {
            m_etkin = nullptr;
            m_baglanti.reset();
        },
        Qt::BlockingQueuedConnection);
    m_is.quit();
    m_is.wait();
    delete m_baglam;
}

void AramaIscisi::ara(const QString &metin, const QList<AramaKriterleri::Parametre> &parametreler,
                      QObject *alici, Bitis bitis)
{
    QMetaObject::invokeMethod(
        m_baglam,
        [this, metin, parametreler, alici, bitis = std::move(bitis)] {
            std::shared_ptr<Sorgu> sonuc;
            std::exception_ptr hata;
            try {
                if (!m_baglanti) {
                    m_baglanti = std::make_unique<Baglanti>();
                    m_baglanti->ayarla(m_ayarlar);
                    m_etkin = m_baglanti.get();
                }
                if (!m_baglanti->acikMi())
                    m_baglanti->ac();
                auto q = std::make_shared<Sorgu>(*m_baglanti, KatalogDeyimleri::Liste, metin);
                for (const AramaKriterleri::Parametre &p : parametreler)
                    q->bagla(p.ad, p.tur, p.deger);
                q->ac();
                sonuc = std::move(q);
            } catch (...) {
                hata = std::current_exception();
            }
            // The receiver outlives this thread's work (it owns the worker, whose end waits).
            QMetaObject::invokeMethod(
                alici, [bitis, sonuc, hata] { bitis(sonuc, hata); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void AramaIscisi::birak(std::shared_ptr<const void> sonuc)
{
    if (sonuc)
        QMetaObject::invokeMethod(
            m_baglam, [s = std::move(sonuc)]() mutable { s.reset(); }, Qt::QueuedConnection);
}

bool AramaIscisi::iptalEt()
{
    // The connection is made on the thread and freed only by the destructor, on this one; its
    // cancel key is guarded by Baglanti.
    Baglanti *b = m_etkin.load();
    return b && b->iptalEt();
}
