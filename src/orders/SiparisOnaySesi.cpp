/*
 * Registers the built-in signal's resource at construction, creates the sound effect once on first
 * need and replays that one afterwards.
 */
#include "orders/SiparisOnaySesi.h"

#include <QString>
#include <QUrl>

#ifdef QIV_MULTIMEDIA
#include <QSoundEffect>
#endif

using namespace Qt::StringLiterals;

// The resources of a static library are registered by hand.
static void siparisOnaySesiniKaydet()
{
    // The initialiser of a static local runs once, so further objects do not register the resource
    // again.
    static const bool kayitli = [] {
        Q_INIT_RESOURCE(siparis_onay);
        return true;
    }();
    Q_UNUSED(kayitli);
}

SiparisOnaySesi::SiparisOnaySesi(QObject *parent) : QObject(parent)
{
    siparisOnaySesiniKaydet();
}

SiparisOnaySesi::~SiparisOnaySesi() = default;

QString SiparisOnaySesi::kaynak()
{
    return u":/ses_wav"_s;
}

void SiparisOnaySesi::yukle()
{
#ifdef QIV_MULTIMEDIA
    if (m_ses)
        return;
    m_ses = new QSoundEffect(this);
    // Gives "qrc:/ses_wav", the URL form of the resource path.
    m_ses->setSource(QUrl(u"qrc"_s + kaynak()));
#endif
}

void SiparisOnaySesi::cal()
{
#ifdef QIV_MULTIMEDIA
    yukle();
    m_ses->play();
#endif
}
