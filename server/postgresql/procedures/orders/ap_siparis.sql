-- The customer's orders for the order page: onay 'H' gives the orders not yet transferred (waiting
-- 'H' and failed 'X'), 'E' the transferred ones; deleted orders ('S') and any other value give
-- nothing. Newest first. The caller must reach the customer.
CREATE OR REPLACE FUNCTION ap_siparis(carikod text, onay text)
RETURNS TABLE (siparis_no integer, tarih date, genel_toplam numeric, siparis_not text, entegre_no text,
               onaylayan text, aktaran text, onay_tarih timestamp, siparis_yanit text)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
    PERFORM qiv_guvenlik.cari_denetle(carikod);
    RETURN QUERY
    SELECT s.siparis_no, s.tarih, s.genel_toplam, s.siparis_not::text, s.entegre_no::text, s.onaylayan::text,
           s.aktaran::text, s.onay_tarih, s.siparis_yanit::text
      FROM tb_siparis s
     WHERE s.cari_kodu = carikod
       AND CASE upper(coalesce(onay, ''))
               WHEN 'H' THEN s.onaylanmis IN ('H', 'X')
               WHEN 'E' THEN s.onaylanmis = 'E'
               ELSE false
           END
     ORDER BY s.tarih DESC, s.siparis_no DESC;
END
$$;
