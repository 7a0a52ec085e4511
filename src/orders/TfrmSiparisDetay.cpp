/*
 * Runs the modal window for a single order on top of a SiparisDetay object, which does the reading
 * and writing while this code fills the controls and reacts to the user. The constructor only
 * builds the controls; the first show runs Yukle, which reads the order and fills the boxes and
 * the grid. Line handlers write through m_detay, read the stored state back and redraw, so a grid
 * row and its position in m_detay.kalemler() stay the same. Approval, deletion and the end of a
 * transfer close the window instead of refreshing it. Branch and warehouse edits go straight into
 * m_detay.
 */
#include "orders/TfrmSiparisDetay.h"

#include "config/QivHata.h"
#include "config/TProperties.h"
#include "db/Sorgu.h"
#include "db/TDataListeModul.h"
#include "orders/SiparisDeyimleri.h"
#include "orders/TfrmSiparisDetayKalem.h"
#include "session/TOturum.h"
#include "ui/BicimDeseni.h"
#include "ui/BicimRolleri.h"
#include "ui/GorunumYukle.h"
#include "ui/IzgaraSigdirici.h"
#include "ui/Mesajlar.h"

#include <memory>
#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Money pattern with two decimals; the part after the semicolon carries the minus sign for
// negative amounts. The money columns, the totals and the balance boxes share it so that they read
// alike.
const QString paraDeseni = u",0.00;-,0.00"_s;
// Shown when MuhasebeOnayla or SiparisSil returns Sonuc::Degismis, a result that brings no text.
// The line handlers show the message of the SiparisDegistiHatasi they catch instead.
const QString degismisMesaji = u"Sipariş başka bir kullanıcı tarafından değiştirilmiş."_s;

using Kalem = SiparisDetay::Kalem;

// The columns of the line grid: caption, value of a line, display pattern (empty: as it is).
struct KalemKolonu
{
    QString ad; // after grdKalem
    QString baslik;
    // A plain function pointer, so the lambdas in the table cannot capture anything and must take
    // the value from the line they are given.
    QVariant (*deger)(const Kalem &);
    QString desen;
};

// The order of this list is the order of the grid columns: arayuzKur takes the headers from it and
// kalemleriGoster the cells, so adding or moving an entry here changes both together. Built on the
// first call and kept. The discount arrays count from 0, so "İsk4 %" is isk[3], the value that
// kalemleriGoster tests for the row colour.
const QList<KalemKolonu> &kalemKolonlari()
{
    static const QList<KalemKolonu> kolonlar = {
        {u"Sira"_s, u"Sira"_s, [](const Kalem &k) -> QVariant { return k.sira; }, {}},
        {u"StokKodu"_s, u"Stok Kodu"_s, [](const Kalem &k) -> QVariant { return k.stokKodu; }, {}},
        {u"StokAdi"_s, u"Ürün Adı"_s, [](const Kalem &k) -> QVariant { return k.stokAdi; }, {}},
        {u"Not"_s, u"Not"_s, [](const Kalem &k) -> QVariant { return k.spNot; }, {}},
        {u"Marka"_s, u"Marka"_s, [](const Kalem &k) -> QVariant { return k.marka; }, {}},
        {u"UreticiKodu"_s, u"Üretici Kodu"_s, [](const Kalem &k) -> QVariant { return k.ureticiKodu; }, {}},
        {u"RafKodu"_s, u"Raf Kodu"_s, [](const Kalem &k) -> QVariant { return k.rafKodu; }, {}},
        {u"BrutFiyat"_s, u"Brüt Fiyatı"_s, [](const Kalem &k) -> QVariant { return k.brutFiyat; },
         paraDeseni},
        {u"Miktar"_s, u"Miktar"_s, [](const Kalem &k) -> QVariant { return k.miktar; }, u"0"_s},
        {u"Genel1"_s, u"Genel 1 %"_s, [](const Kalem &k) -> QVariant { return k.genelIsk[0]; }, {}},
        {u"Genel2"_s, u"Genel 2 %"_s, [](const Kalem &k) -> QVariant { return k.genelIsk[1]; }, {}},
        {u"Genel3"_s, u"Genel 3 %"_s, [](const Kalem &k) -> QVariant { return k.genelIsk[2]; }, {}},
        {u"Isk1"_s, u"İsk1 %"_s, [](const Kalem &k) -> QVariant { return k.isk[0]; }, {}},
        {u"Isk2"_s, u"İsk2 %"_s, [](const Kalem &k) -> QVariant { return k.isk[1]; }, {}},
        {u"Isk3"_s, u"İsk3 %"_s, [](const Kalem &k) -> QVariant { return k.isk[2]; }, {}},
        {u"Isk4"_s, u"İsk4 %"_s, [](const Kalem &k) -> QVariant { return k.isk[3]; }, {}},
        {u"Isk5"_s, u"İsk5 %"_s, [](const Kalem &k) -> QVariant { return k.isk[4]; }, {}},
        {u"Isk6"_s, u"İsk6 %"_s, [](const Kalem &k) -> QVariant { return k.isk[5]; }, {}},
        {u"NetFiyat"_s, u"Net Fiyat"_s, [](const Kalem &k) -> QVariant { return k.netFiyat; },
         u",0.000;-,0.000"_s},
        {u"NetToplam"_s, u"Net Toplam"_s, [](const Kalem &k) -> QVariant { return k.netToplam; }, paraDeseni},
        {u"StokBakiye"_s, u"Stok Bakiye"_s, [](const Kalem &k) -> QVariant { return k.stokBakiye; }, {}},
    };
    return kolonlar;
}

// Makes the text of a cell. Without a pattern a number goes through genelSayi and anything else is
// shown as its string. With a pattern the value is turned into a double first, so a pattern
// belongs on numeric columns only: text that is no number would become 0.
QString metin(const QVariant &deger, const QString &desen)
{
    if (desen.isEmpty())
        return BicimDeseni::sayiMi(deger) ? BicimDeseni::genelSayi(deger.toDouble()) : deger.toString();
    return BicimDeseni::bicimle(deger.toDouble(), desen);
}

// Makes a display box owned by its group box. Read-only rather than disabled, so the user can
// still select and copy the text.
QLineEdit *saltOkunur(QWidget *ebeveyn, const QString &ad)
{
    auto *e = new QLineEdit(ebeveyn);
    e->setObjectName(ad);
    e->setReadOnly(true);
    return e;
}

} // namespace

// Binds m_detay to the company database and the order number, but no order is loaded yet; that
// waits for Yukle. The control pointers have no value until arayuzKur has run, so nothing may
// touch them before it.
TfrmSiparisDetay::TfrmSiparisDetay(TOturum &oturum, int siparisNo, QWidget *parent)
    : QDialog(parent), m_oturum(oturum), m_detay(oturum.modul().dbSirket(), siparisNo)
{
    setObjectName(u"frmSiparisDetay"_s);
    setWindowTitle(u"Sipariş Detay"_s);
    setWindowState(Qt::WindowMaximized);
    QPalette p = palette();
    p.setColor(QPalette::Window, WindowsRengi(oturum.ayarlar().P_FormColor));
    setPalette(p);
    setAutoFillBackground(true);
    arayuzKur();
}

TfrmSiparisDetay::~TfrmSiparisDetay() = default;

// The unique_ptr frees the window on return even though it may have a parent; a deleted child
// takes itself off its parent, so it is not freed twice. hazirla runs before the window is shown,
// so its connections and the aging hook are in place when Yukle runs.
int TfrmSiparisDetay::Ac(TOturum &oturum, int siparisNo, QWidget *parent,
                         const std::function<void(TfrmSiparisDetay &)> &hazirla)
{
    auto pencere = std::make_unique<TfrmSiparisDetay>(oturum, siparisNo, parent);
    if (hazirla)
        hazirla(*pencere);
    return ModalGoster(pencere.get());
}

// Creates each control once and gives it an owner inside the window, so none needs deleting by
// hand. The boxes stay without order data here; Yukle and the methods it calls fill them.
void TfrmSiparisDetay::arayuzKur()
{
    auto *ana = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    ana->addLayout(ust);

    // "Sipariş Bilgileri"
    auto *grpBilgi = new QGroupBox(u"Sipariş Bilgileri"_s, this);
    grpBilgi->setObjectName(u"grpSiparisBilgileri"_s);
    auto *fb = new QGridLayout(grpBilgi);
    // Places a label and its field as a pair, so sutun counts pairs and not grid columns: pair 0
    // takes columns 0 and 1, pair 1 takes 1 * 2 = 2 for the label and 3 for the field.
    const auto ekle = [](QGridLayout *l, int satir, int sutun, const QString &etiket, QWidget *w) {
        l->addWidget(new QLabel(etiket, w->parentWidget()), satir, sutun * 2);
        l->addWidget(w, satir, sutun * 2 + 1);
    };
    edtSiparisNo = saltOkunur(grpBilgi, u"edtSiparisNo"_s);
    edtCariKodu = saltOkunur(grpBilgi, u"edtCariKodu"_s);
    edtCariIsim = saltOkunur(grpBilgi, u"edtCariIsim"_s);
    edtTarih = saltOkunur(grpBilgi, u"edtTarih"_s);
    edtPlasiyer = saltOkunur(grpBilgi, u"edtPlasiyer"_s);
    edtPlasiyerKodu = saltOkunur(grpBilgi, u"edtPlasiyerKodu"_s);
    edtNot = saltOkunur(grpBilgi, u"edtNot"_s);
    edtSevk = saltOkunur(grpBilgi, u"edtSevk"_s);
    cmbSevkiyatTipi = new QComboBox(grpBilgi);
    cmbSevkiyatTipi->setObjectName(u"cmbSevkiyatTipi"_s);
    cmbSevkiyatTipi->addItem(u"NORMAL SEVKİYAT"_s, u"N"_s);
    cmbSevkiyatTipi->addItem(u"ACİL SEVKİYAT"_s, u"A"_s);
    // A combo box selects its first item when it gets one, which would show normal shipping before
    // the order is known. The box is display only; baslikGoster picks the entry by its data code.
    cmbSevkiyatTipi->setCurrentIndex(-1);
    cmbSevkiyatTipi->setEnabled(false);
    ekle(fb, 0, 0, u"Sipariş No"_s, edtSiparisNo);
    ekle(fb, 0, 1, u"Tarih"_s, edtTarih);
    ekle(fb, 1, 0, u"Cari Kodu"_s, edtCariKodu);
    ekle(fb, 1, 1, u"Cari İsim"_s, edtCariIsim);
    ekle(fb, 2, 0, u"Plasiyer"_s, edtPlasiyer);
    ekle(fb, 2, 1, u"Plasiyer Kodu"_s, edtPlasiyerKodu);
    ekle(fb, 3, 0, u"Sevkiyat Tipi"_s, cmbSevkiyatTipi);
    ekle(fb, 3, 1, u"Sevk"_s, edtSevk);
    ekle(fb, 4, 0, u"Not:"_s, edtNot);
    ust->addWidget(grpBilgi, 3);

    // "Şube / Depo ": edited here, saved with the totals or by the transfer.
    auto *grpSube = new QGroupBox(u"Şube / Depo "_s, this);
    grpSube->setObjectName(u"grpSubeDepo"_s);
    auto *fs = new QVBoxLayout(grpSube);
    edtSubeKodu = new QSpinBox(grpSube);
    edtSubeKodu->setObjectName(u"edtSubeKodu"_s);
    edtDepoKodu = new QSpinBox(grpSube);
    edtDepoKodu->setObjectName(u"edtDepoKodu"_s);
    for (QSpinBox *s : {edtSubeKodu, edtDepoKodu}) {
        // A QSpinBox starts with the range 0 to 99 and clamps what it is given, so the range must
        // be widened before baslikGoster sets the codes: a stored 150 would otherwise appear as
        // 99.
        s->setRange(0, 32767);
        fs->addWidget(s);
    }
    // Each change is passed on at once, so m_detay holds the current codes without a separate
    // collecting step. This also means that code filling these boxes must block their signals, as
    // baslikGoster does.
    connect(edtSubeKodu, &QSpinBox::valueChanged, this, [this](int v) { m_detay.setSubeKodu(v); });
    connect(edtDepoKodu, &QSpinBox::valueChanged, this, [this](int v) { m_detay.setDepoKodu(v); });
    ust->addWidget(grpSube);

    // "Finans"
    auto *grpFinans = new QGroupBox(u"Finans"_s, this);
    grpFinans->setObjectName(u"grpFinans"_s);
    auto *ff = new QFormLayout(grpFinans);
    edtBorc = saltOkunur(grpFinans, u"edtBorc"_s);
    edtAlacak = saltOkunur(grpFinans, u"edtAlacak"_s);
    edtBakiye = saltOkunur(grpFinans, u"edtBakiye"_s);
    edtPuan = saltOkunur(grpFinans, u"edtPuan"_s);
    ff->addRow(u"Borç"_s, edtBorc);
    ff->addRow(u"Alacak"_s, edtAlacak);
    ff->addRow(u"Bakiye"_s, edtBakiye);
    ff->addRow(u"PUAN"_s, edtPuan);
    btnYaslandirma = new QPushButton(u"..."_s, grpFinans);
    btnYaslandirma->setObjectName(u"btnYaslandirma"_s);
    btnYaslandirma->setToolTip(u"Borç Yaşlandırma Listesi"_s);
    ff->addRow(btnYaslandirma);
    // The hook is looked up at the click and not when connecting, so the caller may set it after
    // construction. Without a hook the button does nothing.
    connect(btnYaslandirma, &QPushButton::clicked, this, [this] {
        if (yaslandirmaGoster)
            yaslandirmaGoster(m_detay.baslik().cariKodu);
    });
    ust->addWidget(grpFinans, 1);

    // The lines: read-only, no sorting or filtering, "Satir Sil" in the context menu.
    grdKalem = new QTableView(this);
    grdKalem->setObjectName(u"grdKalem"_s);
    // The model starts with no rows but with its full set of columns, one for each entry of
    // kalemKolonlari.
    mdlKalem = new QStandardItemModel(0, static_cast<int>(kalemKolonlari().size()), this);
    QStringList basliklar;
    for (const KalemKolonu &k : kalemKolonlari())
        basliklar.append(k.baslik);
    mdlKalem->setHorizontalHeaderLabels(basliklar);
    // Stores a name for each column beside its caption, built from the grid's name and the entry's
    // ad, for example "grdKalemMiktar". The caption can then change without changing the name.
    for (int i = 0; i < kalemKolonlari().size(); ++i)
        mdlKalem->setHeaderData(i, Qt::Horizontal, u"grdKalem"_s + kalemKolonlari().at(i).ad,
                                BicimRolleri::KolonAdi);
    grdKalem->setModel(mdlKalem);
    grdKalem->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdKalem->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One whole row at a time: SatirSil works on the current row alone, so a wider selection would
    // suggest that several lines get deleted.
    grdKalem->setSelectionMode(QAbstractItemView::SingleSelection);
    grdKalem->setSortingEnabled(false);
    // A price never breaks over two lines.
    grdKalem->setWordWrap(false);
    IzgaraSigdirici::kur(grdKalem);
    // With this policy Qt builds the menu from the actions added to the grid, so addAction below
    // is what makes the entry appear.
    grdKalem->setContextMenuPolicy(Qt::ActionsContextMenu);
    mnSatirSil = new QAction(u"Satir Sil"_s, grdKalem);
    mnSatirSil->setObjectName(u"mnSatirSil"_s);
    grdKalem->addAction(mnSatirSil);
    connect(mnSatirSil, &QAction::triggered, this, &TfrmSiparisDetay::SatirSil);
    connect(grdKalem, &QTableView::doubleClicked, this, &TfrmSiparisDetay::grdKalemDblClick);
    ana->addWidget(grdKalem, 1);

    auto *alt = new QHBoxLayout;
    ana->addLayout(alt);

    // "Alt Toplamlar"
    auto *grpToplam = new QGroupBox(u"Alt Toplamlar"_s, this);
    grpToplam->setObjectName(u"grpAltToplamlar"_s);
    auto *ft = new QFormLayout(grpToplam);
    edtBrutTutar = saltOkunur(grpToplam, u"edtBrutTutar"_s);
    edtIskonto = saltOkunur(grpToplam, u"edtIskonto"_s);
    edtAraToplam = saltOkunur(grpToplam, u"edtAraToplam"_s);
    edtKdv = saltOkunur(grpToplam, u"edtKdv"_s);
    edtGenelToplam = saltOkunur(grpToplam, u"edtGenelToplam"_s);
    ft->addRow(u"Brüt Tutar"_s, edtBrutTutar);
    ft->addRow(u"İskonto"_s, edtIskonto);
    ft->addRow(u"Ara Toplam"_s, edtAraToplam);
    ft->addRow(u"KDV"_s, edtKdv);
    ft->addRow(u"Genel Toplam"_s, edtGenelToplam);
    alt->addWidget(grpToplam);

    auto *tuslar = new QVBoxLayout;
    btnMuhasebeOnay = new QPushButton(u"Muhasebe Onay"_s, this);
    btnMuhasebeOnay->setObjectName(u"btnMuhasebeOnay"_s);
    btnSiparisSil = new QPushButton(u"Siparişi Sil"_s, this);
    btnSiparisSil->setObjectName(u"btnSiparisSil"_s);
    tuslar->addWidget(btnMuhasebeOnay);
    tuslar->addWidget(btnSiparisSil);
    tuslar->addStretch();
    connect(btnMuhasebeOnay, &QPushButton::clicked, this, &TfrmSiparisDetay::btnMuhasebeOnayClick);
    connect(btnSiparisSil, &QPushButton::clicked, this, &TfrmSiparisDetay::btnSiparisSilClick);
    alt->addLayout(tuslar);

    // "Netsis Bilgi Ekranı": the inputs of the transfer.
    auto *grpNetsis = new QGroupBox(u"Netsis Bilgi Ekranı"_s, this);
    grpNetsis->setObjectName(u"grpNetsisBilgi"_s);
    auto *fn = new QFormLayout(grpNetsis);
    edtNetsisSiparisNo = new QLineEdit(grpNetsis);
    edtNetsisSiparisNo->setObjectName(u"edtNetsisSiparisNo"_s);
    // The same limit of 15 as in setErpSiparisNo; change both together.
    edtNetsisSiparisNo->setMaxLength(15);
    dtTarih = new QDateEdit(grpNetsis);
    dtTarih->setObjectName(u"dtTarih"_s);
    dtTarih->setCalendarPopup(true);
    dtTarih->setDisplayFormat(u"dd.MM.yyyy"_s);
    chkBasim = new QCheckBox(u"Basım"_s, grpNetsis);
    chkBasim->setObjectName(u"chkBasim"_s);
    edtSeri = new QLineEdit(grpNetsis);
    edtSeri->setObjectName(u"edtSeri"_s);
    edtSeri->setMaxLength(1);
    lblPlasiyerKodu = new QLabel(u"Plasiyer Kodu"_s, grpNetsis);
    lblPlasiyerKodu->setObjectName(u"lblPlasiyerKodu"_s);
    cmbPlasiyer = new QComboBox(grpNetsis);
    cmbPlasiyer->setObjectName(u"cmbPlasiyer"_s);
    // The list has two columns, code and description, and a tree view shows both in the popup. The
    // closed box shows column 0, the code, which is also the column secilenPlasiyer reads.
    auto *plsModel = new QStandardItemModel(0, 2, cmbPlasiyer);
    plsModel->setHorizontalHeaderLabels({u"Plasiyer Kodu"_s, u"Açıklama"_s});
    auto *plsGorunum = new QTreeView(cmbPlasiyer);
    plsGorunum->setRootIsDecorated(false);
    plsGorunum->setMinimumWidth(420);
    cmbPlasiyer->setModel(plsModel);
    cmbPlasiyer->setView(plsGorunum);
    // The tree has no columns until setModel and setView have joined it to the model, so the
    // widths come last. 120 + 300 gives the minimum width of 420 set above.
    plsGorunum->setColumnWidth(0, 120);
    plsGorunum->setColumnWidth(1, 300);
    cmbPlasiyer->setEditable(false);
    fn->addRow(u"Sipariş No"_s, edtNetsisSiparisNo);
    fn->addRow(u"Tarih"_s, dtTarih);
    fn->addRow(chkBasim);
    fn->addRow(u"Seri"_s, edtSeri);
    fn->addRow(lblPlasiyerKodu, cmbPlasiyer);
    // Hidden until Yukle finds IsPlasiyerChange set. While the list is hidden, secilenPlasiyer
    // returns an empty string, so the transfer gets no choice from it.
    lblPlasiyerKodu->hide();
    cmbPlasiyer->hide();
    alt->addWidget(grpNetsis);

    // "Cevap"
    auto *grpCevap = new QGroupBox(u"Cevap"_s, this);
    grpCevap->setObjectName(u"grpCevap"_s);
    auto *fc = new QVBoxLayout(grpCevap);
    memCevap = new QTextEdit(grpCevap);
    memCevap->setObjectName(u"memCevap"_s);
    fc->addWidget(memCevap);
    connect(memCevap, &QTextEdit::textChanged, this, &TfrmSiparisDetay::cevapSinirla);
    alt->addWidget(grpCevap, 1);

    btnNetsiseAktar = new QPushButton(u"Netsis'e Aktar"_s, this);
    btnNetsiseAktar->setObjectName(u"btnNetsiseAktar"_s);
    connect(btnNetsiseAktar, &QPushButton::clicked, this, &TfrmSiparisDetay::aktarimIstendi);
    alt->addWidget(btnNetsiseAktar, 0, Qt::AlignBottom);
}

// Qt sends a show event again when a hidden window is shown once more. The flag keeps such a later
// show from reading the order again and overwriting the user's inputs.
void TfrmSiparisDetay::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    if (!m_acildi)
        Yukle();
}

bool TfrmSiparisDetay::Yukle()
{
    // Set before anything is read, so a failed opening counts as done too and is not repeated by
    // the next show. A direct call of Yukle before showing likewise replaces the automatic one.
    m_acildi = true;
    const TProperties &ayarlar = m_oturum.ayarlar();
    // The transfer inputs get their defaults before the order is read, so they are filled even if
    // loading fails.
    dtTarih->setDate(QDate::currentDate());
    chkBasim->setChecked(ayarlar.IsPrintCheck);
    edtSeri->setText(ayarlar.SeriNo.left(1));

    // LoadOrder comes first because the display methods read the header and lines it leaves in
    // m_detay. There are two ways to fail: LoadOrder returning false shows no message here, while
    // a QivHata from any step, including the balance and the letter, shows one and marks the order
    // as not loaded.
    try {
        m_yuklendi = m_detay.LoadOrder();
        if (m_yuklendi) {
            baslikGoster();
            kalemleriGoster();
            bakiyeGoster();
            puanHesapla();
        }
    } catch (const QivHata &hata) {
        m_yuklendi = false;
        UyariGoster(u"Sipariş Açılamadı : "_s + hata.mesaj(), 1);
    }
    if (!m_yuklendi)
        return false;

    // The settings are applied only to a loaded order; after a failure the buttons and the
    // representative list stay as arayuzKur left them.
    if (ayarlar.CompanyBr == u"Nopra")
        btnSiparisSil->hide();
    btnMuhasebeOnay->setVisible(ayarlar.MuhasebeOnay);
    if (ayarlar.IsPlasiyerChange) {
        plasiyerleriYukle();
        lblPlasiyerKodu->show();
        cmbPlasiyer->show();
    }
    return true;
}

// Copies the header held in m_detay into the boxes and reads nothing from the database, so callers
// must refresh the header first if it may have changed. It may run many times on the same window.
void TfrmSiparisDetay::baslikGoster()
{
    const SiparisDetay::Baslik &b = m_detay.baslik();
    edtSiparisNo->setText(QString::number(b.siparisNo));
    edtCariKodu->setText(b.cariKodu);
    edtCariIsim->setText(b.cariIsim);
    edtTarih->setText(b.tarih.toString(u"dd.MM.yyyy"_s));
    edtPlasiyer->setText(b.plasiyermi);
    edtPlasiyerKodu->setText(b.plasiyerKodu);
    edtNot->setText(b.siparisNot);
    // Orders sent from the basket carry the balance-tracking choice of the shipping dialog in the
    // same column; it is shown with that dialog's own caption rather than as an empty choice.
    if (cmbSevkiyatTipi->findData(b.sevkTipi) < 0 && !b.sevkTipi.isEmpty()) {
        // An entry added here is found by findData on the next refresh, so it is added once per
        // code. A code other than these two is shown as it is.
        const QString baslik = b.sevkTipi == u"BVAR"_s   ? u"BAKİYE TAKİBİ VAR"_s
                               : b.sevkTipi == u"BYOK"_s ? u"BAKİYE TAKİBİ YAPILMASIN"_s
                                                         : b.sevkTipi;
        cmbSevkiyatTipi->addItem(baslik, b.sevkTipi);
    }
    // An empty shipping type matches no entry; findData then gives -1 and the box stays blank.
    cmbSevkiyatTipi->setCurrentIndex(cmbSevkiyatTipi->findData(b.sevkTipi));
    edtSevk->setText(b.sevkFirma);
    // A text longer than its box shows its beginning (setText leaves the cursor at the end).
    for (QLineEdit *e : {edtCariKodu, edtCariIsim, edtNot, edtSevk})
        e->setCursorPosition(0);
    // Showing the stored values is no edit of them.
    {
        const QSignalBlocker b1(edtSubeKodu), b2(edtDepoKodu);
        edtSubeKodu->setValue(b.subeKodu);
        edtDepoKodu->setValue(b.depoKodu);
    }
    edtBrutTutar->setText(BicimDeseni::bicimle(b.brutToplam, paraDeseni));
    edtIskonto->setText(BicimDeseni::bicimle(b.iskonto, paraDeseni));
    edtAraToplam->setText(BicimDeseni::bicimle(b.araToplam, paraDeseni));
    edtKdv->setText(BicimDeseni::bicimle(b.kdv, paraDeseni));
    edtGenelToplam->setText(BicimDeseni::bicimle(b.genelToplam, paraDeseni));
}

// Rebuilds the grid from m_detay.kalemler() in the same order and without gaps. The double-click
// and delete handlers use the row number as an index into that list, so a skipped or sorted row
// would make them act on another line.
void TfrmSiparisDetay::kalemleriGoster()
{
    const QList<KalemKolonu> &kolonlar = kalemKolonlari();
    mdlKalem->setRowCount(0);
    for (const Kalem &k : m_detay.kalemler()) {
        QList<QStandardItem *> satir;
        for (const KalemKolonu &kolon : kolonlar) {
            auto *oge = new QStandardItem(metin(kolon.deger(k), kolon.desen));
            // The cell shows formatted text; the raw value is kept beside it under UserRole, free
            // of rounding and separators.
            oge->setData(kolon.deger(k), Qt::UserRole);
            if (!kolon.desen.isEmpty())
                oge->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // A line with a fourth discount stands out.
            if (k.isk[3] > 0)
                oge->setBackground(QColor(255, 138, 138));
            satir.append(oge);
        }
        mdlKalem->appendRow(satir);
    }
    // Clearing the rows also lost the current index. Choosing the first row gives SatirSil a
    // target again; an empty grid has none and SatirSil then returns at once.
    if (mdlKalem->rowCount() > 0)
        grdKalem->setCurrentIndex(mdlKalem->index(0, 0));
}

// Asks m_detay for the customer's balance and is called only from Yukle, so the three boxes keep
// the figures of the opening while lines are edited.
void TfrmSiparisDetay::bakiyeGoster()
{
    const SiparisDetay::Bakiye b = m_detay.LoadCustomerBalance();
    edtBorc->setText(BicimDeseni::bicimle(b.borc, paraDeseni));
    edtAlacak->setText(BicimDeseni::bicimle(b.alacak, paraDeseni));
    edtBakiye->setText(BicimDeseni::bicimle(b.bakiye, paraDeseni));
}

// Rates the order again after the opening and after line work, since prices and quantities may
// have changed. If no letter comes back, the box is left untouched.
void TfrmSiparisDetay::puanHesapla()
{
    if (const std::optional<QString> harf = m_detay.RateOrderMargin())
        edtPuan->setText(*harf);
}

void TfrmSiparisDetay::plasiyerleriYukle()
{
    Sorgu q(m_oturum.modul().dbSirket(), SiparisDeyimleri::Plasiyerler);
    q.ac();
    // The cast relies on arayuzKur having given the combo box a QStandardItemModel. Emptying it
    // first keeps a second call from doubling the list.
    auto *model = qobject_cast<QStandardItemModel *>(cmbPlasiyer->model());
    model->setRowCount(0);
    for (; !q.sonMu(); q.sonraki())
        model->appendRow({new QStandardItem(q.metin(u"PLASIYER_KODU"_s)),
                          new QStandardItem(q.metin(u"PLASIYER_ACIKLAMA"_s))});
    // Filling an empty combo box selects its first row. Resetting to -1 makes sure that a
    // representative counts as chosen only when the user picks one.
    cmbPlasiyer->setCurrentIndex(-1);
}

// QTextEdit has no length limit of its own, so the text is cut after each change: of 300 pasted
// characters the first 280 remain.
void TfrmSiparisDetay::cevapSinirla()
{
    const QString metin = memCevap->toPlainText();
    if (metin.size() <= CevapUzunlugu)
        return;
    // setPlainText would emit textChanged and enter this method again. It also puts the cursor at
    // the start, so the cursor is moved to the end for the user to go on typing there.
    const QSignalBlocker engel(memCevap);
    memCevap->setPlainText(metin.left(CevapUzunlugu));
    memCevap->moveCursor(QTextCursor::End);
}

// Opens the line editor and stores its result if accepted. Does nothing if the settings forbid
// order changes or the row has no line behind it.
void TfrmSiparisDetay::grdKalemDblClick(const QModelIndex &index)
{
    const TProperties &ayarlar = m_oturum.ayarlar();
    if (!ayarlar.SiparisDegisim || !index.isValid() || index.row() >= m_detay.kalemler().size())
        return;
    // A copy, so the dialog does not depend on the list inside m_detay, which is read again
    // further down.
    const Kalem kalem = m_detay.kalemler().at(index.row());
    auto pencere = std::make_unique<TfrmSiparisDetayKalem>(kalem, ayarlar.SiparisIskontoDegistiremesin, this);
    if (ModalGoster(pencere.get()) == QDialog::Accepted) {
        try {
            // A SiparisDegistiHatasi shows its own message, while other QivHata errors get a
            // general one. In each case the header is read again afterwards, so the window shows
            // what is stored and not what was typed.
            m_detay.KalemGuncelle(pencere->degisiklik());
        } catch (const SiparisDegistiHatasi &hata) {
            UyariGoster(hata.mesaj(), 1);
        } catch (const QivHata &) {
            UyariGoster(u"İşlem Tamamlanamadı.."_s, 1);
        }
        m_detay.BaslikOku();
    } else {
        // Nothing changed: the totals are computed again from the lines as they stand.
        try {
            m_detay.RecalculateOrderTotals();
        } catch (const SiparisDegistiHatasi &hata) {
            UyariGoster(hata.mesaj(), 1);
        }
        m_detay.BaslikOku();
    }
    // The lines are read before drawing on every path, accepted or cancelled, which brings the
    // grid rows and m_detay.kalemler() back in step.
    m_detay.KalemleriOku();
    baslikGoster();
    kalemleriGoster();
    puanHesapla();
}

// Deletes the current line after a question. The line is named by its inckeyno and not by its row
// number, because the row is only a position in the list as last read.
void TfrmSiparisDetay::SatirSil()
{
    const QModelIndex index = grdKalem->currentIndex();
    if (!index.isValid() || index.row() >= m_detay.kalemler().size())
        return;
    if (OnaySor(u"Satır silinecek eminmisiniz..."_s)) {
        try {
            m_detay.KalemSil(m_detay.kalemler().at(index.row()).inckeyno);
        } catch (const SiparisDegistiHatasi &hata) {
            UyariGoster(hata.mesaj(), 1);
            m_detay.BaslikOku();
        } catch (const QivHata &hata) {
            UyariGoster(u"Hata : "_s + hata.mesaj(), 1);
            m_detay.BaslikOku();
        }
        // Runs after a refused deletion too, so a line changed elsewhere appears in its present
        // state.
        m_detay.KalemleriOku();
        baslikGoster();
        kalemleriGoster();
    }
    puanHesapla();
}

// Only an order whose muhasebeOnay is "H" can be approved; with another value, or without a
// header, the click is ignored. The aging report, if enabled and hooked up, comes before the
// question so that the user can decide with the debts in view.
void TfrmSiparisDetay::btnMuhasebeOnayClick()
{
    if (!m_detay.baslikVar() || m_detay.baslik().muhasebeOnay != u"H")
        return;
    if (m_oturum.ayarlar().Yaslandirma && yaslandirmaGoster)
        yaslandirmaGoster(m_detay.baslik().cariKodu);
    if (!OnaySor(u"Sipariş Carinin Muhasebe problemi yoksa onaylanacak eminmisiniz..."_s))
        return;
    if (m_detay.MuhasebeOnayla(m_oturum.kullanici().PlasiyerKodu) == SiparisDetay::Sonuc::Degismis)
        UyariGoster(degismisMesaji, 1);
    // Closes after a Degismis result as well, because the window then shows outdated data. The
    // dialog result is therefore Accepted in both cases and does not tell whether the approval was
    // stored.
    accept();
}

// Passes on the user's PlasiyerKodu, as the approval does. Once the question is confirmed the
// window closes for either result, since the order shown is deleted or outdated; a declined
// question leaves it open.
void TfrmSiparisDetay::btnSiparisSilClick()
{
    if (!OnaySor(u"Sipariş Silinecek Eminmisiniz"_s))
        return;
    if (m_detay.SiparisSil(m_oturum.kullanici().PlasiyerKodu) == SiparisDetay::Sonuc::Degismis)
        UyariGoster(degismisMesaji, 1);
    accept();
}

void TfrmSiparisDetay::aktarimSonrasiKapat()
{
    accept();
}

QString TfrmSiparisDetay::erpSiparisNo() const
{
    return edtNetsisSiparisNo->text();
}

void TfrmSiparisDetay::setErpSiparisNo(const QString &no)
{
    // Cut to the length the field accepts from the keyboard, so a number set by code obeys the
    // same limit.
    edtNetsisSiparisNo->setText(no.left(15));
}

QDate TfrmSiparisDetay::belgeTarihi() const
{
    return dtTarih->date();
}

QString TfrmSiparisDetay::seri() const
{
    return edtSeri->text();
}

bool TfrmSiparisDetay::basim() const
{
    return chkBasim->isChecked();
}

QString TfrmSiparisDetay::secilenPlasiyer() const
{
    // isHidden tells whether the list itself was hidden, so the choice can still be read when the
    // window around it is not on screen; isVisible would be false then.
    if (cmbPlasiyer->isHidden() || cmbPlasiyer->currentIndex() < 0)
        return {};
    return cmbPlasiyer->model()->index(cmbPlasiyer->currentIndex(), 0).data().toString();
}

QString TfrmSiparisDetay::cevap() const
{
    // At most CevapUzunlugu characters, since cevapSinirla trims the box on each change.
    return memCevap->toPlainText();
}

void TfrmSiparisDetay::erpSiparisNoOdakla()
{
    edtNetsisSiparisNo->setFocus();
}
