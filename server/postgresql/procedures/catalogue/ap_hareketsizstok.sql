-- "Hareketsiz Stok" (staff): products with stock in the main warehouse that have had no movement
-- for DAY days (no order line, no invoice or waybill line, no receipt), the largest balances
-- first, at most 2000 of them, as the customer CARIKOD sees their prices.
CREATE OR REPLACE FUNCTION ap_hareketsizstok(carikod text, day integer)
RETURNS TABLE (img integer, stok_kodu varchar(35), stok_adi varchar(100), uretici_kodu varchar(35),
               stok_bakiye double precision, marka varchar(30), arac_marka varchar(200),
               liste_fiat double precision)
LANGUAGE plpgsql SECURITY DEFINER SET jit = off SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.personel_denetle();
    pls boolean := katalog_plasiyer_gorunumu(carikod, true);
    bas timestamp;
BEGIN
    IF ap_hareketsizstok.day IS NULL OR ap_hareketsizstok.day NOT BETWEEN 1 AND 3650 THEN
        RAISE EXCEPTION 'Gün sayısı 1 ile 3650 arasında olmalıdır.' USING ERRCODE = '22023';
    END IF;
    bas := LOCALTIMESTAMP - ap_hareketsizstok.day * interval '1 day';
    RETURN QUERY
    -- Walked from the largest balance down, each product looked up in the movements by its code
    -- and the day: the walk stops at the rows it keeps, however many products moved.
    WITH aday AS MATERIALIZED (
        SELECT ks.stok_kodu::text AS kod, ks.stok_bakiye
          FROM tb_katalog_satir ks
         WHERE ks.stok_bakiye > 0 AND (pls OR ks.aktif)
           AND NOT EXISTS (SELECT 1 FROM tblsipatra o WHERE o.stok_kodu = ks.stok_kodu AND o.sthar_tarih >= bas)
           AND NOT EXISTS (SELECT 1 FROM tblsthar h WHERE h.stok_kodu = ks.stok_kodu AND h.sthar_tarih >= bas)
           AND NOT EXISTS (SELECT 1 FROM tb_stokgiris g WHERE g.stok_kodu = ks.stok_kodu AND g.giris_tarihi >= bas)
         ORDER BY ks.stok_bakiye DESC, ks.stok_kodu
         LIMIT 2000)
    SELECT r.img, r.stok_kodu, r.stok_adi, r.uretici_kodu, r.stok_bakiye, r.marka, r.arac_marka, r.liste_fiat
      FROM katalog_satirlari(ARRAY(SELECT a.kod FROM aday a), coalesce(carikod, ''), pls, false) r
      JOIN aday a ON a.kod = r.stok_kodu
     ORDER BY a.stok_bakiye DESC, r.stok_kodu;
END
$$;
