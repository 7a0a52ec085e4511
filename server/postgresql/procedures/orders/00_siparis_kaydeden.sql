-- Who approved, deleted or transferred an order (tb_siparis.onaylayan, aktaran) is the session's
-- own representative code (qiv_guvenlik.temsilci_kodu), whatever code the statement writes:
-- several representatives and head-office users log in on one installation, and no client may
-- record an order under another user. The
-- triggers fire for each statement that names the column, also when the value stays the same.
-- A change made without a session (the distributor's own tools as the owner or a superuser)
-- keeps the value it writes. The lock's kilit_kullanici is written by ap_SiparisKilitle alone.
SET client_min_messages = warning;

CREATE OR REPLACE FUNCTION qiv_guvenlik.tg_siparis_kaydeden()
    RETURNS trigger
    LANGUAGE plpgsql
    SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.kimlik();
BEGIN
    IF k.anahtar_id IS NULL THEN
        RETURN NEW;
    END IF;
    IF TG_ARGV[0] = 'onaylayan' THEN
        NEW.onaylayan := qiv_guvenlik.temsilci_kodu(k);
    ELSE
        NEW.aktaran := qiv_guvenlik.temsilci_kodu(k);
    END IF;
    RETURN NEW;
END
$$;

CREATE OR REPLACE TRIGGER siparis_onaylayan
    BEFORE UPDATE OF onaylayan ON public.tb_siparis
    FOR EACH ROW EXECUTE FUNCTION qiv_guvenlik.tg_siparis_kaydeden('onaylayan');

CREATE OR REPLACE TRIGGER siparis_aktaran
    BEFORE UPDATE OF aktaran ON public.tb_siparis
    FOR EACH ROW EXECUTE FUNCTION qiv_guvenlik.tg_siparis_kaydeden('aktaran');
