#include "basket/TfrmHizliSiparis.h"

#include "basket/SiparisEkleKurallari.h"
#include "config/QivHata.h"
#include "ui/Mesajlar.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmHizliSiparis::TfrmHizliSiparis(TOturum &oturum, QWidget *parent)
    : QDialog(parent), m_isleyici(oturum), m_edtOkut(new QLineEdit(this)),
      m_memListe(new QPlainTextEdit(this)), m_grdRapor(new QTableWidget(0, 5, this))
{
    setObjectName(u"frmHizliSiparis"_s);
    setWindowTitle(u"Hızlı Sipariş"_s);
    m_edtOkut->setObjectName(u"edtOkut"_s);
    m_memListe->setObjectName(u"memListe"_s);
    m_grdRapor->setObjectName(u"grdRapor"_s);
    m_memListe->setPlaceholderText(u"Kod Miktar (her satıra bir ürün)"_s);
    m_grdRapor->setHorizontalHeaderLabels({u"Satır"_s, u"Kod"_s, u"Miktar"_s, u"Sonuç"_s, u"Neden"_s});
    m_grdRapor->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdRapor->horizontalHeader()->setStretchLastSection(true);

    auto *btnIsle = new QPushButton(u"Listeyi İşle (Ctrl+Enter)"_s, this);
    btnIsle->setObjectName(u"btnIsle"_s);
    auto *btnDosya = new QPushButton(u"Dosyadan Oku..."_s, this);
    btnDosya->setObjectName(u"btnDosya"_s);
    auto *btnKapat = new QPushButton(u"Kapat"_s, this);
    btnKapat->setObjectName(u"btnKapat"_s);
    // Enter belongs to the scanner box, never to a default button.
    for (QPushButton *b : {btnIsle, btnDosya, btnKapat})
        b->setAutoDefault(false);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(btnIsle);
    dugmeler->addWidget(btnDosya);
    dugmeler->addStretch();
    dugmeler->addWidget(btnKapat);
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->addWidget(new QLabel(u"Kod okut"_s, this));
    yerlesim->addWidget(m_edtOkut);
    yerlesim->addWidget(new QLabel(u"Liste"_s, this));
    yerlesim->addWidget(m_memListe);
    yerlesim->addLayout(dugmeler);
    yerlesim->addWidget(m_grdRapor);

    connect(m_edtOkut, &QLineEdit::returnPressed, this, &TfrmHizliSiparis::OkutKodu);
    connect(btnIsle, &QPushButton::clicked, this, &TfrmHizliSiparis::ListeyiIsle);
    connect(btnDosya, &QPushButton::clicked, this, &TfrmHizliSiparis::DosyadanOku);
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::accept);
    for (const QKeySequence &k :
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto *kisayol = new QShortcut(k, this);
        kisayol->setContext(Qt::WindowShortcut);
        connect(kisayol, &QShortcut::activated, this, &TfrmHizliSiparis::ListeyiIsle);
    }
    m_edtOkut->setFocus();
    resize(640, 520);
}

void TfrmHizliSiparis::OkutKodu()
{
    const QString kod = m_edtOkut->text().trimmed();
    if (kod.isEmpty())
        return;
    try {
        raporaYaz({m_isleyici.Okut(kod)});
    } catch (const QivHata &h) {
        UyariGoster(h.mesaj(), 2);
    }
    m_degisti |= m_isleyici.degistiMi();
    m_edtOkut->clear();
    m_edtOkut->setFocus();
}

void TfrmHizliSiparis::ListeyiIsle()
{
    try {
        raporaYaz(m_isleyici.Isle(HizliSiparisIsleyici::Ayristir(m_memListe->toPlainText())));
    } catch (const QivHata &h) {
        UyariGoster(h.mesaj(), 2);
    }
    m_degisti |= m_isleyici.degistiMi();
}

void TfrmHizliSiparis::DosyadanOku()
{
    QFileDialog pencere(this, u"Dosyadan Oku"_s,
                        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    pencere.setObjectName(u"OpenDialogCsv"_s);
    pencere.setFileMode(QFileDialog::ExistingFile);
    pencere.setNameFilter(u"Excel ve CSV (*.xlsx *.csv *.txt)"_s);
    if (ModalGoster(&pencere) != QDialog::Accepted || pencere.selectedFiles().isEmpty())
        return;
    try {
        raporaYaz(m_isleyici.Isle(HizliSiparisIsleyici::DosyaOku(pencere.selectedFiles().first())));
    } catch (const QivHata &h) {
        UyariGoster(h.mesaj(), 2);
    }
    m_degisti |= m_isleyici.degistiMi();
}

void TfrmHizliSiparis::raporaYaz(const QList<HizliSiparisIsleyici::RaporSatiri> &satirlar)
{
    m_grdRapor->setRowCount(0);
    for (const auto &r : satirlar) {
        const int i = m_grdRapor->rowCount();
        m_grdRapor->insertRow(i);
        const QStringList hucreler{
            r.satirNo > 0 ? QString::number(r.satirNo) : QString(),
            r.stokKodu.isEmpty() || r.stokKodu == r.kod ? r.kod : r.kod + u" → "_s + r.stokKodu,
            SiparisEkleKurallari::sayiMetni(r.miktar), HizliSiparisIsleyici::sonucMetni(r.sonuc), r.neden};
        for (int k = 0; k < hucreler.size(); ++k)
            m_grdRapor->setItem(i, k, new QTableWidgetItem(hucreler[k]));
    }
}
