-- The distributor's bank accounts, for anyone logged in.
CREATE OR REPLACE FUNCTION ap_bankabilgileri()
RETURNS TABLE (banka_adi varchar(60), subesi varchar(60), hesap_no varchar(30), iban_no varchar(34),
               aciklama varchar(120))
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
BEGIN
PERFORM qiv_guvenlik.oturum();
RETURN QUERY
SELECT b.banka_adi, b.subesi, b.hesap_no, b.iban_no, b.aciklama
  FROM tb_bankabilgileri b WHERE b.aktif ORDER BY b.sira, b.inckeyno;
END
$$;
