/*
 * Keeps the word table tb_robot through a single record source, qryKayit, with a read-only list of
 * the whole table beneath it. Showing the window fills the list and starts a new record; leaving
 * edtDogru or double-clicking a row reopens qryKayit through kayitAc with another statement. A
 * save goes through qryKayitBeforePost, which brings both words to their stored form, and a
 * finished save or delete reads the list again. The field y_kelime is bound to edtYanlis, while
 * edtDogru is not bound here, so the handlers copy its text to and from the record themselves.
 */
#include "catalogue/TfrmRobot.h"

#include "catalogue/KatalogDeyimleri.h"
#include "db/Sorgu.h"
#include "ui/BicimRolleri.h"
#include "ui/Mesajlar.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTableView>
#include <QValidator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A box that capitalises what is typed (or pasted) as a Turkish keyboard user expects it.
class BuyukHarfDogrulayici : public QValidator
{
public:
    using QValidator::QValidator;
    // Rewrites the text in place through the reference and accepts it, so no key is refused. The
    // Turkish locale matters: "i" becomes "İ" and "ı" becomes "I", where plain upper-casing would
    // give "I" for both.
    State validate(QString &metin, int &) const override
    {
        metin = QLocale(QLocale::Turkish, QLocale::Turkey).toUpper(metin);
        return Acceptable;
    }
};

QLineEdit *kelimeKutusu(QWidget *ebeveyn, const QString &ad)
{
    auto *e = new QLineEdit(ebeveyn);
    e->setObjectName(ad);
    // The box is the validator's parent because QLineEdit does not take ownership of a validator;
    // this way both are freed together.
    e->setValidator(new BuyukHarfDogrulayici(e));
    return e;
}

} // namespace

QString TfrmRobot::RobotKelimesi(const QString &metin)
{
    // The two strings pair up by position, so they must keep the same length and order. "Ş" stands
    // at 2 and gives "S", and "ŞİŞE" becomes "SISE". Small "ş" or "ğ" is not in the table and
    // would stay, so the text has to be in capitals already.
    static const QString turkce = u"İĞŞıÇÖÜ"_s;
    static const QString duz = u"IGSICOU"_s;
    QString sonuc = metin;
    for (QChar &c : sonuc) {
        const qsizetype i = turkce.indexOf(c);
        if (i >= 0)
            c = duz.at(i);
    }
    return sonuc;
}

TfrmRobot::TfrmRobot(Baglanti &baglanti, QWidget *parent) : TBaseForm(parent), m_baglanti(baglanti)
{
    setObjectName(u"frmRobot"_s);
    setWindowTitle(u"Robot Kelime Kayıtları"_s);

    auto *duzen = new QVBoxLayout(pnlBase);
    auto *kutular = new QGridLayout;
    lblDogru = new QLabel(u"Doğru Kelime"_s, pnlBase);
    lblDogru->setObjectName(u"lblDogru"_s);
    edtDogru = kelimeKutusu(pnlBase, u"edtDogru"_s);
    lblDogru->setBuddy(edtDogru);
    lblYanlis = new QLabel(u"Yanlış Kelimeler"_s, pnlBase);
    lblYanlis->setObjectName(u"lblYanlis"_s);
    edtYanlis = kelimeKutusu(pnlBase, u"edtYanlis"_s);
    lblYanlis->setBuddy(edtYanlis);
    kutular->addWidget(lblDogru, 0, 0);
    kutular->addWidget(edtDogru, 0, 1);
    kutular->addWidget(lblYanlis, 1, 0);
    kutular->addWidget(edtYanlis, 1, 1);
    kutular->setColumnStretch(1, 1);
    duzen->addLayout(kutular);

    qryRobot = new QStandardItemModel(0, KolonSayisi, this);
    qryRobot->setObjectName(u"qryRobot"_s);
    const QStringList basliklar{u"Sıra No"_s, u"Doğru Kelime"_s, u"Yanlış Kelimeler"_s};
    for (int k = 0; k < KolonSayisi; ++k)
        qryRobot->setHeaderData(k, Qt::Horizontal, basliklar[k]);
    // Ties field names to the model's columns by position, so this list has to follow the order of
    // the Kolon enum, as the titles above do.
    BicimRolleri::kolonAdlariniVer(qryRobot, u"grdStokDBTableView1"_s,
                                   {u"inckeyno"_s, u"d_kelime"_s, u"y_kelime"_s});
    grdStokDBTableView1 = new QTableView(pnlBase);
    grdStokDBTableView1->setObjectName(u"grdStokDBTableView1"_s);
    grdStokDBTableView1->setModel(qryRobot);
    grdStokDBTableView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdStokDBTableView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdStokDBTableView1->setSelectionMode(QAbstractItemView::SingleSelection);
    grdStokDBTableView1->verticalHeader()->hide();
    grdStokDBTableView1->horizontalHeader()->setStretchLastSection(true);
    grdStokDBTableView1->setColumnWidth(KolonDogru, 200);
    duzen->addWidget(grdStokDBTableView1, 1);

    alanBagla(edtYanlis, u"y_kelime"_s);
    qryKayit->setBaglanti(&m_baglanti);
    qryKayit->setTablo(u"tb_robot"_s, u"inckeyno"_s);
    qryKayit->kaydetmedenOnce = [this] { return qryKayitBeforePost(); };
    qryKayit->silmedenOnce = [this] { return qryKayitBeforeDelete(); };
    // A save and a delete share one handler because the list is out of date after either; a cancel
    // changes no stored row and needs only the box put right.
    connect(qryKayit, &TKayitKaynagi::kaydedildi, this, &TfrmRobot::qryKayitAfterPostVeyaDelete);
    connect(qryKayit, &TKayitKaynagi::silindi, this, &TfrmRobot::qryKayitAfterPostVeyaDelete);
    connect(qryKayit, &TKayitKaynagi::vazgecildi, this, &TfrmRobot::qryKayitAfterCancel);
    connect(grdStokDBTableView1, &QTableView::doubleClicked, this, &TfrmRobot::grdStokDBTableView1DblClick);

    // Puts the window's centre on the parent's. With a parent centred at (800, 500) and a window
    // of 600 by 400, rect().center() is (299, 199) and the corner goes to (501, 301).
    if (parent)
        move(parent->geometry().center() - rect().center());
}

void TfrmRobot::Ac(Baglanti &baglanti, QWidget *parent)
{
    TfrmRobot pencere(baglanti, parent);
    ModalGoster(&pencere);
}

void TfrmRobot::showEvent(QShowEvent *olay)
{
    TBaseForm::showEvent(olay);
    // A show event can come more than once in a window's life. The flag lets FormShow run only for
    // the first, so a record being typed is not replaced by a new one.
    if (!m_gosterildi) {
        m_gosterildi = true;
        FormShow();
    }
}

void TfrmRobot::FormShow()
{
    if (QWidget *ana = parentWidget()) { // the main window's colour
        QPalette p = palette();
        p.setColor(QPalette::Window, ana->palette().color(QPalette::Window));
        setPalette(p);
    }
    listeyiAc();
    kayitAc(KatalogDeyimleri::RobotKayit, u"d_kelime"_s, QVariant());
    // The window opens with a record being made, so a new word can be typed at once.
    qryKayit->ekle();
    edtDogru->setFocus();
}

void TfrmRobot::listeyiAc()
{
    Sorgu q(m_baglanti, KatalogDeyimleri::RobotListe);
    q.ac();
    const QSqlRecord alanlar = q.alanlar();
    // Columns are found by name once per read, so their order in the statement does not matter. A
    // name that is not found gives -1, and its cells stay empty.
    const int alan[KolonSayisi] = {alanlar.indexOf(u"inckeyno"_s), alanlar.indexOf(u"d_kelime"_s),
                                   alanlar.indexOf(u"y_kelime"_s)};
    // Going through zero rows drops the old items; the second call makes all the rows at once, so
    // setItem below stays within range.
    qryRobot->setRowCount(0);
    qryRobot->setRowCount(int(q.satirlar().size()));
    int satir = 0;
    for (const QList<QVariant> &degerler : q.satirlar()) {
        for (int k = 0; k < KolonSayisi; ++k) {
            auto *hucre = new QStandardItem;
            const QVariant deger = alan[k] >= 0 ? degerler.value(alan[k]) : QVariant();
            hucre->setData(deger.toString(), Qt::DisplayRole);
            // The value is kept beside its display text in its own type, because the double click
            // hands the key back to the database from here.
            hucre->setData(deger, BicimRolleri::HamDeger);
            qryRobot->setItem(satir, k, hucre);
        }
        ++satir;
    }
}

void TfrmRobot::kayitAc(const Deyim &deyim, const QString &parametre, const QVariant &deger)
{
    qryKayit->setSql(deyim.metin.toString());
    // The statements take different parameters, d_kelime for a word and inckeyno for a key, so
    // those of the previous statement must go before the new one is set.
    qryKayit->parametreleriTemizle();
    qryKayit->setParametre(parametre, deger);
    qryKayit->ac();
}

bool TfrmRobot::eventFilter(QObject *nesne, QEvent *olay)
{
    // (The base window filters every event of the application.) Leaving the box for another
    // control of the window; not the window losing the focus.
    if (nesne == edtDogru && olay->type() == QEvent::FocusOut) {
        const auto neden = static_cast<QFocusEvent *>(olay)->reason();
        // A popup reason comes, for example, from the box's own context menu, after which typing
        // in the box goes on. The event is passed on to the base window in every case.
        if (neden != Qt::ActiveWindowFocusReason && neden != Qt::PopupFocusReason)
            edtDogruExit();
    }
    return TBaseForm::eventFilter(nesne, olay);
}

// Ends in one of three ways: nothing happens for an empty box or a word that is already current,
// an existing record is opened, or a new record is started with the word. The typed "ŞİŞE" is
// looked up as "SISE".
void TfrmRobot::edtDogruExit()
{
    const QString kelime = edtDogru->text();
    if (kelime.isEmpty())
        return;
    // Looked up as it would be stored, so that a word typed with Turkish letters finds its
    // record instead of making a second one.
    const QString dogru = RobotKelimesi(kelime);
    // The word's record is the current one already (just loaded, or being made with it): what
    // was typed into it stays.
    if (qryKayit->acikMi() && (qryKayit->konum() >= 0 || qryKayit->durum() == KayitDurumu::Ekleme) &&
        RobotKelimesi(qryKayit->deger(u"d_kelime"_s).toString()) == dogru)
        return;
    const bool ekleniyordu = qryKayit->durum() == KayitDurumu::Ekleme;
    // Read before kayitAc, because that call reopens the source in place of the record being made.
    const QVariant yazilanYanlis = ekleniyordu ? qryKayit->deger(u"y_kelime"_s) : QVariant();
    kayitAc(KatalogDeyimleri::RobotKelime, u"d_kelime"_s, dogru);
    if (!qryKayit->bosMu())
        return;
    // A record being made keeps the wrong spellings typed into it.
    qryKayit->ekle();
    if (ekleniyordu && !yazilanYanlis.toString().isEmpty())
        qryKayit->setDeger(u"y_kelime"_s, yazilanYanlis);
    // The word goes in as typed; qryKayitBeforePost converts it on saving. The comparison above
    // converts the field too, so the word still counts as the same one until then.
    qryKayit->setDeger(u"d_kelime"_s, kelime);
}

void TfrmRobot::grdStokDBTableView1DblClick()
{
    const QModelIndex odak = grdStokDBTableView1->currentIndex();
    if (!odak.isValid())
        return;
    // The key comes from the raw value of the row's first column, whichever cell was clicked.
    const QVariant anahtar = qryRobot->index(odak.row(), KolonSiraNo).data(BicimRolleri::HamDeger);
    kayitAc(KatalogDeyimleri::RobotAnahtar, u"inckeyno"_s, anahtar);
    // The unbound box is filled by hand, and emptied when the row has gone from the table since
    // the list was read.
    edtDogru->setText(qryKayit->bosMu() ? QString() : qryKayit->deger(u"d_kelime"_s).toString());
}

bool TfrmRobot::qryKayitBeforePost()
{
    // Answers false when either word is missing. The y_kelime field is checked besides its box
    // because the field is what gets stored.
    if (edtDogru->text().isEmpty() || edtYanlis->text().isEmpty() ||
        qryKayit->deger(u"y_kelime"_s).toString().isEmpty())
        return false;
    qryKayit->setDeger(u"y_kelime"_s, RobotKelimesi(qryKayit->deger(u"y_kelime"_s).toString()));
    // Taken from the box and not from the record, since the box may hold a later text than the
    // field.
    qryKayit->setDeger(u"d_kelime"_s, RobotKelimesi(edtDogru->text()));
    return true;
}

bool TfrmRobot::qryKayitBeforeDelete()
{
    return OnaySor(u"Kayıt Silinecek eminmisiniz"_s);
}

void TfrmRobot::qryKayitAfterPostVeyaDelete()
{
    edtDogru->setFocus();
    // An empty box makes edtDogruExit return at once, so leaving it after a save or delete starts
    // no lookup until a new word is typed.
    edtDogru->clear();
    listeyiAc();
    kayitAc(KatalogDeyimleri::RobotAnahtar, u"inckeyno"_s, 0);
}

void TfrmRobot::qryKayitAfterCancel()
{
    edtDogru->setFocus();
    // Puts back the word of the record that is current after the cancel, or empties the box when
    // there is none.
    edtDogru->setText(qryKayit->konum() >= 0 ? qryKayit->deger(u"d_kelime"_s).toString() : QString());
}
