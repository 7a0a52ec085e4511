/*
 * Shows the pictures stored for one product, one tab per picture, and steps through a list of
 * products. Goster sets the code, name, list and position before the modal loop, and the first
 * show event copies code and name into the boxes and loads the pictures. From then on the text of
 * edtKod is the key of the query, so it has to be changed before ResimYukle is called. One event
 * filter handles both dragging by the top panel and clicks on the pictures.
 */
#include "shared/TfrmResim.h"

#include "config/QivHata.h"
#include "db/Sorgu.h"
#include "shared/OrtakDeyimleri.h"
#include "ui/Mesajlar.h"

#include <algorithm>
#include <QBuffer>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMovie>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {} // namespace

TfrmResim::TfrmResim(Baglanti &baglanti, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_baglanti(baglanti)
{
    setObjectName(u"frmResim"_s);
    setWindowTitle(u"Stok Resim"_s);
    resize(983, 654);

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(4, 4, 4, 4);

    // The top panel doubles as a caption bar: pressing on it drags the window.
    m_pnlUst = new QWidget(this);
    m_pnlUst->setObjectName(u"pnlUst"_s);
    m_pnlUst->installEventFilter(this);
    auto *ust = new QHBoxLayout(m_pnlUst);
    ust->setContentsMargins(0, 0, 0, 0);
    edtKod = new QLineEdit(m_pnlUst);
    edtKod->setObjectName(u"edtKod"_s);
    edtKod->setReadOnly(true);
    edtKod->setMaximumWidth(200);
    edtIsim = new QPlainTextEdit(m_pnlUst);
    edtIsim->setObjectName(u"edtIsim"_s);
    edtIsim->setReadOnly(true);
    edtIsim->setMaximumHeight(48);
    ust->addWidget(edtKod, 0, Qt::AlignTop);
    ust->addWidget(edtIsim, 1);

    auto *tuslar = new QWidget(m_pnlUst);
    tuslar->setObjectName(u"pnlTuslar"_s);
    auto *tusDuzeni = new QHBoxLayout(tuslar);
    tusDuzeni->setContentsMargins(0, 0, 0, 0);
    btnGeri = new QPushButton(style()->standardIcon(QStyle::SP_ArrowBack), QString(), tuslar);
    btnGeri->setObjectName(u"btnGeri"_s);
    btnGeri->setToolTip(u"Geri"_s);
    btnGeri->setAutoDefault(false);
    btnIleri = new QPushButton(style()->standardIcon(QStyle::SP_ArrowForward), QString(), tuslar);
    btnIleri->setObjectName(u"btnIleri"_s);
    btnIleri->setToolTip(u"İleri"_s);
    btnIleri->setAutoDefault(false);
    tusDuzeni->addWidget(btnGeri);
    tusDuzeni->addWidget(btnIleri);
    ust->addWidget(tuslar, 0, Qt::AlignTop);
    duzen->addWidget(m_pnlUst);

    pageResim = new QTabWidget(this);
    pageResim->setObjectName(u"pageResim"_s);
    duzen->addWidget(pageResim, 1);

    // Outside the visible area, outside the layout: only there so that Esc (the dialog's own
    // reject) and the button mean the same.
    btnTamam = new QPushButton(u"Tamam"_s, this);
    btnTamam->setObjectName(u"btnTamam"_s);
    btnTamam->setAutoDefault(false);
    btnTamam->setGeometry(-200, -200, 75, 25);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::reject);

    connect(btnGeri, &QPushButton::clicked, this, &TfrmResim::btnGeriClick);
    connect(btnIleri, &QPushButton::clicked, this, &TfrmResim::btnIleriClick);
}

TfrmResim::~TfrmResim() = default;

void TfrmResim::setListe(QList<Urun> liste, int konum)
{
    m_liste = std::move(liste);
    // An empty list gives -1, and git then does nothing. Otherwise the position is kept in range:
    // 7 in a list of 3 becomes 2.
    m_konum = m_liste.isEmpty() ? -1 : std::clamp(konum, 0, static_cast<int>(m_liste.size()) - 1);
}

QList<TfrmResim::Urun> TfrmResim::listeOku(int satirSayisi,
                                           const std::function<QVariant(int, const QString &)> &deger)
{
    // The rows come through a callback by row number and field name, so any source that can answer
    // for stok_kodu and stok_adi will do.
    QList<Urun> l;
    l.reserve(satirSayisi);
    for (int i = 0; i < satirSayisi; ++i)
        l.append({deger(i, u"stok_kodu"_s).toString(), deger(i, u"stok_adi"_s).toString()});
    return l;
}

void TfrmResim::Goster(Baglanti &baglanti, const QString &stokKodu, const QString &stokAdi, QList<Urun> liste,
                       int konum, QWidget *parent, const std::function<void(int)> &konumDegisti)
{
    TfrmResim pencere(baglanti, parent);
    pencere.sStok = stokKodu;
    pencere.sIsim = stokAdi;
    // A negative position means "find it": the first entry with the code is used. If the code is
    // not listed, the window still opens on it, with position 0 as the start for stepping.
    if (konum < 0) {
        const auto it =
            std::find_if(liste.cbegin(), liste.cend(), [&](const Urun &u) { return u.stokKodu == stokKodu; });
        konum = it == liste.cend() ? 0 : static_cast<int>(it - liste.cbegin());
    }
    // Moved only now, because the search above still needs the list.
    pencere.setListe(std::move(liste), konum);
    // Calling an empty std::function would throw, so it is connected only when given. The window
    // is the context object, so the connection ends with it.
    if (konumDegisti)
        connect(&pencere, &TfrmResim::konumDegisti, &pencere, konumDegisti);
    ModalGoster(&pencere);
}

void TfrmResim::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window can be shown more than once; without this check a later show would go back to the
    // first product.
    if (m_gosterildi)
        return;
    m_gosterildi = true;
    edtKod->setText(sStok);
    edtIsim->setPlainText(sIsim);
    ResimYukle();
}

void TfrmResim::sayfalariTemizle()
{
    while (pageResim->count() > 0) {
        QWidget *sayfa = pageResim->widget(0);
        pageResim->removeTab(0);
        // removeTab only takes the page out of the tabs and does not free it. Deleting the page
        // also frees its label, with the buffer and film of an animated picture.
        delete sayfa;
    }
}

QWidget *TfrmResim::sayfaEkle(int n, const QString &uzanti, const QByteArray &bilgi)
{
    auto *sayfa = new QWidget;
    sayfa->setObjectName(u"Page"_s + QString::number(n));
    auto *sayfaDuzeni = new QVBoxLayout(sayfa);
    sayfaDuzeni->setContentsMargins(0, 0, 0, 0);
    auto *resim = new QLabel(sayfa);
    resim->setObjectName(u"Image"_s + QString::number(n));
    resim->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    resim->setContextMenuPolicy(Qt::PreventContextMenu);
    // Lets eventFilter see the clicks on this picture.
    resim->installEventFilter(this);
    sayfaDuzeni->addWidget(resim);
    // Added before the picture is decoded: the tab widget then owns the page, so it is not lost
    // when an error is thrown below.
    pageResim->addTab(sayfa, u"Resim "_s + QString::number(n));

    auto bozuk = [&] {
        return QivHata(u"Resim okunamadı: "_s + edtKod->text() + u" ("_s + uzanti + u')',
                       u"EInvalidGraphic"_s);
    };
    // The type is compared exactly and in capitals; "gif" would end up as an empty page.
    if (uzanti == u"GIF") {
        // The film goes on reading from the buffer while it plays, so the buffer must live on
        // after this method; the label owns both.
        auto *tampon = new QBuffer(resim);
        tampon->setData(bilgi);
        tampon->open(QIODevice::ReadOnly);
        auto *film = new QMovie(tampon, "GIF", resim);
        if (!film->isValid())
            throw bozuk();
        resim->setMovie(film);
        film->start();
    } else if (uzanti == u"BMP" || uzanti == u"JPG" || uzanti == u"PNG") {
        QImage goruntu;
        if (!goruntu.loadFromData(bilgi, uzanti.toLatin1().constData()))
            throw bozuk();
        resim->setPixmap(QPixmap::fromImage(goruntu));
    }
    // Any other kind of file: the page stays with an empty image.
    return sayfa;
}

void TfrmResim::ResimYukle()
{
    // Comes before the query, so that a failed load does not leave the former product's pictures
    // under the new code.
    sayfalariTemizle();
    Sorgu q(m_baglanti, OrtakDeyimleri::Resimler);
    q.bagla(u"KOD"_s, edtKod->text());
    q.ac();
    int n = 0;
    // Numbering starts at 1 for the tab titles and object names. The type is trimmed because
    // sayfaEkle compares it whole: "GIF " would match nothing.
    for (; !q.sonMu(); q.sonraki())
        sayfaEkle(++n, q.metin(u"UZANTI"_s).trimmed(), q.bayt(u"BILGI"_s));
    if (pageResim->count() > 0)
        pageResim->setCurrentIndex(0);
}

void TfrmResim::git(int adim)
{
    if (m_liste.isEmpty())
        return;
    // At either end the move has no effect and the same product is loaded again.
    const int yeni = std::clamp(m_konum + adim, 0, static_cast<int>(m_liste.size()) - 1);
    // Compared before m_konum is overwritten. On the last of 3 products, a step of 1 gives 3,
    // clamped to 2, so no signal is sent.
    const bool degisti = yeni != m_konum;
    m_konum = yeni;
    edtKod->setText(m_liste[m_konum].stokKodu);
    edtIsim->setPlainText(m_liste[m_konum].stokAdi);
    // Sent before the pictures are loaded, so the listener follows even when the load fails.
    if (degisti)
        Q_EMIT konumDegisti(m_konum);
    ResimYukle();
}

void TfrmResim::btnGeriClick()
{
    git(-1);
}

void TfrmResim::btnIleriClick()
{
    git(1);
}

bool TfrmResim::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == m_pnlUst) {
        switch (olay->type()) {
        case QEvent::MouseButtonPress: {
            auto *fare = static_cast<QMouseEvent *>(olay);
            if (fare->button() != Qt::LeftButton)
                break;
            m_surukleniyor = true;
            // The distance from the window's corner to the pointer is kept during the drag.
            // Pressed at (500, 300) with the frame at (400, 250) it is (100, 50); at (520, 310)
            // the window then moves to (420, 260).
            m_surukleme = fare->globalPosition().toPoint() - frameGeometry().topLeft();
            return true;
        }
        case QEvent::MouseMove:
            // Moves that did not begin with a left press on the panel must not shift the window.
            if (!m_surukleniyor)
                break;
            move(static_cast<QMouseEvent *>(olay)->globalPosition().toPoint() - m_surukleme);
            return true;
        case QEvent::MouseButtonRelease:
            m_surukleniyor = false;
            break;
        default:
            break;
        }
        return QDialog::eventFilter(nesne, olay);
    }
    // A click on a picture flips it between its natural size and stretched over the page.
    if (olay->type() == QEvent::MouseButtonPress) {
        if (auto *resim = qobject_cast<QLabel *>(nesne);
            resim && resim->objectName().startsWith(u"Image"_s)) {
            // Any mouse button flips it. The first click stretches the picture without keeping its
            // proportions, the second restores it.
            resim->setScaledContents(!resim->hasScaledContents());
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}
