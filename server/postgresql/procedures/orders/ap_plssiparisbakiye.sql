-- The representatives' "Müşteri Sipariş Bakiyeleri": the open order lines of the customers whose
-- card names the representative (null: every customer), of the branch (null: every branch),
-- always only of the customers the caller reaches. Representatives and head office only.
CREATE OR REPLACE FUNCTION ap_plssiparisbakiye(plasiyerkodu text, subekodu integer)
RETURNS TABLE (plasiyer_kodu varchar, cari_kod varchar, cari_isim varchar, il varchar, ilce varchar,
               fisno varchar, tarih timestamp, stok_kodu varchar, stok_adi varchar, uretici_kodu varchar,
               marka varchar, stok_bakiye double precision, miktar double precision, teslimmik double precision,
               kalanmik double precision, kalantutar double precision)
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
    SELECT coalesce(c.plasiyer_kodu, '')::varchar, b.cari_kod, coalesce(c.cari_isim, '')::varchar,
           coalesce(c.il, '')::varchar, coalesce(c.ilce, '')::varchar, b.fisno, b.sthar_tarih, b.stok_kodu,
           l.stok_adi, l.uretici_kodu, l.marka, coalesce(l.stok_bakiye, 0), b.sthar_gcmik, b.teslimmik,
           b.kalanmik, b.nettutar
      FROM vw_siparis_bakiye b
      LEFT JOIN tb_carisabit c ON c.cari_kod = b.cari_kod
      LEFT JOIN vw_liste l ON l.stok_kodu = b.stok_kodu
     WHERE (plasiyerkodu IS NULL OR c.plasiyer_kodu = plasiyerkodu)
       AND (subekodu IS NULL OR b.sube_kodu = subekodu)
       AND (tum OR b.cari_kod = ANY (kapsam))
     ORDER BY c.plasiyer_kodu, c.cari_isim, b.cari_kod, b.sthar_tarih, b.fisno, b.stra_sipkont;
END
$$;
