-- The models of one vehicle make for the "Araç Model" box.
CREATE OR REPLACE FUNCTION ap_aracmodel(marka text)
RETURNS TABLE (arac_model varchar(60))
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
    PERFORM qiv_guvenlik.oturum();
    RETURN QUERY SELECT m.arac_model FROM tb_aracmodel m
                  WHERE m.arac_marka = btrim(ap_aracmodel.marka) ORDER BY m.arac_model;
END
$$;
