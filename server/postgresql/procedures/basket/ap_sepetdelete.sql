-- Deletes the customer's basket lines in the scope: all of them with tumu true, otherwise the
-- lines of the owner (plasiyermi, plasiyer_kodu, terminal_no). Returns the number deleted.
-- The caller must reach the customer, and the owner named must be the caller.
CREATE OR REPLACE FUNCTION ap_sepetdelete(carikod text, plasiyermi text, plasiyerkodu text, terminalno integer,
                                          tumu boolean)
RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.cari_denetle($1);
    adet integer;
BEGIN
    PERFORM qiv_guvenlik.sahip_denetle(k, $2, $3, $4);
    DELETE FROM tb_sepet sp
     WHERE sp.cari_kodu = $1
       AND (coalesce($5, false)
            OR (sp.plasiyermi = coalesce($2, '') AND sp.plasiyer_kodu = coalesce($3, '')
                AND sp.terminal_no = coalesce($4, 0)));
    GET DIAGNOSTICS adet = ROW_COUNT;
    RETURN adet;
END
$$;
