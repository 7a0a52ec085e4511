-- The ERP's own names of its order lines (SIPATRA) and stock movements (STHAR), through which the
-- line closing marks a line closed and its movements as of a closed order. Plain views over the
-- tables, so the ERP statements update the tables through them.
SET client_min_messages = warning;

CREATE OR REPLACE VIEW sipatra WITH (security_invoker = true) AS
SELECT inckeyno, fisno, stra_sipkont, sthar_ftirsip, sthar_gckod, sthar_htur, sube_kodu, stok_kodu,
       sthar_carikod, sthar_aciklama, yedek17
  FROM tblsipatra;

CREATE OR REPLACE VIEW sthar WITH (security_invoker = true) AS
SELECT inckeyno, fisno, sthar_ftirsip, sthar_gckod, sthar_htur, sthar_sip_turu, stok_kodu, sthar_sipnum,
       stra_sipkont, sthar_carikod
  FROM tblsthar;
