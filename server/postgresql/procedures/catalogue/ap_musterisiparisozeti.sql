-- ap_MusteriSiparisOzeti(STOKKODU): what the open customer-order lines of the ERP still hold of
-- one product for branch 0, summed over every customer — the representatives' hint "Müşteri
-- Siparişi" (a representative may see the total, not the customers' lines). Representatives and
-- head office only; no row when nothing is open. The conditions are the client's own summary
-- statement's, which a server without sessions runs itself.
CREATE OR REPLACE FUNCTION ap_musterisiparisozeti(stokkodu text)
RETURNS TABLE (miktar double precision)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
    PERFORM qiv_guvenlik.personel_denetle();
    RETURN QUERY
    SELECT sum(t.sthar_gcmik - t.firma_dovtut)
      FROM tblsipatra t
     WHERE t.sube_kodu = 0 AND t.sthar_htur = 'H' AND t.sthar_gckod = 'C'
       AND ((((t.sthar_gcmik > t.firma_dovtut) OR (t.sthar_malfisk <> t.firma_dovmal)) AND t.l_yedek9 <> -1)
            OR (((t.sthar_gcmik2 <> t.firma_dovtut) OR (t.kkmalf <> t.firma_dovmal)) AND t.l_yedek9 = -1))
       AND coalesce(t.c_yedek6, '') <> 'P' AND t.stok_kodu = stokkodu
     GROUP BY t.stok_kodu;
END
$$;
