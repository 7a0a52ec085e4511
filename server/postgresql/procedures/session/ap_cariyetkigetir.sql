-- ap_CariYetkiGetir(CARIKOD, TERMINALNO): the rights of one customer terminal, all boolean: the
-- terminal's own row of tb_cariyetki, else the customer's row for all terminals (terminal 0).
-- No row when the customer has neither: the client then keeps everything as designed. The caller
-- must reach the customer.
SET client_min_messages = warning;
CREATE OR REPLACE FUNCTION ap_cariyetkigetir(carikod text, terminalno integer)
    RETURNS TABLE (
        siparis_gecme boolean,
        arama_yapsin boolean,
        hareket_gorme boolean,
        yaslandirma_gorme boolean,
        pos_kullanim boolean,
        beklemevrak_gorme boolean,
        encoksatan_gorme boolean,
        repxpert_gorme boolean,
        resim_goster boolean,
        muadil_goster boolean,
        miktar_gosterme boolean)
    LANGUAGE plpgsql
    VOLATILE
    SECURITY DEFINER
    SET search_path = pg_catalog, public, pg_temp
AS $$
BEGIN
    PERFORM qiv_guvenlik.cari_denetle(carikod);
    RETURN QUERY
    SELECT y.siparis_gecme, y.arama_yapsin, y.hareket_gorme, y.yaslandirma_gorme, y.pos_kullanim,
           y.beklemevrak_gorme, y.encoksatan_gorme, y.repxpert_gorme, y.resim_goster,
           y.muadil_goster, y.miktar_gosterme
    FROM tb_cariyetki y
    WHERE y.cari_kod = carikod AND y.terminal_no IN (terminalno, 0)
    ORDER BY y.terminal_no DESC
    LIMIT 1;
END
$$;
