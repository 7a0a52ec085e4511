-- The stock information text of one product (empty result when it has none).
CREATE OR REPLACE FUNCTION ap_getstokbilgi(stokkodu text)
RETURNS TABLE (bilgi text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
    PERFORM qiv_guvenlik.oturum();
    RETURN QUERY SELECT b.bilgi FROM tblstokbil b WHERE b.stok_kodu = stokkodu;
END
$$;
