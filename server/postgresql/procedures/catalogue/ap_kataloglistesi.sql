-- The web catalogues of the page "Kataloglar", in their order.
CREATE OR REPLACE FUNCTION ap_kataloglistesi()
RETURNS TABLE (katalogisim varchar(100), katalogadres varchar(500))
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
    PERFORM qiv_guvenlik.oturum();
    RETURN QUERY SELECT k.katalogisim, k.katalogadres FROM tb_kataloglar k WHERE k.aktif ORDER BY k.sira, k.katalog_id;
END
$$;
