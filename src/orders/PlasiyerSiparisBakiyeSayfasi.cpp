/*
 * Shows the open order balances of the logged-in sales representative in a grid with a refresh
 * button. The constructor builds the button, the model with its columns and the grid over that
 * model, but loads no rows. Data arrives when the button is clicked: the handler runs the query on
 * the company connection and hands the result to the model. The session is kept by reference and
 * must outlive the page.
 */
#include "orders/PlasiyerSiparisBakiyeSayfasi.h"

#include "db/TDataListeModul.h"
#include "orders/SiparisBakiyeModeli.h"
#include "session/TOturum.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Kolon = SiparisBakiyeModeli::Kolon;

PlasiyerSiparisBakiyeSayfasi::PlasiyerSiparisBakiyeSayfasi(TOturum &oturum, QWidget *parent)
    : QWidget(parent), m_oturum(oturum)
{
    setObjectName(u"tabPlsSiparisBakiye"_s);
    btnYenile = new QPushButton(u"Yenile"_s, this);
    btnYenile->setObjectName(u"btnPlsSiparisBakiyeYenile"_s);
    // Errors of the button reach the application's handler through the event loop.
    connect(btnYenile, &QPushButton::clicked, this, &PlasiyerSiparisBakiyeSayfasi::btnYenileClick);
    // Two columns carry the title Stok Kodu and their fields differ only in letter case; the names
    // colStokKodu and colStokKodu2 tell them apart.
    m_model = new SiparisBakiyeModeli(
        {
            {u"colPlasiyerKodu"_s, u"Plasiyer Kodu"_s, u"PLASIYER_KODU"_s, Kolon::Metin, 70},
            {u"colCariIsim"_s, u"Cari İsim"_s, u"cari_isim"_s, Kolon::Metin, 220},
            {u"colIl"_s, u"İl"_s, u"IL"_s, Kolon::Metin, 80},
            {u"colIlce"_s, u"İlçe"_s, u"ILCE"_s, Kolon::Metin, 80},
            {u"colSiparisNo"_s, u"Siparis No"_s, u"fisno"_s, Kolon::Metin, 120},
            {u"colTarih"_s, u"Tarih"_s, u"tarih"_s, Kolon::Tarih, 80},
            {u"colStokKodu"_s, u"Stok Kodu"_s, u"stok_kodu"_s, Kolon::Metin, 110},
            {u"colStokKodu2"_s, u"Stok Kodu"_s, u"STOK_KODU"_s, Kolon::Metin, 110},
            {u"colStokAdi"_s, u"Stok Adı"_s, u"stok_adi"_s, Kolon::Metin, 220},
            {u"colUreticiKodu"_s, u"Üretici Kodu"_s, u"URETICI_KODU"_s, Kolon::Metin, 100},
            {u"colMarka"_s, u"Marka"_s, u"MARKA"_s, Kolon::Metin, 80},
            {u"colStokBakiye"_s, u"Stok Bakiye"_s, u"STOK_BAKIYE"_s, Kolon::Miktar, 70},
            {u"colMiktar"_s, u"Sipariş Miktarı"_s, u"miktar"_s, Kolon::Miktar, 80},
            {u"colTeslimMik"_s, u"Sevk Edilen"_s, u"TESLIMMIK"_s, Kolon::Miktar, 80},
            {u"colKalanMik"_s, u"Kalan Miktar"_s, u"KALANMIK"_s, Kolon::Miktar, 80},
            {u"colKalanTutar"_s, u"Kalan Tutar"_s, u"kalantutar"_s, Kolon::Para, 100},
        },
        this);
    // The grid takes the model at creation, so the model has to exist first.
    grdPlsSiparisBakiye = SiparisBakiyeIzgarasi(this, u"grdPlsSiparisBakiye"_s, m_model);
    auto *ust = new QHBoxLayout;
    ust->addWidget(btnYenile);
    // The stretch takes the spare width and keeps the button at the left.
    ust->addStretch(1);
    auto *duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    // Stretch 1 gives the grid the height the button row does not need.
    duzen->addWidget(grdPlsSiparisBakiye, 1);
}

void PlasiyerSiparisBakiyeSayfasi::btnYenileClick()
{
    // Without a successful login there is no representative to ask for, so the click does nothing
    // and the grid stays as it is.
    if (!m_oturum.GirisBasarili)
        return;
    // The query runs before yukle is entered, so when it throws the rows shown so far remain. The
    // filter is CariPlasiyerKodu of the user, read anew at each click.
    m_model->yukle(SiparisBakiyeleri::plasiyerBakiyeleri(m_oturum.modul().dbSirket(),
                                                         m_oturum.kullanici().CariPlasiyerKodu));
}
