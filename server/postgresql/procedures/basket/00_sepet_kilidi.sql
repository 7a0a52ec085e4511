-- The keys of a customer's basket lines in a scope (every line with tumu true, otherwise the lines
-- of one owner), locked for the rest of the transaction; only the marked lines (sp_onay = 1) with
-- isaretliler. Null when there are none.
--
-- The locks are taken in key order, all at once or not at all (NOWAIT): while another statement
-- holds one of the lines, this one holds none, waits a moment and tries again. So it never waits
-- while holding a line another statement is waiting for, and two statements locking overlapping
-- lines through here (sending an order, marking all lines) never deadlock. A plain multi-row
-- UPDATE locks in the order its plan visits the rows, which differs between statements.
CREATE OR REPLACE FUNCTION sepet_kilitle(carikod text, plasiyermi text, plasiyerkodu text, terminalno integer,
                                         tumu boolean, isaretliler boolean)
RETURNS integer[]
LANGUAGE plpgsql VOLATILE AS
$$
DECLARE
    anahtarlar integer[];
    deneme integer := 0;
BEGIN
    LOOP
        BEGIN
            SELECT array_agg(x.inckeyno ORDER BY x.inckeyno) INTO anahtarlar
              FROM (SELECT sp.inckeyno
                      FROM tb_sepet sp
                     WHERE sp.cari_kodu = carikod
                       AND (NOT coalesce(isaretliler, false) OR sp.sp_onay = 1)
                       AND (coalesce(sepet_kilitle.tumu, false)
                            OR (sp.plasiyermi = coalesce(sepet_kilitle.plasiyermi, '')
                                AND sp.plasiyer_kodu = coalesce(plasiyerkodu, '')
                                AND sp.terminal_no = coalesce(sepet_kilitle.terminalno, 0)))
                     ORDER BY sp.inckeyno
                       FOR UPDATE NOWAIT) x;
            RETURN anahtarlar;
        EXCEPTION WHEN lock_not_available THEN
            deneme := deneme + 1;
            PERFORM pg_sleep(least(0.05, 0.001 * power(2, least(deneme, 6))) * (0.5 + random()));
        END;
    END LOOP;
END
$$;
