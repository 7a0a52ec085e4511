-- Supplier brands for the "Tedarikçi" box.
CREATE OR REPLACE FUNCTION ap_marka()
RETURNS TABLE (marka varchar(30))
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
    PERFORM qiv_guvenlik.oturum();
    RETURN QUERY SELECT m.marka FROM tb_marka m ORDER BY m.marka;
END
$$;
