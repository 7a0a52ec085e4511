-- Sessions: a login opens one (a token bound to the backend), further connections of the same
-- program bind to it with the token, logging out, a password change and an account switched off
-- close it.
SET client_min_messages = warning;

-- Binds the backend p_pid to the session p_anahtar_id (replacing what it spoke for before) and
-- drops the bindings of backends that have ended.
CREATE OR REPLACE FUNCTION qiv_guvenlik.baglan(p_anahtar_id bigint, p_pid integer DEFAULT pg_catalog.pg_backend_pid())
    RETURNS void
    LANGUAGE plpgsql
    VOLATILE
    SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    basla timestamptz := qiv_guvenlik.baglanti_baslangici(p_pid);
BEGIN
    IF basla IS NULL THEN
        RAISE EXCEPTION 'Bağlantı bulunamadı: %', p_pid;
    END IF;
    -- Bindings of backends that have ended do no harm (a later backend with the same process id
    -- has another start time) and are cleared now and then. Only old ones, judged by a fresh look
    -- at the backends (the cached one of this transaction may predate a backend that bound since),
    -- and only those no other cleaner holds, so logins never wait for each other here.
    PERFORM pg_catalog.pg_stat_clear_snapshot();
    DELETE FROM qiv_guvenlik.oturum_baglantisi b
     WHERE b.pid IN (SELECT o.pid FROM qiv_guvenlik.oturum_baglantisi o
                      WHERE o.baglanma < pg_catalog.now() - interval '1 minute'
                        AND NOT EXISTS (SELECT 1 FROM pg_catalog.pg_stat_activity a
                                         WHERE a.pid = o.pid AND a.backend_start = o.baslangic)
                        FOR UPDATE SKIP LOCKED);
    INSERT INTO qiv_guvenlik.oturum_baglantisi AS b (pid, baslangic, anahtar_id)
    VALUES (p_pid, basla, p_anahtar_id)
    ON CONFLICT (pid) DO UPDATE SET baslangic = excluded.baslangic, anahtar_id = excluded.anahtar_id,
                                    baglanma = pg_catalog.now();
END
$$;

-- Opens a session for a login that has just succeeded, binds the backend p_pid to it and returns
-- the token (64 hexadecimal digits; only its digest is kept).
CREATE OR REPLACE FUNCTION qiv_guvenlik.oturum_ac(p_tur char, p_giris_kodu text, p_cari_kodu text,
                                                 p_terminal_no integer, p_plasiyer_kodu text,
                                                 p_kullanici_tipi integer, p_sifre_degismeli boolean,
                                                 p_pid integer DEFAULT pg_catalog.pg_backend_pid())
    RETURNS text
    LANGUAGE plpgsql
    VOLATILE
    SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    anahtar text := pg_catalog.encode(public.gen_random_bytes(32), 'hex');
    yeni_id bigint;
BEGIN
    INSERT INTO qiv_guvenlik.oturum_anahtari (ozet, tur, giris_kodu, cari_kodu, terminal_no, plasiyer_kodu,
                                              kullanici_tipi, sifre_degismeli)
    VALUES (public.digest(anahtar, 'sha256'), p_tur, p_giris_kodu, coalesce(p_cari_kodu, ''), p_terminal_no,
            coalesce(p_plasiyer_kodu, ''), p_kullanici_tipi, coalesce(p_sifre_degismeli, false))
    RETURNING id INTO yeni_id;
    PERFORM qiv_guvenlik.baglan(yeni_id, p_pid);
    RETURN anahtar;
END
$$;

-- Revokes the sessions of one account: a customer terminal (p_terminal_no), every terminal of a
-- customer (null), or a representative login; all but p_haric.
CREATE OR REPLACE FUNCTION qiv_guvenlik.hesap_oturumlarini_kapat(p_tur_personel boolean, p_giris_kodu text,
                                                                p_terminal_no integer DEFAULT NULL,
                                                                p_haric bigint DEFAULT NULL)
    RETURNS integer
    LANGUAGE plpgsql
    VOLATILE
    SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    adet integer;
BEGIN
    UPDATE qiv_guvenlik.oturum_anahtari a SET iptal = pg_catalog.now()
     WHERE a.iptal IS NULL
       AND a.giris_kodu = p_giris_kodu
       AND (CASE WHEN p_tur_personel THEN a.tur IN ('P', 'M') ELSE a.tur = 'C' END)
       AND (p_terminal_no IS NULL OR a.terminal_no = p_terminal_no)
       AND a.id IS DISTINCT FROM p_haric;
    GET DIAGNOSTICS adet = ROW_COUNT;
    RETURN adet;
END
$$;

-- An account switched off, or a password set outside the program's own change, ends the account's
-- sessions at once. The program's change (ap_SifreDegistir) keeps the caller's own session:
-- degistirenin_oturumu() names it while that change runs.
CREATE OR REPLACE FUNCTION qiv_guvenlik.degistirenin_oturumu()
    RETURNS bigint
    LANGUAGE plpgsql
    STABLE
    SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF current_setting('qiv.kendi_sifre_degisimi', true) = 'E' THEN
        RETURN (qiv_guvenlik.kimlik()).anahtar_id;
    END IF;
    RETURN NULL;
END
$$;

CREATE OR REPLACE FUNCTION qiv_guvenlik.tg_cari_hesap_degisti()
    RETURNS trigger
    LANGUAGE plpgsql
    SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    kendi bigint := qiv_guvenlik.degistirenin_oturumu();
    eski text[];
    yeni text[];
BEGIN
    IF NEW.b2b_aktif IS DISTINCT FROM 'E' AND OLD.b2b_aktif IS NOT DISTINCT FROM 'E' THEN
        PERFORM qiv_guvenlik.hesap_oturumlarini_kapat(false, OLD.cari_kod);
        RETURN NULL;
    END IF;
    eski := ARRAY[OLD.sifre1, OLD.sifre2, OLD.sifre3, OLD.sifre4, OLD.sifre5, OLD.sifre6, OLD.sifre7,
                  OLD.sifre8, OLD.sifre9, OLD.sifre10, OLD.sifre11, OLD.sifre12];
    yeni := ARRAY[NEW.sifre1, NEW.sifre2, NEW.sifre3, NEW.sifre4, NEW.sifre5, NEW.sifre6, NEW.sifre7,
                  NEW.sifre8, NEW.sifre9, NEW.sifre10, NEW.sifre11, NEW.sifre12];
    FOR t IN 1 .. 12 LOOP
        IF eski[t] IS DISTINCT FROM yeni[t] THEN
            PERFORM qiv_guvenlik.hesap_oturumlarini_kapat(false, OLD.cari_kod, t, kendi);
        END IF;
    END LOOP;
    RETURN NULL;
END
$$;

CREATE OR REPLACE FUNCTION qiv_guvenlik.tg_plasiyer_hesap_degisti()
    RETURNS trigger
    LANGUAGE plpgsql
    SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    kendi bigint := qiv_guvenlik.degistirenin_oturumu();
BEGIN
    IF NEW.aktif IS DISTINCT FROM 'E' AND OLD.aktif IS NOT DISTINCT FROM 'E' THEN
        PERFORM qiv_guvenlik.hesap_oturumlarini_kapat(true, OLD.plasiyer_giris_kodu);
    ELSIF NEW.sifre IS DISTINCT FROM OLD.sifre THEN
        PERFORM qiv_guvenlik.hesap_oturumlarini_kapat(true, OLD.plasiyer_giris_kodu, NULL, kendi);
    END IF;
    RETURN NULL;
END
$$;

-- An account deleted ends its sessions too.
CREATE OR REPLACE FUNCTION qiv_guvenlik.tg_hesap_silindi()
    RETURNS trigger
    LANGUAGE plpgsql
    SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF TG_TABLE_NAME = 'tb_carisabit' THEN
        PERFORM qiv_guvenlik.hesap_oturumlarini_kapat(false, OLD.cari_kod);
    ELSE
        PERFORM qiv_guvenlik.hesap_oturumlarini_kapat(true, OLD.plasiyer_giris_kodu);
    END IF;
    RETURN NULL;
END
$$;

CREATE OR REPLACE TRIGGER cari_hesap_silindi
    AFTER DELETE ON public.tb_carisabit
    FOR EACH ROW EXECUTE FUNCTION qiv_guvenlik.tg_hesap_silindi();

CREATE OR REPLACE TRIGGER plasiyer_hesap_silindi
    AFTER DELETE ON public.tb_plasiyer
    FOR EACH ROW EXECUTE FUNCTION qiv_guvenlik.tg_hesap_silindi();

CREATE OR REPLACE TRIGGER cari_hesap_degisti
    AFTER UPDATE OF b2b_aktif, sifre1, sifre2, sifre3, sifre4, sifre5, sifre6, sifre7, sifre8, sifre9, sifre10,
                    sifre11, sifre12 ON public.tb_carisabit
    FOR EACH ROW EXECUTE FUNCTION qiv_guvenlik.tg_cari_hesap_degisti();

CREATE OR REPLACE TRIGGER plasiyer_hesap_degisti
    AFTER UPDATE OF aktif, sifre ON public.tb_plasiyer
    FOR EACH ROW EXECUTE FUNCTION qiv_guvenlik.tg_plasiyer_hesap_degisti();

-- ap_OturumBagla(ANAHTAR): binds the calling connection to the session of the token a login of
-- the same program returned. One row with SONUC: 0 bound; 1 the token is unknown, revoked or
-- expired, or its account has been switched off (nothing bound: the connection stays without an
-- identity).
CREATE OR REPLACE FUNCTION public.ap_oturumbagla(anahtar text)
    RETURNS TABLE (sonuc integer)
    LANGUAGE plpgsql
    VOLATILE
    SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    a qiv_guvenlik.oturum_anahtari%ROWTYPE;
    bos_sure interval := (SELECT s.anahtar_bos_sure FROM qiv_guvenlik.ayar s);
    etkin boolean;
BEGIN
    IF anahtar IS NULL OR anahtar !~ '^[0-9a-f]{64}$' THEN
        RETURN QUERY SELECT 1;
        RETURN;
    END IF;
    SELECT * INTO a FROM qiv_guvenlik.oturum_anahtari o
     WHERE o.ozet = public.digest(anahtar, 'sha256') AND o.iptal IS NULL
       FOR UPDATE;
    IF NOT FOUND OR a.son_kullanim < pg_catalog.now() - coalesce(bos_sure, interval '12 hours') THEN
        RETURN QUERY SELECT 1;
        RETURN;
    END IF;
    etkin := CASE WHEN a.tur = 'C'
                  THEN EXISTS (SELECT 1 FROM public.tb_carisabit c WHERE c.cari_kod = a.giris_kodu AND c.b2b_aktif = 'E')
                  ELSE EXISTS (SELECT 1 FROM public.tb_plasiyer p WHERE p.plasiyer_giris_kodu = a.giris_kodu
                                                                   AND p.aktif = 'E') END;
    IF NOT etkin THEN
        UPDATE qiv_guvenlik.oturum_anahtari o SET iptal = pg_catalog.now() WHERE o.id = a.id;
        RETURN QUERY SELECT 1;
        RETURN;
    END IF;
    UPDATE qiv_guvenlik.oturum_anahtari o SET son_kullanim = pg_catalog.now() WHERE o.id = a.id;
    PERFORM qiv_guvenlik.baglan(a.id);
    RETURN QUERY SELECT 0;
END
$$;

-- ap_OturumKapat(): the logout. Revokes the calling connection's session, so that neither this
-- nor any other connection bound to it, nor its token, speaks for the user any more. Returns the
-- number of sessions closed (0 when the connection had none).
CREATE OR REPLACE FUNCTION public.ap_oturumkapat()
    RETURNS TABLE (kapanan integer)
    LANGUAGE plpgsql
    VOLATILE
    SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.kimlik();
    adet integer := 0;
BEGIN
    IF k.anahtar_id IS NOT NULL THEN
        UPDATE qiv_guvenlik.oturum_anahtari a SET iptal = pg_catalog.now()
         WHERE a.id = k.anahtar_id AND a.iptal IS NULL;
        GET DIAGNOSTICS adet = ROW_COUNT;
        DELETE FROM qiv_guvenlik.oturum_baglantisi b WHERE b.anahtar_id = k.anahtar_id;
    END IF;
    RETURN QUERY SELECT adet;
END
$$;
