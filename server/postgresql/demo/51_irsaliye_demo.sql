-- The waybill window's demo: a second open ERP order of B0001 beside the one of its transferred
-- order (with extra notes, so a waybill from both carries them), a shipping request on its first
-- line in the balance operations, and the temporary order rows the waybill removes.

INSERT INTO tblsipamas (ftirsip, fatirs_no, cari_kodu, sube_kodu, aciklama, tarih, ektarih1, ektarih2, ektarih3,
                        ektarih4, plasiyer_kodu, fatkalem_adedi, kayityapankul)
SELECT '6', 'IRS202600000001', 'B0001', 0, '', TIMESTAMP '2026-03-02 09:30', TIMESTAMP '2026-03-02 09:30',
       TIMESTAMP '2026-03-02 09:30', TIMESTAMP '2026-03-02 09:30', TIMESTAMP '2026-03-02 09:30', 'P01', 2, 'DEMO'
WHERE EXISTS (SELECT 1 FROM tblcasabit WHERE cari_kod = 'B0001')
ON CONFLICT (ftirsip, fatirs_no) DO NOTHING;

INSERT INTO tblsipatra (fisno, stra_sipkont, sthar_ftirsip, sthar_gckod, sthar_htur, sube_kodu, depo_kodu, stok_kodu,
                        sthar_carikod, plasiyer_kodu, sthar_tarih, sthar_testar, vade_tarihi, sthar_odegun,
                        sthar_gcmik, sthar_gcmik2, firma_dovtut, sthar_bf, sthar_nf, sthar_kdv, sthar_satisk,
                        sthar_aciklama, ekalan1)
SELECT 'IRS202600000001', s.sira, '6', 'C', 'H', 0, 1, s.stok_kodu, 'B0001', 'P01', TIMESTAMP '2026-03-02 09:30',
       TIMESTAMP '2026-03-06', TIMESTAMP '2026-05-01', 60, s.miktar, s.miktar, s.teslim, s.satis_fiat1,
       round((s.satis_fiat1 * 0.9)::numeric, 2)::float8, s.kdv_orani, 10, 'B0001', s.nott
FROM (SELECT row_number() OVER (ORDER BY t.stok_kodu)::int AS sira, t.stok_kodu, t.satis_fiat1, t.kdv_orani,
             CASE WHEN row_number() OVER (ORDER BY t.stok_kodu) = 1 THEN 8 ELSE 5 END AS miktar,
             CASE WHEN row_number() OVER (ORDER BY t.stok_kodu) = 1 THEN 2 ELSE 0 END AS teslim,
             CASE WHEN row_number() OVER (ORDER BY t.stok_kodu) = 1 THEN 'Kutulu gönderilecek' ELSE '' END AS nott
        FROM (SELECT e.stok_kodu, e.satis_fiat1, e.kdv_orani
                FROM tblstsabit e JOIN qiv_vw_stokbakiye b ON b.stok_kodu = e.stok_kodu
               WHERE b.depo1 > 10 AND e.satis_fiat1 > 0
               ORDER BY e.stok_kodu LIMIT 2) t) s
JOIN tblsipamas m ON m.ftirsip = '6' AND m.fatirs_no = 'IRS202600000001'
WHERE NOT EXISTS (SELECT 1 FROM tblsipatra x WHERE x.fisno = 'IRS202600000001' AND x.sthar_ftirsip = '6');

INSERT INTO tblfatuek (fkod, fatirsno, ckod, sube_kodu, acik3, acik4, acik8)
SELECT '6', 'IRS202600000001', 'B0001', 0, 'KARGO', 'Aras Kargo', 'Öğleden önce teslim'
WHERE EXISTS (SELECT 1 FROM tblsipamas WHERE ftirsip = '6' AND fatirs_no = 'IRS202600000001')
ON CONFLICT (fkod, fatirsno, ckod) DO NOTHING;

-- A shipping request for the first line of that order.
INSERT INTO tb_siparisbakiyeislem (cari_kod, stok_kodu, siparis_no, kalan_miktar, islem, durum, aciklama, kayitid)
SELECT 'B0001', t.stok_kodu, t.fisno, t.sthar_gcmik - t.firma_dovtut, 'SEVK', 'A', 'Demo sevk isteği', 'P01'
FROM tblsipatra t
WHERE t.fisno = 'IRS202600000001' AND t.stra_sipkont = 1 AND t.sthar_ftirsip = '6'
  AND NOT EXISTS (SELECT 1 FROM tb_siparisbakiyeislem b WHERE b.siparis_no = t.fisno AND b.stok_kodu = t.stok_kodu);

-- The temporary rows of the transferred client orders whose ERP lines are open.
INSERT INTO tb_siparis_temp (siparis_no, stok_kodu, miktar)
SELECT m.aciklama::integer, t.stok_kodu, t.sthar_gcmik
FROM tblsipamas m
JOIN tblsipatra t ON t.fisno = m.fatirs_no AND t.sthar_ftirsip = m.ftirsip
WHERE m.ftirsip = '6' AND m.aciklama ~ '^[0-9]+$' AND m.kayityapankul = 'DEMO'
ON CONFLICT (siparis_no, stok_kodu) DO NOTHING;
