// The grids' texts fit their columns. The column widths were laid out for Tahoma 8 pt; with the
// application font set up as the program sets it (ui/UygulamaYazisi), the real main window of a
// customer, a representative and head office is filled from the reference database (a search,
// the basket, the order lists, the approval monitor, an order's detail window), and no header
// text and no shown value of a shown column may be wider than its column: a cut caption or a
// price cut to "1.07…" is what the user would see. The tool strips of the main window fit a
// window of 1366 pixels without cutting a caption.

#include "AnaPencereOrtami.h"
#include "app/TfrmListeMain.h"
#include "app/UygulamaNesneleri.h"
#include "catalogue/AramaCalismaSayfasi.h"
#include "catalogue/AramaPaneli.h"
#include "catalogue/AramaSayfasi.h"
#include "orders/SiparisOnaySayfasi.h"
#include "orders/TfrmSiparisDetay.h"
#include "session/TfrmGirisEkrani.h"
#include "shared/TBaseRehberForm.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestDatabase.h"
#include "support/TUygulama.h"
#include "ui/BicimRolleri.h"
#include "ui/IzgaraSigdirici.h"
#include "ui/UygulamaYazisi.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

void olaylariIsle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

QString kolonAdi(const QAbstractItemModel *m, int k)
{
    const QString ad = m->headerData(k, Qt::Horizontal, BicimRolleri::KolonAdi).toString();
    return ad.isEmpty() ? QString::number(k) : ad;
}

// The header text of the column in its label area (a header that wraps may use its height).
// Empty when it fits, else what it needs.
QString baslikTasmasi(QTableView *v, int k)
{
    const QAbstractItemModel *m = v->model();
    const QString metin = m->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
    if (metin.trimmed().isEmpty())
        return {};
    QHeaderView *h = v->horizontalHeader();
    QStyleOptionHeader opt;
    opt.initFrom(h);
    opt.rect = QRect(0, 0, h->sectionSize(k), qMax(h->height(), h->sizeHint().height()));
    opt.section = k;
    opt.text = metin;
    const QVariant hizaDegeri = m->headerData(k, Qt::Horizontal, Qt::TextAlignmentRole);
    const Qt::Alignment hiza =
        hizaDegeri.isValid() ? Qt::Alignment::fromInt(hizaDegeri.toInt()) : h->defaultAlignment();
    opt.textAlignment = hiza;
    const QVariant yaziDegeri = m->headerData(k, Qt::Horizontal, Qt::FontRole);
    const QFont yazi = yaziDegeri.isValid() ? yaziDegeri.value<QFont>().resolve(h->font()) : h->font();
    const QRect alan = h->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, h);
    const QFontMetrics fm(yazi);
    const int bayrak = (hiza & Qt::TextWordWrap) ? int(Qt::TextWordWrap) : 0;
    const QRect gereken = fm.boundingRect(QRect(0, 0, alan.width(), 10'000), bayrak, metin);
    if (gereken.width() <= alan.width() && gereken.height() <= alan.height())
        return {};
    return u"header \"%1\" needs %2×%3, has %4×%5"_s.arg(metin)
        .arg(gereken.width())
        .arg(gereken.height())
        .arg(alan.width())
        .arg(alan.height());
}

// The widest shown value of the column, as its delegate lays it out (margins, icon and check box
// included), against the column's width.
QString degerTasmasi(QTableView *v, int k)
{
    const QAbstractItemModel *m = v->model();
    QAbstractItemDelegate *cizici = v->itemDelegateForColumn(k);
    if (!cizici)
        cizici = v->itemDelegate();
    const int genislik = v->columnWidth(k);
    QString en;
    int enGereken = 0;
    for (int r = 0; r < qMin(m->rowCount(), 300); ++r) {
        const QModelIndex hucre = m->index(r, k);
        const QString metin = hucre.data(Qt::DisplayRole).toString();
        // Names and other texts elide and show whole as the hint; figures must show whole.
        if (metin.isEmpty() || !IzgaraSigdirici::bicimliDeger(hucre))
            continue;
        QStyleOptionViewItem opt;
        opt.initFrom(v);
        opt.widget = v;
        opt.font = v->font();
        opt.fontMetrics = QFontMetrics(opt.font);
        opt.rect = QRect(0, 0, genislik, v->rowHeight(r) > 0 ? v->rowHeight(r) : 20);
        opt.textElideMode = v->textElideMode();
        opt.decorationSize = v->iconSize().isValid()
                                 ? v->iconSize()
                                 : QSize(v->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, v),
                                         v->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, v));
        // Measured on one line: a wrapped value is no better than a cut one.
        // The grid line is drawn inside the cell.
        const int gereken = cizici->sizeHint(opt, hucre).width() + (v->showGrid() ? 1 : 0);
        if (gereken > enGereken) {
            enGereken = gereken;
            en = metin;
        }
    }
    if (enGereken <= genislik)
        return {};
    return u"value \"%1\" needs %2, has %3"_s.arg(en).arg(enGereken).arg(genislik);
}

QStringList tasmalar(QTableView *v)
{
    QStringList l;
    const QAbstractItemModel *m = v->model();
    // In the grids of prices and amounts a figure never breaks over two lines, whatever width
    // the user gives its column (the customer list of the basket page wraps its names on purpose).
    static const QStringList fiyatIzgaralari{u"grdAramaView"_s,         u"grdSepetView"_s,
                                             u"grdBekleyenSiparis"_s,   u"grdBekleyenSiparisDetay"_s,
                                             u"grdOnaylanmisSiparis"_s, u"grdOnaylanmisSiparisDetay"_s,
                                             u"grdSiparisOnay"_s,       u"grdKalem"_s};
    if (v->wordWrap() && fiyatIzgaralari.contains(v->objectName()))
        for (int r = 0; r < qMin(m->rowCount(), 300) && l.isEmpty(); ++r)
            for (int k = 0; k < m->columnCount(); ++k)
                if (!v->isColumnHidden(k) && !m->index(r, k).data().toString().isEmpty() &&
                    IzgaraSigdirici::bicimliDeger(m->index(r, k))) {
                    l << u"%1: wraps its figures"_s.arg(v->objectName());
                    break;
                }
    for (int k = 0; k < m->columnCount(); ++k) {
        if (v->isColumnHidden(k) || v->columnWidth(k) <= 0)
            continue;
        for (const QString &t : {baslikTasmasi(v, k), degerTasmasi(v, k)})
            if (!t.isEmpty())
                l << u"%1.%2: %3"_s.arg(v->objectName(), kolonAdi(m, k), t);
    }
    return l;
}

void girisYap(KayitliYanitlayici &y, const QString &kod, const QString &sifre)
{
    y.modalIsleyici = [kod, sifre](QDialog *p) {
        if (auto *rehber = qobject_cast<TBaseRehberForm *>(p)) {
            rehber->btnBulClick();
            rehber->btnEvetClick();
            return rehber->result();
        }
        if (auto *giris = qobject_cast<TfrmGirisEkrani *>(p)) {
            giris->edtKullaniciKodu->setText(kod);
            giris->edtKullaniciSifre->setText(sifre);
            giris->btnEvet->click();
            if (giris->isVisible())
                giris->btnHayir->click();
            return giris->result();
        }
        p->reject();
        return p->result();
    };
}

// Every page of every tab control under the widget in front once, so that the pages load.
void sekmeleriGez(QWidget *kok)
{
    for (QTabWidget *t : kok->findChildren<QTabWidget *>()) {
        const int onceki = t->currentIndex();
        for (int i = 0; i < t->count(); ++i) {
            t->setCurrentIndex(i);
            olaylariIsle();
        }
        t->setCurrentIndex(onceki);
    }
}

} // namespace

class tst_Genislikler : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

private Q_SLOTS:
    void initTestCase() { m_db = std::make_unique<TestDatabase>(); }
    void cleanupTestCase()
    {
        ProgramKlasoru::ayarla(QString());
        m_db.reset();
    }

    void uygulamaYazisi()
    {
        // The build machine has Wine's Tahoma (scripts/bootstrap installs fonts-wine).
        const QFont f = QApplication::font();
        QCOMPARE(QFontInfo(f).family(), u"Tahoma"_s);
        QCOMPARE(f.pointSizeF(), UygulamaYazisi::TahomaPuntosu);
        QFont kalin = f;
        kalin.setBold(true);
        QVERIFY(QFontInfo(kalin).bold());
    }

    void kullanicilar_data()
    {
        QTest::addColumn<QString>("mp");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<QStringList>("doluIzgaralar");
        QTest::newRow("müşteri") << u"1"_s << u"B0001"_s << u"bayi1"_s
                                 << QStringList{u"grdAramaView"_s, u"grdSepetView"_s, u"grdBekleyenSiparis"_s,
                                                u"grdBekleyenSiparisDetay"_s};
        QTest::newRow("plasiyer") << u"0"_s << u"P01"_s << u"pls1"_s
                                  << QStringList{u"grdAramaView"_s, u"grdSepetView"_s};
        QTest::newRow("merkez") << u"0"_s << u"MERKEZ"_s << u"merkez"_s
                                << QStringList{u"grdAramaView"_s, u"grdSiparisOnay"_s, u"grdKalem"_s};
    }

    // The texts of the search, basket, order, approval and detail grids fit their columns, and
    // the tool strips fit 1366 pixels.
    void kullanicilar()
    {
        QFETCH(QString, mp);
        QFETCH(QString, kod);
        QFETCH(QString, sifre);
        QFETCH(QStringList, doluIzgaralar);
        auto klasor = AnaPencereOrtami::kurulum(*m_db, mp, mp == u"1"_s ? kod : u"P01"_s);
        QVERIFY(klasor);
        KayitliYanitlayici y;
        girisYap(y, kod, sifre);

        UygulamaNesneleri n;
        TfrmListeMain *ana = n.anaPencere();
        QVERIFY(AnaPencereOrtami::baslat(ana));

        // The tool strips at the width of a 1366-pixel screen.
        ana->resize(1366, 740);
        olaylariIsle();
        QVERIFY2(ana->minimumSizeHint().width() <= 1366,
                 qPrintable(u"the main window needs %1 pixels"_s.arg(ana->minimumSizeHint().width())));
        QStringList kesik;
        QWidget *ust = ana->findChild<QWidget *>(u"pnlUst"_s);
        QVERIFY(ust);
        for (QToolButton *b : ust->findChildren<QToolButton *>()) {
            if (!b->isVisibleTo(ana) || b->text().isEmpty())
                continue;
            const QRect yer(b->mapTo(ana, QPoint(0, 0)), b->size());
            if (b->width() < b->sizeHint().width() || yer.right() >= ana->width() ||
                !b->visibleRegion().boundingRect().contains(b->rect()))
                kesik << u"%1 \"%2\": %3 of %4 pixels shown at x %5"_s.arg(b->objectName(), b->text())
                             .arg(b->visibleRegion().boundingRect().width())
                             .arg(b->sizeHint().width())
                             .arg(yer.x());
        }
        for (const QString &k : std::as_const(kesik))
            qWarning("cut: %s", qPrintable(k));
        QVERIFY2(kesik.isEmpty(), "tool buttons are cut at 1366 pixels (see above)");
        ana->resize(1540, 845);

        // A search for the word most product names start with, the dearest among them first.
        const QString kelime = m_db->adminDeger(uR"SQL(
SELECT split_part(stok_adi, ' ', 1) FROM tb_stoksabit WHERE aktif
 GROUP BY 1 ORDER BY count(*) DESC, max(satis_fiat1) DESC LIMIT 1)SQL"_s)
                                   .toString();
        QVERIFY(!kelime.isEmpty());
        AramaPaneli *panel = ana->calismaSayfasi<AramaCalismaSayfasi>()->sayfa()->panel();
        panel->edtHizliArama->setText(kelime);
        panel->actBulExecute();
        olaylariIsle();
        QStringList iletiler;
        for (const auto &u : std::as_const(y.uyarilar))
            iletiler << u.metin;
        QVERIFY2(ana->findChild<QTableView *>(u"grdAramaView"_s)->model()->rowCount() > 0,
                 qPrintable(iletiler.join(u" | "_s)));
        for (QWidget *sayfa : {ana->tabSepet, ana->tabSiparis, ana->tabSatisDestek}) {
            if (!sayfa->findChild<QTableView *>())
                continue;
            ana->sayfaAc(sayfa);
            olaylariIsle();
            sekmeleriGez(sayfa);
        }
        std::unique_ptr<TfrmSiparisDetay> detay;
        if (SiparisOnaySayfasi *onay = ana->findChild<SiparisOnaySayfasi *>()) {
            onay->RefreshApprovalMonitor();
            detay = std::make_unique<TfrmSiparisDetay>(*ana->Oturum(), 1001, ana);
            detay->setWindowState(Qt::WindowNoState);
            detay->resize(1500, 840);
            detay->show();
            olaylariIsle();
        }

        QList<QTableView *> izgaralar = ana->findChildren<QTableView *>();
        if (detay)
            izgaralar << detay->findChildren<QTableView *>();
        QStringList bulunan;
        QStringList hepsi;
        for (QTableView *v : std::as_const(izgaralar)) {
            if (!v->model())
                continue;
            if (v->model()->rowCount() > 0)
                bulunan << v->objectName();
            hepsi << tasmalar(v);
        }
        for (const QString &g : std::as_const(doluIzgaralar))
            QVERIFY2(bulunan.contains(g), qPrintable(u"no rows in "_s + g));
        for (const QString &t : std::as_const(hepsi))
            qWarning("too wide: %s", qPrintable(t));
        QVERIFY2(hepsi.isEmpty(), "texts wider than their columns (see above)");
        detay.reset();
        ana->programiBitir();
    }
};

// The program's application object and its font, as main() sets them up.
int main(int argc, char **argv)
{
    TUygulama uygulama(argc, argv);
    UygulamaYazisi::kur();
    tst_Genislikler test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_Genislikler.moc"
