/*
 * Lets the user choose an action and write a note on open order lines, and stores these as
 * requests. The delegate writes both entries into SiparisBakiyeModeli, whose islemDegisti signal
 * refreshes the total above the grid. Nothing reaches the database until Kaydet, which checks the
 * entries, asks for confirmation, gathers the chosen rows and sends them in one call. The window
 * closes as accepted only after that call succeeds, so a refusal leaves the entries on screen.
 */
#include "orders/TfrmSiparisBakiyeIslem.h"

#include "db/VeritabaniHatasi.h"
#include "orders/SiparisBakiyeModeli.h"
#include "session/TProgramUser.h"
#include "ui/AnaPencere.h"
#include "ui/Mesajlar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Kolon = SiparisBakiyeModeli::Kolon;

namespace {

// The editors of the two columns the user fills: the choice list and the note.
class IslemDuzenleyici : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The cast holds only while the grid shows SiparisBakiyeModeli directly; a proxy model in
    // between would make it invalid. Each column other than Aciklama gets the choice list, so a
    // further editable column needs its own branch here.
    QWidget *createEditor(QWidget *ebeveyn, const QStyleOptionViewItem &, const QModelIndex &i) const override
    {
        const auto *m = static_cast<const SiparisBakiyeModeli *>(i.model());
        if (m->kolonlar()[i.column()].tur == Kolon::Aciklama) {
            auto *e = new QLineEdit(ebeveyn);
            e->setMaxLength(SiparisBakiyeModeli::AciklamaUzunlugu);
            return e;
        }
        auto *c = new QComboBox(ebeveyn);
        // The blank first entry carries an empty code. Choosing it takes an action back, as rows
        // with an empty action are not sent.
        c->addItem(QString(), QString());
        for (const char *islem : {SiparisBakiyeleri::Iptal, SiparisBakiyeleri::Sevk}) {
            const QString kod = QString::fromLatin1(islem);
            c->addItem(SiparisBakiyeModeli::islemSimgesi(kod), SiparisBakiyeModeli::islemMetni(kod), kod);
        }
        // A choice counts at once, so that the total follows it.
        QObject::connect(c, &QComboBox::activated, c, [this, c] {
            // createEditor is const, but emitting the delegate's signal needs a non-const object.
            // commitData makes the view call setModelData at once, while the combo box stays open.
            auto *self = const_cast<IslemDuzenleyici *>(this);
            Q_EMIT self->commitData(c);
        });
        return c;
    }
    void setEditorData(QWidget *editor, const QModelIndex &i) const override
    {
        // findData returns -1 for a code that is not in the list; max turns this into 0, the blank
        // entry.
        if (auto *c = qobject_cast<QComboBox *>(editor))
            c->setCurrentIndex(std::max(0, c->findData(i.data(Qt::EditRole))));
        else if (auto *e = qobject_cast<QLineEdit *>(editor))
            e->setText(i.data(Qt::EditRole).toString());
    }
    // Stores the code kept as item data, not the visible caption, so the caption may change
    // without affecting what is saved.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &i) const override
    {
        if (auto *c = qobject_cast<QComboBox *>(editor))
            model->setData(i, c->currentData(), Qt::EditRole);
        else if (auto *e = qobject_cast<QLineEdit *>(editor))
            model->setData(i, e->text(), Qt::EditRole);
    }
};

// İşlem and Açıklama have no data field because the user fills them in. The first entry of a
// column is the name by which the constructor finds the ones to hide.
QList<Kolon> kolonlar()
{
    return {
        {u"colTarih"_s, u"Tarih"_s, u"sthar_tarih"_s, Kolon::Tarih, 80},
        {u"colSiparisNo"_s, u"Sipariş No"_s, u"fisno"_s, Kolon::Metin, 120},
        {u"colStokKodu"_s, u"Stok Kodu"_s, u"stok_kodu"_s, Kolon::Metin, 110},
        {u"colStokAdi"_s, u"Stok Adı"_s, u"stok_adi"_s, Kolon::Metin, 220},
        {u"colUreticiKodu"_s, u"Üretici Kodu"_s, u"URETICI_KODU"_s, Kolon::Metin, 100},
        {u"colMarka"_s, u"Marka"_s, u"MARKA"_s, Kolon::Metin, 80},
        {u"colDurumu"_s, u"Durumu"_s, u"stok_durum"_s, Kolon::StokDurumu, 50},
        {u"colBakiye"_s, u"Bakiye"_s, u"STOK_BAKIYE"_s, Kolon::Miktar, 60},
        {u"colKalanMiktar"_s, u"Kalan Miktar"_s, u"kalanmik"_s, Kolon::Miktar, 70},
        {u"colIslem"_s, u"İşlem"_s, {}, Kolon::Islem, 100},
        {u"colNetTutar"_s, u"Net Tutar"_s, u"NETTUTAR"_s, Kolon::Para, 90},
        {u"colAciklama"_s, u"Açıklama"_s, {}, Kolon::Aciklama, 240},
    };
}

} // namespace

TfrmSiparisBakiyeIslem::TfrmSiparisBakiyeIslem(Baglanti &baglanti, const TProgramUser &kullanici,
                                               SiparisBakiyeleri::Liste liste, bool bakiyeGorunur,
                                               QWidget *parent)
    : QDialog(parent ? parent : AnaPencere()), m_baglanti(baglanti), m_kullanici(kullanici)
{
    setObjectName(u"TfrmSiparisBakiyeIslem"_s);
    setWindowTitle(u"Sipariş Bakiye İşlemleri"_s);
    setModal(true);
    if (QWidget *ana = AnaPencere(); ana && ana != this)
        setPalette(ana->palette());
    m_model = new SiparisBakiyeModeli(kolonlar(), this);
    // Loaded before islemDegisti is connected, which is why the constructor also sets the total
    // text once by itself.
    m_model->yukle(std::move(liste));

    lblSecilenTutar = new QLabel(this);
    lblSecilenTutar->setObjectName(u"lblSecilenTutar"_s);
    grdBakiyeIslem = new QTableView(this);
    grdBakiyeIslem->setObjectName(u"grdBakiyeIslem"_s);
    grdBakiyeIslem->setModel(m_model);
    grdBakiyeIslem->setItemDelegate(new IslemDuzenleyici(grdBakiyeIslem));
    // Editors open on a single click or a key press, so the user can go down the rows without
    // double-clicking.
    grdBakiyeIslem->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grdBakiyeIslem->setSelectionBehavior(QAbstractItemView::SelectItems);
    grdBakiyeIslem->setSelectionMode(QAbstractItemView::SingleSelection);
    grdBakiyeIslem->verticalHeader()->hide();
    const QList<Kolon> &k = m_model->kolonlar();
    for (int i = 0; i < k.size(); ++i)
        grdBakiyeIslem->setColumnWidth(i, k[i].genislik);
    // Looked up by name rather than position, so reordering kolonlar() does not hide the wrong
    // column. The balance column appears only when the opener passes bakiyeGorunur.
    grdBakiyeIslem->setColumnHidden(m_model->kolonSirasi(u"colNetTutar"_s), true);
    grdBakiyeIslem->setColumnHidden(m_model->kolonSirasi(u"colBakiye"_s), !bakiyeGorunur);
    connect(m_model, &SiparisBakiyeModeli::islemDegisti, this,
            [this] { lblSecilenTutar->setText(secilenTutarMetni()); });
    lblSecilenTutar->setText(secilenTutarMetni());

    btnKaydet = new QPushButton(u"Kaydet"_s, this);
    btnKaydet->setObjectName(u"btnKaydet"_s);
    btnIptal = new QPushButton(u"İptal"_s, this);
    btnIptal->setObjectName(u"btnIptal"_s);
    connect(btnKaydet, &QPushButton::clicked, this, [this] { btnKaydetClick(); });
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(btnKaydet);
    dugmeler->addWidget(btnIptal);
    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(lblSecilenTutar);
    duzen->addWidget(grdBakiyeIslem, 1);
    duzen->addLayout(dugmeler);
    resize(1100, 520);
}

// Always two decimals, with the separators of the default locale: 1234.5 reads 1.234,50 under
// Turkish settings.
QString TfrmSiparisBakiyeIslem::secilenTutarMetni() const
{
    return u"Seçilenlerin Tutarı : "_s + QLocale().toString(m_model->sevkTutari(), 'f', 2);
}

bool TfrmSiparisBakiyeIslem::ValidateBalanceRequests()
{
    if (m_model->rowCount() == 0)
        return true;
    for (int i = 0; i < m_model->rowCount(); ++i) {
        if (m_model->islem(i).isEmpty())
            continue;
        if (m_model->aciklama(i).trimmed().isEmpty()) {
            UyariGoster(u"Açıklama kısmını doldurmalısınız..."_s, 1);
            return false;
        }
        return true;
    }
    UyariGoster(u"En az bir sipariş için işlem seçmelisiniz..."_s, 1);
    return false;
}

// Returns true only when the requests were stored and the window was accepted. A failed check, a
// declined question or a refused request returns false and leaves the window open with its
// entries.
bool TfrmSiparisBakiyeIslem::btnKaydetClick()
{
    if (!ValidateBalanceRequests())
        return false;
    if (!OnaySor(u"Sipariş Bakiye İşlemleri kaydedilecek eminmisiniz?."_s))
        return false;
    // Only rows with an action become requests: of five rows with two chosen, two are sent. Order
    // number and stock code identify the line, and the note goes along as typed.
    QList<SiparisBakiyeleri::Istek> istekler;
    for (int i = 0; i < m_model->rowCount(); ++i)
        if (!m_model->islem(i).isEmpty())
            istekler.append({m_model->deger(i, u"fisno"_s).toString(),
                             m_model->deger(i, u"stok_kodu"_s).toString(), m_model->islem(i),
                             m_model->aciklama(i)});
    try {
        SiparisBakiyeleri::istekleriKaydet(m_baglanti, m_kullanici, istekler);
    } catch (const VeritabaniHatasi &h) {
        // A refused request (its line closed, delivered or already asked for meanwhile): nothing
        // was stored; the user reads why and may change his choices.
        if (h.sqlDurumu() != u"55000")
            throw;
        UyariGoster(SiparisBakiyeleri::sunucuMesaji(h), 1);
        return false;
    }
    accept();
    return true;
}
