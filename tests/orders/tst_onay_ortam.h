#pragma once

// What the approval-monitor and lock tests share: the test's own database with a fixed set of
// orders (the only ones the monitor lists there), a connection over QPSQL or QODBC logged in as
// head office (MERKEZ, with its session token, as the program's login leaves it), the session
// user of head office and the monitor page.

#include "db/Baglanti.h"
#include "orders/SiparisOnayModeli.h"
#include "orders/SiparisOnaySayfasi.h"
#include "session/TProgramUser.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"

#include <memory>
#include <QCheckBox>
#include <QStringList>
#include <QTest>
#include <QUuid>

namespace onay_ortam {

using namespace Qt::StringLiterals;

inline void suruculer()
{
    QTest::addColumn<bool>("odbc");
    QTest::newRow("QPSQL") << false;
    QTest::newRow("QODBC") << true;
}

// 990001 waiting, 990002 waiting and locked with the password "gizli" (stored as the server
// stores it, a bcrypt hash of its digest), 990003 transfer failed,
// 990004 waiting (the newest listed), 990005 transferred, 990006 deleted. Every other order of
// the demo data is taken out of the monitor's states first.
const QString kSiparisler = uR"SQL(
UPDATE tb_siparis SET onaylanmis = 'S' WHERE siparis_no < 990000 AND onaylanmis IN ('H', 'X');
DELETE FROM tb_siparis WHERE siparis_no >= 990000;
INSERT INTO tb_carisabit (cari_kod, cari_isim, il, ilce) VALUES
    ('TSTONAY1', 'ONAY OTO', 'Bursa', 'Nilüfer'),
    ('TSTONAY2', 'KİLİT OTO', 'İzmir', 'Bornova')
    ON CONFLICT (cari_kod) DO NOTHING;
INSERT INTO tb_subeler (sube_kodu, depo_kodu, sube_adi) VALUES (91, 1, 'Test Şube Depo')
    ON CONFLICT DO NOTHING;
INSERT INTO tb_siparis (siparis_no, cari_kodu, sube_kodu, depo_kodu, sevktipi, sevkfirma, genel_toplam, onaylanmis,
                        kilitli, kilit_sifre, kilit_aciklama, kilit_kullanici, hataack, siparis_not) VALUES
    (990001, 'TSTONAY1', 91, 1, 'BVAR', 'Aras Kargo', 1234.5, 'H', 'H', '', '', '', '', 'acil'),
    (990002, 'TSTONAY2', 0, 0, 'BYOK', '', 100, 'H', 'E', dbo.af_sifresakla(upper(md5('gizli'))), 'Fiyat bekleniyor', 'MERKEZ', '', ''),
    (990003, 'TSTONAY1', 0, 0, '', '', 50, 'X', 'H', '', '', '', 'Risk limiti aşıldı', ''),
    (990004, 'TSTONAY2', 0, 0, '', '', 10, 'H', 'H', '', '', '', '', ''),
    (990005, 'TSTONAY1', 0, 0, '', '', 7, 'E', 'H', '', '', '', '', ''),
    (990006, 'TSTONAY1', 0, 0, '', '', 7, 'S', 'H', '', '', '', '', '');
)SQL"_s;

class Ortam
{
public:
    Ortam()
    {
        m_kullanici.KullaniciTipi = 2;
        m_kullanici.KullaniciKodu = u"MERKEZ"_s;
        m_kullanici.Plasiyermi = u"E"_s;
        m_kullanici.PlasiyerKodu = u"MERKEZ"_s;
        m_kullanici.TerninalNo = 1;
    }

    TestDatabase &db() { return m_db; }
    TProgramUser &kullanici() { return m_kullanici; }
    KayitliYanitlayici &yanit() { return m_yanit; }
    Baglanti &baglanti() { return *m_baglanti; }
    SiparisOnaySayfasi &sayfa() { return *m_sayfa; }

    // Fresh orders, a fresh connection over the driver and a fresh page (boxes as at start).
    void hazirla(bool odbc)
    {
        m_sayfa.reset();
        m_baglanti.reset();
        m_db.execAdmin(kSiparisler);
        m_etiket = u"onay_"_s + QUuid::createUuid().toString(QUuid::Id128);
        m_baglanti = std::make_unique<Baglanti>(m_etiket);
        m_baglanti->ayarla(TestBaglantiAyarlari(m_db, odbc, m_etiket));
        m_baglanti->ac();
        TestOturumuAc(m_db, *m_baglanti, u'M', m_kullanici.PlasiyerKodu);
        m_sayfa = std::make_unique<SiparisOnaySayfasi>(*m_baglanti, m_kullanici);
        m_sayfa->resize(1200, 500);
        m_yanit.temizle();
        m_yanit.modalIsleyici = {};
    }

    QString etiket() const { return m_etiket; }

    // Order numbers in the monitor grid, top to bottom.
    QStringList numaralar() const
    {
        QStringList l;
        for (int r = 0; r < m_sayfa->model()->rowCount(); ++r)
            l << m_sayfa->model()->deger(r, u"siparis_no"_s).toString();
        return l;
    }
    int satir(int siparisNo) const
    {
        return static_cast<int>(numaralar().indexOf(QString::number(siparisNo)));
    }

    // Lists locked orders too and stands on the order.
    void kilitlilerleAc(int siparisNo)
    {
        m_sayfa->chkKilit->setChecked(false);
        m_sayfa->RefreshApprovalMonitor();
        m_sayfa->setGecerliSatir(satir(siparisNo));
    }

    // One expression over an order as stored, read as the superuser (the lock password is no
    // column the client may read); further values are bound by name.
    QString depodaki(int siparisNo, const QString &alan, QVariantMap degerler = {})
    {
        degerler.insert(u"n"_s, siparisNo);
        const QVariant v =
            m_db.adminDeger(u"SELECT "_s + alan + u" FROM tb_siparis WHERE siparis_no = :n"_s, degerler);
        if (!v.isValid())
            qFatal("tb_siparis okunamadı");
        return v.toString();
    }

private:
    TestDatabase m_db;
    TProgramUser m_kullanici;
    KayitliYanitlayici m_yanit;
    QString m_etiket;
    std::unique_ptr<Baglanti> m_baglanti;
    std::unique_ptr<SiparisOnaySayfasi> m_sayfa;
};

} // namespace onay_ortam
