-- Who a connection is. Every installation reaches the database with the same login, so the login
-- says nothing about the user; a successful ap_LoginKontrol says who this backend is, and that is
-- recorded here, in a schema the client's login cannot read or write. The procedures, the row
-- policies and the views ask qiv_guvenlik.kimlik() (see procedures/security/) and refuse or hide
-- what the logged-in user may not reach.
--
--   oturum_anahtari    one row per login: who (kind, customer and terminal, representative) and
--                      the digest of the session token the login returned. Further connections of
--                      the same program (a reconnect, the banner loaders, the ERP connection)
--                      present the token to ap_OturumBagla. Logging out, a password change and an
--                      account switched off revoke it (iptal); it expires after anahtar_bos_sure
--                      without use.
--   oturum_baglantisi  which backend speaks for which login: keyed by the backend's process id and
--                      start time, so an identity never passes to a later backend that reuses the
--                      process id.
SET client_min_messages = warning;
CREATE SCHEMA IF NOT EXISTS qiv_guvenlik;

CREATE TABLE IF NOT EXISTS qiv_guvenlik.ayar (
    tek boolean PRIMARY KEY DEFAULT true CHECK (tek),
    -- a token unused this long binds no further connection
    anahtar_bos_sure interval NOT NULL DEFAULT '12 hours',
    -- this many failed logins of one code within giris_hata_suresi refuse the code for that long
    giris_hata_siniri integer NOT NULL DEFAULT 10 CHECK (giris_hata_siniri > 0),
    giris_hata_suresi interval NOT NULL DEFAULT '15 minutes',
    -- the distributor's initial password, stored as the account passwords are (a bcrypt hash of
    -- its digest); a login with it may only change its password. Null: no initial password.
    ilk_sifre text
);
INSERT INTO qiv_guvenlik.ayar (tek) VALUES (true) ON CONFLICT DO NOTHING;

CREATE TABLE IF NOT EXISTS qiv_guvenlik.oturum_anahtari (
    id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    -- SHA-256 of the token; the token itself is never stored
    ozet bytea NOT NULL UNIQUE,
    -- C customer, P representative, M head office
    tur char(1) NOT NULL CHECK (tur IN ('C', 'P', 'M')),
    -- the code typed at login: the customer code, or the representative's login code
    giris_kodu varchar(35) NOT NULL,
    -- a customer's own code ('' for representatives)
    cari_kodu varchar(35) NOT NULL DEFAULT '',
    terminal_no smallint NOT NULL CHECK (terminal_no BETWEEN 1 AND 12),
    -- the representative's ERP code (tb_plasiyer.plasiyer_kodu); a customer's is ''
    plasiyer_kodu varchar(20) NOT NULL DEFAULT '',
    kullanici_tipi integer NOT NULL,
    sifre_degismeli boolean NOT NULL DEFAULT false,
    olusturma timestamptz NOT NULL DEFAULT now(),
    son_kullanim timestamptz NOT NULL DEFAULT now(),
    iptal timestamptz
);
CREATE INDEX IF NOT EXISTS ix_oturum_anahtari_hesap ON qiv_guvenlik.oturum_anahtari (tur, giris_kodu)
    WHERE iptal IS NULL;

CREATE TABLE IF NOT EXISTS qiv_guvenlik.oturum_baglantisi (
    pid integer PRIMARY KEY,
    baslangic timestamptz NOT NULL,
    anahtar_id bigint NOT NULL REFERENCES qiv_guvenlik.oturum_anahtari ON DELETE CASCADE,
    baglanma timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX IF NOT EXISTS ix_oturum_baglantisi_anahtar ON qiv_guvenlik.oturum_baglantisi (anahtar_id);

-- The identity of the calling backend as the checks use it; all fields null when there is none.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_type t JOIN pg_namespace n ON n.oid = t.typnamespace
                    WHERE t.typname = 'kimlik' AND n.nspname = 'qiv_guvenlik') THEN
        CREATE TYPE qiv_guvenlik.kimlik AS (
            anahtar_id bigint,
            tur char(1),
            giris_kodu text,
            cari_kodu text,
            terminal_no integer,
            plasiyer_kodu text,
            kullanici_tipi integer,
            sifre_degismeli boolean);
    END IF;
END
$$;
