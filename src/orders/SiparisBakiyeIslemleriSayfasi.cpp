/*
 * Lists the open requests and lets sales support act on them. A double click passes the row's
 * customer code to one of two callbacks, chosen by the request's code, while the closing button
 * works on the whole list. Both paths end in btnYenileClick, the one place that fills the model,
 * so what is shown comes from the database again after each action.
 */
#include "orders/SiparisBakiyeIslemleriSayfasi.h"

#include "db/TDataListeModul.h"
#include "orders/SiparisBakiyeModeli.h"
#include "session/TOturum.h"
#include "ui/Mesajlar.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Kolon = SiparisBakiyeModeli::Kolon;

SiparisBakiyeIslemleriSayfasi::SiparisBakiyeIslemleriSayfasi(TOturum &oturum, PencereAcici irsaliye,
                                                             PencereAcici kapama, QWidget *parent)
    : QWidget(parent), m_oturum(oturum), m_irsaliye(std::move(irsaliye)), m_kapama(std::move(kapama))
{
    setObjectName(u"tabSiparisBakiyeIslemleri"_s);
    btnIslemleriKapat = new QPushButton(u"İşlemleri Kapat"_s, this);
    btnIslemleriKapat->setObjectName(u"btnIslemleriKapat"_s);
    btnYenile = new QPushButton(u"Yenile"_s, this);
    btnYenile->setObjectName(u"btnBakiyeIslemYenile"_s);
    // Errors of the buttons and the double click reach the application's handler through the
    // event loop.
    connect(btnYenile, &QPushButton::clicked, this, &SiparisBakiyeIslemleriSayfasi::btnYenileClick);
    // The lambda drops the returned count, which is meant for direct callers.
    connect(btnIslemleriKapat, &QPushButton::clicked, this, [this] { btnIslemleriKapatClick(); });
    // Each entry gives the column's name, heading, database field, kind and width. İşlem is of the
    // kind IslemKodu: its code comes from the database and cannot be edited here. The request's
    // key inc_key_no has no column, yet deger can read it from the loaded list.
    m_model = new SiparisBakiyeModeli(
        {
            {u"colCariKod"_s, u"Cari Kod"_s, u"cari_kod"_s, Kolon::Metin, 80},
            {u"colCariIsim"_s, u"Cari İsim"_s, u"cari_isim"_s, Kolon::Metin, 220},
            {u"colTarih"_s, u"Tarih"_s, u"islem_tarih"_s, Kolon::Tarih, 80},
            {u"colStokKodu"_s, u"Stok Kodu"_s, u"stok_kodu"_s, Kolon::Metin, 110},
            {u"colStokAdi"_s, u"Stok Adı"_s, u"stok_adi"_s, Kolon::Metin, 220},
            {u"colSiparisNo"_s, u"Sipariş No"_s, u"siparis_no"_s, Kolon::Metin, 120},
            {u"colKalanMiktar"_s, u"Kalan Miktar"_s, u"kalan_miktar"_s, Kolon::Miktar, 80},
            {u"colIslem"_s, u"İşlem"_s, u"islem"_s, Kolon::IslemKodu, 90},
            {u"colNot"_s, u"Not"_s, u"ACIKLAMA"_s, Kolon::Metin, 240},
        },
        this);
    // The model has to exist by now, because the grid takes its column widths from it.
    grdBakiyeIslemleri = SiparisBakiyeIzgarasi(this, u"grdBakiyeIslemleri"_s, m_model);
    connect(grdBakiyeIslemleri, &QTableView::doubleClicked, this,
            [this](const QModelIndex &i) { satirAc(i.row()); });
    auto *ust = new QHBoxLayout;
    ust->addWidget(btnIslemleriKapat);
    ust->addWidget(btnYenile);
    ust->addStretch(1);
    auto *duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(grdBakiyeIslemleri, 1);
}

void SiparisBakiyeIslemleriSayfasi::btnYenileClick()
{
    // The list is read before yukle starts, so when the reading throws, the rows shown before
    // stay.
    m_model->yukle(SiparisBakiyeleri::istekler(m_oturum.modul().dbSirket()));
}

void SiparisBakiyeIslemleriSayfasi::satirAc(int satir)
{
    if (satir < 0 || satir >= m_model->rowCount())
        return;
    // Both values are taken out before a window opens, so nothing depends on the row number once
    // the list may have changed.
    const QString islem = m_model->deger(satir, u"islem"_s).toString();
    const QString cari = m_model->deger(satir, u"cari_kod"_s).toString();
    if (islem == QLatin1StringView(SiparisBakiyeleri::Sevk) && m_irsaliye)
        m_irsaliye(cari);
    else if (islem == QLatin1StringView(SiparisBakiyeleri::Iptal) && m_kapama)
        m_kapama(cari);
    // Also runs when the code matched neither window. When a callback throws, the list is not read
    // again.
    btnYenileClick();
}

int SiparisBakiyeIslemleriSayfasi::btnIslemleriKapatClick()
{
    // A list never read and a list without rows end the same way: no question, and -1. That keeps
    // 0 for the case where the user agreed but nothing was left to close.
    if (!m_model->acik() || m_model->rowCount() == 0)
        return -1;
    if (!OnaySor(u"Sipariş Bakiye İşlemleri Kapatılacak Eminmisiniz.."_s))
        return -1;
    // The keys come from the rows on the screen, whatever row is selected. A request that arrived
    // after the last reading is not among them and stays open.
    QList<int> anahtarlar;
    for (int i = 0; i < m_model->rowCount(); ++i)
        anahtarlar.append(m_model->deger(i, u"inc_key_no"_s).toInt());
    // The count can be lower than the number of keys: with 10 rows listed and 8 closed here, the
    // second message names 10 and 8.
    const int kapanan = SiparisBakiyeleri::istekleriKapat(m_oturum.modul().dbSirket(),
                                                          m_oturum.kullanici().PlasiyerKodu, anahtarlar);
    // Requests another user closed meanwhile stay as he closed them; the message says so.
    if (kapanan == anahtarlar.size())
        UyariGoster(u"İşlemler tamamlandı.."_s, 0);
    else
        UyariGoster(
            u"İşlemler tamamlandı.. %1 işlemden %2 tanesi kapatıldı; diğerleri daha önce kapatılmıştı."_s
                .arg(anahtarlar.size())
                .arg(kapanan),
            0);
    btnYenileClick();
    return kapanan;
}
