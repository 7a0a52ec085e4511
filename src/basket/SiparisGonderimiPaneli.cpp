/*
 * Builds a panel whose button triggers an action, while the action's handler runs the submission
 * held in m_gonderim and keeps its result for sonSonuc. A click and a direct trigger of the action
 * share that one handler, so both get the same lock against re-entry. When the caller's hooks name
 * no delivery place, the panel's own place group supplies it.
 */
#include "basket/SiparisGonderimiPaneli.h"

#include "basket/SevkiyatYerleriGrubu.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

SiparisGonderimiPaneli::SiparisGonderimiPaneli(Baglanti &baglanti, const TProperties &ayarlar,
                                               TProgramUser &kullanici, SiparisGonderimi::Sepet sepet,
                                               SiparisGonderimi::Kancalar kancalar, QWidget *parent)
    : QWidget(parent), m_yerler(new SevkiyatYerleriGrubu(this)),
      m_dugme(new QPushButton(u"Sipariş Gönder"_s, this)), m_eylem(new QAction(u"Sipariş Gönder"_s, this))
{
    setObjectName(u"pnlSiparisGonder"_s);
    m_dugme->setObjectName(u"btnHemenGonder"_s);
    m_eylem->setObjectName(u"actHemenSiparis"_s);
    addAction(m_eylem);
    auto *duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(m_yerler, 1);
    // The page's main button: full size, on the right, whether or not the places are shown.
    m_dugme->setMinimumSize(m_dugme->sizeHint().expandedTo(QSize(160, 36)));
    m_dugme->setFocusPolicy(Qt::StrongFocus);
    duzen->addWidget(m_dugme, 0, Qt::AlignRight | Qt::AlignVCenter);

    // This has to happen before the hooks are moved into the submission. The lambda asks the group
    // at the time of the call, so a selection changed after construction still counts.
    if (!kancalar.sevkiyatYeri)
        kancalar.sevkiyatYeri = [this] { return m_yerler->secili(); };
    m_gonderim = std::make_unique<SiparisGonderimi>(baglanti, ayarlar, kullanici, std::move(sepet),
                                                    std::move(kancalar));
    connect(m_dugme, &QPushButton::clicked, m_eylem, &QAction::trigger);
    connect(m_eylem, &QAction::triggered, this, [this] {
        // A second click while a run is showing its windows must not start another.
        m_eylem->setEnabled(false);
        m_dugme->setEnabled(false);
        // The destructor of this local object enables the action and the button again on every way
        // out, an exception from the submission included. Plain calls after the run would be
        // skipped by a throw and leave both disabled.
        struct Ac
        {
            SiparisGonderimiPaneli *p;
            ~Ac()
            {
                p->m_eylem->setEnabled(true);
                p->m_dugme->setEnabled(true);
            }
        } ac{this};
        m_sonSonuc = m_gonderim->actHemenSiparisExecute();
    });
}

SiparisGonderimiPaneli::~SiparisGonderimiPaneli() = default;
