-- The OEM numbers of one product, one row each: the vehicle maker's name and the number.
CREATE OR REPLACE FUNCTION ap_getstokoem(stokkodu text)
RETURNS TABLE (bilgi text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
    PERFORM qiv_guvenlik.oturum();
    RETURN QUERY
    SELECT concat_ws(' ', nullif(o.oem_marka, ''), o.oem_no)
      FROM tb_stokoem o
     WHERE o.stok_kodu = stokkodu OR o.stok_kodu = translate(stokkodu, 'þÞÝýÐð', 'ŞşİıĞğ')
     ORDER BY o.oem_marka, o.oem_no;
END
$$;
