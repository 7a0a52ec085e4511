#pragma once

#include <functional>
#include <QObject>

// Runs the work when a watched widget is shown: a page of a tab control chosen, or its area
// brought to the front with the page current (the pages' "Show" handlers).
class GosterimSuzgeci : public QObject
{
public:
    GosterimSuzgeci(QObject *parent, std::function<void(QObject *)> is);

    void izle(QObject *nesne) { nesne->installEventFilter(this); }
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    std::function<void(QObject *)> m_is;
};
