-- The watch list of a customer (the order page's "Takip Edilecek Stok Listesi"): every watched
-- product with its name, brand, manufacturer code and stock state now, oldest first. The caller
-- must reach the customer.
CREATE OR REPLACE FUNCTION ap_takiplistesi(carikod text)
RETURNS TABLE (stok_kodu text, stok_adi text, marka text, uretici_kodu text, miktar double precision,
               stok_durum text, inckeyno integer, kayit_zamani timestamp)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
    PERFORM qiv_guvenlik.cari_denetle(carikod);
    RETURN QUERY
    SELECT t.stok_kodu::text, l.stok_adi::text, l.marka::text, l.uretici_kodu::text, t.miktar,
           l.stok_durum::text, t.inckeyno, t.kayit_zamani
      FROM tb_stoktakiplistesi t
      JOIN vw_liste l ON l.stok_kodu = t.stok_kodu
     WHERE t.cari_kodu = carikod
     ORDER BY t.kayit_zamani, t.inckeyno;
END
$$;

-- The representatives' overview ("Takip Listesi Kontrol"): the watch lines of the customers the
-- caller reaches, with the customer, his representative, the product's balance and list price;
-- with a representative code only the customers of that representative. Staff only.
CREATE OR REPLACE FUNCTION ap_takiplistesitum(plasiyerkodu text)
RETURNS TABLE (cari_kod text, cari_isim text, stok_kodu text, stok_adi text, uretici_kodu text,
               plasiyer_kodu text, kayit_zamani timestamp, marka text, stok_bakiye double precision,
               liste_fiat double precision, miktar double precision)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.personel_denetle();
    tumu boolean := qiv_guvenlik.tum_kapsam();
    kapsam text[] := qiv_guvenlik.kapsam();
BEGIN
    RETURN QUERY
    SELECT c.cari_kod::text, c.cari_isim::text, t.stok_kodu::text, l.stok_adi::text, l.uretici_kodu::text,
           c.plasiyer_kodu::text, t.kayit_zamani, l.marka::text, l.stok_bakiye::double precision,
           round(s.satis_fiat1 * CASE WHEN s.doviz_tipi = 0 THEN 1 ELSE coalesce(dv.doviz_deger, 0)::numeric END,
                 2)::double precision,
           t.miktar
      FROM tb_stoktakiplistesi t
      JOIN tb_carisabit c ON c.cari_kod = t.cari_kodu
      JOIN vw_liste l ON l.stok_kodu = t.stok_kodu
      JOIN tb_stoksabit s ON s.stok_kodu = t.stok_kodu
      LEFT JOIN tb_doviz dv ON dv.doviz_id = s.doviz_tipi
     WHERE (tumu OR t.cari_kodu = ANY (kapsam))
       AND (coalesce(ap_takiplistesitum.plasiyerkodu, '') = '' OR c.plasiyer_kodu = ap_takiplistesitum.plasiyerkodu)
     ORDER BY c.cari_kod, t.kayit_zamani, t.inckeyno;
END
$$;

-- Moves the customer's ticked arrivals (onay 1, the product now "1VAR" or "2KRT") into the basket
-- in one transaction: for each line, in key order and locked, the basket gains the watched
-- quantity (a product already in the basket gains it on its line: one line per customer and
-- product, ap_SepetKaydet with miktarekle) and the watch line is deleted. Any error leaves every
-- line where it was: on the watch list and not in the basket. The owner values are checked as for
-- every basket write. Returns each moved product with its basket quantity after the move and
-- yeni = 1 when its basket line is new.
CREATE OR REPLACE FUNCTION ap_takiplistesisepeteaktar(carikod text, plasiyermi text, plasiyerkodu text,
                                                      terminalno integer, kayitid text)
RETURNS TABLE (stok_kodu text, miktar double precision, yeni integer)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.cari_denetle(carikod);
    r record;
    y record;
BEGIN
    PERFORM qiv_guvenlik.sahip_denetle(k, ap_takiplistesisepeteaktar.plasiyermi, plasiyerkodu,
                                       ap_takiplistesisepeteaktar.terminalno);
    FOR r IN SELECT t.inckeyno, t.stok_kodu, t.miktar
               FROM tb_stoktakiplistesi t
               JOIN vw_liste l ON l.stok_kodu = t.stok_kodu
              WHERE t.cari_kodu = carikod AND t.onay = 1 AND l.stok_durum IN ('1VAR', '2KRT')
              ORDER BY t.inckeyno
                FOR UPDATE OF t LOOP
        SELECT * INTO y
          FROM ap_sepetkaydet(carikod, r.stok_kodu, r.miktar, ap_takiplistesisepeteaktar.plasiyermi, plasiyerkodu,
                              ap_takiplistesisepeteaktar.terminalno, 0, kayitid, '', 0, true);
        DELETE FROM tb_stoktakiplistesi t WHERE t.inckeyno = r.inckeyno;
        RETURN QUERY SELECT r.stok_kodu::text, y.yenimiktar, y.yeni;
    END LOOP;
END
$$;
