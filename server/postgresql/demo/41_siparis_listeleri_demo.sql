-- Demo orders for the order lists, the approval monitor, the order lock and the ERP transfer.
-- Fixed numbers (1001 … 1006 for the orders, 1001 … 1014 for their lines) so that everyone can
-- name them; the identity sequences are moved past them so that new orders do not collide.
--
--   1001  B0001  waiting ('H'), not locked, three lines (one of them written by P01)
--   1002  B0001  waiting ('H'), LOCKED by MERKEZ with a reason; lock password "kilit1"
--                (kilit_sifre holds a bcrypt hash of its digest, as the passwords)
--   1003  B0001  transferred ('E'): entegre 'E', entegre_no, onaylayan / aktaran MERKEZ, reply text
--   1004  B0001  transfer failed ('X') with an explanation in hataack
--   1005  B0002  waiting ('H'), two lines
--   1006  B0001  deleted ('S'); never listed
--
-- Lines take real demo stocks (active, priced in TL) with their list price, one discount and the
-- stock's VAT rate; the header totals are computed from the lines. Orders and lines that exist
-- already are left as they are, so changes made while demonstrating survive a reload.
SET client_encoding = 'UTF8';

CREATE TEMP TABLE t_siparis_stok AS
SELECT stok_kodu, satis_fiat1, kdv_orani, (row_number() OVER (ORDER BY stok_kodu) - 1)::int AS no
  FROM tb_stoksabit WHERE aktif AND satis_fiat1 > 0 AND doviz_tipi = 0;
SELECT count(*) AS siparis_stok_sayisi, count(*) > 0 AS siparis_stok_var FROM t_siparis_stok \gset

\if :siparis_stok_var
INSERT INTO tb_siparis (siparis_no, cari_kodu, kayit_carikodu, tarih, kayit_tarih, plasiyermi, plasiyer_kodu,
                        terminal_no, gonderen_id, kosul_kodu, siparis_not, siparis_yanit, sevktipi, sevkfirma,
                        sube_kodu, depo_kodu, vade, onaylanmis, onay_tarih, onaylayan, aktaran, entegre,
                        entegre_no, muhasebe_onay, kilitli, kilit_sifre, kilit_aciklama, kilit_kullanici, hataack)
OVERRIDING SYSTEM VALUE
SELECT v.no, v.cari, v.cari, current_date - v.gun, LOCALTIMESTAMP - make_interval(days => v.gun, hours => 2),
       'H', '', 1, v.cari, coalesce(c.kosul_kodu, ''), v.nott, v.yanit, v.sevktipi, v.sevkfirma, 0, 1, 60,
       v.onay,
       CASE WHEN v.onay = 'E' THEN LOCALTIMESTAMP - make_interval(days => v.gun - 1) END,
       CASE WHEN v.onay = 'E' THEN 'MERKEZ' ELSE '' END,
       CASE WHEN v.onay = 'E' THEN 'MERKEZ' ELSE '' END,
       CASE WHEN v.onay = 'E' THEN 'E' ELSE 'H' END,
       v.entegre_no, CASE WHEN v.onay = 'E' THEN 'E' ELSE 'H' END,
       v.kilitli, CASE WHEN v.kilitli = 'E' THEN dbo.af_sifresakla(upper(md5('kilit1'))) ELSE '' END,
       v.kilit_aciklama, CASE WHEN v.kilitli = 'E' THEN 'MERKEZ' ELSE '' END, v.hataack
  FROM (VALUES
        (1001, 'B0001', 1, 'H', 'H', 'Acil gönderim rica ederiz', '', 'BYOK', 'Yurtiçi Kargo', '', '', ''),
        (1002, 'B0001', 2, 'H', 'E', 'Fiyatları teyit ediniz', '', 'BVAR', 'Aras Kargo', '',
         'Fiyat kontrolü bekleniyor', ''),
        (1003, 'B0001', 9, 'E', 'H', 'Haftalık sipariş', 'Siparişiniz sevkiyata hazırlanmıştır', 'BYOK',
         'Yurtiçi Kargo', 'SIP202600001003', '', ''),
        (1004, 'B0001', 4, 'X', 'H', '', '', 'BYOK', 'MNG Kargo', '', '',
         'ERP aktarımı başarısız: cari hesabın risk limiti aşıldı (belge kaydedilemedi)'),
        (1005, 'B0002', 1, 'H', 'H', 'Depodan teslim alınacak', '', 'BYOK', '', '', '', ''),
        (1006, 'B0001', 12, 'S', 'H', 'Vazgeçildi', '', 'BYOK', '', '', '', ''))
       AS v (no, cari, gun, onay, kilitli, nott, yanit, sevktipi, sevkfirma, entegre_no, kilit_aciklama, hataack)
  JOIN tb_carisabit c ON c.cari_kod = v.cari
ON CONFLICT (siparis_no) DO NOTHING;
-- The demo orders ship from the central warehouse (branch 0, warehouse 1); older demo databases
-- had warehouse 0, which is no warehouse.
UPDATE tb_siparis SET depo_kodu = 1 WHERE siparis_no BETWEEN 1001 AND 1006 AND depo_kodu = 0;

-- (line, order, stock pick, quantity, first discount %, writer)
INSERT INTO tb_siparisdetay (inckeyno, siparis_no, kayit_tarih, stok_kodu, miktar, liste_fiat, brutfiyat,
                             netfiyat, kdv_orani, isk1, doviz_tipi, cari_kodu, kosul_kodu, kayit_id,
                             gonderen_id, terminal_no)
OVERRIDING SYSTEM VALUE
SELECT v.id, v.sip, o.kayit_tarih, s.stok_kodu, v.miktar, s.satis_fiat1, s.satis_fiat1,
       round(s.satis_fiat1 * (100 - v.isk) / 100, 4), s.kdv_orani::double precision, v.isk, 0,
       o.cari_kodu, o.kosul_kodu, v.yazan, o.cari_kodu, 1
  FROM (VALUES (1001, 1001, 3, 2, 10, 'B0001'), (1002, 1001, 11, 5, 0, 'B0001'), (1003, 1001, 19, 1, 15, 'P01'),
               (1004, 1002, 27, 4, 10, 'B0001'), (1005, 1002, 3, 1, 10, 'B0001'),
               (1006, 1003, 35, 6, 5, 'B0001'), (1007, 1003, 43, 2, 0, 'B0001'), (1008, 1003, 51, 3, 12, 'P01'),
               (1009, 1004, 59, 1, 0, 'B0001'), (1010, 1004, 67, 8, 20, 'B0001'),
               (1011, 1005, 75, 2, 10, 'B0002'), (1012, 1005, 83, 3, 0, 'B0002'),
               (1013, 1006, 91, 1, 0, 'B0001'), (1014, 1002, 99, 2, 5, 'B0001'))
       AS v (id, sip, secim, miktar, isk, yazan)
  JOIN tb_siparis o ON o.siparis_no = v.sip
  JOIN t_siparis_stok s ON s.no = v.secim % :siparis_stok_sayisi
 WHERE NOT EXISTS (SELECT 1 FROM tb_siparisdetay d WHERE d.siparis_no = v.sip AND d.stok_kodu = s.stok_kodu)
ON CONFLICT (inckeyno) DO NOTHING;

-- Header totals from the lines, for the demo orders whose totals are still empty.
UPDATE tb_siparis o
   SET brut_toplam = t.brut, iskonto = t.brut - t.net, kdv = t.kdv, genel_toplam = t.net + t.kdv
  FROM (SELECT d.siparis_no, sum(round(d.brutfiyat * d.miktar::numeric, 2)) AS brut,
               sum(round(d.netfiyat * d.miktar::numeric, 2)) AS net,
               sum(round(d.netfiyat * d.miktar::numeric * d.kdv_orani::numeric / 100, 2)) AS kdv
          FROM tb_siparisdetay d WHERE d.siparis_no BETWEEN 1001 AND 1006 GROUP BY d.siparis_no) t
 WHERE o.siparis_no = t.siparis_no AND o.genel_toplam = 0;
\endif

SELECT setval(pg_get_serial_sequence('tb_siparis', 'siparis_no'),
              greatest((SELECT max(siparis_no) FROM tb_siparis), 1099)) AS siparis_sirasi \gset
SELECT setval(pg_get_serial_sequence('tb_siparisdetay', 'inckeyno'),
              greatest((SELECT max(inckeyno) FROM tb_siparisdetay), 1099)) AS siparisdetay_sirasi \gset
