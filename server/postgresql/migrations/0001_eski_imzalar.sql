-- Routines whose parameters or result columns changed while the reference database was still
-- loaded without migrations. CREATE OR REPLACE cannot rename a parameter or change a result, so
-- a database loaded before the change keeps the earlier form: it is dropped here and the current
-- one is made from its file in this same transaction, with the client's right to call it, so no
-- caller ever finds the routine missing. On a database that has the current forms (every one
-- loaded since the session-bound login) nothing changes.
--
--   ap_AltKategori, ap_HizliStok  a parameter was named like a result column (PL/pgSQL refuses
--                                 to run such a body); renamed
--   ap_LoginKontrol               OTURUMANAHTARI and SIFREDEGISMELI added to the result
--   ap_SepetKaydet                MIKTAREKLE added; the form without it would make every call of
--                                 ten arguments ambiguous
--   the others                    result columns and parameter names as they are now, for
--                                 databases of still earlier loads
SET client_min_messages = warning;
SELECT set_config('qiv.istemci', :'istemci', true);

CREATE TEMP TABLE eski_imza (imza text, dosya text) ON COMMIT DROP;
DO $$
DECLARE
    r record;
BEGIN
    FOR r IN
        SELECT b.imza, b.dosya, p.oid::regprocedure AS eski
          FROM (VALUES
            ('public.ap_altkategori(text)', 'catalogue/ap_altkategori.sql',
             'desen text', 'TABLE(kod character varying, aciklama character varying)'),
            ('public.ap_hizlistok(text,text,text)', 'catalogue/ap_hizlistok.sql',
             'metin text, marka_adi text, muadilid text',
             'TABLE(img integer, stok_kodu character varying, stok_adi character varying, uretici_kodu character varying, stok_bakiye double precision, satis1 double precision, muadil_kod integer, marka character varying, grup_kodu character varying, kod_1 character varying, kod_2 character varying, kod_3 character varying, kod_4 character varying, kod_5 character varying, kull1s character varying, kull2s character varying, kull3s character varying, kull4s character varying, kull5s character varying, kull6s character varying, kull7s character varying, kull8s character varying)'),
            ('public.ap_loginkontrol(text,text,integer,boolean,boolean)', 'session/ap_loginkontrol.sql',
             'giriskodu text, pass text, terminalno integer, isplasiyer boolean, iskontrol boolean',
             'TABLE(sonuc integer, caridurum text, plskodu text, is_kargolimit boolean, byedek boolean, fyedek double precision, syedek text, iadeyetki text, netsisadi text, netsisfifre text, kullanicitipi integer, plskisit text, isk_isactive boolean, iskkisit_isactive boolean, siparis_message boolean, pos_message boolean, isozelfiyat boolean, oturumanahtari text, sifredegismeli boolean)'),
            ('public.ap_cariyetkigetir(text,integer)', 'session/ap_cariyetkigetir.sql',
             'carikod text, terminalno integer',
             'TABLE(siparis_gecme boolean, arama_yapsin boolean, hareket_gorme boolean, yaslandirma_gorme boolean, pos_kullanim boolean, beklemevrak_gorme boolean, encoksatan_gorme boolean, repxpert_gorme boolean, resim_goster boolean, muadil_goster boolean, miktar_gosterme boolean)'),
            ('public.ap_sifredegistir(text,boolean,integer,text,text)', 'session/ap_sifredegistir.sql',
             'kullanicikodu text, plasiyermi boolean, terminalno integer, eski text, yeni text',
             'TABLE(degisen integer)'),
            ('public.ap_sifrekontrol(text,boolean,integer,text)', 'session/ap_sifrekontrol.sql',
             'kullanicikodu text, plasiyermi boolean, terminalno integer, sifre text', 'TABLE(gecerli boolean)'),
            ('public.ap_getmessage(text,text,integer,text)', 'messages/ap_getmessage.sql',
             'plakodu text, carikod text, terminalno integer, yeri text',
             'TABLE(tip character varying, aciklama text, inckeyno integer, resim bytea)'),
            ('public.ap_getmessage2(text,text,integer)', 'messages/ap_getmessage2.sql',
             'plakodu text, carikod text, terminalno integer',
             'TABLE(tip character varying, aciklama text, inckeyno integer, resim bytea)'),
            ('public.ap_getyuruyenyazi(text,text)', 'messages/ap_getyuruyenyazi.sql',
             'plakodu text, carikod text', 'TABLE(yazi text, sure integer)'),
            ('public.ap_oturumbagla(text)', 'access/10_oturum.sql', 'anahtar text', 'TABLE(sonuc integer)'),
            ('public.ap_oturumkapat()', 'access/10_oturum.sql', '', 'TABLE(kapanan integer)'),
            ('public.ap_sepetkaydet(text,text,double precision,text,text,integer,double precision,text,text,double precision,boolean)',
             'basket/ap_sepetkaydet.sql',
             'carikod text, stokkodu text, miktar double precision, plasiyermi text, plasiyerkodu text, terminalno integer, cepisk double precision, kayitid text, spnot text, ozelfiyat double precision, miktarekle boolean DEFAULT false',
             'TABLE(inckeyno integer, yeni integer, yenimiktar double precision)'),
            -- the form without MIKTAREKLE goes whatever it returns
            ('public.ap_sepetkaydet(text,text,double precision,text,text,integer,double precision,text,text,double precision)',
             'basket/ap_sepetkaydet.sql', NULL, NULL)
          ) AS b (imza, dosya, parametreler, sonuc)
          JOIN pg_proc p ON p.oid = to_regprocedure(b.imza)
         WHERE b.parametreler IS NULL
            OR pg_get_function_arguments(p.oid) <> b.parametreler
            OR pg_get_function_result(p.oid) <> b.sonuc
    LOOP
        EXECUTE format('DROP FUNCTION %s', r.eski);
        INSERT INTO eski_imza VALUES (r.imza, r.dosya);
    END LOOP;
END
$$;

-- The current forms, from the files the definitions step runs later anyway. Their bodies may name
-- objects that step makes, so they are not checked now.
SET LOCAL check_function_bodies = off;
SELECT count(*) > 0 AS yeniden FROM eski_imza WHERE dosya = 'catalogue/ap_altkategori.sql' \gset
\if :yeniden
\ir ../procedures/catalogue/ap_altkategori.sql
\endif
SELECT count(*) > 0 AS yeniden FROM eski_imza WHERE dosya = 'catalogue/ap_hizlistok.sql' \gset
\if :yeniden
\ir ../procedures/catalogue/ap_hizlistok.sql
\endif
SELECT count(*) > 0 AS yeniden FROM eski_imza WHERE dosya = 'session/ap_loginkontrol.sql' \gset
\if :yeniden
\ir ../procedures/session/ap_loginkontrol.sql
\endif
SELECT count(*) > 0 AS yeniden FROM eski_imza WHERE dosya = 'session/ap_cariyetkigetir.sql' \gset
\if :yeniden
\ir ../procedures/session/ap_cariyetkigetir.sql
\endif
SELECT count(*) > 0 AS yeniden FROM eski_imza WHERE dosya = 'session/ap_sifredegistir.sql' \gset
\if :yeniden
\ir ../procedures/session/ap_sifredegistir.sql
\endif
SELECT count(*) > 0 AS yeniden FROM eski_imza WHERE dosya = 'session/ap_sifrekontrol.sql' \gset
\if :yeniden
\ir ../procedures/session/ap_sifrekontrol.sql
\endif
SELECT count(*) > 0 AS yeniden FROM eski_imza WHERE dosya = 'messages/ap_getmessage.sql' \gset
\if :yeniden
\ir ../procedures/messages/ap_getmessage.sql
\endif
SELECT count(*) > 0 AS yeniden FROM eski_imza WHERE dosya = 'messages/ap_getmessage2.sql' \gset
\if :yeniden
\ir ../procedures/messages/ap_getmessage2.sql
\endif
SELECT count(*) > 0 AS yeniden FROM eski_imza WHERE dosya = 'messages/ap_getyuruyenyazi.sql' \gset
\if :yeniden
\ir ../procedures/messages/ap_getyuruyenyazi.sql
\endif
SELECT count(*) > 0 AS yeniden FROM eski_imza WHERE dosya = 'access/10_oturum.sql' \gset
\if :yeniden
\ir ../procedures/access/10_oturum.sql
\endif
SELECT count(*) > 0 AS yeniden FROM eski_imza WHERE dosya = 'basket/ap_sepetkaydet.sql' \gset
\if :yeniden
\ir ../procedures/basket/ap_sepetkaydet.sql
\endif
RESET check_function_bodies;

-- The client calls every ap_ procedure (security/yetkiler.sql grants the same again later).
DO $$
DECLARE
    r record;
BEGIN
    FOR r IN SELECT DISTINCT p.oid::regprocedure AS ad
               FROM eski_imza e JOIN pg_proc p ON p.proname = substring(e.imza FROM '^public\.(\w+)\(')
                                              AND p.pronamespace = 'public'::regnamespace LOOP
        EXECUTE format('REVOKE ALL ON FUNCTION %s FROM PUBLIC', r.ad);
        EXECUTE format('GRANT EXECUTE ON FUNCTION %s TO %I', r.ad, current_setting('qiv.istemci'));
    END LOOP;
END
$$;
