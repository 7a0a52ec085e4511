-- ap_GetStokHareket(STOKKODU, SUBEKODU, YIL, PLASIYERKODU): all movements of a product ("Stok
-- Hareket") in the ERP data set YIL, oldest first: those with every customer the caller reaches,
-- and for representatives and head office the purchases from suppliers. SUBEKODU 0 (what the
-- program sends) is every branch, another code that branch. PLASIYERKODU (the program sends the
-- user's own representative code) keeps a representative to the customers of that
-- representative's cards; it never widens, a customer's is ignored, and head office sees every
-- movement (its own code names no customers). YIL must be a data set of TB_STOKTABLO.
CREATE OR REPLACE FUNCTION ap_getstokhareket(stokkodu text, subekodu integer, yil text, plasiyerkodu text)
RETURNS SETOF stok_hareket_satiri
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.oturum();
    personel boolean := k.tur IN ('P', 'M');
BEGIN
    RETURN QUERY
    SELECT * FROM stok_hareketleri(yil, btrim(stokkodu), NULL, qiv_guvenlik.kapsam(), qiv_guvenlik.tum_kapsam(),
                                   personel, subekodu,
                                   CASE WHEN k.tur = 'P' THEN nullif(btrim(plasiyerkodu), '') END);
END
$$;
