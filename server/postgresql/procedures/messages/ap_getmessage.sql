-- ap_GetMessage(PLAKODU, CARIKOD, TERMINALNO, YERI): the next message for the session, at most one
-- row. YERI 'A': the start-up message in force (start-up showings are not recorded, so it comes at
-- every start-up while valid). YERI 'P': the first valid periodic message this terminal and user
-- has not been shown yet (no row in tb_reklamdetay). PLAKODU is the representative code in a
-- representative session (CARIKOD empty), empty in a customer session; either must be the
-- caller's own (qiv_guvenlik.mesaj_hedefi_denetle).
SET client_min_messages = warning;
CREATE OR REPLACE FUNCTION ap_getmessage(plakodu text, carikod text, terminalno integer, yeri text)
    RETURNS TABLE (tip varchar(1), aciklama text, inckeyno integer, resim bytea)
    LANGUAGE plpgsql
    VOLATILE
    SECURITY DEFINER
    SET search_path = pg_catalog, public, pg_temp
AS $$
BEGIN
    PERFORM qiv_guvenlik.mesaj_hedefi_denetle(plakodu, carikod, terminalno);
    RETURN QUERY
    SELECT r.tip, r.aciklama, r.inckeyno, r.resim
    FROM tb_reklam r
    WHERE r.aktif
      AND r.yeri = ap_getmessage.yeri
      AND (r.baslangic IS NULL OR r.baslangic <= LOCALTIMESTAMP)
      AND (r.bitis IS NULL OR r.bitis >= LOCALTIMESTAMP)
      AND mesaj_hedefte(r.hedef, r.cari_kod, r.plasiyer_kodu, plakodu, carikod)
      AND (r.yeri <> 'P' OR NOT EXISTS (
              SELECT 1 FROM tb_reklamdetay d
              WHERE d.reklam_id = r.inckeyno AND d.terminal_no = terminalno
                AND d.musteri_id = CASE WHEN COALESCE(plakodu, '') <> '' THEN plakodu ELSE COALESCE(carikod, '') END))
    ORDER BY r.sira, r.inckeyno
    LIMIT 1;
END
$$;
