-- Whether the customer must pay online before his order is taken, and how much: a customer
-- whose card asks for payment first (tb_carisabit.odeme_once) pays the basket's grand total.
-- Representatives are never sent to the payment page; an empty basket (total 0 or less) neither.
-- The caller must reach the customer; only a representative's or head office's session counts as
-- a representative's.
CREATE OR REPLACE FUNCTION ap_odemeyeyonlendir(carikod text, tutar double precision, nakliye boolean,
                                               plasiyermi boolean)
RETURNS TABLE (odemeye_yonlendir boolean, odeme_tutari double precision)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.cari_denetle(carikod);
    once boolean;
BEGIN
    SELECT c.odeme_once INTO once FROM tb_carisabit c WHERE c.cari_kod = carikod;
    IF (coalesce(ap_odemeyeyonlendir.plasiyermi, false) AND k.tur IN ('P', 'M')) OR NOT coalesce(once, false)
       OR coalesce(ap_odemeyeyonlendir.tutar, 0) <= 0 THEN
        RETURN QUERY SELECT false, 0::double precision;
        RETURN;
    END IF;
    -- The freight itself has no amount of its own in the settings, so the order's nakliye_tutar
    -- and what is added here are 0; nakliye only marks the order as carrying freight.
    RETURN QUERY SELECT true, round(ap_odemeyeyonlendir.tutar::numeric, 2)::double precision;
END
$$;
