-- The finance area's demo: the customer cards' free fields of the aging page, a few invoices of
-- B0007 that fall due one after the other (so its aging page opens by itself with red and not yet
-- red rows), and the distributor's bank accounts. Adds only what is missing.
UPDATE tb_carisabit SET kull2s = 'OPS-' || right(cari_kod, 2), kull3s = 'SCL ' || il, kull4s = 'Ödemeler ayın 20''sinde',
                        kull6s = 'MKÖ ' || kosul_kodu, kull8s = 'Limit', kull8n = 250000
 WHERE cari_kod BETWEEN 'B0001' AND 'B0008' AND kull2s = '';

INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, belge_no, aciklama, borc, alacak)
SELECT 'B0007', current_date - v.gun, current_date - v.gun + 30, v.belge, v.aciklama, v.tutar, 0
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
