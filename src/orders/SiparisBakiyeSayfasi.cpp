/*
 * Shows the open order balances of the logged-in user's current customer in a grid and starts the
 * actions on them. The model takes its rows from SiparisBakiyeleri for the two dates. The request
 * window then gets that same list, and the basket action reads single fields of the current row
 * through the model. Clicks, the menu action and showing the page run through korunarak, while
 * direct calls of the public methods pass their errors to the caller.
 */
#include "orders/SiparisBakiyeSayfasi.h"

#include "basket/SiparisEkle.h"
#include "db/TDataListeModul.h"
#include "orders/SiparisBakiyeModeli.h"
#include "orders/TfrmSiparisBakiyeIslem.h"
#include "session/TOturum.h"
#include "ui/Mesajlar.h"

#include <QAction>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Kolon = SiparisBakiyeModeli::Kolon;

namespace {

// The first entry of a column is its object name, by which btnSiparisIslemleriClick finds
// "colBakiye". The third is the field of the list the column reads, so it has to follow the field
// names of the customer statement.
QList<Kolon> kolonlar()
{
    return {
        {u"colFisNo"_s, u"Sipariş No"_s, u"FISNO"_s, Kolon::Metin, 120},
        {u"colTarihi"_s, u"Tarihi"_s, u"sthar_tarih"_s, Kolon::Tarih, 80},
        {u"colStokKodu"_s, u"Stok Kodu"_s, u"stok_kodu"_s, Kolon::Metin, 110},
        {u"colStokAdi"_s, u"Stok Adı"_s, u"stok_Adi"_s, Kolon::Metin, 240},
        {u"colUreticiKodu"_s, u"Üretici Kodu"_s, u"URETICI_KODU"_s, Kolon::Metin, 100},
        {u"colMarka"_s, u"Marka"_s, u"MARKA"_s, Kolon::Metin, 80},
        {u"colMuadil"_s, u"Muadil"_s, u"muadil"_s, Kolon::Muadil, 50},
        {u"colStokDurum"_s, u"Stok Durumu"_s, u"STOK_DURUM"_s, Kolon::StokDurumu, 60},
        {u"colBakiye"_s, u"Bakiye"_s, u"STOK_BAKIYE"_s, Kolon::Miktar, 60},
        {u"colSiparisMiktari"_s, u"Sipariş Miktarı"_s, u"STHAR_GCMIK"_s, Kolon::Miktar, 80},
        {u"colGonderilenMiktar"_s, u"Gönderilen Miktar"_s, u"TESLIMMIK"_s, Kolon::Miktar, 80},
        {u"colKalanMiktar"_s, u"Kalan Miktar"_s, u"KALANMIK"_s, Kolon::Miktar, 80},
    };
}

QDateEdit *tarihKutusu(QWidget *ebeveyn, const QString &ad, const QDate &gun)
{
    auto *d = new QDateEdit(gun, ebeveyn);
    d->setObjectName(ad);
    d->setCalendarPopup(true);
    d->setDisplayFormat(u"dd.MM.yyyy"_s);
    return d;
}

} // namespace

SiparisBakiyeSayfasi::SiparisBakiyeSayfasi(TOturum &oturum, QWidget *parent)
    : QWidget(parent), m_oturum(oturum)
{
    setObjectName(u"tabSiparisBakiye"_s);
    // The year is taken once, at construction: a page created in 2024 starts with 01.01.2023 to
    // 31.12.2024 and keeps these days over New Year until the user changes them.
    const int yil = QDate::currentDate().year();
    dtBaslangic = tarihKutusu(this, u"dtSiparisBakBaslangic"_s, QDate(yil - 1, 1, 1));
    dtBitis = tarihKutusu(this, u"dtSiparisBakBitis"_s, QDate(yil, 12, 31));
    btnGetir = new QPushButton(u"Getir"_s, this);
    btnGetir->setObjectName(u"btnSiparisBakiyeGetir"_s);
    btnSiparisIslemleri = new QPushButton(u"Sipariş İşlemleri"_s, this);
    btnSiparisIslemleri->setObjectName(u"btnSiparisIslemleri"_s);
    // korunarak looks at m_hata at the moment of the click, so setHataIsleyici may be called after
    // the page is built.
    connect(btnGetir, &QPushButton::clicked, this, [this] { korunarak([this] { btnGetirClick(); }); });
    connect(btnSiparisIslemleri, &QPushButton::clicked, this,
            [this] { korunarak([this] { btnSiparisIslemleriClick(); }); });

    m_model = new SiparisBakiyeModeli(kolonlar(), this);
    grdSiparisBakiye = SiparisBakiyeIzgarasi(this, u"grdSiparisBakiye"_s, m_model);
    // The lookup depends on the menu's object name, which here is the grid's name followed by
    // "Menu". Renaming the grid means changing this text too.
    auto *menu = grdSiparisBakiye->findChild<QMenu *>(u"grdSiparisBakiyeMenu"_s);
    mmSepeteEkle = menu->addAction(u"Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)"_s);
    mmSepeteEkle->setObjectName(u"SepeteekleSipariptalKayddaoluturur1"_s);
    connect(mmSepeteEkle, &QAction::triggered, this, [this] { korunarak([this] { mmSepeteEkleClick(); }); });

    auto *ust = new QHBoxLayout;
    ust->addWidget(new QLabel(u"Başlangıç Tarihi"_s, this));
    ust->addWidget(dtBaslangic);
    ust->addWidget(new QLabel(u"Bitiş Tarihi"_s, this));
    ust->addWidget(dtBitis);
    ust->addWidget(btnGetir);
    ust->addWidget(btnSiparisIslemleri);
    ust->addStretch(1);
    auto *duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(grdSiparisBakiye, 1);
}

void SiparisBakiyeSayfasi::btnGetirClick()
{
    // Without a login the model is left untouched, so rows read earlier stay in the grid.
    if (!m_oturum.GirisBasarili)
        return;
    m_model->yukle(SiparisBakiyeleri::musteriBakiyeleri(
        m_oturum.modul().dbSirket(), m_oturum.kullanici().CariKodu, dtBaslangic->date(), dtBitis->date()));
    // Loading leaves the first row as the current one, which gives mmSepeteEkleClick a row to work
    // on.
    if (m_model->rowCount() > 0)
        grdSiparisBakiye->setCurrentIndex(m_model->index(0, 0));
}

bool SiparisBakiyeSayfasi::btnSiparisIslemleriClick()
{
    if (!m_model->acik() || m_model->rowCount() == 0)
        return false;
    // The window works on the rows as the tab shows them.
    TfrmSiparisBakiyeIslem pencere(m_oturum.modul().dbSirket(), m_oturum.kullanici(), m_model->liste(),
                                   !grdSiparisBakiye->isColumnHidden(m_model->kolonSirasi(u"colBakiye"_s)),
                                   this);
    const bool kaydedildi = ModalGoster(&pencere) == QDialog::Accepted;
    // Reading again happens after the requests are stored, so an error thrown here does not undo
    // them.
    if (kaydedildi)
        btnGetirClick();
    return kaydedildi;
}

bool SiparisBakiyeSayfasi::mmSepeteEkleClick()
{
    // The basket gets the remaining quantity, not the ordered one: with 10 ordered and 6
    // remaining, 6 is passed on.
    const QModelIndex i = grdSiparisBakiye->currentIndex();
    if (!i.isValid())
        return false;
    const int r = i.row();
    return SiparisBakiyesiSepeteEkle(m_oturum, m_model->deger(r, u"stok_kodu"_s).toString(),
                                     m_model->deger(r, u"FISNO"_s).toString(),
                                     m_model->deger(r, u"KALANMIK"_s).toDouble());
}

void SiparisBakiyeSayfasi::showEvent(QShowEvent *olay)
{
    QWidget::showEvent(olay);
    korunarak([this] { btnGetirClick(); });
}

void SiparisBakiyeSayfasi::korunarak(const std::function<void()> &is)
{
    // An empty std::function must not be called, so without a handler the action runs unguarded
    // and its exception travels on. With one, any exception type is caught and handed over as an
    // exception_ptr, which keeps it alive for the handler.
    if (!m_hata) {
        is();
        return;
    }
    try {
        is();
    } catch (...) {
        m_hata(std::current_exception());
    }
}
