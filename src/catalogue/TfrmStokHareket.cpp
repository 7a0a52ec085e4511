/*
 * Shows one product's movements with a chosen customer, on top of StokHareketPenceresi, which
 * supplies the grid and the header panel. This class adds the column list, the customer boxes and
 * the query in oku. Ac sets the product and shows the window; FormShow then fills cmbCariKod and
 * calls baslangic last, because oku takes the customer from that box.
 */
#include "catalogue/TfrmStokHareket.h"

#include "config/TProperties.h"
#include "db/Sorgu.h"
#include "db/TDataListeModul.h"
#include "session/TOturum.h"
#include "session/TProgramUser.h"
#include "ui/Mesajlar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

// Shared by the price columns; the part after the semicolon is for negative amounts.
const QString kFiyat = u",0.00;-,0.00"_s;

// Each entry gives a title, a field name and a number format, left empty for columns without one.
// FormShow finds the columns it hides by these field names, so a renamed field must be changed
// there too.
QList<StokHareketModeli::Kolon> kolonlar()
{
    return {
        {u"Tarih"_s, u"STHAR_TARIH"_s, {}},
        {u"Belge No"_s, u"FISNO"_s, {}},
        {u"Tip"_s, u"STHAR_HTUR"_s, {}},
        {u"Fiyat"_s, u"STHAR_NF"_s, kFiyat},
        {u"Kdv'li Fiyat"_s, u"KDVLI"_s, kFiyat},
        {u"Döviz Tipi"_s, u"STHAR_DOVTIP"_s, {}},
        {u"Döviz Fiyat"_s, u"STHAR_DOVFIAT"_s, kFiyat},
        {u"Şube Kodu"_s, u"SUBE_KODU"_s, {}},
        {u"Depo Kodu"_s, u"DEPO_KODU"_s, {}},
        {u"Giriş Miktarı"_s, u"CLC_GIRIS_MIK"_s, {}},
        {u"Çıkış Miktarı"_s, u"CLC_CIKIS_MIK"_s, {}},
    };
}

} // namespace

TfrmStokHareket::TfrmStokHareket(Baglanti &baglanti, const TProgramUser &kullanici, const QString &firma,
                                 QWidget *parent)
    : StokHareketPenceresi(baglanti, kullanici, kolonlar(), u"grdStokHareket"_s, false, false, parent),
      m_firma(firma)
{
    setObjectName(u"frmStokHareket"_s);
    setWindowTitle(u"Cari Bazda Stok Hareket"_s);

    cmbCariKod = new QComboBox(pnlBaslik);
    cmbCariKod->setObjectName(u"cmbCariKod"_s);
    cmbCariKod->setEditable(false);
    edtCariIsim = new QLineEdit(pnlBaslik);
    edtCariIsim->setObjectName(u"edtCariIsim"_s);
    edtCariIsim->setReadOnly(true);
    // Without focus the name box is skipped by the Tab key; it only displays.
    edtCariIsim->setFocusPolicy(Qt::NoFocus);
    auto *cariKodu = new QLabel(u"Cari Kodu"_s, pnlBaslik);
    cariKodu->setBuddy(cmbCariKod);
    auto *cariAdi = new QLabel(u"Cari Adı"_s, pnlBaslik);
    cariAdi->setBuddy(edtCariIsim);
    baslikDuzeni->addWidget(cariKodu, 0, 0);
    baslikDuzeni->addWidget(cmbCariKod, 0, 1);
    baslikDuzeni->addWidget(cariAdi, 0, 2);
    baslikDuzeni->addWidget(edtCariIsim, 0, 3, 1, 2);

    // The row indicator.
    grdHareket->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdHareket->setSelectionMode(QAbstractItemView::SingleSelection);
    grdHareket->verticalHeader()->setVisible(true);
    grdHareket->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void TfrmStokHareket::Ac(TOturum &oturum, const QString &stokKodu, const QString &stokAdi, QWidget *parent)
{
    TfrmStokHareket pencere(oturum.modul().dbSirket(), oturum.kullanici(), oturum.ayarlar().CompanyBr,
                            parent);
    // The product must be set before ModalGoster, which holds the call until the window closes.
    pencere.fStokKodu = stokKodu;
    pencere.fStokAdi = stokAdi;
    ModalGoster(&pencere);
}

void TfrmStokHareket::FormShow()
{
    if (QWidget *ana = parentWidget()) { // the main window's colour
        QPalette p = palette();
        p.setColor(QPalette::Window, ana->palette().color(QPalette::Window));
        setPalette(p);
    }
    cmbCariKod->clear();
    cmbCariKod->addItems(m_hareketler.Cariler(m_kullanici.AyniCari, m_kullanici.CariKodu));
    // The first entry is the fallback when the session's customer is not in the list; on an empty
    // list the box simply has no current entry.
    cmbCariKod->setCurrentIndex(0);
    // The session's customer shows, whichever entry of the group comes first.
    const int kendi = cmbCariKod->findText(m_kullanici.CariKodu);
    if (kendi >= 0)
        cmbCariKod->setCurrentIndex(kendi);
    edtCariIsim->setText(m_kullanici.Cariisim);
    // The activated signal comes only from a choice by the user, so the index changes made in code
    // above start no reading.
    connect(cmbCariKod, &QComboBox::activated, this, &StokHareketPenceresi::HareketleriYukle);

    if (m_firma == u"Nopra") {
        // The columns are hidden and not removed, so the positions of the others stay as kolonlar
        // lists them.
        for (const QString &alan : {u"KDVLI"_s, u"STHAR_DOVTIP"_s, u"STHAR_DOVFIAT"_s})
            grdHareket->setColumnHidden(qryHareket->kolonSirasi(alan), true);
    }
    // Comes after the customer is selected and the columns are settled.
    baslangic();
}

std::unique_ptr<Sorgu> TfrmStokHareket::oku(const QString &stokKodu, const QString &sirket)
{
    // The customer is read from the box at each call, so after another choice it is enough to load
    // the movements again.
    return m_hareketler.CariHareketleri(stokKodu, cmbCariKod->currentText(), sirket,
                                        m_kullanici.CariPlasiyerKodu);
}
