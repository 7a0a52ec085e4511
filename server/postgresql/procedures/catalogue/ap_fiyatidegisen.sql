-- "Fiyatı Değişen Ürünler" (staff): products whose list price changed within DAY days, the latest
-- changes first, at most 2000; FIAT1 is the price before the first change of those days (in TL at
-- today's rate, as the list price), LISTE_FIAT today's, as the customer CARIKOD sees it.
CREATE OR REPLACE FUNCTION ap_fiyatidegisen(carikod text, day integer)
RETURNS TABLE (img integer, stok_kodu varchar(35), stok_adi varchar(100), uretici_kodu varchar(35),
               stok_durum varchar(4), marka varchar(30), arac_marka varchar(200), fiat1 double precision,
               liste_fiat double precision)
LANGUAGE plpgsql SECURITY DEFINER SET jit = off SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.personel_denetle();
    pls boolean := katalog_plasiyer_gorunumu(carikod, true);
BEGIN
    IF ap_fiyatidegisen.day IS NULL OR ap_fiyatidegisen.day NOT BETWEEN 1 AND 3650 THEN
        RAISE EXCEPTION 'Gün sayısı 1 ile 3650 arasında olmalıdır.' USING ERRCODE = '22023';
    END IF;
    RETURN QUERY
    WITH ilk AS (
        SELECT DISTINCT ON (g.stok_kodu) g.stok_kodu, g.eski_fiat, g.doviz_tipi, g.degisim_tarihi
          FROM tb_stokfiyatgecmisi g
         WHERE g.degisim_tarihi >= LOCALTIMESTAMP - ap_fiyatidegisen.day * interval '1 day'
         ORDER BY g.stok_kodu, g.degisim_tarihi, g.inckeyno),
    d AS MATERIALIZED (
        SELECT i.stok_kodu::text AS kod, i.degisim_tarihi,
               round(i.eski_fiat * CASE WHEN i.doviz_tipi = 0 THEN 1
                                        ELSE coalesce((SELECT dv.doviz_deger FROM tb_doviz dv
                                                        WHERE dv.doviz_id = i.doviz_tipi), 1)::numeric END, 2) AS fiat
          FROM ilk i
          JOIN tb_stoksabit s ON s.stok_kodu = i.stok_kodu
         WHERE pls OR s.aktif
         ORDER BY i.degisim_tarihi DESC, i.stok_kodu
         LIMIT 2000)
    SELECT r.img, r.stok_kodu, r.stok_adi, r.uretici_kodu, r.stok_durum, r.marka, r.arac_marka,
           d.fiat::double precision, r.liste_fiat
      FROM katalog_satirlari(ARRAY(SELECT d.kod FROM d), coalesce(carikod, ''), pls, false) r
      JOIN d ON d.kod = r.stok_kodu
     ORDER BY d.degisim_tarihi DESC, r.stok_kodu;
END
$$;
