-- "En Çok Satan Ürünler": the hundred products ordered most (customer-order lines of the last 30
-- days, every customer's; for a customer the active ones among the 500 ordered most), most first,
-- as the customer CARIKOD sees their prices and marks. The ranking is kept in tb_coksatan and
-- reckoned again when it is older than an hour, by one caller at a time (the others read the one
-- kept meanwhile); summing a month of a busy distributor's lines at every call took most of a
-- second. A standby server, which cannot write, reckons it for the call.
CREATE OR REPLACE FUNCTION ap_coksatan(carikod text)
RETURNS TABLE (img integer, stok_kodu varchar(35), stok_adi varchar(100), uretici_kodu varchar(35),
               stok_durum varchar(4), marka varchar(30), arac_marka varchar(200), liste_fiat double precision)
LANGUAGE plpgsql SECURITY DEFINER SET jit = off SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    pls boolean := katalog_plasiyer_gorunumu(carikod, true);
    yedek boolean := pg_is_in_recovery();
BEGIN
    IF NOT yedek AND coalesce((SELECT z.hesaplandi FROM tb_coksatan_zamani z), '-infinity') < LOCALTIMESTAMP - interval '1 hour'
       AND pg_try_advisory_xact_lock(hashtext('ap_coksatan')) THEN
        DELETE FROM tb_coksatan;
        INSERT INTO tb_coksatan (sira, stok_kodu, miktar)
        SELECT row_number() OVER (ORDER BY t.miktar DESC, t.stok_kodu), t.stok_kodu, t.miktar
          FROM (SELECT o.stok_kodu, sum(o.sthar_gcmik) AS miktar
                  FROM tblsipatra o
                 WHERE o.sthar_tarih >= LOCALTIMESTAMP - interval '30 days' AND o.sthar_gckod = 'C'
                 GROUP BY o.stok_kodu
                 ORDER BY sum(o.sthar_gcmik) DESC, o.stok_kodu
                 LIMIT 500) t;
        INSERT INTO tb_coksatan_zamani (tek, hesaplandi) VALUES (true, LOCALTIMESTAMP)
        ON CONFLICT (tek) DO UPDATE SET hesaplandi = excluded.hesaplandi;
    END IF;
    RETURN QUERY
    WITH ilk AS (
        SELECT k.stok_kodu, k.miktar, k.sira FROM tb_coksatan k WHERE NOT yedek
        UNION ALL
        SELECT t.stok_kodu, t.miktar, row_number() OVER (ORDER BY t.miktar DESC, t.stok_kodu)::integer
          FROM (SELECT o.stok_kodu, sum(o.sthar_gcmik) AS miktar
                  FROM tblsipatra o
                 WHERE yedek AND o.sthar_tarih >= LOCALTIMESTAMP - interval '30 days' AND o.sthar_gckod = 'C'
                 GROUP BY o.stok_kodu
                 ORDER BY sum(o.sthar_gcmik) DESC, o.stok_kodu
                 LIMIT 500) t),
    c AS MATERIALIZED (
        SELECT i.stok_kodu::text AS kod, i.sira
          FROM ilk i
          JOIN tb_stoksabit s ON s.stok_kodu = i.stok_kodu
         WHERE pls OR s.aktif
         ORDER BY i.sira
         LIMIT 100)
    SELECT r.img, r.stok_kodu, r.stok_adi, r.uretici_kodu, r.stok_durum, r.marka, r.arac_marka, r.liste_fiat
      FROM katalog_satirlari(ARRAY(SELECT c.kod FROM c), coalesce(carikod, ''), pls, false) r
      JOIN c ON c.kod = r.stok_kodu
     ORDER BY c.sira;
END
$$;
