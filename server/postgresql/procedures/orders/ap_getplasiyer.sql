-- The sales representatives to choose from in the order detail window: one row per ERP
-- representative code of the active representative logins, described by the representative
-- card when there is one. For representatives and head office only.
CREATE OR REPLACE FUNCTION ap_getplasiyer()
RETURNS TABLE (plasiyer_kodu varchar, plasiyer_aciklama text)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
    PERFORM qiv_guvenlik.personel_denetle();
    RETURN QUERY
    SELECT DISTINCT ON (p.plasiyer_kodu)
           p.plasiyer_kodu,
           COALESCE(NULLIF(k.aciklama, ''), p.plasiyer_adi)
      FROM tb_plasiyer p
      LEFT JOIN tb_plskayit k ON k.kod = p.plasiyer_kodu
     WHERE p.plasiyer_kodu <> '' AND p.kullanici_tipi = 1 AND p.aktif = 'E'
     ORDER BY p.plasiyer_kodu, p.plasiyer_giris_kodu;
END
$$;
