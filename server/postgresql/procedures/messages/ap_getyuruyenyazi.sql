-- ap_GetYuruyenYazi(PLAKODU, CARIKOD): the ticker lines in force for the session, in order, each
-- with the seconds it stays. The target must be the caller's own (see ap_GetMessage).
SET client_min_messages = warning;
CREATE OR REPLACE FUNCTION ap_getyuruyenyazi(plakodu text, carikod text)
    RETURNS TABLE (yazi text, sure integer)
    LANGUAGE plpgsql
    VOLATILE
    SECURITY DEFINER
    SET search_path = pg_catalog, public, pg_temp
AS $$
BEGIN
    PERFORM qiv_guvenlik.mesaj_hedefi_denetle(plakodu, carikod, NULL);
    RETURN QUERY
    SELECT y.yazi, y.sure
    FROM tb_yuruyenyazi y
    WHERE y.aktif
      AND (y.baslangic IS NULL OR y.baslangic <= LOCALTIMESTAMP)
      AND (y.bitis IS NULL OR y.bitis >= LOCALTIMESTAMP)
      AND mesaj_hedefte(y.hedef, y.cari_kod, y.plasiyer_kodu, plakodu, carikod)
    ORDER BY y.sira, y.inckeyno;
END
$$;
