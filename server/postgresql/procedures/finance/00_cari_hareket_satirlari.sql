-- One customer's account movements (tblcahar) from the day ilk to the day son (null: to the end),
-- oldest first, led by a carried-over row "Devir" with the balance of everything before ilk when
-- that is not 0 (a debit when the customer owed, a credit otherwise). bakiye is the running
-- balance (debits minus credits, positive: the customer owes) and tborc/talacak the totals of the
-- rows returned, so the last bakiye is tborc - talacak and, for a statement reaching today, the
-- customer's balance in vw_caribakiye. Amounts are rounded to 2 decimals. No rows when the customer
-- has no movement in the period and nothing carried over. The callers check the caller's reach.
SET client_min_messages = warning;
CREATE OR REPLACE FUNCTION cari_hareket_satirlari(carikod text, ilk date, son date)
RETURNS TABLE (inckeyno bigint, tarih date, belge_no varchar(15), aciklama varchar(100),
               plasiyer_kodu varchar(20), vade_tarihi date, borc double precision, alacak double precision,
               bakiye double precision, hareket_turu varchar(1), tborc double precision,
               talacak double precision)
LANGUAGE sql STABLE
SET search_path = pg_catalog, public, pg_temp AS
$$
WITH devir AS (
    SELECT round(coalesce(sum(h.borc::numeric - h.alacak::numeric), 0), 2) AS tutar
      FROM tblcahar h
     WHERE h.cari_kod = $1 AND h.tarih < $2
), satir AS (
    SELECT 0::bigint AS inckeyno, $2 AS tarih, ''::varchar(15) AS belge_no, 'Devir'::varchar(100) AS aciklama,
           ''::varchar(20) AS plasiyer_kodu, NULL::date AS vade_tarihi, greatest(d.tutar, 0) AS borc,
           greatest(-d.tutar, 0) AS alacak, 'D'::varchar(1) AS hareket_turu
      FROM devir d
     WHERE d.tutar <> 0
    UNION ALL
    SELECT h.inckeyno, h.tarih, h.belge_no, h.aciklama, h.plasiyer_kodu, h.vade_tarihi,
           round(h.borc::numeric, 2), round(h.alacak::numeric, 2), h.hareket_turu
      FROM tblcahar h
     WHERE h.cari_kod = $1 AND h.tarih >= $2 AND ($3 IS NULL OR h.tarih <= $3)
)
SELECT s.inckeyno, s.tarih, s.belge_no, s.aciklama, s.plasiyer_kodu, s.vade_tarihi, s.borc::double precision,
       s.alacak::double precision,
       sum(s.borc - s.alacak) OVER (ORDER BY s.tarih, s.inckeyno ROWS UNBOUNDED PRECEDING)::double precision,
       s.hareket_turu, sum(s.borc) OVER ()::double precision, sum(s.alacak) OVER ()::double precision
  FROM satir s
 ORDER BY s.tarih, s.inckeyno
$$;
