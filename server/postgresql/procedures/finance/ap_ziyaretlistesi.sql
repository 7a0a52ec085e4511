-- The visits of bas..bit (days) with the collections recorded for the customer on the visit's day,
-- of the customers of the representative plskodu (null or empty: all), among those the caller
-- reaches; newest first. For representatives and head office only.
CREATE OR REPLACE FUNCTION ap_ziyaretlistesi(plskodu text, bas timestamp, bitis timestamp)
RETURNS TABLE (plasiyer_kodu varchar(20), tarih date, cari_kod varchar(35), cari_isim text, il text, ilce text,
               tahsilat double precision)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.personel_denetle();
    tum boolean := qiv_guvenlik.tum_kapsam();
    kapsam text[] := qiv_guvenlik.kapsam();
BEGIN
RETURN QUERY
SELECT c.plasiyer_kodu, z.tarih, z.cari_kod, c.cari_isim, c.il, c.ilce,
       coalesce((SELECT sum(t.tl_miktar) FROM tb_tahsilatlistesi t
                  WHERE t.tl_carikod = z.cari_kod AND t.tl_tarih = z.tarih), 0)::double precision
  FROM tb_ziyaret z
  JOIN tb_carisabit c ON c.cari_kod = z.cari_kod
 WHERE z.tarih BETWEEN bas::date AND bitis::date
   AND (plskodu IS NULL OR plskodu = '' OR c.plasiyer_kodu = plskodu)
   AND (tum OR z.cari_kod = ANY (kapsam))
 ORDER BY z.tarih DESC, z.cari_kod;
END
$$;
