SET check_function_bodies = off; -- the lines follow ap_siparis, which may load after this file
-- The lines of exactly the orders ap_siparis lists for the same customer and approval value, with
-- the stock's name and maker code, the line's net amount and the amount with VAT. The caller must
-- reach the customer.
CREATE OR REPLACE FUNCTION ap_siparisdetay(carikod text, onay text)
RETURNS TABLE (siparis_no integer, stok_kodu text, stok_adi text, uretici_kodu text, miktar double precision,
               net_fiat numeric, nettutar numeric, kdvnettutar numeric, kayit_id text, gonderen_id text)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
    PERFORM qiv_guvenlik.cari_denetle(carikod);
    RETURN QUERY
    SELECT d.siparis_no, d.stok_kodu::text, coalesce(st.stok_adi, '')::text, coalesce(st.uretici_kodu, '')::text,
           d.miktar, d.netfiyat, round(d.netfiyat * d.miktar::numeric, 2),
           round(d.netfiyat * d.miktar::numeric * (100 + d.kdv_orani::numeric) / 100, 2),
           d.kayit_id::text, d.gonderen_id::text
      FROM ap_siparis(carikod, onay) s
      JOIN tb_siparisdetay d ON d.siparis_no = s.siparis_no
      LEFT JOIN tb_stoksabit st ON st.stok_kodu = d.stok_kodu
     ORDER BY s.tarih DESC, s.siparis_no DESC, d.inckeyno;
END
$$;
