-- The aging rows of one customer over the one walk of dbo.af_yaslandirmasatirlari, oldest first:
-- tutar is the still open part of the invoice, gun the days since it fell due (negative before),
-- adat tutar x gun, toplam the running total (the balance on the last row), ortalama the
-- amount-weighted average of gun up to the row, kirmizimi whether the row is overdue by the rule
-- of dbo.af_yaslandirmatoplami with the server's vade_gecmisgun (so the red rows add up to the
-- overdue amount the order checks and the customer panel show). No rows without debt.
-- Called by the aging procedures only, after their identity check.
CREATE OR REPLACE FUNCTION qiv_guvenlik.yaslandirma_satirlari(carikod text)
RETURNS TABLE (tarih date, fisno varchar(15), aciklama varchar(100), vade date, tutar double precision,
               adat double precision, gun integer, toplam double precision, ortalama double precision,
               kirmizimi boolean)
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    gecikme integer := coalesce((SELECT a.vade_gecmisgun FROM tb_ayarlar a LIMIT 1), 0);
BEGIN
    RETURN QUERY
    SELECT s.tarih, s.belge_no, s.aciklama, s.vade, round(s.pay, 2)::double precision,
           round(s.pay * (current_date - s.vade), 2)::double precision, current_date - s.vade,
           round(sum(s.pay) OVER w, 2)::double precision,
           round(sum(s.pay * (current_date - s.vade)) OVER w / nullif(sum(s.pay) OVER w, 0), 2)::double precision,
           s.inckeyno IS NULL OR s.vade < current_date - greatest(gecikme, 0)
      FROM dbo.af_yaslandirmasatirlari(carikod,
                                       (SELECT b.bakiye FROM tb_cari_bakiye b WHERE b.cari_kod = carikod)::double precision,
                                       NULL) s
    WINDOW w AS (ORDER BY s.tarih, s.inckeyno NULLS FIRST ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW)
     ORDER BY s.tarih, s.inckeyno NULLS FIRST;
END
$$;
REVOKE ALL ON FUNCTION qiv_guvenlik.yaslandirma_satirlari(text) FROM PUBLIC;
