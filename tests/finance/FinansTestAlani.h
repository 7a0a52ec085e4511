/*
 * Builds a hidden main window holding a stack of areas, some of them tab widgets with empty pages,
 * so page code can find its placeholders by object name. Opening a page and asking whether it is
 * in front both work through two levels: the area in the stack, then the tab inside it. Opened
 * page names and caught exceptions are collected in public lists for the tests to compare.
 */
#pragma once

// The shell as the finance pages see it, in miniature: the placeholders they fill (the finance,
// payment and representative areas, the return page, TimerPos and the "Sanal Pos" button), and
// which page was brought forward.
#include "shared/CalismaAlani.h"

#include <QStackedWidget>
#include <QStringList>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

class TestAlani : public CalismaAlani
{
public:
    TestAlani()
    {
        using namespace Qt::StringLiterals;
        m_pencere.setObjectName(u"frmListeMain"_s);
        m_alan = new QStackedWidget(&m_pencere);
        m_pencere.resize(1200, 700);
        // No layout manages the stack, so it needs its own size.
        m_alan->resize(1200, 700);
        tabArama = new QWidget(m_alan);
        m_alan->addWidget(tabArama);
        pgcFinans =
            sekmeler(u"pgcFinans"_s, {u"tabCariHareket"_s, u"tabYaslandirma"_s, u"tabBankaHesaplari"_s});
        pgcSanalPos =
            sekmeler(u"pgcSanalPos"_s, {u"tabPosDuyuru"_s, u"tabPos"_s, u"tabPos2"_s, u"tabPosMakbuz"_s});
        pgcPlasiyer = sekmeler(u"pgcPlasiyer"_s, {});
        TabIade = new QWidget(m_alan);
        TabIade->setObjectName(u"TabIade"_s);
        m_alan->addWidget(TabIade);
        auto *t = new QTimer(&m_pencere);
        t->setObjectName(u"TimerPos"_s);
        // A click switches the area without going through sayfaAc, so acilanlar gets no entry and
        // the area keeps its current tab.
        auto *b = new QToolButton(&m_pencere);
        b->setObjectName(u"btnSanalPos"_s);
        // As the shell's tool button: its area with the page that is current there.
        QObject::connect(b, &QToolButton::clicked, &m_pencere,
                         [this] { m_alan->setCurrentWidget(pgcSanalPos); });
    }
    QWidget *pencere() const override { return const_cast<QWidget *>(&m_pencere); }
    void sayfaAc(QWidget *sayfa) override
    {
        acilanlar.append(sayfa->objectName());
        for (QTabWidget *p : {pgcFinans, pgcSanalPos, pgcPlasiyer})
            if (p->isAncestorOf(sayfa)) {
                m_alan->setCurrentWidget(p);
                p->setCurrentWidget(sayfa);
                return;
            }
        // Reached by pages that sit directly in the stack, such as tabArama and TabIade.
        m_alan->setCurrentWidget(sayfa);
    }
    // A tab can be current within its area while another area covers it, so both levels must
    // match.
    bool ondeMi(const QWidget *sayfa) const override
    {
        for (QTabWidget *p : {pgcFinans, pgcSanalPos, pgcPlasiyer})
            if (p->isAncestorOf(sayfa))
                return m_alan->currentWidget() == p && p->currentWidget() == sayfa;
        return m_alan->currentWidget() == sayfa;
    }
    void oneGetir() override {}
    void programiBitir() override {}
    void hataYakala(QObject *, std::exception_ptr hata) override { hatalar.append(hata); }
    // Runs the work synchronously, before returning.
    void karartmadan(const std::function<void()> &is) override { is(); }

    QStringList acilanlar;
    QList<std::exception_ptr> hatalar;
    QWidget *tabArama = nullptr;
    QWidget *TabIade = nullptr;
    QTabWidget *pgcFinans = nullptr;
    QTabWidget *pgcSanalPos = nullptr;
    QTabWidget *pgcPlasiyer = nullptr;

private:
    // addTab reparents each page into the tab widget's inner stack; it stays a descendant, so
    // findChild and isAncestorOf still reach it.
    QTabWidget *sekmeler(const QString &ad, const QStringList &sayfalar)
    {
        auto *p = new QTabWidget(m_alan);
        p->setObjectName(ad);
        for (const QString &s : sayfalar) {
            auto *w = new QWidget(p);
            w->setObjectName(s);
            p->addTab(w, s);
        }
        m_alan->addWidget(p);
        return p;
    }

    // Owns the whole widget tree through Qt parents; the raw pointers are valid only as long as
    // this object.
    QWidget m_pencere;
    QStackedWidget *m_alan = nullptr;
};
