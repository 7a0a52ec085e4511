-- The customer's cheques and bills that are due today and not yet paid, cheques first. The caller
-- must reach the customer.
CREATE OR REPLACE FUNCTION ap_ceksenet_bugun(carikod text)
RETURNS TABLE (evrak_tipi varchar(10), evrak_no varchar(20), banka text, vade_tarihi date, tutar double precision)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
PERFORM qiv_guvenlik.cari_denetle(carikod);
RETURN QUERY
SELECT c.evrak_tipi, c.evrak_no, c.banka, c.vade_tarihi, c.tutar::double precision
  FROM tb_ceksenet c
 WHERE c.cari_kod = carikod AND c.vade_tarihi = current_date AND c.durum = 'B'
 ORDER BY c.evrak_tipi <> 'Çek', c.evrak_no;
END
$$;
