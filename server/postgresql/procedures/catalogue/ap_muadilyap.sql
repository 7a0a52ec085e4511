-- The equivalents maintenance of head office ("Muadil Stok Tanımlama"). The stock codes come as
-- one text, a code per line (line feed between them; empty lines are skipped); the text is taken
-- apart, never run.
CREATE OR REPLACE FUNCTION muadil_kodlari(kodlar text) RETURNS text[]
LANGUAGE sql IMMUTABLE
SET search_path = pg_catalog, pg_temp AS
$$
SELECT coalesce(array_agg(DISTINCT p.kod ORDER BY p.kod), '{}')
  FROM unnest(string_to_array(coalesce(kodlar, ''), E'\n')) AS p(kod)
 WHERE p.kod <> ''
$$;

-- Makes the listed products one new equivalents group and returns its number: the number one
-- greater than the largest in use, allocated and assigned in one statement while the stock table
-- is locked against every other writer (SHARE ROW EXCLUSIVE conflicts with itself and with row
-- changes), so two users creating groups at the same moment get two groups, one after the other.
-- Products that were in other groups leave them. An unknown code, or no code at all, is refused
-- before anything is written; nothing is written half.
CREATE OR REPLACE FUNCTION ap_muadilyap(kodlar text)
RETURNS TABLE (muadilid integer, adet integer)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    liste text[] := muadil_kodlari(kodlar);
    eksik text;
    yeni integer;
    n integer;
BEGIN
    PERFORM qiv_guvenlik.merkez_denetle();
    IF cardinality(liste) = 0 THEN
        RAISE EXCEPTION 'Muadil yapılacak stok seçilmedi.' USING ERRCODE = '22023';
    END IF;
    LOCK TABLE tb_stoksabit IN SHARE ROW EXCLUSIVE MODE;
    SELECT l.kod INTO eksik
      FROM unnest(liste) AS l(kod)
     WHERE NOT EXISTS (SELECT 1 FROM tb_stoksabit s WHERE s.stok_kodu = l.kod)
     LIMIT 1;
    IF eksik IS NOT NULL THEN
        RAISE EXCEPTION 'Stok kartı bulunamadı: %', eksik USING ERRCODE = '23503';
    END IF;
    SELECT coalesce(max(s.muadilid), 0) + 1 INTO yeni FROM tb_stoksabit s;
    UPDATE tb_stoksabit s SET muadilid = yeni
      FROM unnest(liste) AS l(kod)
     WHERE s.stok_kodu = l.kod;
    GET DIAGNOSTICS n = ROW_COUNT;
    RETURN QUERY SELECT yeni, n;
END
$$;

-- Takes the listed products out of their groups (number 0); the other members stay grouped.
-- Returns how many products were in a group.
CREATE OR REPLACE FUNCTION ap_muadilcikar(kodlar text)
RETURNS TABLE (adet integer)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    n integer;
BEGIN
    PERFORM qiv_guvenlik.merkez_denetle();
    UPDATE tb_stoksabit s SET muadilid = 0
      FROM unnest(muadil_kodlari(kodlar)) AS l(kod)
     WHERE s.stok_kodu = l.kod AND s.muadilid <> 0;
    GET DIAGNOSTICS n = ROW_COUNT;
    RETURN QUERY SELECT n;
END
$$;
