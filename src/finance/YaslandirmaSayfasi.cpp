/*
 * This page shows the aging of one customer: read-only boxes for the customer data, a table of
 * invoices and a total below it. The constructor sets up the empty page, and each call of
 * YaslandirmaRaporu2 runs the procedure and refills it. The hidden Kirmizimi column links the two:
 * it colours the rows, and its value in the first row is the result, by which the caller decides
 * whether to bring the page forward.
 */
#include "finance/YaslandirmaSayfasi.h"

#include "db/ProsedurCagrisi.h"
#include "finance/FinansTabloModeli.h"
#include "finance/YaslandirmaDeyimleri.h"
#include "ui/BicimDeseni.h"
#include "ui/Mesajlar.h"

#include <exception>
#include <QColor>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kTutar = u",0.00;-,0.00"_s;

// Places the label in the given column and the box in the one after it, so each call takes up two
// grid columns: "OPS:" at row 1, column 3 has its box in column 4. Both widgets belong to ebeveyn.
QLineEdit *kutu(QWidget *ebeveyn, QGridLayout *duzen, const QString &ad, const QString &etiket, int satir,
                int sutun)
{
    auto *e = new QLineEdit(ebeveyn);
    e->setObjectName(ad);
    e->setReadOnly(true);
    duzen->addWidget(new QLabel(etiket, ebeveyn), satir, sutun);
    duzen->addWidget(e, satir, sutun + 1);
    return e;
}

} // namespace

// One place for the colour of due rows, a light red on which dark text stays readable.
QColor YaslandirmaSayfasi::vadeRengi()
{
    return QColor(255, 119, 119);
}

YaslandirmaSayfasi::YaslandirmaSayfasi(Baglanti &baglanti, QWidget *parent)
    : QWidget(parent), m_baglanti(baglanti)
{
    setObjectName(u"pnlYaslandirmaHesap"_s);
    auto *duzen = new QVBoxLayout(this);
    auto *baslik = new QWidget(this);
    baslik->setObjectName(u"pnlYaslandirmaBaslik"_s);
    auto *g = new QGridLayout(baslik);
    g->setContentsMargins(0, 0, 0, 0);
    edtKod = kutu(baslik, g, u"edtYasKod"_s, u"Kod:"_s, 0, 0);
    edtUnvan = kutu(baslik, g, u"edtYasUnvan"_s, u"Ünvanı :"_s, 1, 0);
    edtAdres = kutu(baslik, g, u"edtYasAdres"_s, u"Adres :"_s, 2, 0);
    edtIl = kutu(baslik, g, u"edtYasIl"_s, u"İl / İlçe"_s, 3, 0);
    // Built without kutu because it shares the "İl / İlçe" label: the province box is in column 1
    // and this one follows in column 2 of the same row.
    edtIlce = new QLineEdit(baslik);
    edtIlce->setObjectName(u"edtYasIlce"_s);
    edtIlce->setReadOnly(true);
    g->addWidget(edtIlce, 3, 2);
    edtTelefon = kutu(baslik, g, u"edtYasTelefon"_s, u"Telefon :"_s, 4, 0);
    edtMko = kutu(baslik, g, u"edtYasMko"_s, u"MKÖ:"_s, 0, 3);
    edtOps = kutu(baslik, g, u"edtYasOps"_s, u"OPS:"_s, 1, 3);
    edtScl = kutu(baslik, g, u"edtYasScl"_s, u"SCL:"_s, 2, 3);
    edtNot = kutu(baslik, g, u"edtYasNot"_s, u"NOT:"_s, 3, 3);
    edtGecikme = kutu(baslik, g, u"edtYasGecikme"_s, u"Toplam Gecikme Günü"_s, 0, 5);
    edtKabul = kutu(baslik, g, u"edtYasKabul"_s, u"Kabuledilebilir Gecikme Günü :"_s, 1, 5);
    edtVadeKontrol = kutu(baslik, g, u"edtYasVadeKontrol"_s, u"Vade Kontrol  :"_s, 2, 5);
    // Also without a label of its own; it sits in column 6 directly under the box of "Vade
    // Kontrol", whose amount it shows.
    edtVadeKontrolTutar = new QLineEdit(baslik);
    edtVadeKontrolTutar->setObjectName(u"edtYasVadeKontrolTutar"_s);
    edtVadeKontrolTutar->setReadOnly(true);
    g->addWidget(edtVadeKontrolTutar, 3, 6);
    // Columns 1, 4 and 6 hold the boxes, so extra width goes to them and not to the labels; the
    // first group gets twice the share of the others.
    g->setColumnStretch(1, 2);
    g->setColumnStretch(4, 1);
    g->setColumnStretch(6, 1);
    duzen->addWidget(baslik);

    auto *uyari = new QLabel(
        u"VADESİ GELEN FATURALARINIZ BİLGİNİZE SUNULMAK ÜZERE KIRMIZI İLE RENKLENDİRİLMİŞTİR."_s, this);
    uyari->setObjectName(u"lblYaslandirmaUyari"_s);
    uyari->setStyleSheet(u"font-weight: bold; color: #b00000;"_s);
    duzen->addWidget(uyari);

    // The first text of each entry is the name by which the code looks a column up, as with
    // Kirmizimi for the row colour and tutar for the total, so it must not be changed like a
    // caption. Kirmizimi is marked hidden and has width 0: it is loaded for its value alone.
    m_model = new FinansTabloModeli(u"grdYaslandirmaHesapView"_s,
                                    {{u"Kirmizimi"_s, u"Kirmizimi"_s, {}, 0, true},
                                     {u"tarih"_s, u"Tarih"_s, {}, 80},
                                     {u"fisno"_s, u"Fiş No"_s, {}, 120},
                                     {u"aciklama"_s, u"Açıklama"_s, {}, 400},
                                     {u"vade"_s, u"Vade Tarihi"_s, {}, 80},
                                     {u"tutar"_s, u"Tutar"_s, kTutar, 120},
                                     {u"gun"_s, u"Gün"_s, {}, 60},
                                     {u"TOPLAM"_s, u"Bakiye"_s, kTutar, 120},
                                     {u"ORTALAMA"_s, u"Ortalama"_s, kTutar, 60}},
                                    this);
    // An empty QVariant leaves the row in its normal colour. The model is a child of the page, so
    // the captured this outlives it in ordinary use.
    m_model->setSatirRengi([this](int satir) -> QVariant {
        if (m_model->deger(satir, u"Kirmizimi"_s).toBool())
            return vadeRengi();
        return {};
    });
    grdYaslandirmaHesapView = new QTableView(this);
    grdYaslandirmaHesapView->setObjectName(u"grdYaslandirmaHesapView"_s);
    grdYaslandirmaHesapView->setModel(m_model);
    grdYaslandirmaHesapView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdYaslandirmaHesapView->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Sorting stays off so that the rows keep the order of the procedure, and the first row judged
    // by YaslandirmaRaporu2 is also the one at the top of the table.
    grdYaslandirmaHesapView->setSortingEnabled(false);
    grdYaslandirmaHesapView->horizontalHeader()->setSectionsMovable(false);
    grdYaslandirmaHesapView->verticalHeader()->hide();
    // Widths and visibility come from the model's column list, so a column added there needs no
    // change here.
    for (int k = 0; k < m_model->columnCount(); ++k) {
        grdYaslandirmaHesapView->setColumnWidth(k, m_model->kolonlar()[k].genislik);
        grdYaslandirmaHesapView->setColumnHidden(k, m_model->kolonlar()[k].gizli);
    }
    duzen->addWidget(grdYaslandirmaHesapView, 1);
    lblToplam = new QLabel(this);
    lblToplam->setObjectName(u"lblYaslandirmaToplam"_s);
    lblToplam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    duzen->addWidget(lblToplam);
}

// Runs the procedure for the customer and refills the page. The result is true only when there are
// rows and the first one is marked due; false therefore covers both a customer without rows and
// one whose first row is not yet due.
bool YaslandirmaSayfasi::YaslandirmaRaporu2(const QString &cariKodu)
{
    ProsedurCagrisi sp(m_baglanti, YaslandirmaDeyimleri::GetYaslandirmaRNK);
    sp.girdi(u"@CARIKOD"_s, cariKodu);
    sp.cikti(u"@GECIKMEGUN"_s, VeriTuru::Tamsayi);
    sp.cikti(u"@ODEMEVADE"_s, VeriTuru::TarihSaat);
    sp.cikti(u"@CARIISIM"_s, VeriTuru::Metin, 100);
    sp.cikti(u"@CARIADRES"_s, VeriTuru::Metin, 100);
    sp.cikti(u"@CARIL"_s, VeriTuru::Metin, 30);
    sp.cikti(u"@CARIILCE"_s, VeriTuru::Metin, 30);
    sp.cikti(u"@CARITEL"_s, VeriTuru::Metin, 30);
    sp.cikti(u"@CARIKOSULKOD"_s, VeriTuru::Metin, 12);
    // These outputs feed the boxes MKÖ, OPS, SCL, NOT and Vade Kontrol below; each must be
    // registered before the call is opened.
    for (const QString &ad : {u"@KULL2S"_s, u"@KULL3S"_s, u"@KULL4S"_s, u"@KULL6S"_s, u"@KULL8S"_s})
        sp.cikti(ad, VeriTuru::Metin, 50);
    sp.cikti(u"@KULL8N"_s, VeriTuru::Ondalik);
    sp.ac();
    // Loaded before the test for an empty result, so a customer without rows gets an empty table
    // and a fresh total instead of the previous customer's invoices.
    m_model->yukle(sp);
    lblToplam->setText(BicimDeseni::bicimle(m_model->toplam(u"tutar"_s), u"#,###.##"_s));
    if (sp.bosMu())
        return false;
    sp.ilk();
    // Read outside the try block: a failure here reaches the caller, while a failure in the
    // heading boxes only shows a warning and leaves this result as it is.
    const bool kirmizi = sp.mantiksal(u"Kirmizimi"_s);
    try {
        edtKod->setText(cariKodu);
        edtUnvan->setText(sp.cikis(u"@CARIISIM"_s).toString());
        edtAdres->setText(sp.cikis(u"@CARIADRES"_s).toString());
        edtIl->setText(sp.cikis(u"@CARIL"_s).toString());
        edtIlce->setText(sp.cikis(u"@CARIILCE"_s).toString());
        edtTelefon->setText(sp.cikis(u"@CARITEL"_s).toString());
        edtMko->setText(sp.cikis(u"@KULL6S"_s).toString());
        edtOps->setText(sp.cikis(u"@KULL2S"_s).toString());
        edtScl->setText(sp.cikis(u"@KULL3S"_s).toString());
        edtNot->setText(sp.cikis(u"@KULL4S"_s).toString());
        edtGecikme->setText(sp.cikis(u"@GECIKMEGUN"_s).toString());
        // A null date converts to an invalid QDateTime, whose text is empty, so the box stays
        // blank.
        edtKabul->setText(sp.cikis(u"@ODEMEVADE"_s).toDateTime().toString(u"dd.MM.yyyy HH:mm:ss"_s));
        edtVadeKontrol->setText(sp.cikis(u"@KULL8S"_s).toString());
        // A null amount converts to 0 and is shown as a formatted zero.
        edtVadeKontrolTutar->setText(BicimDeseni::bicimle(sp.cikis(u"@KULL8N"_s).toDouble(), kTutar));
    } catch (const std::exception &h) {
        UyariGoster(u"Hata : "_s + QString::fromUtf8(h.what()), 1);
    }
    return kirmizi;
}
