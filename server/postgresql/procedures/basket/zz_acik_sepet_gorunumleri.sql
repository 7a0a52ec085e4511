-- The open-basket guides. KALEMADET is the number of lines, TUTAR their total with VAT as the
-- basket prices them (every line, marked or not). The pricing reads the catalogue, which the
-- reader may not read himself, so the rows come from a function that runs with the owner's rights
-- and keeps only the customers the reader reaches (qiv_guvenlik.kapsam).
--
-- acik_sepetler(plasiyermi): 'E' the lines written by representatives, one row per customer and
-- representative (plasiyer_kodu is the writer's code); 'H' the lines written by the customers
-- themselves, one row per customer (plasiyer_kodu is the customer's representative, kayittarih
-- the time of the latest line).
CREATE OR REPLACE FUNCTION acik_sepetler(plasiyermi text)
RETURNS TABLE (cari_kodu varchar(35), cari_isim text, ilce text, il text, plasiyer_kodu varchar(20),
               kayittarih timestamp, kalemadet integer, tutar double precision)
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET jit = off
SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    kapsam text[] := qiv_guvenlik.kapsam();
    tum boolean := qiv_guvenlik.tum_kapsam();
BEGIN
    RETURN QUERY
    SELECT l.cari_kodu, c.cari_isim, c.ilce, c.il,
           (CASE WHEN acik_sepetler.plasiyermi = 'E' THEN l.plasiyer_kodu
                 ELSE c.plasiyer_kodu END)::varchar(20),
           max(l.kayit_zamani), count(*)::integer, round(sum(l.kdvlinettoplam::numeric), 2)::double precision
      FROM (SELECT DISTINCT sp.cari_kodu FROM tb_sepet sp
             WHERE sp.plasiyermi = acik_sepetler.plasiyermi AND (tum OR sp.cari_kodu = ANY (kapsam))) g
     CROSS JOIN LATERAL sepet_satirlari(g.cari_kodu, '', '', 0, true) l
      JOIN tb_carisabit c ON c.cari_kod = l.cari_kodu
     WHERE l.plasiyermi = acik_sepetler.plasiyermi
     GROUP BY l.cari_kodu, c.cari_isim, c.ilce, c.il,
              CASE WHEN acik_sepetler.plasiyermi = 'E' THEN l.plasiyer_kodu ELSE c.plasiyer_kodu END;
END
$$;

CREATE OR REPLACE VIEW vw_pls_aciksepet AS
SELECT a.cari_kodu, a.cari_isim, a.ilce, a.il, a.plasiyer_kodu, a.kalemadet, a.tutar
  FROM acik_sepetler('E') a;

-- The columns keep the types the views always had (a function's result columns carry no length).
CREATE OR REPLACE VIEW vw_musteri_aciksepet AS
SELECT a.cari_kodu, a.cari_isim, a.ilce, a.il, a.plasiyer_kodu::varchar(20), a.kayittarih, a.kalemadet, a.tutar
  FROM acik_sepetler('H') a;
