-- The ERP side of the demo: the ERP users of the head office and the representatives, the
-- customer and stock cards copied from the company's cards, branch parameters, conditions.

-- ERP users of the representatives' logins (tb_plasiyer.netsis_adi / netsis_sifre).
INSERT INTO tblerpkullanici (kullanici_adi, sifre_ozet)
VALUES ('AYSEK', crypt('Erp.Merkez', gen_salt('bf', 6))),
       ('AHMETY', crypt('Erp.P01', gen_salt('bf', 6))),
       ('ZEYNEPA', crypt('Erp.P02', gen_salt('bf', 6)))
ON CONFLICT (kullanici_adi) DO NOTHING;

INSERT INTO tblcasabit (cari_kod, cari_isim, cari_adres, cari_il, cari_ilce, cari_tel, plasiyer_kodu, kosulkodu)
SELECT c.cari_kod, left(c.cari_isim, 100), left(c.adres1, 200), left(c.il, 30), left(c.ilce, 30),
       left(c.tel1, 30), c.plasiyer_kodu, c.kosul_kodu
FROM tb_carisabit c
ON CONFLICT (cari_kod) DO NOTHING;

INSERT INTO tblstsabit (stok_kodu, stok_adi, uretici_kodu, grup_kodu, satis_fiat1, kdv_orani)
SELECT s.stok_kodu, s.stok_adi, s.uretici_kodu, s.marka, s.satis_fiat1, s.kdv_orani
FROM tb_stoksabit s
ON CONFLICT (stok_kodu) DO NOTHING;

-- Branch 0 prices as given by the order; branch 1 uses the conditions.
INSERT INTO tblsfatuprm (sube_kodu, c_yedek16) VALUES (0, 'H'), (1, 'E')
ON CONFLICT (sube_kodu) DO NOTHING;

INSERT INTO tblkosul (kosulkodu, aciklama, odegun)
VALUES ('K1', 'Bayi koşulu', 60), ('K2', 'Servis koşulu', 45), ('K3', 'Peşin koşulu', 0)
ON CONFLICT (kosulkodu) DO NOTHING;
INSERT INTO tblkosulfiyat (kosulkodu, stok_kodu, fiyat, carpan, odegun)
VALUES ('K1', '', 0, 0.90, NULL), ('K2', '', 0, 0.95, NULL), ('K3', '', 0, 1, NULL)
ON CONFLICT (kosulkodu, stok_kodu) DO NOTHING;

-- The counters start past nothing: the order series "A" and the waybill series "A".
INSERT INTO tblbelgeseri (belge_turu, seri, son_no) VALUES (7, 'A', 0), (2, 'A', 0)
ON CONFLICT (belge_turu, seri) DO NOTHING;

-- The ERP orders of the demo orders already transferred (tb_siparis 'E' with entegre_no), so that
-- their open lines can be delivered and closed.
INSERT INTO tblsipamas (ftirsip, fatirs_no, cari_kodu, sube_kodu, aciklama, tarih, ektarih1, ektarih2, ektarih3,
                        ektarih4, plasiyer_kodu, fatkalem_adedi, bruttutar, sat_iskt, kdv, geneltoplam, kayityapankul)
SELECT '6', s.entegre_no, coalesce(nullif(s.kayit_carikodu, ''), s.cari_kodu), s.sube_kodu, s.siparis_no::text,
       s.tarih, s.tarih, s.tarih, s.tarih, s.tarih, coalesce(c.plasiyer_kodu, ''),
       (SELECT count(*) FROM tb_siparisdetay d WHERE d.siparis_no = s.siparis_no), s.brut_toplam, s.iskonto, s.kdv,
       s.genel_toplam, 'DEMO'
FROM tb_siparis s
LEFT JOIN tb_carisabit c ON c.cari_kod = coalesce(nullif(s.kayit_carikodu, ''), s.cari_kodu)
WHERE s.onaylanmis = 'E' AND s.entegre_no <> '' AND length(s.entegre_no) <= 15
ON CONFLICT (ftirsip, fatirs_no) DO NOTHING;

INSERT INTO tblsipatra (fisno, stra_sipkont, sthar_ftirsip, sthar_gckod, sthar_htur, sube_kodu, depo_kodu, stok_kodu,
                        sthar_carikod, kosulkodu, plasiyer_kodu, sthar_tarih, sthar_testar, sthar_gcmik, sthar_gcmik2,
                        sthar_bf, sthar_nf, sthar_kdv, sthar_satisk, sthar_satisk2, stra_satisk3, stra_satisk4,
                        stra_satisk5, stra_satisk6, sthar_aciklama, ekalan1)
SELECT m.fatirs_no, row_number() OVER (PARTITION BY d.siparis_no ORDER BY d.inckeyno), '6', 'C', 'H', s.sube_kodu,
       s.depo_kodu, d.stok_kodu, m.cari_kodu, s.kosul_kodu, m.plasiyer_kodu, s.tarih, s.tarih, d.miktar, d.miktar,
       d.brutfiyat, d.netfiyat, d.kdv_orani, d.isk1, d.isk2, d.isk3, d.isk4, d.isk5, d.isk6, m.cari_kodu, d.sp_not
FROM tb_siparis s
JOIN tblsipamas m ON m.ftirsip = '6' AND m.fatirs_no = s.entegre_no AND m.kayityapankul = 'DEMO'
JOIN tb_siparisdetay d ON d.siparis_no = s.siparis_no
WHERE s.onaylanmis = 'E'
  AND NOT EXISTS (SELECT 1 FROM tblsipatra t WHERE t.fisno = m.fatirs_no AND t.sthar_ftirsip = '6'
                                               AND t.sthar_aciklama = m.cari_kodu);

INSERT INTO tblfatuek (fkod, fatirsno, ckod, sube_kodu, acik3, acik4, acik8, acik9, acik10, acik11)
SELECT '6', m.fatirs_no, m.cari_kodu, m.sube_kodu, s.sevktipi, s.sevkfirma, substr(s.siparis_not, 1, 100),
       substr(s.siparis_not, 101, 100), substr(s.siparis_not, 201, 100),
       CASE WHEN s.plasiyermi = 'E' THEN s.plasiyer_kodu ELSE m.cari_kodu END
FROM tb_siparis s
JOIN tblsipamas m ON m.ftirsip = '6' AND m.fatirs_no = s.entegre_no AND m.kayityapankul = 'DEMO'
ON CONFLICT (fkod, fatirsno, ckod) DO NOTHING;
