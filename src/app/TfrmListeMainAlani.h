#pragma once

#include "app/TfrmListeMain.h"
#include "shared/CalismaAlani.h"

// What the pages of the work area see of the main window (CalismaAlani), made by the shell.
class TfrmListeMain::Alan final : public CalismaAlani
{
public:
    explicit Alan(TfrmListeMain &ana) : m_ana(ana) {}

    QWidget *pencere() const override { return &m_ana; }
    void sayfaAc(QWidget *sayfa) override { m_ana.sayfaAc(sayfa); }
    bool ondeMi(const QWidget *sayfa) const override { return m_ana.ondeMi(sayfa); }
    void oneGetir() override { m_ana.oneGetir(); }
    void programiBitir() override { m_ana.programiBitir(); }
    void hataYakala(QObject *gonderen, std::exception_ptr hata) override;
    void karartmadan(const std::function<void()> &is) override;

private:
    TfrmListeMain &m_ana;
};
