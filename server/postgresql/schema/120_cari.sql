-- Customers: the account card with its per-terminal logins and column profile, the terminal
-- rights, and the customer view the client reads.

-- sifre1 … sifre12 are the logins of the customer's terminals 1 to 12: a salted bcrypt hash of
-- the 32-digit password digest the client sends (never the digest itself). A terminal whose
-- column is empty is not set up.
SET client_min_messages = warning;
CREATE TABLE IF NOT EXISTS tb_carisabit (
    cari_kod varchar(35) PRIMARY KEY,
    cari_isim text NOT NULL DEFAULT '',
    adres1 text NOT NULL DEFAULT '',
    adres2 text NOT NULL DEFAULT '',
    il text NOT NULL DEFAULT '',
    ilce text NOT NULL DEFAULT '',
    tel1 text NOT NULL DEFAULT '',
    tel2 text NOT NULL DEFAULT '',
    email text NOT NULL DEFAULT '',
    vergi_dairesi text NOT NULL DEFAULT '',
    vergi_no text NOT NULL DEFAULT '',
    -- price terms (tb_kosul_iskonto); '' for none
    kosul_kodu varchar(12) NOT NULL DEFAULT '',
    -- the responsible representative (tb_plskayit.kod)
    plasiyer_kodu varchar(20) NOT NULL DEFAULT '',
    caricarpan double precision NOT NULL DEFAULT 1,
    -- 'B' locked for invoice operations, 'C' locked for all operations, anything else free
    cari_durumu varchar(1) NOT NULL DEFAULT '',
    -- accounts with the same non-empty code form one same-customer group
    aynicari varchar(35) NOT NULL DEFAULT '',
    is_kargolimit boolean NOT NULL DEFAULT false,
    -- 'E' may log in; anything else: the login answers "definitions rejected"
    b2b_aktif varchar(1) NOT NULL DEFAULT 'E',
    byedek boolean NOT NULL DEFAULT false,
    fyedek double precision NOT NULL DEFAULT 0,
    syedek text NOT NULL DEFAULT '',
    iadeyetki text NOT NULL DEFAULT '',
    sifre1 text,
    sifre2 text,
    sifre3 text,
    sifre4 text,
    sifre5 text,
    sifre6 text,
    sifre7 text,
    sifre8 text,
    sifre9 text,
    sifre10 text,
    sifre11 text,
    sifre12 text,
    -- column profile of the search grid: 0 hidden, 1 shown, 2 hidden and locked
    kl_baslik text NOT NULL DEFAULT 'SATIŞ FİYATINIZ',
    kl_carpan double precision NOT NULL DEFAULT 1,
    kl_iskcarpan double precision NOT NULL DEFAULT 1,
    kl_resim smallint NOT NULL DEFAULT 1,
    kl_stok_kodu smallint NOT NULL DEFAULT 1,
    kl_stok_adi smallint NOT NULL DEFAULT 1,
    kl_stoknot smallint NOT NULL DEFAULT 1,
    kl_ureticikodu smallint NOT NULL DEFAULT 1,
    kl_marka smallint NOT NULL DEFAULT 1,
    kl_arac smallint NOT NULL DEFAULT 1,
    kl_birim smallint NOT NULL DEFAULT 1,
    kl_min_siparisadet smallint NOT NULL DEFAULT 1,
    kl_koliadedi smallint NOT NULL DEFAULT 1,
    kl_stok_durumu smallint NOT NULL DEFAULT 1,
    kl_tedarikcidurum smallint NOT NULL DEFAULT 0,
    kl_bakiye smallint NOT NULL DEFAULT 1,
    kl_liste_fiyati smallint NOT NULL DEFAULT 1,
    kl_kampanya_fiyati smallint NOT NULL DEFAULT 1,
    kl_isk1 smallint NOT NULL DEFAULT 1,
    kl_isk2 smallint NOT NULL DEFAULT 1,
    kl_isk3 smallint NOT NULL DEFAULT 1,
    kl_isk4 smallint NOT NULL DEFAULT 1,
    kl_isk5 smallint NOT NULL DEFAULT 1,
    kl_isk6 smallint NOT NULL DEFAULT 1,
    kl_isk7 smallint NOT NULL DEFAULT 1,
    kl_net_maliyet smallint NOT NULL DEFAULT 1,
    kl_kdv_dahil_net_maliyet smallint NOT NULL DEFAULT 1,
    kl_sizin_fiyatiniz smallint NOT NULL DEFAULT 1,
    kl_isk_fiat smallint NOT NULL DEFAULT 0,
    kl_muadil smallint NOT NULL DEFAULT 1,
    kl_tamamlayici smallint NOT NULL DEFAULT 1,
    kl_rafkodu smallint NOT NULL DEFAULT 1,
    kl_kampanya smallint NOT NULL DEFAULT 1,
    kl_dovizfiat smallint NOT NULL DEFAULT 0,
    kl_doviztipi smallint NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS tb_carisabit_plasiyer_kodu ON tb_carisabit (plasiyer_kodu);
CREATE INDEX IF NOT EXISTS tb_carisabit_aynicari ON tb_carisabit (aynicari) WHERE aynicari <> '';

-- Bare digests brought over from an older database become hashes (see tb_plasiyer).
UPDATE tb_carisabit SET
    sifre1 = CASE WHEN sifre1 ~ '^[0-9A-Fa-f]{32}$' THEN crypt(upper(sifre1), gen_salt('bf', 8)) ELSE sifre1 END,
    sifre2 = CASE WHEN sifre2 ~ '^[0-9A-Fa-f]{32}$' THEN crypt(upper(sifre2), gen_salt('bf', 8)) ELSE sifre2 END,
    sifre3 = CASE WHEN sifre3 ~ '^[0-9A-Fa-f]{32}$' THEN crypt(upper(sifre3), gen_salt('bf', 8)) ELSE sifre3 END,
    sifre4 = CASE WHEN sifre4 ~ '^[0-9A-Fa-f]{32}$' THEN crypt(upper(sifre4), gen_salt('bf', 8)) ELSE sifre4 END,
    sifre5 = CASE WHEN sifre5 ~ '^[0-9A-Fa-f]{32}$' THEN crypt(upper(sifre5), gen_salt('bf', 8)) ELSE sifre5 END,
    sifre6 = CASE WHEN sifre6 ~ '^[0-9A-Fa-f]{32}$' THEN crypt(upper(sifre6), gen_salt('bf', 8)) ELSE sifre6 END,
    sifre7 = CASE WHEN sifre7 ~ '^[0-9A-Fa-f]{32}$' THEN crypt(upper(sifre7), gen_salt('bf', 8)) ELSE sifre7 END,
    sifre8 = CASE WHEN sifre8 ~ '^[0-9A-Fa-f]{32}$' THEN crypt(upper(sifre8), gen_salt('bf', 8)) ELSE sifre8 END,
    sifre9 = CASE WHEN sifre9 ~ '^[0-9A-Fa-f]{32}$' THEN crypt(upper(sifre9), gen_salt('bf', 8)) ELSE sifre9 END,
    sifre10 = CASE WHEN sifre10 ~ '^[0-9A-Fa-f]{32}$' THEN crypt(upper(sifre10), gen_salt('bf', 8)) ELSE sifre10 END,
    sifre11 = CASE WHEN sifre11 ~ '^[0-9A-Fa-f]{32}$' THEN crypt(upper(sifre11), gen_salt('bf', 8)) ELSE sifre11 END,
    sifre12 = CASE WHEN sifre12 ~ '^[0-9A-Fa-f]{32}$' THEN crypt(upper(sifre12), gen_salt('bf', 8)) ELSE sifre12 END
WHERE concat_ws('|', sifre1, sifre2, sifre3, sifre4, sifre5, sifre6, sifre7, sifre8, sifre9, sifre10,
                sifre11, sifre12) ~ '(^|\|)[0-9A-Fa-f]{32}($|\|)';

-- What a customer terminal may do. terminal_no 0 holds the rights of all the customer's
-- terminals; a row for the terminal itself takes precedence. A customer without any row keeps the
-- client's design (everything allowed and shown).
CREATE TABLE IF NOT EXISTS tb_cariyetki (
    cari_kod varchar(35) NOT NULL REFERENCES tb_carisabit ON UPDATE CASCADE ON DELETE CASCADE,
    terminal_no integer NOT NULL CHECK (terminal_no BETWEEN 0 AND 12),
    siparis_gecme boolean NOT NULL DEFAULT true,
    arama_yapsin boolean NOT NULL DEFAULT true,
    hareket_gorme boolean NOT NULL DEFAULT true,
    yaslandirma_gorme boolean NOT NULL DEFAULT true,
    pos_kullanim boolean NOT NULL DEFAULT true,
    beklemevrak_gorme boolean NOT NULL DEFAULT true,
    encoksatan_gorme boolean NOT NULL DEFAULT true,
    repxpert_gorme boolean NOT NULL DEFAULT true,
    resim_goster boolean NOT NULL DEFAULT true,
    muadil_goster boolean NOT NULL DEFAULT true,
    -- true hides the quantity-on-hand columns
    miktar_gosterme boolean NOT NULL DEFAULT false,
    PRIMARY KEY (cari_kod, terminal_no)
);

-- The customer card as the client reads it; the login columns stay out of it.
CREATE OR REPLACE VIEW vw_cari WITH (security_invoker = true) AS
SELECT c.cari_kod, c.cari_isim, c.adres1, c.adres2, c.il, c.ilce, c.tel1, c.tel2, c.email,
       c.cari_durumu, c.aynicari, c.is_kargolimit, c.kosul_kodu, c.plasiyer_kodu, c.caricarpan,
       c.vergi_dairesi, c.vergi_no
FROM tb_carisabit c;
