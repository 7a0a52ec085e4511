-- The representatives' region aging list: every customer with a debt whom the caller reaches, of
-- the representative plasiyerkodu (null or empty: all of them), with his balance and the open debt
-- of the aging walk (qiv_guvenlik.yaslandirma_satirlari) in buckets of days overdue: s1 -60..0,
-- s2 1..15, s3 16..30, s4 31..45, s5 46..90, s6 91 and more (what lies beyond the walk's horizon
-- too); debt due later than 60 days from today falls in no bucket. kod_aciklama is the
-- representative's region (tb_plskayit.aciklama), vade the customer's term in days, kilit his lock
-- mark. For representatives and head office only.
CREATE OR REPLACE FUNCTION ap_bolgeyaslandirmalistesi(plasiyerkodu text)
RETURNS TABLE (kod_aciklama text, plasiyer_kodu varchar(20), il text, ilce text, cari_kod varchar(35),
               cari_isim text, kosul_kodu varchar(12), vade integer, bakiye double precision, kilit varchar(1),
               s1 double precision, s2 double precision, s3 double precision, s4 double precision,
               s5 double precision, s6 double precision)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.personel_denetle();
    tum boolean := qiv_guvenlik.tum_kapsam();
    kapsam text[] := qiv_guvenlik.kapsam();
BEGIN
RETURN QUERY
SELECT coalesce(p.aciklama, ''), c.plasiyer_kodu, c.il, c.ilce, c.cari_kod, c.cari_isim, c.kosul_kodu,
       c.vade_gunu, round(b.bakiye, 2)::double precision, c.cari_durumu,
       coalesce(round(sum(y.tutar) FILTER (WHERE y.gun BETWEEN -60 AND 0)::numeric, 2), 0)::double precision,
       coalesce(round(sum(y.tutar) FILTER (WHERE y.gun BETWEEN 1 AND 15)::numeric, 2), 0)::double precision,
       coalesce(round(sum(y.tutar) FILTER (WHERE y.gun BETWEEN 16 AND 30)::numeric, 2), 0)::double precision,
       coalesce(round(sum(y.tutar) FILTER (WHERE y.gun BETWEEN 31 AND 45)::numeric, 2), 0)::double precision,
       coalesce(round(sum(y.tutar) FILTER (WHERE y.gun BETWEEN 46 AND 90)::numeric, 2), 0)::double precision,
       coalesce(round(sum(y.tutar) FILTER (WHERE y.gun >= 91)::numeric, 2), 0)::double precision
  FROM tb_carisabit c
  JOIN tb_cari_bakiye b ON b.cari_kod = c.cari_kod AND b.bakiye > 0
  LEFT JOIN tb_plskayit p ON p.kod = c.plasiyer_kodu
  CROSS JOIN LATERAL qiv_guvenlik.yaslandirma_satirlari(c.cari_kod) y
 WHERE (plasiyerkodu IS NULL OR plasiyerkodu = '' OR c.plasiyer_kodu = plasiyerkodu)
   AND (tum OR c.cari_kod = ANY (kapsam))
 GROUP BY p.aciklama, c.plasiyer_kodu, c.il, c.ilce, c.cari_kod, c.cari_isim, c.kosul_kodu, c.vade_gunu,
          b.bakiye, c.cari_durumu
 ORDER BY coalesce(p.aciklama, ''), c.plasiyer_kodu, c.cari_kod;
END
$$;
