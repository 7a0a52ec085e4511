#include "UygulamaNesneleri.h"

#include "config/AyarlarIni.h"
#include "db/TDataListeModul.h"
#include "TfrmListeMain.h"
#include "TfrmUser.h"
#include "ui/AnaPencere.h"
#include "ui/Mesajlar.h"
#include "ui/TFormArkaplan.h"
#include "ui/TfrmPreloader.h"

#include <QCoreApplication>
#include <QScreen>
#include <QThread>

UygulamaNesneleri::UygulamaNesneleri()
{
    // A settings file that cannot be read is told in the system message box; a read off the
    // window thread has it shown there.
    AyarlarIni::hataIsleyiciKur([](const QString &metin, const QString &baslik) {
        QCoreApplication *uygulama = QCoreApplication::instance();
        if (!uygulama || QThread::currentThread() == uygulama->thread())
            HataKutusuGoster(metin, baslik);
        else
            QMetaObject::invokeMethod(
                uygulama, [metin, baslik] { HataKutusuGoster(metin, baslik); }, Qt::QueuedConnection);
    });
    m_anaPencere = std::make_unique<TfrmListeMain>();
    m_anaPencere->FormCreate();

    m_dataModul = std::make_unique<TDataListeModul>();
    m_anaPencere->setDataModul(m_dataModul.get());
    QObject::connect(m_dataModul.get(), &TDataListeModul::programKapatilsin, m_anaPencere.get(),
                     &TfrmListeMain::programiBitir);

    m_preloader = std::make_unique<TfrmPreloader>(m_anaPencere.get());
    TfrmPreloader::kur(m_preloader.get());

    m_kullaniciKabi = std::make_unique<TfrmUser>();

    m_arkaplan = std::make_unique<TFormArkaplan>(m_anaPencere.get());
    m_anaPencere->setArkaplan(m_arkaplan.get());
}

UygulamaNesneleri::~UygulamaNesneleri()
{
    m_anaPencere->setArkaplan(nullptr);
    m_arkaplan.reset();
    m_kullaniciKabi.reset();
    TfrmPreloader::kur(nullptr);
    m_preloader.reset();
    m_anaPencere->setDataModul(nullptr);
    m_dataModul.reset();
    m_anaPencere.reset();
    AyarlarIni::hataIsleyiciKur({});
}

void UygulamaNesneleri::goster()
{
    // No larger than the screen (without a window manager maximising does nothing), centred
    // for when it is restored from maximised.
    if (const QScreen *ekran = m_anaPencere->screen())
        m_anaPencere->resize(m_anaPencere->size().boundedTo(ekran->availableGeometry().size()));
    PencereyiOrtala(m_anaPencere.get());
    m_anaPencere->showMaximized();
}
