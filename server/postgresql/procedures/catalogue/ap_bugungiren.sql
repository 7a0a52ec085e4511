-- "Bugün Giren Ürünler": the products received between the two days (both whole days, at most
-- ten days apart), the latest receipts first and at most 2000 products, with the quantity
-- received to staff (customers get null there: quantities are
-- theirs to see only in the search, where the terminal's rights hide them), as the customer
-- CARIKOD sees their prices and marks.
CREATE OR REPLACE FUNCTION ap_bugungiren(carikod text, ilk timestamp, son timestamp)
RETURNS TABLE (img integer, stok_kodu varchar(35), stok_adi varchar(100), uretici_kodu varchar(35),
               sthar_gcmik double precision, muadil integer, muadil_kod integer, stok_durum varchar(4),
               marka varchar(30), arac_marka varchar(200), liste_fiat double precision)
LANGUAGE plpgsql SECURITY DEFINER SET jit = off SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    pls boolean := katalog_plasiyer_gorunumu(carikod, true);
    bas_gun date := ap_bugungiren.ilk::date;
    son_gun date := ap_bugungiren.son::date;
BEGIN
    IF bas_gun IS NULL OR son_gun IS NULL OR son_gun - bas_gun > 10 THEN
        RAISE EXCEPTION 'En Fazla 10 Gün aralık sorgulayabilirsiniz...' USING ERRCODE = '22023';
    END IF;
    RETURN QUERY
    -- The latest 4000 received before the inactive products are left out (for customers), so
    -- that the products are looked up for those only.
    WITH son AS (
        SELECT gi.stok_kodu, sum(gi.miktar) AS miktar, max(gi.giris_tarihi) AS son
          FROM tb_stokgiris gi
         WHERE gi.giris_tarihi >= bas_gun AND gi.giris_tarihi < son_gun + 1
         GROUP BY gi.stok_kodu
         ORDER BY max(gi.giris_tarihi) DESC, gi.stok_kodu
         LIMIT 4000),
    g AS MATERIALIZED (
        SELECT sn.stok_kodu::text AS kod, sn.miktar, sn.son
          FROM son sn
          JOIN tb_stoksabit s ON s.stok_kodu = sn.stok_kodu
         WHERE pls OR s.aktif
         ORDER BY sn.son DESC, sn.stok_kodu
         LIMIT 2000)
    SELECT r.img, r.stok_kodu, r.stok_adi, r.uretici_kodu, CASE WHEN pls THEN g.miktar END, r.muadil,
           r.muadil_kod, r.stok_durum, r.marka, r.arac_marka, r.liste_fiat
      FROM katalog_satirlari(ARRAY(SELECT g.kod FROM g), coalesce(carikod, ''), pls, false) r
      JOIN g ON g.kod = r.stok_kodu
     ORDER BY g.son DESC, r.stok_kodu;
END
$$;
