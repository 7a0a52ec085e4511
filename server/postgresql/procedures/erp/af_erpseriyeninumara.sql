-- dbo.af_ErpSeriYeniNumara(belge_turu, seri): the next number of a document kind's series, the
-- series letter followed by the zero-padded counter, 15 characters in all. The counter row is
-- taken under its row lock (the upsert), so two terminals never get the same number. For
-- representatives and head office only.
CREATE OR REPLACE FUNCTION dbo.af_erpseriyeninumara(p_belge_turu integer, p_seri text)
    RETURNS varchar(15)
    LANGUAGE plpgsql
    SECURITY DEFINER
    SET search_path = pg_catalog, public, pg_temp
AS $$
DECLARE
    v_no bigint;
    v_seri text := coalesce(p_seri, '');
BEGIN
    PERFORM qiv_guvenlik.personel_denetle();
    IF length(v_seri) > 1 OR v_seri ~ '[^A-Za-z]' THEN
        RAISE EXCEPTION 'Geçersiz seri: %', v_seri;
    END IF;
    v_seri := upper(v_seri);
    INSERT INTO tblbelgeseri AS s (belge_turu, seri, son_no)
    VALUES (p_belge_turu, v_seri, 1)
    ON CONFLICT (belge_turu, seri) DO UPDATE SET son_no = s.son_no + 1
    RETURNING son_no INTO v_no;
    IF length(v_no::text) > 15 - length(v_seri) THEN
        RAISE EXCEPTION 'Seri numaraları tükendi: %', v_seri;
    END IF;
    RETURN v_seri || lpad(v_no::text, 15 - length(v_seri), '0');
END
$$;
