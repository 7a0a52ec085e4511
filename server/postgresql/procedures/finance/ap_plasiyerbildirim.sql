-- The representatives' notices: those for every representative and those for the caller, newest
-- first. For representatives and head office only.
CREATE OR REPLACE FUNCTION ap_plasiyerbildirim()
RETURNS TABLE (baslik varchar(100), aciklama text)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.personel_denetle();
BEGIN
RETURN QUERY
SELECT b.baslik, b.aciklama FROM tb_plasiyerbildirim b
 WHERE b.aktif AND (b.plasiyer_kodu = '' OR b.plasiyer_kodu = qiv_guvenlik.temsilci_kodu(k))
 ORDER BY b.kayit_tarih DESC, b.inckeyno DESC;
END
$$;
