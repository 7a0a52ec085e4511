-- The printed aging report of a customer: the aging rows (qiv_guvenlik.yaslandirma_satirlari)
-- with the report's outputs in every row: gecikmegun the amount-weighted average days overdue of
-- the open debt, odemevade the latest acceptable payment date (the average due date plus the
-- server's vade_gecmisgun), and the customer's card. No rows without debt. The caller must reach
-- the customer.
CREATE OR REPLACE FUNCTION ap_getyaslandirma(carikod text)
RETURNS TABLE (tarih date, fisno varchar(15), aciklama varchar(100), vade date, tutar double precision,
               adat double precision, gun integer, toplam double precision, gecikmegun integer,
               odemevade date, cariisim varchar(100), cariadres varchar(100), caril varchar(30),
               cariilce varchar(30), caritel varchar(30), carikosulkod varchar(12))
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
BEGIN
PERFORM qiv_guvenlik.cari_denetle(carikod);
RETURN QUERY
WITH s AS (SELECT * FROM qiv_guvenlik.yaslandirma_satirlari(carikod)),
     o AS (SELECT round(sum(s.adat) / nullif(sum(s.tutar), 0))::integer AS gecikme FROM s)
SELECT s.tarih, s.fisno, s.aciklama, s.vade, s.tutar, s.adat, s.gun, s.toplam, o.gecikme,
       current_date - coalesce(o.gecikme, 0)
           + greatest(coalesce((SELECT a.vade_gecmisgun FROM tb_ayarlar a LIMIT 1), 0), 0),
       left(c.cari_isim, 100)::varchar(100), left(trim(c.adres1 || ' ' || c.adres2), 100)::varchar(100),
       left(c.il, 30)::varchar(30), left(c.ilce, 30)::varchar(30), left(c.tel1, 30)::varchar(30),
       c.kosul_kodu
  FROM s CROSS JOIN o
  LEFT JOIN tb_carisabit c ON c.cari_kod = carikod
 ORDER BY s.tarih, s.toplam;
END
$$;
