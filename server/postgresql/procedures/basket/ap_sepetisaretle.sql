-- ap_SepetIsaretle(CARIKOD, PLASIYERMI, PLASIYERKODU, TERMINALNO, TUMU, ONAY): marks (ONAY 1) or
-- unmarks (0) the customer's basket lines in the scope ("Tümünü Seç"): every line with TUMU true,
-- otherwise the caller's own lines. Returns the number of lines marked or unmarked.
--
-- The lines are locked in key order, all at once or not at all (NOWAIT, then a short growing pause
-- and again), as the order procedure locks them: two terminals marking the same lines, or a mark
-- and an order, never deadlock. (A plain multi-row UPDATE locks rows in the order its plan visits
-- them, which differs between statements started at different moments.) The caller must reach the
-- customer, and the owner named must be the caller.
CREATE OR REPLACE FUNCTION ap_sepetisaretle(carikod text, plasiyermi text, plasiyerkodu text, terminalno integer,
                                            tumu boolean, onay integer)
RETURNS TABLE (adet integer)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.cari_denetle($1);
    anahtarlar integer[];
    deneme integer := 0;
    n integer;
BEGIN
    IF NOT coalesce($5, false) THEN
        PERFORM qiv_guvenlik.sahip_denetle(k, $2, $3, $4);
    END IF;
    IF $6 IS NULL OR $6 NOT IN (0, 1) THEN
        RAISE EXCEPTION 'İşaret 0 ya da 1 olmalıdır: %', $6 USING ERRCODE = '22023';
    END IF;
    LOOP
        BEGIN
            SELECT array_agg(x.inckeyno ORDER BY x.inckeyno) INTO anahtarlar
              FROM (SELECT sp.inckeyno
                      FROM tb_sepet sp
                     WHERE sp.cari_kodu = $1
                       AND (coalesce($5, false)
                            OR (sp.plasiyermi = coalesce($2, '') AND sp.plasiyer_kodu = coalesce($3, '')
                                AND sp.terminal_no = coalesce($4, 0)))
                     ORDER BY sp.inckeyno
                       FOR UPDATE NOWAIT) x;
            EXIT;
        EXCEPTION WHEN lock_not_available THEN
            deneme := deneme + 1;
            PERFORM pg_sleep(least(0.05, 0.001 * power(2, least(deneme, 6))) * (0.5 + random()));
        END;
    END LOOP;
    UPDATE tb_sepet sp SET sp_onay = $6 WHERE sp.inckeyno = ANY (coalesce(anahtarlar, '{}'));
    GET DIAGNOSTICS n = ROW_COUNT;
    RETURN QUERY SELECT n;
END
$$;
