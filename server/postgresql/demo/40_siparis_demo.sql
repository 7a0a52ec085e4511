-- Demo data of sending the basket: the shipping methods (one kept for representatives, one
-- customer restricted to two of them), the due days of the customer cards, a customer who pays
-- online before ordering (B0008), and for B0005 old unpaid invoices (the overdue warning) and a
-- cheque due today (the cheque warning; its due date follows the day the demo is loaded).
SET client_encoding = 'UTF8';

INSERT INTO tb_sevktipi (sevk_tipi, sevk_aciklama, sevk_detay, sira, plasiyer_ozel) VALUES
    ('KARGO', 'Anlaşmalı kargo firması ile gönderilir.', 'Ertesi gün teslim', 10, false),
    ('AMBAR', 'Şehirlerarası ambar ile gönderilir; ücreti alıcıya aittir.', '2-3 iş günü', 20, false),
    ('KENDİ ARACIMIZ', 'Firmamızın dağıtım aracı ile teslim edilir.', 'Haftalık dağıtım programı', 30, false),
    ('MÜŞTERİ TESLİM ALACAK', 'Müşteri siparişini depodan kendisi teslim alır.', 'Depo teslim', 40, false),
    ('PLASİYER TESLİM', 'Plasiyer siparişi ziyaretinde teslim eder.', 'Ziyaret günü', 50, true)
ON CONFLICT (sevk_tipi) DO NOTHING;

INSERT INTO tb_carisevktipi (cari_kod, sevk_tipi)
SELECT c.cari_kod, v.sevk_tipi
  FROM (VALUES ('KARGO'), ('MÜŞTERİ TESLİM ALACAK')) AS v (sevk_tipi)
  JOIN tb_carisabit c ON c.cari_kod = 'B0007'
ON CONFLICT DO NOTHING;

UPDATE tb_carisabit SET vade_gunu = 60 WHERE cari_kod BETWEEN 'B0001' AND 'B0008' AND vade_gunu = 0;
UPDATE tb_carisabit SET odeme_once = true WHERE cari_kod = 'B0008' AND NOT odeme_once;

-- Three invoices of B0005 due months ago and never paid.
INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, belge_no, aciklama, borc, alacak)
SELECT 'B0005', current_date - v.gun, current_date - v.gun + 30, v.belge, 'Satış faturası (vadesi geçmiş)',
       v.tutar, 0
  FROM (VALUES ('VGF0000001', 200, 4250.00), ('VGF0000002', 170, 3180.50), ('VGF0000003', 140, 5620.75))
       AS v (belge, gun, tutar)
 WHERE EXISTS (SELECT 1 FROM tb_carisabit c WHERE c.cari_kod = 'B0005')
   AND NOT EXISTS (SELECT 1 FROM tblcahar h WHERE h.cari_kod = 'B0005' AND h.belge_no = v.belge);

-- Cheques and bills of B0005: one cheque due today, one next month, a bill paid last month.
INSERT INTO tb_ceksenet (cari_kod, evrak_tipi, evrak_no, banka, vade_tarihi, tutar, durum)
SELECT 'B0005', v.tip, v.no, v.banka, current_date + v.gun, v.tutar, v.durum
  FROM (VALUES ('Çek', 'CK-000101', 'Ziraat Bankası Konya Şubesi', 0, 7500.00, 'B'),
               ('Çek', 'CK-000102', 'Ziraat Bankası Konya Şubesi', 30, 6200.00, 'B'),
               ('Senet', 'SN-000045', '', -30, 3000.00, 'T')) AS v (tip, no, banka, gun, tutar, durum)
 WHERE EXISTS (SELECT 1 FROM tb_carisabit c WHERE c.cari_kod = 'B0005')
ON CONFLICT (cari_kod, evrak_tipi, evrak_no) DO UPDATE SET vade_tarihi = EXCLUDED.vade_tarihi;
