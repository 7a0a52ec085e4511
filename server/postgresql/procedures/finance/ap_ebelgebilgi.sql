-- The electronic document of an invoice: dbo.af_EBelge counts it (above 0: the invoice detail
-- shows "E-Belge Getir"), ap_eBelgeBilgi gives its type and identifier at the e-invoice viewer.
-- Only documents of customers the caller reaches; of another customer's, nothing is told.
SET client_min_messages = warning;
CREATE OR REPLACE FUNCTION dbo.af_ebelge(fatirsno text, carikod text)
RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
IF NOT qiv_guvenlik.cari_yetkili(qiv_guvenlik.kimlik(), carikod) THEN
    RETURN 0;
END IF;
RETURN (SELECT count(*)::integer FROM tb_ebelge e
         WHERE e.fatirs_no = fatirsno AND e.cari_kod = carikod AND coalesce(e.uuid, '') <> '');
END
$$;

CREATE OR REPLACE FUNCTION ap_ebelgebilgi(belgeno text)
RETURNS TABLE (tip varchar(20), uuid varchar(40))
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.oturum();
BEGIN
RETURN QUERY
SELECT e.tip, e.uuid
  FROM tb_ebelge e
 WHERE e.fatirs_no = belgeno AND coalesce(e.uuid, '') <> '' AND qiv_guvenlik.cari_yetkili(k, e.cari_kod)
 ORDER BY e.cari_kod
 LIMIT 1;
END
$$;
