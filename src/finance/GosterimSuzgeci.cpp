/*
 * Runs a stored function on each show event of a watched object, before the object handles it.
 */
#include "finance/GosterimSuzgeci.h"

#include <QEvent>

GosterimSuzgeci::GosterimSuzgeci(QObject *parent, std::function<void(QObject *)> is)
    : QObject(parent), m_is(std::move(is))
{}

bool GosterimSuzgeci::eventFilter(QObject *nesne, QEvent *olay)
{
    if (olay->type() == QEvent::Show)
        m_is(nesne);
    return QObject::eventFilter(nesne, olay);
}
