-- The stock information text of one product (empty result when it has none). The client sends
-- the code as the product has it; the ERP's table may hold it in its single-byte form.
CREATE OR REPLACE FUNCTION ap_getstokbilgi(stokkodu text)
RETURNS TABLE (bilgi text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
    PERFORM qiv_guvenlik.oturum();
    RETURN QUERY
    SELECT b.bilgi FROM tblstokbil b
     WHERE b.stok_kodu IN (stokkodu, translate(stokkodu, 'ŞşİıĞğ', 'þÞÝýÐð'))
     ORDER BY b.stok_kodu = stokkodu DESC
     LIMIT 1;
END
$$;
