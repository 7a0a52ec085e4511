-- The quantity of a product still open on the customer's earlier orders: the ordered quantity of
-- the open customer-order lines less what was delivered of them. One row; 0 when nothing is open.
-- The catalogue functions it calls load after this folder.
CREATE OR REPLACE FUNCTION ap_bekleyensiparismiktar(stokkodu text, carikodu text)
RETURNS TABLE (miktar double precision)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
PERFORM qiv_guvenlik.fiyat_carisi_denetle(carikodu);
RETURN QUERY
SELECT coalesce(sum(greatest(t.sthar_gcmik - t.sthar_gcmik2, 0)), 0)::double precision
  FROM tblsipatra t
 WHERE t.stok_kodu = stokkodu
   AND t.sthar_carikod = carikodu
   AND t.sthar_ftirsip = '6'
   AND t.sthar_htur <> 'K';
END
$$;
