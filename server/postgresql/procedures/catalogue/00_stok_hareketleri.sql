-- The stock movements of one product in one ERP data set, for ap_GetCariStokHareket and
-- ap_GetStokHareket (schema/510_erp_stok_hareketleri.sql: which table holds which year).
SET client_min_messages = warning;

-- One movement row with the names the client reads (it matches them without regard to case).
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_type t JOIN pg_namespace n ON n.oid = t.typnamespace
                    WHERE t.typname = 'stok_hareket_satiri' AND n.nspname = 'public') THEN
        CREATE TYPE public.stok_hareket_satiri AS (
            sthar_tarih timestamp, fisno varchar(15), sthar_htur char(1), sthar_gckod char(1),
            sthar_nf double precision, sthar_bf double precision, kdvli double precision,
            sthar_kdv double precision, sthar_dovtip smallint, sthar_dovfiat double precision,
            sube_kodu smallint, depo_kodu smallint, clc_giris_mik double precision,
            clc_cikis_mik double precision, aciklama varchar(100), plasiyer_kodu varchar(20),
            sthar_aciklama varchar(35), irsaliye_no varchar(15), irsaliye_tarih timestamp,
            sthar_satisk1 double precision, sthar_satisk2 double precision, stra_satisk3 double precision,
            stra_satisk4 double precision, stra_satisk5 double precision, stra_satisk6 double precision,
            sthar_malfisk double precision, sthar_odegun integer, s_yedek2 varchar(35));
    END IF;
END
$$;

-- The movement table of an ERP data set named by the client: only a data set of TB_STOKTABLO is
-- one, anything else is refused. The table's name is made from the year the list gives (never
-- from the client's text) and quoted as an identifier.
CREATE OR REPLACE FUNCTION erp_hareket_tablosu(p_sirket text) RETURNS text
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    y integer;
    son integer;
    ad text;
BEGIN
    SELECT t.yil INTO y FROM public.tb_stoktablo t WHERE t.sirket = p_sirket;
    IF y IS NULL THEN
        RAISE EXCEPTION 'Bu bir ERP yılı değil: %', coalesce(p_sirket, 'boş') USING ERRCODE = '22023';
    END IF;
    SELECT max(t.yil) INTO son FROM public.tb_stoktablo t;
    ad := CASE WHEN y = son THEN 'tblsthar' ELSE 'tblsthar_' || y::text END;
    IF to_regclass(format('public.%I', ad)) IS NULL THEN
        RAISE EXCEPTION 'ERP yılının hareketleri bulunamadı: %', p_sirket USING ERRCODE = '42P01';
    END IF;
    RETURN format('public.%I', ad);
END
$$;
REVOKE ALL ON FUNCTION erp_hareket_tablosu(text) FROM PUBLIC;

-- The movement rows. p_cari: one customer's movements; null: those of every customer in
-- p_kapsam (all when p_tum), and the incoming (purchase) movements when p_alislar. p_sube 0: every
-- branch. p_plasiyer: only the customers of that representative's card, and the purchases.
CREATE OR REPLACE FUNCTION stok_hareketleri(p_sirket text, p_stok text, p_cari text, p_kapsam text[],
                                            p_tum boolean, p_alislar boolean, p_sube integer,
                                            p_plasiyer text)
RETURNS SETOF stok_hareket_satiri
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    tablo text := erp_hareket_tablosu(p_sirket);
BEGIN
    IF p_sube IS NOT NULL AND p_sube < 0 THEN
        RAISE EXCEPTION 'Şube kodu geçersiz: %', p_sube USING ERRCODE = '22023';
    END IF;
    RETURN QUERY EXECUTE format($q$
        SELECT h.sthar_tarih, h.fisno, h.sthar_htur, h.sthar_gckod, h.sthar_nf, h.sthar_bf,
               h.sthar_nf * (1 + h.sthar_kdv / 100), h.sthar_kdv, h.sthar_dovtip, h.sthar_dovfiat,
               h.sube_kodu, h.depo_kodu,
               CASE WHEN h.sthar_gckod = 'G' THEN h.sthar_gcmik ELSE 0 END,
               CASE WHEN h.sthar_gckod = 'G' THEN 0 ELSE h.sthar_gcmik END,
               coalesce(nullif(c.cari_isim, ''), h.sthar_aciklama)::varchar(100), h.plasiyer_kodu,
               h.sthar_aciklama, h.irsaliye_no, h.irsaliye_tarih, h.sthar_satisk, h.sthar_satisk2,
               h.stra_satisk3, h.stra_satisk4, h.stra_satisk5, h.stra_satisk6, h.sthar_malfisk,
               h.sthar_odegun, h.s_yedek2
          FROM %s h
          LEFT JOIN public.tblcasabit c ON c.cari_kod = h.sthar_carikod
          LEFT JOIN public.tb_carisabit k ON k.cari_kod = h.sthar_carikod
         WHERE h.stok_kodu = $1
           AND ($5 IS NULL OR $5 = 0 OR h.sube_kodu = $5)
           AND CASE WHEN $2 IS NOT NULL THEN h.sthar_carikod = $2
                    ELSE ((h.sthar_gckod = 'G' AND $4 AND k.cari_kod IS NULL)
                          OR (($3 OR h.sthar_carikod = ANY ($6))
                              AND ($7 IS NULL OR k.plasiyer_kodu = $7)))
               END
         ORDER BY h.sthar_tarih, h.inckeyno
    $q$, tablo)
    USING p_stok, p_cari, coalesce(p_tum, false), coalesce(p_alislar, false), p_sube,
          coalesce(p_kapsam, '{}'), p_plasiyer;
END
$$;
REVOKE ALL ON FUNCTION stok_hareketleri(text, text, text, text[], boolean, boolean, integer, text) FROM PUBLIC;
