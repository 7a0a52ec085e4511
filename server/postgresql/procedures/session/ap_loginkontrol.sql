-- ap_LoginKontrol(GIRISKODU, PASS, TERMINALNO, ISPLASIYER, ISKONTROL): the login of both kinds of
-- installation.
--   GIRISKODU   the code typed: a customer code (customer installation) or a representative's
--               login code (representative installation); compared exactly
--   PASS        the password digest, 32 hexadecimal digits
--   TERMINALNO  the installation's terminal number, 1 to 12
--   ISPLASIYER  true for a representative installation
--   ISKONTROL   true to check the login without recording it in tb_girislog
-- One row with SONUC:
--   0  logged in
--   2  the account is switched off (tb_carisabit.b2b_aktif / tb_plasiyer.aktif not 'E')
--   7  unknown code or wrong password (the two are not told apart)
-- No row when the terminal is not set up: a terminal number outside 1 to 12, or a customer whose
-- column for that terminal holds no password.
-- The password is checked before the account state, so that only someone who knows it learns
-- that an account is switched off. Only a successful login returns the session columns; on any
-- other answer they are null, so that nothing (the ERP password least of all) reaches a client
-- that has not logged in. Both kinds return every column; the other kind's columns are null.
--
-- A successful login (not the check) opens a session bound to this connection (see
-- procedures/access/) and returns its token in OTURUMANAHTARI, with which further connections of
-- the same program bind to it (ap_OturumBagla). A login with the distributor's initial password
-- (qiv_guvenlik.ayar.ilk_sifre) may only change its password until it has done so; SIFREDEGISMELI
-- says so.
-- Throttling: after giris_hata_siniri failed attempts of one code within giris_hata_suresi (10 in
-- 15 minutes unless set otherwise), counted since its last successful login, the code is refused
-- without looking at the password, answered as a wrong password (7) and recorded with
-- engellendi. Other codes are not affected. Failed checks count as well.
SET client_min_messages = warning;
CREATE OR REPLACE FUNCTION ap_loginkontrol(giriskodu text, pass text, terminalno integer,
                                           isplasiyer boolean, iskontrol boolean)
    RETURNS TABLE (
        sonuc integer,
        caridurum text,
        plskodu text,
        is_kargolimit boolean,
        byedek boolean,
        fyedek double precision,
        syedek text,
        iadeyetki text,
        netsisadi text,
        netsisfifre text,
        kullanicitipi integer,
        plskisit text,
        isk_isactive boolean,
        iskkisit_isactive boolean,
        siparis_message boolean,
        pos_message boolean,
        isozelfiyat boolean,
        oturumanahtari text,
        sifredegismeli boolean)
    LANGUAGE plpgsql
    VOLATILE
    SECURITY DEFINER
    SET search_path = pg_catalog, public, pg_temp
AS $$
#variable_conflict use_column
DECLARE
    p public.tb_plasiyer%ROWTYPE;
    c public.tb_carisabit%ROWTYPE;
    ayar qiv_guvenlik.ayar%ROWTYPE;
    plasiyer boolean := coalesce(isplasiyer, false);
    kontrol boolean := coalesce(iskontrol, false);
    kod_metni text := coalesce(giriskodu, '');
    saklanan text;
    kod integer;
    engel boolean := false;
    son_basari timestamptz;
    hatalar integer;
    anahtar text;
BEGIN
    SELECT * INTO ayar FROM qiv_guvenlik.ayar;
    -- Attempts at one code wait for each other, so that parallel guesses are counted too. Anyone
    -- may take an advisory lock, so the wait is bounded: a lock held on purpose to block a user's
    -- logins only lets attempts run side by side again.
    BEGIN
        PERFORM set_config('lock_timeout', '2000', true);
        PERFORM pg_advisory_xact_lock(hashtext('qiv.giris'), hashtext(kod_metni || '|' || plasiyer::text));
    EXCEPTION WHEN lock_not_available THEN
        NULL;
    END;
    PERFORM set_config('lock_timeout', '0', true);
    SELECT max(g.kayit_zamani) INTO son_basari FROM public.tb_girislog g
     WHERE g.giris_kodu = kod_metni AND g.isplasiyer = plasiyer AND g.sonuc = 0
       AND g.kayit_zamani > now() - ayar.giris_hata_suresi;
    SELECT count(*) INTO hatalar FROM public.tb_girislog g
     WHERE g.giris_kodu = kod_metni AND g.isplasiyer = plasiyer AND g.sonuc = 7
       AND g.kayit_zamani > greatest(now() - ayar.giris_hata_suresi, coalesce(son_basari, '-infinity'));

    IF terminalno IS NULL OR terminalno NOT BETWEEN 1 AND 12 THEN
        kod := 8;
    ELSIF hatalar >= ayar.giris_hata_siniri THEN
        kod := 7;
        engel := true;
    ELSIF plasiyer THEN
        SELECT * INTO p FROM public.tb_plasiyer t WHERE t.plasiyer_giris_kodu = kod_metni;
        IF NOT FOUND OR NOT dbo.af_sifredogru(p.sifre, pass) THEN
            kod := 7;
        ELSIF p.aktif IS DISTINCT FROM 'E' THEN
            kod := 2;
        ELSE
            kod := 0;
        END IF;
    ELSE
        SELECT * INTO c FROM public.tb_carisabit t WHERE t.cari_kod = kod_metni;
        IF NOT FOUND THEN
            kod := 7;
        ELSE
            saklanan := CASE terminalno
                            WHEN 1 THEN c.sifre1 WHEN 2 THEN c.sifre2 WHEN 3 THEN c.sifre3
                            WHEN 4 THEN c.sifre4 WHEN 5 THEN c.sifre5 WHEN 6 THEN c.sifre6
                            WHEN 7 THEN c.sifre7 WHEN 8 THEN c.sifre8 WHEN 9 THEN c.sifre9
                            WHEN 10 THEN c.sifre10 WHEN 11 THEN c.sifre11 WHEN 12 THEN c.sifre12
                        END;
            IF coalesce(saklanan, '') = '' THEN
                kod := 8;
            ELSIF NOT dbo.af_sifredogru(saklanan, pass) THEN
                kod := 7;
            ELSIF c.b2b_aktif IS DISTINCT FROM 'E' THEN
                kod := 2;
            ELSE
                kod := 0;
            END IF;
        END IF;
    END IF;

    -- A login on a connection replaces whatever that connection spoke for: a failed one leaves it
    -- speaking for nobody, a successful one ends the session it spoke for before.
    IF NOT kontrol THEN
        UPDATE qiv_guvenlik.oturum_anahtari a SET iptal = now()
          FROM qiv_guvenlik.oturum_baglantisi b
         WHERE kod = 0 AND a.id = b.anahtar_id AND a.iptal IS NULL
           AND b.pid = pg_backend_pid() AND b.baslangic = qiv_guvenlik.baglanti_baslangici();
        DELETE FROM qiv_guvenlik.oturum_baglantisi b WHERE b.pid = pg_backend_pid();
    END IF;

    IF NOT kontrol OR kod <> 0 THEN
        INSERT INTO public.tb_girislog (giris_kodu, terminal_no, isplasiyer, sonuc, uygulama, engellendi)
        VALUES (kod_metni, terminalno, plasiyer, kod, current_setting('application_name', true), engel);
    END IF;

    IF kod = 8 THEN
        RETURN;
    END IF;
    sonuc := kod;
    IF kod = 0 AND NOT kontrol THEN
        sifredegismeli := ayar.ilk_sifre IS NOT NULL AND dbo.af_sifredogru(ayar.ilk_sifre, pass);
        anahtar := qiv_guvenlik.oturum_ac(
            CASE WHEN NOT plasiyer THEN 'C' WHEN p.kullanici_tipi = 2 THEN 'M' ELSE 'P' END,
            kod_metni, CASE WHEN plasiyer THEN '' ELSE c.cari_kod END, terminalno,
            CASE WHEN plasiyer THEN p.plasiyer_kodu ELSE '' END,
            CASE WHEN plasiyer THEN p.kullanici_tipi ELSE 0 END, sifredegismeli);
        oturumanahtari := anahtar;
    END IF;
    IF kod = 0 AND plasiyer THEN
        plskodu := p.plasiyer_kodu;
        byedek := p.byedek;
        fyedek := p.fyedek;
        syedek := p.syedek;
        iadeyetki := p.iadeyetki;
        netsisadi := p.netsis_adi;
        netsisfifre := p.netsis_sifre;
        kullanicitipi := p.kullanici_tipi;
        plskisit := p.plskisit;
        isk_isactive := p.isk_isactive;
        iskkisit_isactive := p.iskkisit_isactive;
        siparis_message := p.siparis_message;
        pos_message := p.pos_message;
        isozelfiyat := p.isozelfiyat;
    ELSIF kod = 0 THEN
        caridurum := c.cari_durumu;
        plskodu := c.plasiyer_kodu;
        is_kargolimit := c.is_kargolimit;
        byedek := c.byedek;
        fyedek := c.fyedek;
        syedek := c.syedek;
        iadeyetki := c.iadeyetki;
        kullanicitipi := 0;
    END IF;
    RETURN NEXT;
END;
$$;
