-- Demo watch lists and saved baskets. B0001 watches three products that are not in stock (the
-- order page's watch list shows them, the login brings no arrivals); B0002 watches two products
-- that are in stock again and one on its way, so its login shows "Takip Listesi Gelenler". B0001
-- keeps two saved baskets. Each part runs only while its table is empty.
SET client_encoding = 'UTF8';

SELECT count(*) = 0 AS takip_bos FROM tb_stoktakiplistesi \gset
SELECT count(*) = 0 AS liste_bos FROM tb_kayitlisepet \gset

\if :takip_bos
INSERT INTO tb_stoktakiplistesi (cari_kodu, stok_kodu, miktar, kayit_zamani)
SELECT v.cari, l.stok_kodu, v.miktar, LOCALTIMESTAMP - make_interval(days => v.gun)
  FROM (VALUES ('B0001', '5YOK', 1, 4, 6), ('B0001', '5YOK', 2, 10, 3), ('B0001', '3YOL', 1, 2, 1),
               ('B0002', '1VAR', 1, 5, 9), ('B0002', '2KRT', 1, 3, 7), ('B0002', '3YOL', 2, 6, 2))
       AS v (cari, durum, sira, miktar, gun)
  JOIN tb_carisabit c ON c.cari_kod = v.cari
  JOIN LATERAL (SELECT x.stok_kodu FROM vw_liste x
                 WHERE x.stok_durum = v.durum
                   AND NOT EXISTS (SELECT 1 FROM tb_sepet sp WHERE sp.cari_kodu = v.cari AND sp.stok_kodu = x.stok_kodu)
                 ORDER BY x.stok_kodu OFFSET v.sira - 1 LIMIT 1) l ON true
ON CONFLICT (cari_kodu, stok_kodu) DO NOTHING;
\endif

\if :liste_bos
WITH liste AS (
    INSERT INTO tb_kayitlisepet (cari_kodu, liste_adi, kayit_id, kayit_zamani)
    SELECT 'B0001', v.ad, 'B0001', LOCALTIMESTAMP - make_interval(days => v.gun)
      FROM (VALUES ('Aylık bakım siparişi', 28), ('Fren grubu', 9)) AS v (ad, gun)
     WHERE EXISTS (SELECT 1 FROM tb_carisabit c WHERE c.cari_kod = 'B0001')
    RETURNING liste_id, liste_adi)
INSERT INTO tb_kayitlisepetsatir (liste_id, sira, stok_kodu, miktar, sp_not)
SELECT l.liste_id, s.sira, s.stok_kodu, s.sira * 2, CASE WHEN s.sira = 1 THEN 'Raf 3' ELSE '' END
  FROM liste l
 CROSS JOIN LATERAL (SELECT x.stok_kodu, row_number() OVER (ORDER BY x.stok_kodu)::integer AS sira
                       FROM (SELECT st.stok_kodu FROM tb_stoksabit st
                              WHERE st.aktif AND st.satis_fiat1 > 0 AND st.br1_payda <= 1
                              ORDER BY st.stok_kodu
                             OFFSET CASE WHEN l.liste_adi = 'Fren grubu' THEN 40 ELSE 10 END
                              LIMIT CASE WHEN l.liste_adi = 'Fren grubu' THEN 3 ELSE 5 END) x) s;
\endif
