-- ap_SepetIsaretle(CARIKOD, PLASIYERMI, PLASIYERKODU, TERMINALNO, TUMU, ONAY): marks (ONAY 1) or
-- unmarks (0) the customer's basket lines in the scope ("Tümünü Seç"): every line with TUMU true,
-- otherwise the caller's own lines. Returns the number of lines marked or unmarked.
--
-- The lines are locked as the order procedure locks them (sepet_kilitle): two terminals marking the
-- same lines, or a mark and an order, never deadlock. The caller must reach the customer, and the
-- owner named must be the caller.
CREATE OR REPLACE FUNCTION ap_sepetisaretle(carikod text, plasiyermi text, plasiyerkodu text, terminalno integer,
                                            tumu boolean, onay integer)
RETURNS TABLE (adet integer)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.cari_denetle(carikod);
    anahtarlar integer[];
    n integer;
BEGIN
    IF NOT coalesce(ap_sepetisaretle.tumu, false) THEN
        PERFORM qiv_guvenlik.sahip_denetle(k, ap_sepetisaretle.plasiyermi, plasiyerkodu,
                                           ap_sepetisaretle.terminalno);
    END IF;
    IF onay IS NULL OR onay NOT IN (0, 1) THEN
        RAISE EXCEPTION 'İşaret 0 ya da 1 olmalıdır: %', onay USING ERRCODE = '22023';
    END IF;
    anahtarlar := sepet_kilitle(carikod, ap_sepetisaretle.plasiyermi, plasiyerkodu, ap_sepetisaretle.terminalno,
                                ap_sepetisaretle.tumu, false);
    UPDATE tb_sepet sp SET sp_onay = onay WHERE sp.inckeyno = ANY (coalesce(anahtarlar, '{}'));
    GET DIAGNOSTICS n = ROW_COUNT;
    RETURN QUERY SELECT n;
END
$$;
