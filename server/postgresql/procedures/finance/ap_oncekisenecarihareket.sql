-- Last year's statement of a customer (1 January to 31 December of the previous year, after the
-- balance carried over into it) for the printed statement, and its two totals in one row (total
-- debit, total credit; no movements: 0 and 0). The caller must reach the customer.
SET client_min_messages = warning;
CREATE OR REPLACE FUNCTION ap_oncekisenecarihareket(carikod text)
RETURNS TABLE (tarih date, belge_no varchar(15), aciklama varchar(100), vade_tarihi date,
               borc double precision, alacak double precision, bakiye double precision)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
PERFORM qiv_guvenlik.cari_denetle(carikod);
RETURN QUERY
SELECT s.tarih, s.belge_no, s.aciklama, s.vade_tarihi, s.borc, s.alacak, s.bakiye
  FROM cari_hareket_satirlari(carikod, (date_trunc('year', current_date) - interval '1 year')::date,
                              (date_trunc('year', current_date) - interval '1 day')::date) s
 ORDER BY s.tarih, s.inckeyno;
END
$$;

CREATE OR REPLACE FUNCTION ap_oncekisenecaritoplam(carikod text)
RETURNS TABLE (toplam_borc double precision, toplam_alacak double precision)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
PERFORM qiv_guvenlik.cari_denetle(carikod);
RETURN QUERY
SELECT coalesce(sum(s.borc), 0)::double precision, coalesce(sum(s.alacak), 0)::double precision
  FROM cari_hareket_satirlari(carikod, (date_trunc('year', current_date) - interval '1 year')::date,
                              (date_trunc('year', current_date) - interval '1 day')::date) s;
END
$$;
