-- Deletes one basket line by its key, whoever owns it. Returns 1, or 0 when it was gone already.
-- A line of a customer the caller does not reach is refused.
CREATE OR REPLACE FUNCTION ap_sepetdeleteid(anahtar integer)
RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.oturum();
    cari text;
    adet integer;
BEGIN
    SELECT sp.cari_kodu INTO cari FROM tb_sepet sp WHERE sp.inckeyno = $1;
    IF NOT FOUND THEN
        RETURN 0;
    END IF;
    IF NOT qiv_guvenlik.cari_yetkili(k, cari) THEN
        RAISE EXCEPTION 'Bu cari için yetkiniz yok: %', cari USING ERRCODE = '42501';
    END IF;
    DELETE FROM tb_sepet sp WHERE sp.inckeyno = $1;
    GET DIAGNOSTICS adet = ROW_COUNT;
    RETURN adet;
END
$$;
