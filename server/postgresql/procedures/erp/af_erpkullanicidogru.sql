-- dbo.af_ErpKullaniciDogru(kullanici, sifre): true when the ERP user exists, is active and the
-- password belongs to its stored hash. For representatives and head office only.
CREATE OR REPLACE FUNCTION dbo.af_erpkullanicidogru(p_kullanici text, p_sifre text)
    RETURNS boolean
    LANGUAGE plpgsql
    VOLATILE
    SECURITY DEFINER
    SET search_path = pg_catalog, public, pg_temp
AS $$
BEGIN
    PERFORM qiv_guvenlik.personel_denetle();
    RETURN coalesce((SELECT k.aktif AND k.sifre_ozet LIKE '$2_$%'
                            AND crypt(coalesce(p_sifre, ''), k.sifre_ozet) = k.sifre_ozet
                       FROM tblerpkullanici k
                      WHERE upper(k.kullanici_adi) = upper(p_kullanici)), false);
END
$$;
