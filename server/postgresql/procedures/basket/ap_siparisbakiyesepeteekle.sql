-- Takes the open balance of a customer order line back into the basket: inserts the basket line
-- (quantity = the open quantity, note "Sipariş Bakiyeden", no discount, no agreed price, owned by
-- the session user) and records the balance as cancelled ('IPTAL', "Sepete eklendi.") in
-- tb_siparisbakiyeislem, both in this one transaction. When the stock is already in the
-- customer's basket nothing is written and eklendi is 0 (inckeyno is then the existing line's).
-- The caller must reach the customer and write as himself; the stock must exist and the quantity
-- be a finite number above 0.
CREATE OR REPLACE FUNCTION ap_siparisbakiyesepeteekle(carikod text, stokkodu text, siparisno text,
                                                      kalanmiktar double precision, plasiyermi text,
                                                      plasiyerkodu text, terminalno integer,
                                                      kayitid text)
RETURNS TABLE (inckeyno integer, eklendi integer)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.cari_denetle(carikod);
    anahtar integer;
BEGIN
    PERFORM qiv_guvenlik.sahip_denetle(k, ap_siparisbakiyesepeteekle.plasiyermi, plasiyerkodu,
                                       ap_siparisbakiyesepeteekle.terminalno);
    PERFORM qiv_guvenlik.miktar_denetle(kalanmiktar);
    PERFORM sepet_fiyat_denetle(k, stokkodu, 0, 0);
    INSERT INTO tb_sepet AS t (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no,
                               cep_isk, kayit_id, sp_not, ozelfiyat)
    VALUES (carikod, stokkodu, kalanmiktar, coalesce(ap_siparisbakiyesepeteekle.plasiyermi, 'H'),
            coalesce(plasiyerkodu, ''), coalesce(ap_siparisbakiyesepeteekle.terminalno, 1), 0,
            coalesce(ap_siparisbakiyesepeteekle.kayitid, ''),
            'Sipariş Bakiyeden', 0)
    ON CONFLICT (cari_kodu, stok_kodu) DO NOTHING
    RETURNING t.inckeyno INTO anahtar;
    IF anahtar IS NULL THEN
        RETURN QUERY SELECT t.inckeyno, 0 FROM tb_sepet t
                      WHERE t.cari_kodu = carikod AND t.stok_kodu = stokkodu;
        RETURN;
    END IF;
    INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar, islem,
                                       durum, aciklama, kayitid, terminalno)
    VALUES (carikod, current_date, stokkodu, coalesce(siparisno, ''), kalanmiktar, 'IPTAL', 'A', 'Sepete eklendi.',
            coalesce(ap_siparisbakiyesepeteekle.kayitid, ''),
            coalesce(ap_siparisbakiyesepeteekle.terminalno, 1));
    RETURN QUERY SELECT anahtar, 1;
END
$$;
