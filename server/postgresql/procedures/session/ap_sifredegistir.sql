-- ap_SifreDegistir(KULLANICIKODU, PLASIYERMI, TERMINALNO, ESKI, YENI): a user's own password
-- change, checked and written in one step on the server, so that nobody can set a password
-- without knowing the old one and no stored password ever reaches the client.
--   KULLANICIKODU  the representative's login code (PLASIYERMI true) or the customer code
--   TERMINALNO     the customer's terminal, 1 to 12; only that terminal's password changes
--                  (not used for representatives)
--   ESKI, YENI     password digests, 32 hexadecimal digits
-- One row with DEGISEN: 1 changed, 0 the old password is wrong or the user is unknown.
-- A customer terminal outside 1 to 12 or a new value that is not a digest raises an error.
-- Only a logged-in user changes a password, and only his own: a customer the password of his own
-- terminal (or of an account of his same-customer group, as he may work for it), a representative
-- or head-office user his own login's. This is the one thing a login with the initial password may
-- do; afterwards its session is released. Every other session of the account (other programs
-- logged in with the old password) is closed.
SET client_min_messages = warning;
CREATE OR REPLACE FUNCTION ap_sifredegistir(kullanicikodu text, plasiyermi boolean, terminalno integer,
                                            eski text, yeni text)
    RETURNS TABLE (degisen integer)
    LANGUAGE plpgsql
    VOLATILE
    SECURITY DEFINER
    SET search_path = pg_catalog, public, pg_temp
AS $$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.oturum(true);
    saklanan text;
    yeni_hash text;
    n integer := 0;
BEGIN
    IF coalesce(plasiyermi, false) <> (k.tur IN ('P', 'M'))
       OR (k.tur IN ('P', 'M') AND kullanicikodu IS DISTINCT FROM k.giris_kodu)
       OR (k.tur = 'C' AND (NOT qiv_guvenlik.cari_yetkili(
                                    ROW(k.anahtar_id, k.tur, k.giris_kodu, k.cari_kodu, k.terminal_no,
                                        k.plasiyer_kodu, k.kullanici_tipi, false)::qiv_guvenlik.kimlik,
                                    kullanicikodu)
                            OR terminalno IS DISTINCT FROM k.terminal_no)) THEN
        RAISE EXCEPTION 'Yalnızca kendi şifrenizi değiştirebilirsiniz.' USING ERRCODE = '42501';
    END IF;
    yeni_hash := dbo.af_sifresakla(yeni);
    -- The change through this procedure keeps the caller's own session (see the account triggers).
    PERFORM set_config('qiv.kendi_sifre_degisimi', 'E', true);
    IF coalesce(plasiyermi, false) THEN
        -- the row lock makes a second change running at the same time check against the result
        -- of the first
        SELECT p.sifre INTO saklanan FROM tb_plasiyer p
        WHERE p.plasiyer_giris_kodu = kullanicikodu FOR UPDATE;
        IF FOUND AND dbo.af_sifredogru(saklanan, eski) THEN
            UPDATE tb_plasiyer p SET sifre = yeni_hash WHERE p.plasiyer_giris_kodu = kullanicikodu;
            GET DIAGNOSTICS n = ROW_COUNT;
        END IF;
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
        INTO saklanan FROM tb_carisabit c WHERE c.cari_kod = kullanicikodu FOR UPDATE;
        IF FOUND AND dbo.af_sifredogru(saklanan, eski) THEN
            UPDATE tb_carisabit c SET
                sifre1 = CASE WHEN terminalno = 1 THEN yeni_hash ELSE c.sifre1 END,
                sifre2 = CASE WHEN terminalno = 2 THEN yeni_hash ELSE c.sifre2 END,
                sifre3 = CASE WHEN terminalno = 3 THEN yeni_hash ELSE c.sifre3 END,
                sifre4 = CASE WHEN terminalno = 4 THEN yeni_hash ELSE c.sifre4 END,
                sifre5 = CASE WHEN terminalno = 5 THEN yeni_hash ELSE c.sifre5 END,
                sifre6 = CASE WHEN terminalno = 6 THEN yeni_hash ELSE c.sifre6 END,
                sifre7 = CASE WHEN terminalno = 7 THEN yeni_hash ELSE c.sifre7 END,
                sifre8 = CASE WHEN terminalno = 8 THEN yeni_hash ELSE c.sifre8 END,
                sifre9 = CASE WHEN terminalno = 9 THEN yeni_hash ELSE c.sifre9 END,
                sifre10 = CASE WHEN terminalno = 10 THEN yeni_hash ELSE c.sifre10 END,
                sifre11 = CASE WHEN terminalno = 11 THEN yeni_hash ELSE c.sifre11 END,
                sifre12 = CASE WHEN terminalno = 12 THEN yeni_hash ELSE c.sifre12 END
            WHERE c.cari_kod = kullanicikodu;
            GET DIAGNOSTICS n = ROW_COUNT;
        END IF;
    END IF;
    IF n = 1 THEN
        UPDATE qiv_guvenlik.oturum_anahtari a SET sifre_degismeli = false WHERE a.id = k.anahtar_id;
    END IF;
    PERFORM set_config('qiv.kendi_sifre_degisimi', '', true);
    degisen := n;
    RETURN NEXT;
END;
$$;
