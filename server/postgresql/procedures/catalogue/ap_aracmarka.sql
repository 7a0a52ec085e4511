-- Vehicle makes for the "Araç Marka" box.
CREATE OR REPLACE FUNCTION ap_aracmarka()
RETURNS TABLE (arac_marka varchar(40))
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
    PERFORM qiv_guvenlik.oturum();
    RETURN QUERY SELECT a.arac_marka FROM tb_aracmarka a ORDER BY a.arac_marka;
END
$$;
