-- The complementary-group maintenance of head office ("Tamamlayıcı Grup Stok Tanımlama"). Each
-- posted row is one call, written whole or not at all.

-- A group saved: a new one (id 0 or empty) takes its number from the table's identity, never
-- from the largest number read before, so two users adding groups at once get two groups; an
-- existing one gets its new name. An empty name is refused. Returns the group's number.
CREATE OR REPLACE FUNCTION ap_tamamlayicigrupkaydet(id integer, aciklama text)
RETURNS TABLE (tamamlayici_id integer)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    ad text := btrim(coalesce(ap_tamamlayicigrupkaydet.aciklama, ''));
    no integer;
BEGIN
    PERFORM qiv_guvenlik.merkez_denetle();
    IF ad = '' OR length(ad) > 100 THEN
        RAISE EXCEPTION 'Tamamlayıcı grup adı boş ya da çok uzun.' USING ERRCODE = '22023';
    END IF;
    IF coalesce(ap_tamamlayicigrupkaydet.id, 0) = 0 THEN
        INSERT INTO tb_tamamlayici_urun (aciklama) VALUES (ad) RETURNING tb_tamamlayici_urun.tamamlayici_id INTO no;
    ELSE
        UPDATE tb_tamamlayici_urun u SET aciklama = ad
         WHERE u.tamamlayici_id = ap_tamamlayicigrupkaydet.id
        RETURNING u.tamamlayici_id INTO no;
        IF no IS NULL THEN
            RAISE EXCEPTION 'Tamamlayıcı grup bulunamadı: %', ap_tamamlayicigrupkaydet.id USING ERRCODE = '23503';
        END IF;
    END IF;
    RETURN QUERY SELECT no;
END
$$;

-- A member saved into its group: a new one (key 0 or empty) or an existing one with another stock
-- code. The group is held (FOR SHARE) while the member is written, so a group deleted meanwhile
-- takes none; an unknown stock or group is refused. Returns the member's key.
CREATE OR REPLACE FUNCTION ap_tamamlayiciuyekaydet(inckeyno integer, id integer, stokkodu text)
RETURNS TABLE (uye_inckeyno integer)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    kod text := coalesce(stokkodu, '');
    anahtar integer;
BEGIN
    PERFORM qiv_guvenlik.merkez_denetle();
    PERFORM 1 FROM tb_tamamlayici_urun u WHERE u.tamamlayici_id = ap_tamamlayiciuyekaydet.id FOR SHARE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Tamamlayıcı grup bulunamadı: %', ap_tamamlayiciuyekaydet.id USING ERRCODE = '23503';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM tb_stoksabit s WHERE s.stok_kodu = kod) THEN
        RAISE EXCEPTION 'Stok kartı bulunamadı: %', kod USING ERRCODE = '23503';
    END IF;
    IF coalesce(ap_tamamlayiciuyekaydet.inckeyno, 0) = 0 THEN
        INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu)
        VALUES (ap_tamamlayiciuyekaydet.id, kod)
        RETURNING tb_tamamlayici_urundetay.inckeyno INTO anahtar;
    ELSE
        UPDATE tb_tamamlayici_urundetay d SET stok_kodu = kod
         WHERE d.inckeyno = ap_tamamlayiciuyekaydet.inckeyno AND d.tamamlayici_id = ap_tamamlayiciuyekaydet.id
        RETURNING d.inckeyno INTO anahtar;
        IF anahtar IS NULL THEN
            RAISE EXCEPTION 'Tamamlayıcı grup satırı bulunamadı: %', ap_tamamlayiciuyekaydet.inckeyno
                USING ERRCODE = '23503';
        END IF;
    END IF;
    RETURN QUERY SELECT anahtar;
END
$$;

-- A group (with its members) or one member deleted. Returns the rows deleted.
CREATE OR REPLACE FUNCTION ap_tamamlayicisil(id integer, inckeyno integer)
RETURNS TABLE (adet integer)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    n integer;
BEGIN
    PERFORM qiv_guvenlik.merkez_denetle();
    IF coalesce(ap_tamamlayicisil.inckeyno, 0) = 0 THEN
        DELETE FROM tb_tamamlayici_urun u WHERE u.tamamlayici_id = ap_tamamlayicisil.id;
    ELSE
        DELETE FROM tb_tamamlayici_urundetay d
         WHERE d.inckeyno = ap_tamamlayicisil.inckeyno AND d.tamamlayici_id = ap_tamamlayicisil.id;
    END IF;
    GET DIAGNOSTICS n = ROW_COUNT;
    RETURN QUERY SELECT n;
END
$$;
