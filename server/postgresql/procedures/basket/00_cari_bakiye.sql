-- Keeps tb_cari_bakiye equal to the sums of tblcahar: one statement-level trigger per kind of
-- write adds what the statement wrote (new rows) and takes off what it replaced or removed (old
-- rows), per customer, in key order (concurrent writers of several customers lock the balances in
-- the same order). The movements are written by the ERP's side without a program session, so
-- there is no identity to check: the function runs with the owner's rights only so that the
-- writer needs none on the balances, cannot be called except as a trigger, and writes nothing but
-- the sums of the rows of the statement that fired it. numeric sums, as the balance was computed
-- before, so the kept figure equals a fresh sum exactly.
SET client_min_messages = warning;

CREATE OR REPLACE FUNCTION qiv_guvenlik.tg_cari_bakiye()
    RETURNS trigger
    LANGUAGE plpgsql
    SECURITY DEFINER
    SET search_path = pg_catalog, public, pg_temp
AS $$
BEGIN
    IF TG_OP = 'TRUNCATE' THEN
        DELETE FROM public.tb_cari_bakiye;
        RETURN NULL;
    END IF;
    IF TG_OP = 'INSERT' THEN
        INSERT INTO public.tb_cari_bakiye AS b (cari_kod, bakiye)
        SELECT y.cari_kod, sum(y.borc::numeric - y.alacak::numeric)
          FROM cahar_yeni y GROUP BY y.cari_kod ORDER BY y.cari_kod
        ON CONFLICT (cari_kod) DO UPDATE SET bakiye = b.bakiye + excluded.bakiye;
    ELSIF TG_OP = 'DELETE' THEN
        INSERT INTO public.tb_cari_bakiye AS b (cari_kod, bakiye)
        SELECT e.cari_kod, -sum(e.borc::numeric - e.alacak::numeric)
          FROM cahar_eski e GROUP BY e.cari_kod ORDER BY e.cari_kod
        ON CONFLICT (cari_kod) DO UPDATE SET bakiye = b.bakiye + excluded.bakiye;
    ELSE
        INSERT INTO public.tb_cari_bakiye AS b (cari_kod, bakiye)
        SELECT d.cari_kod, sum(d.fark)
          FROM (SELECT y.cari_kod, y.borc::numeric - y.alacak::numeric AS fark FROM cahar_yeni y
                UNION ALL
                SELECT e.cari_kod, e.alacak::numeric - e.borc::numeric FROM cahar_eski e) d
         GROUP BY d.cari_kod ORDER BY d.cari_kod
        ON CONFLICT (cari_kod) DO UPDATE SET bakiye = b.bakiye + excluded.bakiye;
    END IF;
    RETURN NULL;
END
$$;

CREATE OR REPLACE TRIGGER cari_bakiye_ekle
    AFTER INSERT ON public.tblcahar REFERENCING NEW TABLE AS cahar_yeni
    FOR EACH STATEMENT EXECUTE FUNCTION qiv_guvenlik.tg_cari_bakiye();

CREATE OR REPLACE TRIGGER cari_bakiye_degistir
    AFTER UPDATE ON public.tblcahar REFERENCING OLD TABLE AS cahar_eski NEW TABLE AS cahar_yeni
    FOR EACH STATEMENT EXECUTE FUNCTION qiv_guvenlik.tg_cari_bakiye();

CREATE OR REPLACE TRIGGER cari_bakiye_sil
    AFTER DELETE ON public.tblcahar REFERENCING OLD TABLE AS cahar_eski
    FOR EACH STATEMENT EXECUTE FUNCTION qiv_guvenlik.tg_cari_bakiye();

CREATE OR REPLACE TRIGGER cari_bakiye_bosalt
    AFTER TRUNCATE ON public.tblcahar
    FOR EACH STATEMENT EXECUTE FUNCTION qiv_guvenlik.tg_cari_bakiye();
