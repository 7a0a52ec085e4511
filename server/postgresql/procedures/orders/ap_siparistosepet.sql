-- Puts every line of an order back into the basket of the order's customer, as lines of the
-- calling user (plasiyermi, plasiyerkodu, terminalno, kayitid). The basket holds one line per
-- stock: a stock already there gains the order's quantity and passes to this user (its extra
-- discount, agreed price, note and mark stay); a new line takes today's prices, so it carries no
-- extra discount nor agreed price. One statement, so the order goes in whole or not at all; an
-- unknown order raises. Returns the number of basket lines written. The caller must reach the
-- order's customer and write as himself.
CREATE OR REPLACE FUNCTION ap_siparistosepet(sipno integer, plasiyermi text, plasiyerkodu text, terminalno integer,
                                             kayitid text)
RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.oturum();
    cari text;
    adet integer;
BEGIN
    SELECT s.cari_kodu INTO cari FROM tb_siparis s WHERE s.siparis_no = ap_siparistosepet.sipno;
    -- An order of a customer the caller does not reach is, to him, no order at all.
    IF NOT FOUND OR NOT qiv_guvenlik.cari_yetkili(k, cari) THEN
        RAISE EXCEPTION 'Sipariş bulunamadı: %', ap_siparistosepet.sipno USING ERRCODE = 'P0002';
    END IF;
    PERFORM qiv_guvenlik.sahip_denetle(k, ap_siparistosepet.plasiyermi, plasiyerkodu,
                                       ap_siparistosepet.terminalno);
    INSERT INTO tb_sepet AS t (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk,
                               kayit_id, sp_not, ozelfiyat)
    SELECT cari, d.stok_kodu, sum(d.miktar), coalesce(ap_siparistosepet.plasiyermi, 'H'), coalesce(plasiyerkodu, ''),
           coalesce(ap_siparistosepet.terminalno, 1), 0,
           coalesce(ap_siparistosepet.kayitid, ''), max(d.sp_not), 0
      FROM tb_siparisdetay d
     WHERE d.siparis_no = ap_siparistosepet.sipno
     GROUP BY d.stok_kodu
    ON CONFLICT (cari_kodu, stok_kodu) DO UPDATE
       SET miktar = coalesce(t.miktar, 0) + excluded.miktar, plasiyermi = excluded.plasiyermi,
           plasiyer_kodu = excluded.plasiyer_kodu, terminal_no = excluded.terminal_no,
           kayit_id = excluded.kayit_id;
    GET DIAGNOSTICS adet = ROW_COUNT;
    RETURN adet;
END
$$;
