-- ap_ErpHesabi(): the ERP database's account from the settings (tb_ayarlar.vtsunucu_user and
-- vtsunucu_password, the password in the client's radix-64 code), for representatives and head
-- office only: no other session can read them.
CREATE OR REPLACE FUNCTION ap_erphesabi()
RETURNS TABLE (vtsunucu_user text, vtsunucu_password text)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
BEGIN
    PERFORM qiv_guvenlik.personel_denetle();
    RETURN QUERY SELECT a.vtsunucu_user, a.vtsunucu_password FROM tb_ayarlar a LIMIT 1;
END
$$;
