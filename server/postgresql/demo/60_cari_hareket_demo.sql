-- The account statement's demo: the kinds and representatives of the movements of 30_sepet_demo,
-- a return each quarter and cheques received for B0001 to B0008, the ERP documents behind
-- B0001's invoices and returns of this year (header, lines, notes) with their electronic documents
-- and shipment tracking at a local page, and the cheques on hand with their details. Everything
-- goes into tblcahar, so the balances of vw_caribakiye and the aging follow from the same rows.

UPDATE tblcahar h SET hareket_turu = CASE WHEN h.borc > 0 THEN 'B' ELSE 'T' END
 WHERE h.hareket_turu = '' AND (h.belge_no LIKE 'F%' OR h.belge_no LIKE 'VGF%' OR h.belge_no LIKE 'T%');
UPDATE tblcahar h SET plasiyer_kodu = c.plasiyer_kodu
  FROM tb_carisabit c
 WHERE c.cari_kod = h.cari_kod AND h.plasiyer_kodu = '' AND c.plasiyer_kodu <> '';

-- A return on the 25th of every third month and a cheque received on the 10th of every other
-- month, over the last twelve months.
INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, belge_no, aciklama, borc, alacak, hareket_turu, plasiyer_kodu)
SELECT c.cari_kod, r.tarih, NULL, 'I' || to_char(r.tarih, 'YYMM') || lpad(c.no::text, 5, '0'), 'İade faturası', 0,
       round((150 + (c.no * 37 + r.ay * 11) % 900)::numeric * 1.2, 2)::double precision, 'C', c.plasiyer_kodu
  FROM (SELECT cari_kod, plasiyer_kodu, row_number() OVER (ORDER BY cari_kod)::int AS no
          FROM tb_carisabit WHERE cari_kod BETWEEN 'B0001' AND 'B0008') c
 CROSS JOIN LATERAL (SELECT ay, (date_trunc('month', current_date) - make_interval(months => ay))::date + 24 AS tarih
                       FROM generate_series(0, 11, 3) ay) r
 WHERE r.tarih <= current_date
   AND NOT EXISTS (SELECT 1 FROM tblcahar h WHERE h.cari_kod = c.cari_kod AND h.hareket_turu = 'C');
INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, belge_no, aciklama, borc, alacak, hareket_turu, plasiyer_kodu)
SELECT c.cari_kod, r.tarih, r.tarih + 90, 'CK' || to_char(r.tarih, 'YYMM') || lpad(c.no::text, 5, '0'),
       'Müşteri çeki', 0, round((1000 + (c.no * 53 + r.ay * 17) % 4000)::numeric, 2)::double precision, 'K',
       c.plasiyer_kodu
  FROM (SELECT cari_kod, plasiyer_kodu, row_number() OVER (ORDER BY cari_kod)::int AS no
          FROM tb_carisabit WHERE cari_kod BETWEEN 'B0001' AND 'B0008') c
 CROSS JOIN LATERAL (SELECT ay, (date_trunc('month', current_date) - make_interval(months => ay))::date + 9 AS tarih
                       FROM generate_series(1, 11, 2) ay) r
 WHERE NOT EXISTS (SELECT 1 FROM tblcahar h WHERE h.cari_kod = c.cari_kod AND h.hareket_turu = 'K');

-- The cheques received in the last three months are still on hand.
INSERT INTO tb_ceksenet (cari_kod, evrak_tipi, evrak_no, banka, vade_tarihi, tutar, durum, asil_borclu, serino)
SELECT h.cari_kod, 'Çek', h.belge_no, 'Türkiye İş Bankası Merkez Şubesi', h.vade_tarihi, h.alacak, 'B',
       c.cari_isim, 'A-' || right(h.belge_no, 7)
  FROM tblcahar h JOIN tb_carisabit c ON c.cari_kod = h.cari_kod
 WHERE h.hareket_turu = 'K' AND h.tarih > current_date - 90
ON CONFLICT (cari_kod, evrak_tipi, evrak_no) DO NOTHING;
UPDATE tb_ceksenet SET asil_borclu = 'Demir Otomotiv Ltd.', ciro_tarih = vade_tarihi - 60,
                       ciro_isim = 'Yıldız Oto Yedek Parça', serino = 'Z-' || evrak_no
 WHERE cari_kod = 'B0005' AND asil_borclu = '';

-- B0001's invoices (FTIRSIP '1') and returns (FTIRSIP '2', type "İade") of this year as ERP
-- documents: two lines each at 10 % line discount and 20 % VAT, adding up to the movement.
CREATE TEMP TABLE t_belge ON COMMIT DROP AS
SELECT CASE h.hareket_turu WHEN 'B' THEN '1' ELSE '2' END AS ftirsip, h.belge_no, h.cari_kod, h.tarih,
       h.plasiyer_kodu, h.vade_tarihi, round(((h.borc + h.alacak) / 1.2)::numeric, 2) AS ara,
       round((h.borc + h.alacak)::numeric, 2) AS genel
  FROM tblcahar h
 WHERE h.cari_kod = 'B0001' AND h.hareket_turu IN ('B', 'C') AND h.tarih >= date_trunc('year', current_date)
   AND NOT EXISTS (SELECT 1 FROM tblfatuirs f WHERE f.fatirs_no = h.belge_no AND f.cari_kodu = h.cari_kod);
CREATE TEMP TABLE t_stok ON COMMIT DROP AS
SELECT row_number() OVER (ORDER BY e.stok_kodu)::int AS sira, e.stok_kodu
  FROM (SELECT stok_kodu FROM tblstsabit WHERE satis_fiat1 > 0 ORDER BY stok_kodu LIMIT 2) e;
INSERT INTO tblfatuirs (ftirsip, fatirs_no, cari_kodu, sube_kodu, tipi, kod1, kod2, aciklama, tarih, kdv_dahilmi,
                        plasiyer_kodu, kosulkodu, fatkalem_adedi, bruttutar, sat_iskt, kdv, geneltoplam,
                        odemegunu, odemetarihi, kayityapankul)
SELECT b.ftirsip, b.belge_no, b.cari_kod, 0, CASE b.ftirsip WHEN '1' THEN 2 ELSE 4 END, 'B2B', '', 
       CASE b.ftirsip WHEN '1' THEN 'Satış' ELSE 'Müşteri iadesi' END, b.tarih, 'H', b.plasiyer_kodu, 'K1', 2,
       round(b.ara / 0.9, 2), round(b.ara / 0.9, 2) - b.ara, b.genel - b.ara, b.genel,
       coalesce(b.vade_tarihi - b.tarih, 0), b.vade_tarihi, 'DEMO'
  FROM t_belge b
ON CONFLICT (ftirsip, fatirs_no) DO NOTHING;
INSERT INTO tblsthar (fisno, sthar_ftirsip, sthar_gckod, sthar_htur, sthar_bgtip, sira, stok_kodu, sube_kodu,
                      depo_kodu, sthar_carikod, sthar_aciklama, plasiyer_kodu, sthar_tarih, sthar_gcmik, sthar_bf,
                      sthar_nf, sthar_kdv, sthar_satisk)
SELECT b.belge_no, b.ftirsip, CASE b.ftirsip WHEN '1' THEN 'C' ELSE 'G' END, 'H', 'F', s.sira, s.stok_kodu, 0, 1,
       b.cari_kod, b.cari_kod, b.plasiyer_kodu, b.tarih, s.sira,
       round(n.net / s.sira / 0.9, 4), round(n.net / s.sira, 4), 20, 0.0001
  FROM t_belge b
 CROSS JOIN t_stok s
 CROSS JOIN LATERAL (SELECT CASE s.sira WHEN 1 THEN round(b.ara * 0.6, 2) ELSE b.ara - round(b.ara * 0.6, 2) END
                            AS net) n;
INSERT INTO tblfatuek (fkod, fatirsno, ckod, sube_kodu, acik1, acik2, acik3, acik4)
SELECT b.ftirsip, b.belge_no, b.cari_kod, 0, '2', 'Aras Kargo', 'KARGO', 'Aras Kargo'
  FROM t_belge b
ON CONFLICT (fkod, fatirsno, ckod) DO NOTHING;

-- Electronic documents of B0001's invoices of this year, and shipment tracking for every other one.
INSERT INTO tb_ebelge (fatirs_no, cari_kod, uuid, tip, kargohtml)
SELECT f.fatirs_no, f.cari_kodu, (md5(f.fatirs_no || f.cari_kodu))::uuid::text, 'EFATURA',
       CASE WHEN extract(month FROM f.tarih)::int % 2 = 0
            THEN 'http://127.0.0.1:8080/kargo/takip?belge=' || f.fatirs_no END
  FROM tblfatuirs f
 WHERE f.ftirsip = '1' AND f.cari_kodu = 'B0001'
ON CONFLICT (fatirs_no, cari_kod) DO NOTHING;

UPDATE tb_ayarlar SET ebelge_adresi = 'http://127.0.0.1:8080/ebelge' WHERE ebelge_adresi IS NULL;
UPDATE tb_ayarlar SET kargo_takip_adresi = 'http://127.0.0.1:8080/kargo' WHERE kargo_takip_adresi IS NULL;
UPDATE tb_ayarlar SET kargo_musteri_no = '123456789' WHERE kargo_musteri_no IS NULL;
