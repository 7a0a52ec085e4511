-- The account statement of the finance page: the customer's movements of this year after the
-- carried-over balance (cari_hareket_satirlari), with the invoice's electronic document and
-- shipment tracking (tb_ebelge): EBELGE and KARGO read "Getir" where there is one. The totals
-- TBORC and TALACAK, which the client reads as output parameters, are in every row; no row for a
-- customer without movements. The caller must reach the customer.
SET client_min_messages = warning;
CREATE OR REPLACE FUNCTION ap_carihareket(carikod text)
RETURNS TABLE (tarih date, belge_no varchar(15), aciklama varchar(100), plasiyer_kodu varchar(20),
               vade_tarihi date, borc double precision, alacak double precision, bakiye double precision,
               ebelge text, kargo text, uuid varchar(40), tip varchar(20), kargohtml text,
               hareket_turu varchar(1), tborc double precision, talacak double precision)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
PERFORM qiv_guvenlik.cari_denetle(carikod);
RETURN QUERY
SELECT s.tarih, s.belge_no, s.aciklama, s.plasiyer_kodu, s.vade_tarihi, s.borc, s.alacak, s.bakiye,
       CASE WHEN coalesce(e.uuid, '') <> '' THEN 'Getir' ELSE '' END,
       CASE WHEN coalesce(e.kargohtml, '') <> '' THEN 'Getir' ELSE '' END,
       e.uuid, e.tip, e.kargohtml, s.hareket_turu, s.tborc, s.talacak
  FROM cari_hareket_satirlari(carikod, date_trunc('year', current_date)::date, NULL) s
  LEFT JOIN tb_ebelge e ON e.fatirs_no = s.belge_no AND e.cari_kod = carikod AND s.belge_no <> ''
 ORDER BY s.tarih, s.inckeyno;
END
$$;
