-- "En Çok Satan Ürünler": the hundred products ordered most (customer-order lines of the last 90
-- days, every customer's), most first, as the customer CARIKOD sees their prices and marks.
CREATE OR REPLACE FUNCTION ap_coksatan(carikod text)
RETURNS TABLE (img integer, stok_kodu varchar(35), stok_adi varchar(100), uretici_kodu varchar(35),
               stok_durum varchar(4), marka varchar(30), arac_marka varchar(200), liste_fiat double precision)
LANGUAGE plpgsql SECURITY DEFINER SET jit = off SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    pls boolean := katalog_plasiyer_gorunumu(carikod, true);
BEGIN
    RETURN QUERY
    WITH satis AS (
        SELECT o.stok_kodu, sum(o.sthar_gcmik) AS miktar
          FROM tblsipatra o
         WHERE o.sthar_tarih >= LOCALTIMESTAMP - interval '90 days' AND o.sthar_gckod = 'C'
         GROUP BY o.stok_kodu),
    c AS MATERIALIZED (
        SELECT st.stok_kodu::text AS kod, st.miktar
          FROM satis st
          JOIN tb_stoksabit s ON s.stok_kodu = st.stok_kodu
         WHERE pls OR s.aktif
         ORDER BY st.miktar DESC, st.stok_kodu
         LIMIT 100)
    SELECT r.img, r.stok_kodu, r.stok_adi, r.uretici_kodu, r.stok_durum, r.marka, r.arac_marka, r.liste_fiat
      FROM katalog_satirlari(ARRAY(SELECT c.kod FROM c), coalesce(carikod, ''), pls, false) r
      JOIN c ON c.kod = r.stok_kodu
     ORDER BY c.miktar DESC, r.stok_kodu;
END
$$;
