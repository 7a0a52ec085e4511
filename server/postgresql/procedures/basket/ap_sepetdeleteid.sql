-- Deletes one basket line by its key, whoever owns it. Returns 1, or 0 when it was gone already.
-- A line of a customer the caller does not reach is, to him, no line at all (0).
CREATE OR REPLACE FUNCTION ap_sepetdeleteid(anahtar integer)
RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.oturum();
    cari text;
    adet integer;
BEGIN
    SELECT sp.cari_kodu INTO cari FROM tb_sepet sp WHERE sp.inckeyno = anahtar;
    IF NOT FOUND OR NOT qiv_guvenlik.cari_yetkili(k, cari) THEN
        RETURN 0;
    END IF;
    DELETE FROM tb_sepet sp WHERE sp.inckeyno = anahtar;
    GET DIAGNOSTICS adet = ROW_COUNT;
    RETURN adet;
END
$$;
