-- "Müşteri Sipariş Bakiyeleri" of the search results: who still waits for the product, the open
-- lines of the ERP customer orders of one branch (null: every branch) for the stock, of the
-- customers the caller reaches. Representatives and head office only. Oldest first.
CREATE OR REPLACE FUNCTION ap_stokmusterisiparis(stokkodu text, subekodu integer)
RETURNS TABLE (sthar_tarih timestamp, fisno varchar, stok_kodu varchar, cari_kod varchar, cari_isim varchar,
               sthar_gcmik double precision, teslimmik double precision, kalanmik double precision)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    kapsam text[];
    tum boolean;
BEGIN
    PERFORM qiv_guvenlik.personel_denetle();
    kapsam := qiv_guvenlik.kapsam();
    tum := qiv_guvenlik.tum_kapsam();
    RETURN QUERY
    SELECT b.sthar_tarih, b.fisno, b.stok_kodu, b.cari_kod, coalesce(c.cari_isim, '')::varchar,
           b.sthar_gcmik, b.teslimmik, b.kalanmik
      FROM vw_siparis_bakiye b
      LEFT JOIN tb_carisabit c ON c.cari_kod = b.cari_kod
     WHERE b.stok_kodu = stokkodu
       AND (subekodu IS NULL OR b.sube_kodu = subekodu)
       AND (tum OR b.cari_kod = ANY (kapsam))
     ORDER BY b.sthar_tarih, b.fisno, b.stra_sipkont;
END
$$;
