-- The open balances of the ERP's customer orders: one row per order line that still has a
-- quantity to deliver (ordered minus delivered above 0), open ('H'), of an outgoing customer
-- order ('6', 'C') and not put aside ('P'). Read by the balance procedures only, which run with
-- the owner's rights and filter by the caller's reach themselves.
SET client_min_messages = warning;

CREATE OR REPLACE VIEW vw_siparis_bakiye WITH (security_invoker = true) AS
SELECT t.inckeyno,
       t.fisno,
       t.stra_sipkont,
       t.sthar_tarih,
       t.sube_kodu,
       t.sthar_carikod AS cari_kod,
       t.stok_kodu,
       t.sthar_gcmik,
       t.firma_dovtut AS teslimmik,
       t.sthar_gcmik - t.firma_dovtut AS kalanmik,
       (t.sthar_gcmik - t.firma_dovtut) * t.sthar_nf AS nettutar
  FROM tblsipatra t
 WHERE t.sthar_ftirsip = '6' AND t.sthar_gckod = 'C' AND t.sthar_htur = 'H'
   AND t.sthar_gcmik - t.firma_dovtut > 0 AND coalesce(t.c_yedek6, '') <> 'P';
