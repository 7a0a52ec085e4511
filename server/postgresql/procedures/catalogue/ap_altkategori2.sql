-- The second sub-category level: value, description.
CREATE OR REPLACE FUNCTION ap_altkategori2()
RETURNS TABLE (kod varchar(20), aciklama varchar(100))
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
    PERFORM qiv_guvenlik.oturum();
    RETURN QUERY SELECT k.kod, k.aciklama FROM tb_altkategori2 k ORDER BY k.aciklama;
END
$$;
