-- The finance area's demo: the customer cards' free fields of the aging page, a few invoices of
-- B0007 that fall due one after the other (so its aging page opens by itself with red and not yet
-- red rows), and the distributor's bank accounts. Adds only what is missing.
UPDATE tb_carisabit SET kull2s = 'OPS-' || right(cari_kod, 2), kull3s = 'SCL ' || il, kull4s = 'Ödemeler ayın 20''sinde',
                        kull6s = 'MKÖ ' || kosul_kodu, kull8s = 'Limit', kull8n = 250000
 WHERE cari_kod BETWEEN 'B0001' AND 'B0008' AND kull2s = '';

INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, belge_no, aciklama, borc, alacak, hareket_turu, plasiyer_kodu)
SELECT 'B0007', current_date - v.gun, current_date - v.gun + 30, v.belge, v.aciklama, v.tutar, 0, 'B',
       (SELECT c.plasiyer_kodu FROM tb_carisabit c WHERE c.cari_kod = 'B0007')
  FROM (VALUES ('YSF0000001', 120, 'Satış faturası (fren balatası)', 7420.40),
               ('YSF0000002', 75, 'Satış faturası (filtre seti)', 3815.00),
               ('YSF0000003', 40, 'Satış faturası (amortisör)', 9260.90),
               ('YSF0000004', 10, 'Satış faturası (debriyaj seti)', 5140.25)) AS v (belge, gun, aciklama, tutar)
 WHERE EXISTS (SELECT 1 FROM tb_carisabit c WHERE c.cari_kod = 'B0007')
   AND NOT EXISTS (SELECT 1 FROM tblcahar h WHERE h.cari_kod = 'B0007' AND h.belge_no = v.belge);

INSERT INTO tb_bankabilgileri (banka_adi, subesi, hesap_no, iban_no, aciklama, sira)
SELECT v.banka, v.sube, v.hesap, v.iban, v.aciklama, v.sira
  FROM (VALUES ('Türkiye İş Bankası', 'Kadıköy Ticari (1042)', '1042-0387412', 'TR330006100519786457841326',
                'TL hesabı, havale ve EFT', 1),
               ('Garanti BBVA', 'Ostim Sanayi (0398)', '6298451', 'TR320006200039800006298451',
                'TL hesabı', 2),
               ('Yapı Kredi', 'Bornova (0121)', '78945612', 'TR460006701000000078945612',
                'Döviz (EUR) hesabı', 3)) AS v (banka, sube, hesap, iban, aciklama, sira)
 WHERE NOT EXISTS (SELECT 1 FROM tb_bankabilgileri b WHERE b.iban_no = v.iban);

-- Card payments of two customers (the receipts page), a notice for the representatives and the
-- second payment system switched off.
INSERT INTO tb_posislem (cari_kod, islem_tarihi, banka_adi, taksit_sayisi, kart_uzerindeki_isim, kart_no,
                         onay_kodu, ip_adres, tutar, komisyonlu_tutar)
SELECT v.cari, LOCALTIMESTAMP(0) - make_interval(days => v.gun), v.banka, v.taksit, v.isim, v.kart, v.onay,
       '192.0.2.' || v.gun, v.tutar, v.komisyonlu
  FROM (VALUES ('B0001', 12, 'Türkiye İş Bankası', 1, 'MEHMET YILDIZ', '454360******4321', 'ONY4821', 4250.00, 4250.00),
               ('B0001', 3, 'Garanti BBVA', 3, 'MEHMET YILDIZ', '540061******9876', 'ONY5530', 6000.00, 6180.00),
               ('B0007', 5, 'Yapı Kredi', 1, 'AYŞE ÖZTÜRK', '492094******1122', 'ONY6014', 1500.00, 1500.00))
       AS v (cari, gun, banka, taksit, isim, kart, onay, tutar, komisyonlu)
 WHERE EXISTS (SELECT 1 FROM tb_carisabit c WHERE c.cari_kod = v.cari)
   AND NOT EXISTS (SELECT 1 FROM tb_posislem p WHERE p.onay_kodu = v.onay);

INSERT INTO tb_plasiyerbildirim (baslik, aciklama)
SELECT 'Yıl sonu kampanyası', 'Fren grubunda 31 Aralık''a kadar %5 ek iskonto uygulanacaktır.'
 WHERE NOT EXISTS (SELECT 1 FROM tb_plasiyerbildirim);

INSERT INTO tb_snlps_digerodemesistemleri (sistem_adi, url, isaktif)
SELECT 'VERDANLUK', 'http://127.0.0.1:8478/', 0
 WHERE NOT EXISTS (SELECT 1 FROM tb_snlps_digerodemesistemleri);

-- Two visits of P01 with their collections, one of them yesterday.
INSERT INTO tb_ziyaret (cari_kod, tarih, giristarih, cikistarih, notlar)
SELECT v.cari, current_date - v.gun, (current_date - v.gun) + time '10:15', (current_date - v.gun) + time '11:05', v.notlar
  FROM (VALUES ('B0001', 1, 'Yeni kampanya anlatıldı.'), ('B0003', 0, 'Çek teslim alındı.')) AS v (cari, gun, notlar)
 WHERE EXISTS (SELECT 1 FROM tb_carisabit c WHERE c.cari_kod = v.cari)
ON CONFLICT DO NOTHING;
INSERT INTO tb_tahsilatlistesi (tl_carikod, tl_tarih, tl_tahsilatsekli, tl_vade, tl_miktar, tl_not, tl_kaydeden, tl_istek)
SELECT v.cari, current_date - v.gun, v.sekil, current_date - v.gun + v.vade, v.miktar, v.notu, 'P01', v.istek
  FROM (VALUES ('B0001', 1, 'Nakit', 0, 2500.00, '', '6a1f3c52-0c11-4e0e-9d8e-000000000001'),
               ('B0001', 1, 'Çek', 45, 7500.00, 'Vadeli çek', '6a1f3c52-0c11-4e0e-9d8e-000000000002'),
               ('B0003', 0, 'Havale', 0, 3200.00, '', '6a1f3c52-0c11-4e0e-9d8e-000000000003'))
       AS v (cari, gun, sekil, vade, miktar, notu, istek)
 WHERE EXISTS (SELECT 1 FROM tb_carisabit c WHERE c.cari_kod = v.cari)
ON CONFLICT DO NOTHING;

-- The demo's payment and return pages are scripts/odeme-sayfasi on loopback (the addresses the
-- demo settings came with are placeholders).
UPDATE tb_ayarlar SET sanalpos_web_adresyeni = 'http://127.0.0.1:8478/'
 WHERE sanalpos_web_adresyeni = 'https://odeme.example.com/';
UPDATE tb_ayarlar SET iadeurl = 'http://127.0.0.1:8478/iade' WHERE iadeurl = 'https://iade.example.com/';
