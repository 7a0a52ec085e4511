-- The customer's cheques and bills on hand (not yet paid or returned), by due date: the page
-- "Beklemedeki Evrak Listesi". The caller must reach the customer.
SET client_min_messages = warning;
CREATE OR REPLACE FUNCTION ap_ceksenet(carikod text)
RETURNS TABLE (evrak_tipi varchar(10), evrakno varchar(20), vadetarih date, asil_borclu varchar(100),
               tutar double precision, evrak_bilgi text, ciro_tarih date, ciro_isim varchar(100),
               serino varchar(20))
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
PERFORM qiv_guvenlik.cari_denetle(carikod);
RETURN QUERY
SELECT c.evrak_tipi, c.evrak_no, c.vade_tarihi, c.asil_borclu, c.tutar::double precision, c.banka, c.ciro_tarih,
       c.ciro_isim, c.serino
  FROM tb_ceksenet c
 WHERE c.cari_kod = carikod AND c.durum = 'B'
 ORDER BY c.vade_tarihi, c.evrak_no;
END
$$;
