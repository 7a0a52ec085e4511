-- The supplier stock note of one product ("Fabrika Stok"). Representatives and head office also
-- see the quantity the supplier holds; customers see only whether it is there and how long supply
-- takes.
CREATE OR REPLACE FUNCTION ap_tedarikcistokaciklama(stokkodu text, plasiyermi boolean)
RETURNS TABLE (aciklama text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    pls boolean := coalesce(ap_tedarikcistokaciklama.plasiyermi, false)
                   AND (qiv_guvenlik.oturum()).tur IN ('P', 'M');
BEGIN
    RETURN QUERY
    SELECT concat_ws(E'\n',
               CASE WHEN t.miktar > 0 THEN 'Tedarikçi stoğunda mevcut' ELSE 'Tedarikçi stoğunda yok' END
                 || CASE WHEN pls AND t.miktar > 0
                         THEN ' (' || trim(to_char(t.miktar, 'FM999G999G990')) || ' adet)' ELSE '' END,
               CASE WHEN t.temin_suresi > 0 THEN 'Temin süresi: ' || t.temin_suresi || ' gün' END,
               nullif(t.aciklama, ''))
      FROM tb_tedarikcistok t
     WHERE t.stok_kodu = stokkodu;
END
$$;
