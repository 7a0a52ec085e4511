/*
 * Supplies the shared movement window StokHareketPenceresi with what is particular to this list:
 * its columns, its grid settings and its query. Ac sets the product and shows the window, FormShow
 * hands over to the base class's baslangic, and oku gives the query for a product and company.
 */
#include "catalogue/TfrmTumStokHareket.h"

#include "db/Sorgu.h"
#include "db/TDataListeModul.h"
#include "session/TOturum.h"
#include "session/TProgramUser.h"
#include "ui/Mesajlar.h"

#include <QHeaderView>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

// Each entry holds a caption, the query's field name and a number pattern, empty where none
// applies. STHAR_NF has four decimals, the other prices two.
QList<StokHareketModeli::Kolon> kolonlar()
{
    const QString fiyat = u",0.00;-,0.00"_s;
    return {
        {u"Tarih"_s, u"STHAR_TARIH"_s, {}},
        {u"Fiş No"_s, u"FISNO"_s, {}},
        {u"Tipi"_s, u"STHAR_HTUR"_s, {}},
        {u"Fiyat"_s, u"STHAR_NF"_s, u",0.0000;-,0.0000"_s},
        {u"Kdv'li Fiyat"_s, u"KDVLI"_s, fiyat},
        {u"Doviz Tipi"_s, u"STHAR_DOVTIP"_s, {}},
        {u"Döviz Fiyat"_s, u"STHAR_DOVFIAT"_s, fiyat},
        {u"Şube Kodu"_s, u"SUBE_KODU"_s, {}},
        {u"Depo Kodu"_s, u"DEPO_KODU"_s, {}},
        {u"Giriş Miktarı"_s, u"CLC_GIRIS_MIK"_s, {}},
        {u"Çıkış Miktarı"_s, u"CLC_CIKIS_MIK"_s, {}},
        {u"Açıklama"_s, u"ACIKLAMA"_s, {}},
        {u"STHAR_GCKOD"_s, u"STHAR_GCKOD"_s, {}},
    };
}

} // namespace

TfrmTumStokHareket::TfrmTumStokHareket(Baglanti &baglanti, const TProgramUser &kullanici, QWidget *parent)
    : StokHareketPenceresi(baglanti, kullanici, kolonlar(), u"grdTumStokHareket"_s, true, true, parent)
{
    setObjectName(u"frmTumStokHareket"_s);
    setWindowTitle(u"Stok Hareket"_s);
    grdHareket->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdHareket->setSelectionMode(QAbstractItemView::SingleSelection);
    grdHareket->verticalHeader()->hide();
    // Finding the column by field name keeps the right one hidden when the order in kolonlar
    // changes.
    grdHareket->setColumnHidden(qryHareket->kolonSirasi(u"STHAR_GCKOD"_s), true);
    grdHareket->horizontalHeader()->setStretchLastSection(true);
}

void TfrmTumStokHareket::Ac(TOturum &oturum, const QString &stokKodu, const QString &stokAdi, QWidget *parent)
{
    TfrmTumStokHareket pencere(oturum.modul().dbSirket(), oturum.kullanici(), parent);
    // The product must be set before ModalGoster, since FormShow takes no arguments.
    pencere.fStokKodu = stokKodu;
    pencere.fStokAdi = stokAdi;
    ModalGoster(&pencere);
}

void TfrmTumStokHareket::FormShow()
{
    baslangic();
}

// Adds the user's CariPlasiyerKodu to the query; the caller owns the returned result.
std::unique_ptr<Sorgu> TfrmTumStokHareket::oku(const QString &stokKodu, const QString &sirket)
{
    return m_hareketler.TumHareketler(stokKodu, sirket, m_kullanici.CariPlasiyerKodu);
}
