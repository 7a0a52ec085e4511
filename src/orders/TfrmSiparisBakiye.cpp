/*
 * Shows a ready list of open order lines in one of two layouts, chosen by Tur. The two opening
 * functions query the company database first and hand the list to the constructor, which moves it
 * into the model and builds the grid on it. The window itself runs no query, so it shows the state
 * at the time of opening.
 */
#include "orders/TfrmSiparisBakiye.h"

#include "db/TDataListeModul.h"
#include "orders/SiparisBakiyeModeli.h"
#include "session/TOturum.h"
#include "ui/AnaPencere.h"
#include "ui/BicimDeseni.h"
#include "ui/Mesajlar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Kolon = SiparisBakiyeModeli::Kolon;

namespace {

// The third entry of a column is the name of the data field, the same kind of name that deger()
// takes. The customer layout leaves out the customer, who is the same on each line; the stock
// layout shows customer and order number instead of the product name.
QList<Kolon> kolonlar(TfrmSiparisBakiye::Tur tur)
{
    if (tur == TfrmSiparisBakiye::Tur::Cari)
        return {
            {u"colTarihi"_s, u"Tarihi"_s, u"sthar_tarih"_s, Kolon::Tarih, 80},
            {u"colStokKodu"_s, u"Stok Kodu"_s, u"stok_kodu"_s, Kolon::Metin, 110},
            {u"colStokAdi"_s, u"Stok Adı"_s, u"stok_Adi"_s, Kolon::Metin, 240},
            {u"colSiparisMiktari"_s, u"Sipariş Miktarı"_s, u"STHAR_GCMIK"_s, Kolon::Miktar, 80},
            {u"colGonderilenMiktar"_s, u"Gönderilen Miktar"_s, u"TESLIMMIK"_s, Kolon::Miktar, 80},
            {u"colKalanMiktar"_s, u"Kalan Miktar"_s, u"KALANMIK"_s, Kolon::Miktar, 80},
        };
    return {
        {u"colTarih"_s, u"Tarih"_s, u"STHAR_TARIH"_s, Kolon::Tarih, 80},
        {u"colFisNo"_s, u"Fiş No"_s, u"FISNO"_s, Kolon::Metin, 120},
        {u"colStokKodu"_s, u"Stok Kodu"_s, u"STOK_KODU"_s, Kolon::Metin, 110},
        {u"colCariIsim"_s, u"Cari İsim"_s, u"CARI_ISIM"_s, Kolon::Metin, 260},
        {u"colSiparisMiktari"_s, u"Sipariş Miktarı"_s, u"STHAR_GCMIK"_s, Kolon::Miktar, 80},
        {u"colTeslimMiktari"_s, u"Teslim Miktarı"_s, u"TESLIMMIK"_s, Kolon::Miktar, 80},
        {u"colKalanMiktar"_s, u"Kalan Miktar"_s, u"KALANMIK"_s, Kolon::Miktar, 80},
    };
}

} // namespace

// Without a parent the main window takes its place, so the dialog does not stand alone on the
// desktop.
TfrmSiparisBakiye::TfrmSiparisBakiye(Tur tur, SiparisBakiyeleri::Liste liste, QWidget *parent)
    : QDialog(parent ? parent : AnaPencere()), m_tur(tur)
{
    const bool cari = tur == Tur::Cari;
    setObjectName(cari ? u"TfrmCariSiparisBakiye"_s : u"TfrmStokSiparisBakiye"_s);
    setWindowTitle(cari ? u"Müşteri bazında sipariş bakiyeleri"_s : u"Müşteri Sipariş Bakiyeleri"_s);
    setModal(true);
    // The main window's colours are copied explicitly; the check on this avoids copying the
    // dialog's palette onto itself.
    if (QWidget *ana = AnaPencere(); ana && ana != this)
        setPalette(ana->palette());
    m_model = new SiparisBakiyeModeli(kolonlar(tur), this);
    // Loaded before the footer is built, because the footer counts and sums the model's rows once
    // and is not refreshed later.
    m_model->yukle(std::move(liste));
    grdSiparisBakiye = SiparisBakiyeIzgarasi(this, u"grdSiparisBakiye"_s, m_model);
    btnTamam = new QPushButton(u"Tamam"_s, this);
    btnTamam->setObjectName(u"btnTamam"_s);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);

    auto *alt = new QHBoxLayout;
    if (!cari) {
        // The footer: how many lines wait, and how much of the product in all.
        double kalan = 0;
        // Lines with 5, 2.5 and 1 remaining give a count of 3 and a total of 8.5; an empty list
        // gives zero for both.
        for (int i = 0; i < m_model->rowCount(); ++i)
            kalan += m_model->deger(i, u"KALANMIK"_s).toDouble();
        // The total uses the model's own quantity pattern, so it is written like the quantities in
        // the grid.
        auto *ozet = new QLabel(u"Adet : %1    Kalan Miktar : %2"_s.arg(m_model->rowCount())
                                    .arg(BicimDeseni::bicimle(kalan, SiparisBakiyeModeli::miktarDeseni())),
                                this);
        ozet->setObjectName(u"lblToplam"_s);
        alt->addWidget(ozet);
    }
    alt->addStretch(1);
    alt->addWidget(btnTamam);
    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(grdSiparisBakiye, 1);
    duzen->addLayout(alt);
    resize(cari ? 720 : 860, 420);
}

void CariSiparisBakiyeAc(TOturum &oturum, QWidget *parent)
{
    // The fixed bounds stand in for a date choice, which this window does not offer. The query
    // runs while the arguments are built, so if it throws, no window appears and the error reaches
    // the caller.
    TfrmSiparisBakiye pencere(TfrmSiparisBakiye::Tur::Cari,
                              SiparisBakiyeleri::musteriBakiyeleri(oturum.modul().dbSirket(),
                                                                   oturum.kullanici().CariKodu,
                                                                   QDate(1900, 1, 1), QDate(2050, 12, 31)),
                              parent);
    ModalGoster(&pencere);
}

void StokSiparisBakiyeAc(TOturum &oturum, const QString &stokKodu, QWidget *parent)
{
    // An empty code would name no product, so neither query nor window is started.
    if (stokKodu.isEmpty())
        return;
    TfrmSiparisBakiye pencere(TfrmSiparisBakiye::Tur::Stok,
                              SiparisBakiyeleri::stokBakiyeleri(oturum.modul().dbSirket(), stokKodu), parent);
    ModalGoster(&pencere);
}
