-- The customer and order views of the guides (customer, pending orders, customer orders).

-- Customers with their account balance (debits minus credits of tblcahar, kept per customer in
-- tb_cari_bakiye; positive: the customer owes). BAKIYE_R is the balance rounded to kuruş, as the
-- guide shows it. The columns of vw_cari are all here too, so that a representative's customer
-- restriction may name any of them.
CREATE OR REPLACE VIEW vw_caribakiye WITH (security_invoker = true) AS
SELECT c.cari_kod, c.cari_isim, c.tel1, c.il, c.ilce, c.kosul_kodu, c.plasiyer_kodu,
       coalesce(h.bakiye, 0)::double precision AS bakiye,
       round(coalesce(h.bakiye, 0)::numeric, 2)::double precision AS bakiye_r,
       c.adres1, c.cari_durumu, c.aynicari, c.is_kargolimit
  FROM tb_carisabit c
  LEFT JOIN tb_cari_bakiye h ON h.cari_kod = c.cari_kod;

-- Customer orders of the ERP (order lines of kind '6', outgoing), one row per order.
CREATE OR REPLACE VIEW vw_musteri_siparis WITH (security_invoker = true) AS
SELECT h.fisno AS fatirs_no, h.sthar_carikod AS cari_kod, coalesce(max(c.cari_isim), '') AS cari_isim,
       min(h.sthar_tarih) AS tarih
  FROM tblsipatra h
  LEFT JOIN tb_carisabit c ON c.cari_kod = h.sthar_carikod
 WHERE h.sthar_gckod = 'C' AND h.sthar_ftirsip = '6' AND h.fisno <> ''
 GROUP BY h.fisno, h.sthar_carikod;

-- Customer orders that still have an open line with a quantity left to deliver.
CREATE OR REPLACE VIEW vw_siparis_teslim WITH (security_invoker = true) AS
SELECT h.fisno AS sipno, h.sthar_carikod AS cari_kod, coalesce(max(c.cari_isim), '') AS cari_isim,
       min(h.sthar_tarih) AS tarih
  FROM tblsipatra h
  LEFT JOIN tb_carisabit c ON c.cari_kod = h.sthar_carikod
 WHERE h.sthar_gckod = 'C' AND h.sthar_ftirsip = '6' AND h.fisno <> '' AND h.sthar_htur = 'H'
   AND h.sthar_gcmik - h.firma_dovtut > 0
 GROUP BY h.fisno, h.sthar_carikod;
