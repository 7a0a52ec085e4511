#include "finance/PosBildirimi.h"

#include "db/Sorgu.h"
#include "finance/OdemeDeyimleri.h"
#include "ui/BicimDeseni.h"

#include <exception>
#include <QList>
#include <QPair>

using namespace Qt::StringLiterals;

PosBildirimi::PosBildirimi(Baglanti &baglanti, Duyuru duyuru)
    : m_baglanti(baglanti), m_duyuru(std::move(duyuru))
{}

int PosBildirimi::denetle()
{
    if (m_calisiyor)
        return 0;
    m_calisiyor = true;
    QList<QPair<QString, QString>> duyurular;
    try {
        Sorgu q(m_baglanti, OdemeDeyimleri::PosMessage);
        q.ac();
        for (; !q.sonMu(); q.sonraki())
            duyurular.append({q.deger(0).toString() + u" "_s + q.deger(1).toString(),
                              BicimDeseni::bicimle(q.deger(2).toDouble(), u"###,##0.00"_s) + u" TL Ödeme"_s});
    } catch (const std::exception &) {
        // Ignored: the next tick asks again, and the server's mark has not moved.
    }
    // Announced after the statement: an alert may open an event loop in which the next tick comes.
    for (const auto &[baslik, detay] : duyurular)
        m_duyuru(baslik, detay);
    m_calisiyor = false;
    return static_cast<int>(duyurular.size());
}
