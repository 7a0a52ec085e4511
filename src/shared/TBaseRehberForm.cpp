/*
 * Turns a guide kind into window settings plus one label, search box and grid column per field,
 * then fills the grid from a query built out of the boxes. The field list, the search boxes and
 * the model columns run in parallel, so one index means the same field in all three. Each result
 * row hides its returned value in its first item, which is why the returned field needs no visible
 * column. RehberKur has to come before the first search, since it supplies the table, the sort and
 * the fields.
 */
#include "shared/TBaseRehberForm.h"

#include "db/Sorgu.h"
#include "shared/OrtakDeyimleri.h"
#include "shared/RehberSorgusu.h"
#include "ui/BicimDeseni.h"
#include "ui/BicimRolleri.h"
#include "ui/EnterTusu.h"
#include "ui/ExcelAktarici.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Clear of the roles the spreadsheet export reads (BicimRolleri).
constexpr int DonusRolu = Qt::UserRole + 50;
} // namespace

TBaseRehberForm::TBaseRehberForm(Baglanti &baglanti, QWidget *parent) : QDialog(parent), m_baglanti(baglanti)
{
    setObjectName(u"TBaseRehberForm"_s);
    resize(700, 500);

    pnlLeft = new QWidget(this);
    pnlLeft->setObjectName(u"pnlLeft"_s);
    pnlLeft->setFixedWidth(178);
    btnBul = new QPushButton(u"Bul"_s, pnlLeft);
    btnBul->setObjectName(u"btnBul"_s);
    btnBul->setGeometry(2, 4, 173, 30);
    // Enter in a search box presses the default button and so starts the search; eventFilter takes
    // this role away while the grid has the focus.
    btnBul->setDefault(true);

    model = new QStandardItemModel(this);
    grdRehber = new QTableView(this);
    grdRehber->setObjectName(u"grdRehber"_s);
    grdRehber->setModel(model);
    grdRehber->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRehber->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRehber->setSelectionMode(QAbstractItemView::SingleSelection);
    grdRehber->horizontalHeader()->setSectionsMovable(false);
    grdRehber->verticalHeader()->hide();
    grdRehber->installEventFilter(this);
    auto *excel = new QAction(u"Excel'e Aktar"_s, grdRehber);
    excel->setObjectName(u"actExcel"_s);
    grdRehber->addAction(excel);
    // A right click lists the grid's own actions, so the export entry needs no menu code.
    grdRehber->setContextMenuPolicy(Qt::ActionsContextMenu);

    btnEvet = new QPushButton(u"Tamam"_s, this);
    btnEvet->setObjectName(u"btnEvet"_s);
    btnHayir = new QPushButton(u"İptal"_s, this);
    btnHayir->setObjectName(u"btnHayir"_s);
    // An auto-default button becomes the default when it gets the focus, which would take Enter
    // away from "Bul".
    for (QPushButton *b : {btnEvet, btnHayir})
        b->setAutoDefault(false);

    auto *alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(btnEvet);
    alt->addWidget(btnHayir);
    auto *sag = new QVBoxLayout;
    sag->addWidget(grdRehber);
    sag->addLayout(alt);
    auto *ana = new QHBoxLayout(this);
    ana->addWidget(pnlLeft);
    ana->addLayout(sag, 1);

    connect(btnBul, &QPushButton::clicked, this, &TBaseRehberForm::btnBulClick);
    connect(btnEvet, &QPushButton::clicked, this, &TBaseRehberForm::btnEvetClick);
    connect(btnHayir, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdRehber, &QTableView::doubleClicked, this, &TBaseRehberForm::btnEvetClick);
    connect(excel, &QAction::triggered, this, [this] { SaveToExcel(grdRehber); });
}

TBaseRehberForm::~TBaseRehberForm() = default;

void TBaseRehberForm::RehberKur(TRehberListType tur)
{
    // Meant to run once per window: the loop below appends its fields to those already there and
    // replaces none.
    const RehberTanimi &t = RehberTanimiGetir(tur);
    setWindowTitle(t.baslik);
    TableName = t.tablo;
    ReturnField = t.donusAlani;
    SortField = t.siralama;
    FocusControlName = t.odakAlani;
    resize(t.genislik, height());
    for (const RehberAlani &a : t.alanlar)
        TextEditCreate(a.ad, a.baslik, a.genislik);
}

void TBaseRehberForm::TextEditCreate(const QString &AFieldName, const QString &AFieldCaption, int AFieldWidth)
{
    auto *etiket = new QLabel(u"  "_s + AFieldCaption, pnlLeft);
    etiket->setObjectName(u"Label"_s + AFieldName);
    // Each field takes a slot of 44 pixels: field 0 has its label at 40 and its box at 58, field 2
    // at 128 and 146. The box is created after the label and covers its last 4 pixels.
    etiket->setGeometry(1, 40 + 44 * fPos, 175, 22);
    etiket->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    etiket->setAutoFillBackground(true);
    etiket->setStyleSheet(u"background-color: grey; color: white;"_s);

    auto *kutu = new QLineEdit(pnlLeft);
    kutu->setObjectName(AFieldName);
    kutu->setGeometry(2, 58 + 44 * fPos, 173, 25);
    pnlLeft->setMinimumHeight(58 + 44 * fPos + 30);

    // Taken before the field is appended, so the first field gets column 0.
    const int kolon = static_cast<int>(m_alanlar.size());
    model->setColumnCount(kolon + 1);
    model->setHeaderData(kolon, Qt::Horizontal, AFieldCaption);
    model->setHeaderData(kolon, Qt::Horizontal, u"grdRehber"_s + AFieldName, BicimRolleri::KolonAdi);
    model->setHeaderData(kolon, Qt::Horizontal, RehberAlanDeseni(AFieldName), BicimRolleri::Desen);
    grdRehber->setColumnWidth(kolon, AFieldWidth);

    m_alanlar.append({AFieldName, AFieldCaption, AFieldWidth});
    m_kutular.append(kutu);
    ++fPos;
}

void TBaseRehberForm::btnBulClick()
{
    // Filled from the window's own members, not from the kind's definition, so changes made to
    // them after RehberKur still count.
    RehberTanimi tanim;
    tanim.tablo = TableName;
    tanim.siralama = SortField;
    tanim.alanlar = m_alanlar;
    QStringList aramalar;
    for (QLineEdit *k : std::as_const(m_kutular))
        aramalar.append(k->text());
    const RehberSorgusu s = RehberSorgusu::kur(tanim, aramalar, fKisit);
    fSQL = true;

    Sorgu q(m_baglanti, OrtakDeyimleri::Rehber, s.metin);
    s.bagla(q);
    // Cleared before the query runs: if it fails, the grid is empty and btnEvetClick refuses to
    // choose.
    m_acik = false;
    model->removeRows(0, model->rowCount());
    q.ac();
    // Without the returned field the rows still appear, but choosing one gives an empty
    // ReturnValue.
    const bool donusVar = q.alanVarMi(ReturnField);
    for (; !q.sonMu(); q.sonraki()) {
        QList<QStandardItem *> satir;
        for (const RehberAlani &a : std::as_const(m_alanlar)) {
            auto *h = new QStandardItem;
            const QVariant deger = q.deger(a.ad);
            const QString desen = RehberAlanDeseni(a.ad);
            // Becomes true only when the field has a pattern, the value is not null and it
            // converts to a number. The text "12.5" with a pattern is shown as an amount; "abc"
            // goes to the plain branch.
            bool sayi = false;
            const double tutar = desen.isEmpty() || deger.isNull() ? 0 : deger.toDouble(&sayi);
            if (sayi) {
                // An amount in the Turkish form; the export still takes the number.
                h->setData(BicimDeseni::bicimle(tutar, desen), Qt::DisplayRole);
                h->setData(tutar, BicimRolleri::HamDeger);
                h->setData(int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
            } else {
                h->setData(deger, Qt::DisplayRole);
            }
            satir.append(h);
        }
        if (!satir.isEmpty() && donusVar)
            satir.first()->setData(q.metin(ReturnField), DonusRolu);
        model->appendRow(satir);
    }
    // Set only after the last row, so an error halfway through the reading leaves nothing to
    // choose.
    m_acik = true;
    // The first row is made current so that Enter can take it at once.
    if (model->rowCount() > 0)
        grdRehber->setCurrentIndex(model->index(0, 0));
    // Moving the focus also raises FocusIn in eventFilter, which makes Enter choose instead of
    // search again.
    grdRehber->setFocus();
}

void TBaseRehberForm::btnEvetClick()
{
    if (!m_acik || model->rowCount() == 0)
        return;
    // With no current row the first one is taken; the check above guarantees that it exists.
    const int satir = grdRehber->currentIndex().isValid() ? grdRehber->currentIndex().row() : 0;
    ReturnValue = model->index(satir, 0).data(DonusRolu).toString();
    accept();
}

bool TBaseRehberForm::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == grdRehber) {
        // While the grid has the focus Enter chooses; elsewhere it searches.
        if (olay->type() == QEvent::FocusIn)
            btnBul->setDefault(false);
        else if (olay->type() == QEvent::FocusOut)
            btnBul->setDefault(true);
        else if (olay->type() == QEvent::KeyPress && EnterTusuMu(static_cast<QKeyEvent *>(olay))) {
            btnEvetClick();
            // Consumed here, otherwise the key would go on to the table and the dialog.
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void TBaseRehberForm::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    // An empty name, or one that matches no box, leaves the focus where Qt puts it.
    if (FocusControlName.isEmpty())
        return;
    for (QLineEdit *k : std::as_const(m_kutular))
        if (k->objectName() == FocusControlName) {
            k->setFocus();
            break;
        }
}
