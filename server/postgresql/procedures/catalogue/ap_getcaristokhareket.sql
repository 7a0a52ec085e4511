-- ap_GetCariStokHareket(STOKKODU, CARIKOD, YIL, PLASIYERKODU): a product's movements with one
-- customer ("Cari Bazda Stok Hareket") in the ERP data set YIL, oldest first. The customer must be
-- one the caller reaches (a customer: himself and his same-customer group); YIL must be a data set
-- of TB_STOKTABLO. PLASIYERKODU does not narrow a single customer's list.
CREATE OR REPLACE FUNCTION ap_getcaristokhareket(stokkodu text, carikod text, yil text, plasiyerkodu text)
RETURNS SETOF stok_hareket_satiri
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
    PERFORM qiv_guvenlik.cari_denetle(carikod);
    RETURN QUERY SELECT * FROM stok_hareketleri(yil, btrim(stokkodu), carikod, '{}', false, false, 0, NULL);
END
$$;
