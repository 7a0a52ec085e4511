-- Deletes the customer's basket lines in the scope: all of them with tumu true, otherwise the
-- lines of the owner (plasiyermi, plasiyer_kodu, terminal_no). Returns the number deleted.
-- The caller must reach the customer, and the owner named must be the caller.
CREATE OR REPLACE FUNCTION ap_sepetdelete(carikod text, plasiyermi text, plasiyerkodu text, terminalno integer,
                                          tumu boolean)
RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.cari_denetle(carikod);
    adet integer;
BEGIN
    PERFORM qiv_guvenlik.sahip_denetle(k, ap_sepetdelete.plasiyermi, plasiyerkodu, ap_sepetdelete.terminalno);
    DELETE FROM tb_sepet sp
     WHERE sp.cari_kodu = carikod
       AND (coalesce(ap_sepetdelete.tumu, false)
            OR (sp.plasiyermi = coalesce(ap_sepetdelete.plasiyermi, '')
                AND sp.plasiyer_kodu = coalesce(plasiyerkodu, '')
                AND sp.terminal_no = coalesce(ap_sepetdelete.terminalno, 0)));
    GET DIAGNOSTICS adet = ROW_COUNT;
    RETURN adet;
END
$$;
