-- ap_GetMessage2(PLAKODU, CARIKOD, TERMINALNO): a periodic message this terminal and user has been
-- shown, whose repeat interval (tekrar_dakika minutes) has passed since its last showing and
-- which is still valid; the one waiting longest first, at most one row. The target must be the
-- caller's own (see ap_GetMessage).
SET client_min_messages = warning;
CREATE OR REPLACE FUNCTION ap_getmessage2(plakodu text, carikod text, terminalno integer)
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
    JOIN tb_reklamdetay d ON d.reklam_id = r.inckeyno
    WHERE r.aktif
      AND r.yeri = 'P'
      AND r.tekrar_dakika > 0
      AND (r.baslangic IS NULL OR r.baslangic <= LOCALTIMESTAMP)
      AND (r.bitis IS NULL OR r.bitis >= LOCALTIMESTAMP)
      AND mesaj_hedefte(r.hedef, r.cari_kod, r.plasiyer_kodu, plakodu, carikod)
      AND d.terminal_no = terminalno
      AND d.musteri_id = CASE WHEN COALESCE(plakodu, '') <> '' THEN plakodu ELSE COALESCE(carikod, '') END
      AND d.gosterim_zamani + make_interval(mins => r.tekrar_dakika) <= LOCALTIMESTAMP
    ORDER BY d.gosterim_zamani, r.sira, r.inckeyno
    LIMIT 1;
END
$$;
