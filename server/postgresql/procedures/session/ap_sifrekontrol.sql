-- ap_SifreKontrol(KULLANICIKODU, PLASIYERMI, TERMINALNO, SIFRE): whether a password is the user's
-- own, for windows that ask for it again (the account statement's password prompt). The client
-- gets a yes or no, never the stored password.
--   KULLANICIKODU  the representative's login code (PLASIYERMI true) or the customer code
--   TERMINALNO     the customer's terminal, 1 to 12 (not used for representatives)
--   SIFRE          the password digest, 32 hexadecimal digits
-- One row with GECERLI (true when it matches); no row when the user is unknown. A customer
-- terminal outside 1 to 12 raises an error.
-- Only for a logged-in user and his own account (see ap_SifreDegistir), and counted as a login
-- attempt: a wrong password is recorded in tb_girislog and the check is refused like the login
-- once the code has had too many failures.
SET client_min_messages = warning;
CREATE OR REPLACE FUNCTION ap_sifrekontrol(kullanicikodu text, plasiyermi boolean, terminalno integer,
                                           sifre text)
    RETURNS TABLE (gecerli boolean)
    LANGUAGE plpgsql
    VOLATILE
    SECURITY DEFINER
    SET search_path = pg_catalog, public, pg_temp
AS $$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.oturum();
    saklanan text;
    durum record;
BEGIN
    IF coalesce(plasiyermi, false) <> (k.tur IN ('P', 'M'))
       OR (k.tur IN ('P', 'M') AND kullanicikodu IS DISTINCT FROM k.giris_kodu)
       OR (k.tur = 'C' AND NOT qiv_guvenlik.cari_yetkili(k, kullanicikodu)) THEN
        RAISE EXCEPTION 'Yalnızca kendi şifrenizi sorgulayabilirsiniz.' USING ERRCODE = '42501';
    END IF;
    IF coalesce(plasiyermi, false) THEN
        SELECT p.sifre INTO saklanan FROM tb_plasiyer p WHERE p.plasiyer_giris_kodu = kullanicikodu;
    ELSE
        IF terminalno IS NULL OR terminalno NOT BETWEEN 1 AND 12 THEN
            RAISE EXCEPTION 'Terminal numarası 1 ile 12 arasında olmalıdır: %', terminalno
                USING ERRCODE = '22023';
        END IF;
        SELECT CASE terminalno
                   WHEN 1 THEN c.sifre1 WHEN 2 THEN c.sifre2 WHEN 3 THEN c.sifre3
                   WHEN 4 THEN c.sifre4 WHEN 5 THEN c.sifre5 WHEN 6 THEN c.sifre6
                   WHEN 7 THEN c.sifre7 WHEN 8 THEN c.sifre8 WHEN 9 THEN c.sifre9
                   WHEN 10 THEN c.sifre10 WHEN 11 THEN c.sifre11 WHEN 12 THEN c.sifre12
               END
        INTO saklanan FROM tb_carisabit c WHERE c.cari_kod = kullanicikodu;
    END IF;
    IF FOUND THEN
        -- The answer is the login's own (throttling and the record of a failure included), without
        -- opening a session.
        SELECT l.sonuc INTO durum
          FROM public.ap_loginkontrol(kullanicikodu, sifre, CASE WHEN plasiyermi THEN k.terminal_no ELSE terminalno END,
                                      plasiyermi, true) l;
        gecerli := coalesce(durum.sonuc, 7) IN (0, 2);
        RETURN NEXT;
    END IF;
END;
$$;
