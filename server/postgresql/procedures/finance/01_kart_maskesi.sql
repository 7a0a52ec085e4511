-- A card number as it may be shown: the first six and the last four digits at most, the rest '*'.
-- A number already masked stays as it is; anything shorter than eleven places keeps only its
-- last four.
CREATE OR REPLACE FUNCTION qiv_guvenlik.kart_maskesi(kartno text)
RETURNS text
LANGUAGE plpgsql IMMUTABLE SET search_path = pg_catalog, pg_temp AS
$$
DECLARE
    rakam text := regexp_replace(coalesce(kartno, ''), '[^0-9*]', '', 'g');
    n integer;
BEGIN
    IF rakam = '' THEN
        RETURN '';
    END IF;
    IF rakam ~ '^[0-9]{0,6}[*]{2,}[0-9]{0,4}$' THEN
        RETURN rakam;
    END IF;
    -- By position: the first six and the last four places may show a digit, the rest never.
    n := length(rakam);
    IF n >= 11 THEN
        RETURN left(rakam, 6) || repeat('*', n - 10) || right(rakam, 4);
    END IF;
    RETURN repeat('*', greatest(n - 4, 2)) || right(rakam, 4);
END
$$;
REVOKE ALL ON FUNCTION qiv_guvenlik.kart_maskesi(text) FROM PUBLIC;

-- Whatever writes a card payment, only the mask is stored.
CREATE OR REPLACE FUNCTION qiv_guvenlik.tg_posislem_maske()
RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
    NEW.kart_no := qiv_guvenlik.kart_maskesi(NEW.kart_no);
    RETURN NEW;
END
$$;
CREATE OR REPLACE TRIGGER posislem_maske BEFORE INSERT OR UPDATE OF kart_no ON public.tb_posislem
    FOR EACH ROW EXECUTE FUNCTION qiv_guvenlik.tg_posislem_maske();
