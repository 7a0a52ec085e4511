/*
 * Lets the user edit the quantity and the six discounts of one order line beside read-only product
 * data. It stores nothing itself: the constructor fills the fields from the line, the buttons only
 * set the dialog result, and after an accepted dialog the caller takes the values from
 * degisiklik() and writes them. The line is not kept, only its key, so the values live in the spin
 * boxes until then.
 */
#include "orders/TfrmSiparisDetayKalem.h"

#include "ui/BicimDeseni.h"

#include <cmath>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// iskontoKilitli locks the discounts and leaves the quantity editable.
TfrmSiparisDetayKalem::TfrmSiparisDetayKalem(const SiparisDetay::Kalem &kalem, bool iskontoKilitli,
                                             QWidget *parent)
    : QDialog(parent), m_inckeyno(kalem.inckeyno)
{
    setObjectName(u"frmStokGuncelleme"_s);
    setWindowTitle(u"Stok Güncelleme"_s);
    auto *ana = new QVBoxLayout(this);

    auto *urun = new QGroupBox(u"Ürün Bilgileri"_s, this);
    urun->setObjectName(u"grpUrunBilgileri"_s);
    auto *uf = new QFormLayout(urun);
    // Adds a read-only row to the product box and returns the field, so each member can be
    // assigned in one step.
    const auto salt = [&](const QString &ad, const QString &etiket, const QString &metin) {
        auto *e = new QLineEdit(metin, urun);
        e->setObjectName(ad);
        e->setReadOnly(true);
        uf->addRow(etiket, e);
        return e;
    };
    // Pattern without decimals; its positive part ends in a space, which trimmed() removes from
    // the text.
    const QString tam = u",0. ;-,0."_s;
    edtStokKodu = salt(u"edtStokKodu"_s, u"Stok Kodu"_s, kalem.stokKodu);
    edtStokAdi = salt(u"edtStokAdi"_s, u"Ürün Adı"_s, kalem.stokAdi);
    edtBrutFiyat =
        salt(u"edtBrutFiyat"_s, u"Brüt Fiyatı"_s, BicimDeseni::bicimle(kalem.brutFiyat, u",0.00;-,0.00"_s));
    edtStokBakiye =
        salt(u"edtStokBakiye"_s, u"Stok Bakiye"_s, BicimDeseni::bicimle(kalem.stokBakiye, tam).trimmed());
    edtKoliAdedi =
        salt(u"edtKoliAdedi"_s, u"Koli Adedi"_s, BicimDeseni::bicimle(kalem.br1Payda, tam).trimmed());
    ana->addWidget(urun);

    auto *miktar = new QGroupBox(u"Sipariş Miktarı"_s, this);
    miktar->setObjectName(u"grpSiparisMiktari"_s);
    auto *mf = new QFormLayout(miktar);
    // The range is set before the value because a spin box clamps to its present range: with the
    // default maximum of 99 a quantity of 250 would turn into 99. The box holds whole numbers,
    // hence the rounding.
    const auto sayi = [&](const QString &ad, const QString &etiket, double deger, int enAz, int enCok) {
        auto *s = new QSpinBox(miktar);
        s->setObjectName(ad);
        s->setRange(enAz, enCok);
        s->setValue(static_cast<int>(std::lround(deger)));
        mf->addRow(etiket, s);
        return s;
    };
    edtMiktar = sayi(u"edtMiktar"_s, u"Miktar"_s, kalem.miktar, 0, 999999);
    for (int i = 0; i < 6; ++i) {
        edtIsk[i] = sayi(u"edtIsk%1"_s.arg(i + 1), u"İsk %1"_s.arg(i + 1), kalem.isk[i], 0, 100);
        // A disabled box keeps its value, so degisiklik() still returns the discounts it was
        // filled with.
        edtIsk[i]->setEnabled(!iskontoKilitli);
    }
    ana->addWidget(miktar);

    auto *tuslar = new QHBoxLayout;
    btnGuncelle = new QPushButton(u"Güncelle"_s, this);
    btnGuncelle->setObjectName(u"btnGuncelle"_s);
    btnIptal = new QPushButton(u"İptal"_s, this);
    btnIptal->setObjectName(u"btnIptal"_s);
    tuslar->addStretch();
    tuslar->addWidget(btnGuncelle);
    tuslar->addWidget(btnIptal);
    ana->addLayout(tuslar);
    connect(btnGuncelle, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads all fields, changed or not, so the caller gets a full set of values and not a list of
// differences. The key taken in the constructor tells which line they belong to.
SiparisDetay::KalemDegisikligi TfrmSiparisDetayKalem::degisiklik() const
{
    SiparisDetay::KalemDegisikligi d;
    d.inckeyno = m_inckeyno;
    d.miktar = edtMiktar->value();
    for (int i = 0; i < 6; ++i)
        d.isk[i] = edtIsk[i]->value();
    return d;
}
