-- The identity of the calling backend and the checks every procedure, row policy and view makes
-- with it. All of them run with the owner's rights (the client's login can read none of the
-- session tables) and with a fixed search path, so nothing the caller creates or sets can reach
-- into them.
--
-- Who may reach which customer:
--   customer (C)        his own account and the accounts of his same-customer group (aynicari);
--   representative (P)  the customers his restriction tb_plasiyer.plskisit selects from vw_cari
--                       (every customer when it is empty);
--   head office (M)     every customer (kullanici_tipi 2; its restriction is empty).
-- A login still holding the distributor's initial password reaches nothing until it has changed
-- the password.
SET client_min_messages = warning;

-- The calling backend's start time: with its process id it names the backend for its lifetime.
CREATE OR REPLACE FUNCTION qiv_guvenlik.baglanti_baslangici(p_pid integer DEFAULT pg_catalog.pg_backend_pid())
    RETURNS timestamptz
    LANGUAGE sql
    STABLE
    SET search_path = pg_catalog, pg_temp
AS $$
    SELECT a.backend_start FROM pg_catalog.pg_stat_get_activity(p_pid) a
$$;

-- (The functions every statement calls are PL/pgSQL, which keeps their plans for the session; an
-- SQL function that cannot be inlined plans its query at every call.)
CREATE OR REPLACE FUNCTION qiv_guvenlik.kimlik()
    RETURNS qiv_guvenlik.kimlik
    LANGUAGE plpgsql
    STABLE
    SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    k qiv_guvenlik.kimlik;
BEGIN
    SELECT a.id, a.tur, a.giris_kodu, a.cari_kodu, a.terminal_no, a.plasiyer_kodu, a.kullanici_tipi,
           a.sifre_degismeli
      INTO k.anahtar_id, k.tur, k.giris_kodu, k.cari_kodu, k.terminal_no, k.plasiyer_kodu, k.kullanici_tipi,
           k.sifre_degismeli
      FROM qiv_guvenlik.oturum_baglantisi b
      JOIN qiv_guvenlik.oturum_anahtari a ON a.id = b.anahtar_id
     WHERE b.pid = pg_catalog.pg_backend_pid()
       AND b.baslangic = (SELECT s.backend_start FROM pg_catalog.pg_stat_get_activity(pg_catalog.pg_backend_pid()) s)
       AND a.iptal IS NULL;
    RETURN k;
END
$$;

-- The identity for a procedure that needs one: raises when the backend has not logged in, or
-- when the login must change its initial password first (sifre_degisimi: the password change
-- itself). A session in use keeps its token fresh (at most one write every few minutes).
CREATE OR REPLACE FUNCTION qiv_guvenlik.oturum(sifre_degisimi boolean DEFAULT false)
    RETURNS qiv_guvenlik.kimlik
    LANGUAGE plpgsql
    VOLATILE
    SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.kimlik();
BEGIN
    IF k.anahtar_id IS NULL THEN
        RAISE EXCEPTION 'Oturum açılmamış: önce giriş yapılmalıdır.' USING ERRCODE = '28000';
    END IF;
    IF k.sifre_degismeli AND NOT coalesce(sifre_degisimi, false) THEN
        RAISE EXCEPTION 'İlk şifrenizi değiştirmeden devam edemezsiniz.' USING ERRCODE = '28000';
    END IF;
    IF NOT pg_catalog.pg_is_in_recovery() THEN
        UPDATE qiv_guvenlik.oturum_anahtari a SET son_kullanim = pg_catalog.now()
         WHERE a.id = k.anahtar_id AND a.son_kullanim < pg_catalog.now() - interval '5 minutes';
    END IF;
    RETURN k;
END
$$;

-- The representative's customer restriction as the distributor keeps it: '' for none (every
-- customer), null when the login has no representative row (no customer at all).
CREATE OR REPLACE FUNCTION qiv_guvenlik.kisit(k qiv_guvenlik.kimlik)
    RETURNS text
    LANGUAGE plpgsql
    STABLE
    SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    RETURN (SELECT p.plskisit FROM public.tb_plasiyer p WHERE p.plasiyer_giris_kodu = k.giris_kodu);
END
$$;

-- Whether the identity reaches the customer.
CREATE OR REPLACE FUNCTION qiv_guvenlik.cari_yetkili(k qiv_guvenlik.kimlik, p_cari text)
    RETURNS boolean
    LANGUAGE plpgsql
    STABLE
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    kisit text;
    sonuc boolean;
BEGIN
    IF k.anahtar_id IS NULL OR k.sifre_degismeli OR p_cari IS NULL OR p_cari = '' THEN
        RETURN false;
    END IF;
    IF k.tur = 'C' THEN
        RETURN p_cari = k.cari_kodu
            OR EXISTS (SELECT 1 FROM public.tb_carisabit o JOIN public.tb_carisabit c ON c.aynicari = o.aynicari
                        WHERE o.cari_kod = k.cari_kodu AND o.aynicari <> '' AND c.cari_kod = p_cari);
    END IF;
    kisit := qiv_guvenlik.kisit(k);
    IF kisit IS NULL THEN
        RETURN false;
    ELSIF kisit = '' THEN
        RETURN EXISTS (SELECT 1 FROM public.tb_carisabit c WHERE c.cari_kod = p_cari);
    END IF;
    -- The restriction is a condition on the customer view written by the distributor; the client
    -- can neither read nor change it.
    EXECUTE 'SELECT EXISTS (SELECT 1 FROM public.vw_cari WHERE cari_kod = $1 ' || kisit || ')'
        INTO sonuc USING p_cari;
    RETURN coalesce(sonuc, false);
END
$$;

-- The procedures' checks: each returns the identity or raises with the message the client shows.
CREATE OR REPLACE FUNCTION qiv_guvenlik.cari_denetle(p_cari text)
    RETURNS qiv_guvenlik.kimlik
    LANGUAGE plpgsql
    VOLATILE
    SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.oturum();
BEGIN
    IF NOT qiv_guvenlik.cari_yetkili(k, p_cari) THEN
        RAISE EXCEPTION 'Bu cari için yetkiniz yok: %', coalesce(p_cari, '') USING ERRCODE = '42501';
    END IF;
    RETURN k;
END
$$;

CREATE OR REPLACE FUNCTION qiv_guvenlik.personel_denetle()
    RETURNS qiv_guvenlik.kimlik
    LANGUAGE plpgsql
    VOLATILE
    SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.oturum();
BEGIN
    IF k.tur NOT IN ('P', 'M') THEN
        RAISE EXCEPTION 'Bu işlem yalnızca plasiyer ve merkez kullanıcılarına açıktır.' USING ERRCODE = '42501';
    END IF;
    RETURN k;
END
$$;

CREATE OR REPLACE FUNCTION qiv_guvenlik.merkez_denetle()
    RETURNS qiv_guvenlik.kimlik
    LANGUAGE plpgsql
    VOLATILE
    SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.oturum();
BEGIN
    IF k.tur <> 'M' THEN
        RAISE EXCEPTION 'Bu işlem yalnızca merkez kullanıcılarına açıktır.' USING ERRCODE = '42501';
    END IF;
    RETURN k;
END
$$;

-- The code a representative's or head office's own rows carry (basket lines, orders, requests,
-- the approver and the transfer's user) and that he names himself with in messages: his
-- representative code, as the program writes it; the login code where an account has none. Two
-- logins of one representative own the same lines. Null for a customer or before a login.
CREATE OR REPLACE FUNCTION qiv_guvenlik.temsilci_kodu(k qiv_guvenlik.kimlik)
    RETURNS text
    LANGUAGE sql
    IMMUTABLE
    SET search_path = pg_catalog, pg_temp
AS $$
    SELECT CASE WHEN k.tur IN ('P', 'M') THEN coalesce(nullif(k.plasiyer_kodu, ''), k.giris_kodu) END
$$;

-- The owner a basket line or order is written for must be the caller: a customer writes as
-- himself from his own terminal ('H', no representative code), a representative or head office as
-- himself ('E', his representative code, qiv_guvenlik.temsilci_kodu).
CREATE OR REPLACE FUNCTION qiv_guvenlik.sahip_denetle(k qiv_guvenlik.kimlik, p_plasiyermi text,
                                                     p_plasiyerkodu text, p_terminalno integer)
    RETURNS void
    LANGUAGE plpgsql
    STABLE
    SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF p_terminalno IS NULL OR p_terminalno NOT BETWEEN 1 AND 12 THEN
        RAISE EXCEPTION 'Terminal numarası 1 ile 12 arasında olmalıdır: %', p_terminalno USING ERRCODE = '22023';
    END IF;
    IF k.tur = 'C' THEN
        IF coalesce(p_plasiyermi, '') <> 'H' OR coalesce(p_plasiyerkodu, '') <> ''
           OR p_terminalno <> k.terminal_no THEN
            RAISE EXCEPTION 'Kayıt sahibi oturumla uyuşmuyor.' USING ERRCODE = '42501';
        END IF;
    ELSIF coalesce(p_plasiyermi, '') <> 'E'
          OR coalesce(p_plasiyerkodu, '') IS DISTINCT FROM qiv_guvenlik.temsilci_kodu(k) THEN
        RAISE EXCEPTION 'Kayıt sahibi oturumla uyuşmuyor.' USING ERRCODE = '42501';
    END IF;
END
$$;

-- What the row policies and the views filter with. Each is evaluated once per statement (the
-- policies call them in a sub-select).
--   kapsam()      the customers the identity reaches by name ('{}' when it reaches all or none)
--   tum_kapsam()  true when it reaches every customer
CREATE OR REPLACE FUNCTION qiv_guvenlik.kapsam()
    RETURNS text[]
    LANGUAGE plpgsql
    STABLE
    SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.kimlik();
    kisit text;
    sonuc text[];
BEGIN
    IF k.anahtar_id IS NULL OR k.sifre_degismeli THEN
        RETURN '{}';
    END IF;
    IF k.tur = 'C' THEN
        SELECT array_agg(DISTINCT c.cari_kod::text) INTO sonuc
          FROM public.tb_carisabit o
          JOIN public.tb_carisabit c ON c.cari_kod = o.cari_kod OR (o.aynicari <> '' AND c.aynicari = o.aynicari)
         WHERE o.cari_kod = k.cari_kodu;
        RETURN coalesce(sonuc, ARRAY[k.cari_kodu]);
    END IF;
    kisit := qiv_guvenlik.kisit(k);
    IF kisit IS NULL OR kisit = '' THEN
        RETURN '{}';
    END IF;
    EXECUTE 'SELECT array_agg(cari_kod::text) FROM public.vw_cari WHERE true ' || kisit INTO sonuc;
    RETURN coalesce(sonuc, '{}');
END
$$;

CREATE OR REPLACE FUNCTION qiv_guvenlik.tum_kapsam()
    RETURNS boolean
    LANGUAGE plpgsql
    STABLE
    SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.kimlik();
BEGIN
    RETURN k.anahtar_id IS NOT NULL AND NOT k.sifre_degismeli AND k.tur IN ('P', 'M')
       AND coalesce(qiv_guvenlik.kisit(k) = '', false);
END
$$;

-- Logged in (and past the initial password); staff (representative or head office); head office.
CREATE OR REPLACE FUNCTION qiv_guvenlik.giris_var()
    RETURNS boolean
    LANGUAGE plpgsql
    STABLE
    SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.kimlik();
BEGIN
    RETURN k.anahtar_id IS NOT NULL AND NOT k.sifre_degismeli;
END
$$;

CREATE OR REPLACE FUNCTION qiv_guvenlik.personel()
    RETURNS boolean
    LANGUAGE plpgsql
    STABLE
    SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.kimlik();
BEGIN
    RETURN k.anahtar_id IS NOT NULL AND NOT k.sifre_degismeli AND k.tur IN ('P', 'M');
END
$$;

CREATE OR REPLACE FUNCTION qiv_guvenlik.merkez()
    RETURNS boolean
    LANGUAGE plpgsql
    STABLE
    SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.kimlik();
BEGIN
    RETURN k.anahtar_id IS NOT NULL AND NOT k.sifre_degismeli AND k.tur = 'M';
END
$$;

-- The codes a logged-in user's own rows carry where a table keeps the writer by one code: the
-- customer code of a customer (and of his group, as he may switch between them), the login code
-- of a representative ('{}' before a login).
CREATE OR REPLACE FUNCTION qiv_guvenlik.kendi_kodlari()
    RETURNS text[]
    LANGUAGE plpgsql
    STABLE
    SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.kimlik();
BEGIN
    IF k.anahtar_id IS NULL OR k.sifre_degismeli THEN
        RETURN '{}';
    END IF;
    IF k.tur = 'C' THEN
        RETURN qiv_guvenlik.kapsam();
    END IF;
    RETURN ARRAY[k.giris_kodu];
END
$$;

-- The codes a request the user sends may name as its sender: a customer's own code and those of
-- his group (he may switch between them), a representative's or head office's representative
-- code (temsilci_kodu), never another login's ('{}' before a login).
CREATE OR REPLACE FUNCTION qiv_guvenlik.gonderen_kodlari()
    RETURNS text[]
    LANGUAGE plpgsql
    STABLE
    SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.kimlik();
BEGIN
    IF k.anahtar_id IS NULL OR k.sifre_degismeli THEN
        RETURN '{}';
    END IF;
    IF k.tur = 'C' THEN
        RETURN qiv_guvenlik.kapsam();
    END IF;
    RETURN ARRAY[qiv_guvenlik.temsilci_kodu(k)];
END
$$;

-- The login code of a logged-in representative or head-office user (null otherwise).
CREATE OR REPLACE FUNCTION qiv_guvenlik.personel_kodu()
    RETURNS text
    LANGUAGE plpgsql
    STABLE
    SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.kimlik();
BEGIN
    RETURN CASE WHEN k.tur IN ('P', 'M') AND NOT k.sifre_degismeli THEN k.giris_kodu END;
END
$$;

-- As cari_denetle, for what shows prices: the empty code (prices without terms) is allowed too.
CREATE OR REPLACE FUNCTION qiv_guvenlik.fiyat_carisi_denetle(p_cari text)
    RETURNS qiv_guvenlik.kimlik
    LANGUAGE plpgsql
    VOLATILE
    SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF coalesce(p_cari, '') = '' THEN
        RETURN qiv_guvenlik.oturum();
    END IF;
    RETURN qiv_guvenlik.cari_denetle(p_cari);
END
$$;

-- A quantity the basket and the orders accept: a finite number above 0 (and below a billion).
CREATE OR REPLACE FUNCTION qiv_guvenlik.miktar_denetle(p_miktar double precision)
    RETURNS void
    LANGUAGE plpgsql
    IMMUTABLE
    SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF p_miktar IS NULL OR NOT (p_miktar > 0 AND p_miktar < 1e9) THEN
        RAISE EXCEPTION 'Miktar sıfırdan büyük bir sayı olmalıdır: %', coalesce(p_miktar::text, 'boş')
            USING ERRCODE = '22023';
    END IF;
END
$$;

-- Messages and ticker lines are asked for the caller himself: a customer for his own code (or one
-- of his group) and terminal with no representative code, a representative or head office for
-- his representative code with no customer code.
CREATE OR REPLACE FUNCTION qiv_guvenlik.mesaj_hedefi_denetle(p_plakodu text, p_carikod text, p_terminalno integer)
    RETURNS void
    LANGUAGE plpgsql
    VOLATILE
    SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.oturum();
BEGIN
    IF k.tur = 'C' THEN
        IF coalesce(p_plakodu, '') <> '' OR NOT qiv_guvenlik.cari_yetkili(k, p_carikod)
           OR (p_terminalno IS NOT NULL AND p_terminalno <> k.terminal_no) THEN
            RAISE EXCEPTION 'Mesaj hedefi oturumla uyuşmuyor.' USING ERRCODE = '42501';
        END IF;
    ELSIF coalesce(p_plakodu, '') IS DISTINCT FROM qiv_guvenlik.temsilci_kodu(k)
          OR coalesce(p_carikod, '') <> '' THEN
        RAISE EXCEPTION 'Mesaj hedefi oturumla uyuşmuyor.' USING ERRCODE = '42501';
    END IF;
END
$$;
