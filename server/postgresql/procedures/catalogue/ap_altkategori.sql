-- Sub-categories whose code matches the given pattern (the main category's code and "%"):
-- value, description.
DO $$
BEGIN
    -- The pattern parameter was named like the result column, which PL/pgSQL does not allow.
    IF EXISTS (SELECT 1 FROM pg_proc p WHERE p.proname = 'ap_altkategori' AND p.proargnames[1] = 'kod') THEN
        DROP FUNCTION ap_altkategori(text);
    END IF;
END
$$;
CREATE OR REPLACE FUNCTION ap_altkategori(desen text)
RETURNS TABLE (kod varchar(20), aciklama varchar(100))
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
    PERFORM qiv_guvenlik.oturum();
    RETURN QUERY SELECT k.kod, k.aciklama FROM tb_altkategori k WHERE k.kod LIKE coalesce($1, '') ORDER BY k.aciklama;
END
$$;
