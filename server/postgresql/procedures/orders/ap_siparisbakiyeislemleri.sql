-- The staff list "Sipariş Bakiye İşlemleri": the open requests (durum 'A') of the customers the
-- caller reaches, oldest first. Representatives and head office only.
CREATE OR REPLACE FUNCTION ap_siparisbakiyeislemleri()
RETURNS TABLE (inc_key_no integer, cari_kod varchar, cari_isim varchar, islem_tarih timestamp, stok_kodu varchar,
               stok_adi varchar, siparis_no varchar, kalan_miktar double precision, islem varchar,
               aciklama varchar)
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
    SELECT i.inc_key_no, i.cari_kod, coalesce(c.cari_isim, '')::varchar, i.islem_tarih, i.stok_kodu,
           coalesce(s.stok_adi, '')::varchar, i.siparis_no, i.kalan_miktar, i.islem, i.aciklama
      FROM tb_siparisbakiyeislem i
      LEFT JOIN tb_carisabit c ON c.cari_kod = i.cari_kod
      LEFT JOIN tb_stoksabit s ON s.stok_kodu = i.stok_kodu
     WHERE i.durum = 'A'
       AND (tum OR i.cari_kod = ANY (kapsam))
     ORDER BY i.islem_tarih, i.inc_key_no;
END
$$;
