-- The stock information of the add-to-basket window for one product and customer: name, prices
-- and stock states exactly as the product search shows them, minimum and carton quantities, the
-- extra-discount limit (KISIT, percent; 0 = none may be given) and the product's warning (UYARI).
-- No row for an unknown product. The caller must reach the customer.
-- The catalogue functions it calls load after this folder.
CREATE OR REPLACE FUNCTION ap_stokbilgigetir(stok_kodu text, carikod text)
RETURNS TABLE (stok_adi text, liste_fiat double precision, netmaliyet double precision,
               kdvnetmaliyet double precision, stok_durum text, stok_durum1 text, stok_durum2 text,
               tstokdurum integer, br1_payda integer, img integer, br2_payda integer, olcu_br1 text,
               kisit integer, uyari text)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET jit = off
SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
PERFORM qiv_guvenlik.fiyat_carisi_denetle(carikod);
RETURN QUERY
SELECT r.stok_adi::text, r.liste_fiat, r.netmaliyet, r.kdvnetmaliyet, r.stok_durum::text,
       r.stok_durum1::text, r.stok_durum2::text,
       CASE WHEN r.tstokdurum ~ '^[0-9]+$' THEN r.tstokdurum::integer ELSE 0 END,
       r.br1_payda, r.img, r.br2_payda, r.olcu_br1::text, s.iskonto_kisit, s.uyari::text
  FROM katalog_satirlari(ARRAY[ap_stokbilgigetir.stok_kodu], coalesce(carikod, ''), true, false) r
  JOIN tb_stoksabit s ON s.stok_kodu = r.stok_kodu;
END
$$;
