-- The customer's open order balances ("Sipariş Bakiyeleri", the order page, and the small window
-- of the search results): the open lines of his ERP customer orders dated between the two days
-- (the whole end day included), with the product's stock state and equivalents mark as the
-- search shows them. Newest first. The caller must reach the customer.
CREATE OR REPLACE FUNCTION ap_msiparisbak(carkods text, ilktarih timestamp, sontarih timestamp)
RETURNS TABLE (fisno varchar, stra_sipkont integer, sthar_tarih timestamp, stok_kodu varchar, stok_adi varchar,
               uretici_kodu varchar, marka varchar, muadil integer, muadil_kod integer, stok_durum varchar,
               stok_bakiye double precision, sthar_gcmik double precision, teslimmik double precision,
               kalanmik double precision, nettutar double precision)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
    PERFORM qiv_guvenlik.cari_denetle(carkods);
    RETURN QUERY
    SELECT b.fisno, b.stra_sipkont, b.sthar_tarih, b.stok_kodu, l.stok_adi, l.uretici_kodu, l.marka,
           -- as the search marks it for a customer: 1 another active member of the group has stock,
           -- 2 the group has other active members, none in stock
           CASE WHEN coalesce(l.muadil_grup, 0) = 0 OR m.muadilid IS NULL THEN 0
                WHEN m.aktif_stoklu - CASE WHEN k.stoklu AND k.aktif THEN 1 ELSE 0 END > 0 THEN 1
                WHEN m.aktif_uye - CASE WHEN k.aktif THEN 1 ELSE 0 END > 0 THEN 2
                ELSE 0 END,
           coalesce(l.muadil_grup, 0), coalesce(l.stok_durum, '5YOK')::varchar, coalesce(l.stok_bakiye, 0),
           b.sthar_gcmik, b.teslimmik, b.kalanmik, b.nettutar
      FROM vw_siparis_bakiye b
      LEFT JOIN vw_liste l ON l.stok_kodu = b.stok_kodu
      LEFT JOIN tb_katalog_satir k ON k.stok_kodu = b.stok_kodu
      LEFT JOIN tb_katalog_muadil m ON m.muadilid = l.muadil_grup AND l.muadil_grup <> 0
     WHERE b.cari_kod = carkods
       AND (ilktarih IS NULL OR b.sthar_tarih >= ilktarih::date)
       AND (sontarih IS NULL OR b.sthar_tarih < sontarih::date + 1)
     ORDER BY b.sthar_tarih DESC, b.fisno, b.stra_sipkont;
END
$$;
