-- Sub-categories whose code matches the given pattern (the main category's code and "%"):
-- value, description.
CREATE OR REPLACE FUNCTION ap_altkategori(desen text)
RETURNS TABLE (kod varchar(20), aciklama varchar(100))
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
    PERFORM qiv_guvenlik.oturum();
    RETURN QUERY SELECT k.kod, k.aciklama FROM tb_altkategori k
                  WHERE k.kod LIKE coalesce(desen, '') ORDER BY k.aciklama;
END
$$;
