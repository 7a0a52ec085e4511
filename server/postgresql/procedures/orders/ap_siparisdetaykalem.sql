-- The lines of one order for the order detail window, in line order (sira 1..n), with the
-- product's card fields, the line's net total, the line's warehouse (its own, else the order's)
-- and the stock of that warehouse (all warehouses together when it names none that exists).
-- br1_payda is the quantity per carton of the card (tb_stoksabit.br2_payda).
-- An unknown order, and one of a customer the caller does not reach, gives no rows.
CREATE OR REPLACE FUNCTION ap_siparisdetaykalem(siparis_no integer)
RETURNS TABLE (
    inckeyno integer,
    sira bigint,
    stok_kodu varchar,
    stok_adi varchar,
    sp_not varchar,
    marka varchar,
    uretici_kodu varchar,
    raf_kodu varchar,
    brutfiyat numeric,
    miktar double precision,
    genel_isk1 double precision,
    genel_isk2 double precision,
    genel_isk3 double precision,
    isk1 double precision,
    isk2 double precision,
    isk3 double precision,
    isk4 double precision,
    isk5 double precision,
    isk6 double precision,
    netfiyat numeric,
    nettoplam numeric,
    stok_bakiye double precision,
    br1_payda integer,
    depo_kodu smallint,
    kdv_orani double precision)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.oturum();
    cari text := (SELECT s.cari_kodu FROM tb_siparis s WHERE s.siparis_no = ap_siparisdetaykalem.siparis_no);
BEGIN
    IF cari IS NULL OR NOT qiv_guvenlik.cari_yetkili(k, cari) THEN
        RETURN;
    END IF;
    RETURN QUERY
    SELECT d.inckeyno,
           row_number() OVER (ORDER BY d.inckeyno),
           d.stok_kodu,
           COALESCE(s.stok_adi, ''),
           d.sp_not,
           COALESCE(s.marka, ''),
           COALESCE(s.uretici_kodu, ''),
           COALESCE(s.raf_kodu, ''),
           d.brutfiyat,
           d.miktar,
           d.genel_isk1, d.genel_isk2, d.genel_isk3,
           d.isk1, d.isk2, d.isk3, d.isk4, d.isk5, d.isk6,
           d.netfiyat,
           round(d.netfiyat * d.miktar::numeric, 4),
           COALESCE((SELECT CASE WHEN EXISTS (SELECT 1 FROM tb_depo dp
                                              WHERE dp.depo_kodu = COALESCE(d.depo_kodu, h.depo_kodu))
                                 THEN sum(b.bakiye) FILTER (WHERE b.depo_kodu = COALESCE(d.depo_kodu, h.depo_kodu))
                                 ELSE sum(b.bakiye) END
                     FROM tb_stokbakiye b WHERE b.stok_kodu = d.stok_kodu), 0),
           COALESCE(s.br2_payda, 1),
           COALESCE(d.depo_kodu, h.depo_kodu),
           d.kdv_orani
      FROM tb_siparisdetay d
      JOIN tb_siparis h ON h.siparis_no = d.siparis_no
      LEFT JOIN tb_stoksabit s ON s.stok_kodu = d.stok_kodu
     WHERE d.siparis_no = ap_siparisdetaykalem.siparis_no
     ORDER BY d.inckeyno;
END
$$;
