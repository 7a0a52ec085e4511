/*
 * Steps a cursor through a list of ticker lines, one step per timer tick, and fetches the list
 * anew once the pass counter reaches its limit. The timer is stopped during a step, so its next
 * period begins only after the line has been put on the ticker.
 */
#include "YuruyenYaziAkisi.h"

#include "config/TProperties.h"
#include "ui/TMarquee.h"

#include <exception>
#include <QTimer>

YuruyenYaziAkisi::YuruyenYaziAkisi(MesajServisi &servis) : m_servis(servis) {}

void YuruyenYaziAkisi::tmrYuruyenYaziTimer(QTimer &zamanlayici, TMarquee &ticker)
{
    zamanlayici.stop();
    try {
        adim(zamanlayici, ticker);
    } catch (const std::exception &) {
        // Swallowed on purpose (see the header); the timer runs on below.
    }
    zamanlayici.setProperty("tag", m_sayac);
    // A period of 0 ms means the ticker stops on this line: a Qt timer would fire without rest.
    if (zamanlayici.interval() > 0)
        zamanlayici.start();
}

void YuruyenYaziAkisi::adim(QTimer &zamanlayici, TMarquee &ticker)
{
    if (m_acik) {
        if (!m_sonda) {
            if (m_konum + 1 < satirSayisi())
                ++m_konum;
            else
                m_sonda = true;
        } else {
            m_konum = 0;
            m_sonda = m_satirlar.isEmpty();
        }
    }
    if (!m_acik || m_sonda || m_satirlar.isEmpty()) {
        // With two lines and YYaziTekrar 3, the counter goes 1, 2, 3 as passes end, and the end of
        // the third pass reloads.
        if (m_sayac != 0 && m_sayac != m_servis.ayarlar().YYaziTekrar) {
            ++m_sayac;
        } else {
            ticker.setKaymaGecikmesi(m_servis.ayarlar().YaziHizi);
            // Closed before the fetch: if that throws, the counter is unchanged and the next tick
            // fetches again.
            m_acik = false;
            m_satirlar = m_servis.YuruyenYazilariGetir();
            m_acik = true;
            m_konum = 0;
            m_sonda = m_satirlar.isEmpty();
            m_sayac = 1;
        }
    }
    if (m_acik && !m_satirlar.isEmpty()) {
        const MesajServisi::YuruyenYazi &satir = m_satirlar.at(m_konum);
        ticker.durdur();
        ticker.setMetin(satir.yazi);
        ticker.setIpucu(satir.yazi);
        ticker.baslat();
        zamanlayici.setInterval(satir.sure * 1000);
    }
}
