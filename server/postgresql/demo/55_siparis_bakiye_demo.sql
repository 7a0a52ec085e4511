-- The order balances' demo: besides the shipping request of the waybill demo (B0001), a
-- cancellation request of another customer on an open line of one of his ERP orders, so that the
-- staff list shows both kinds and the order closing window has a request to close. Adds only what
-- is missing.
INSERT INTO tb_siparisbakiyeislem (cari_kod, stok_kodu, siparis_no, kalan_miktar, islem, durum, aciklama, kayitid)
SELECT b.cari_kod, b.stok_kodu, b.fisno, b.kalanmik, 'IPTAL', 'A', 'Artık gerekmiyor, iptal edin', b.cari_kod
FROM (SELECT v.cari_kod, v.stok_kodu, v.fisno, sum(v.kalanmik) AS kalanmik
        FROM vw_siparis_bakiye v
       WHERE v.cari_kod NOT LIKE 'B000%'
       GROUP BY v.cari_kod, v.stok_kodu, v.fisno
       ORDER BY v.fisno, max(v.stra_sipkont) DESC
       LIMIT 1) b
WHERE NOT EXISTS (SELECT 1 FROM tb_siparisbakiyeislem i
                   WHERE i.cari_kod = b.cari_kod AND i.siparis_no = b.fisno AND i.stok_kodu = b.stok_kodu);
