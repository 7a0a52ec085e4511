-- The printed statement of a customer: the rows of ap_CariHareket for the report, with the totals
-- TBORC, TALACAK and the customer's header (CARIISIM, CARIADRES, CARIL, CARIILCE, CARITEL) as the
-- client's output parameters, in every row. No row for a customer without movements. The caller
-- must reach the customer.
SET client_min_messages = warning;
CREATE OR REPLACE FUNCTION ap_carihareketdokumu(carikod text)
RETURNS TABLE (tarih date, belge_no varchar(15), aciklama varchar(100), vade_tarihi date,
               borc double precision, alacak double precision, bakiye double precision,
               tborc double precision, talacak double precision, cariisim varchar(100),
               cariadres varchar(100), caril varchar(30), cariilce varchar(30), caritel varchar(30))
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
PERFORM qiv_guvenlik.cari_denetle(carikod);
RETURN QUERY
SELECT s.tarih, s.belge_no, s.aciklama, s.vade_tarihi, s.borc, s.alacak, s.bakiye, s.tborc, s.talacak,
       left(c.cari_isim, 100)::varchar(100), left(c.adres1, 100)::varchar(100), left(c.il, 30)::varchar(30),
       left(c.ilce, 30)::varchar(30), left(c.tel1, 30)::varchar(30)
  FROM cari_hareket_satirlari(carikod, date_trunc('year', current_date)::date, NULL) s
  JOIN tb_carisabit c ON c.cari_kod = carikod
 ORDER BY s.tarih, s.inckeyno;
END
$$;
