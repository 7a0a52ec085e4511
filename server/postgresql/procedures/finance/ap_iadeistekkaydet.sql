-- Stores a return request for the customer and returns its number (iadeno) for the return page.
-- The writer must be the caller: a customer from his own terminal (kullid his terminal number,
-- plasiyermi false), a representative as himself (kullid his representative code, plasiyermi
-- true). The caller must reach the customer.
CREATE OR REPLACE FUNCTION ap_iadeistekkaydet(carikod text, role text, kullid text, kullisim text,
                                              plasiyermi boolean)
RETURNS TABLE (iadeno integer)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.cari_denetle(carikod);
    numara integer;
BEGIN
    IF (k.tur = 'C' AND (coalesce(ap_iadeistekkaydet.plasiyermi, true) OR coalesce(kullid, '') <> k.terminal_no::text))
       OR (k.tur <> 'C' AND (NOT coalesce(ap_iadeistekkaydet.plasiyermi, false)
                              OR coalesce(kullid, '') IS DISTINCT FROM qiv_guvenlik.temsilci_kodu(k))) THEN
        RAISE EXCEPTION 'Kayıt sahibi oturumla uyuşmuyor.' USING ERRCODE = '42501';
    END IF;
    INSERT INTO tb_iadeistek AS i (cari_kod, rol, kull_id, kull_isim, plasiyermi)
    VALUES (carikod, left(coalesce(role, ''), 30), left(coalesce(kullid, ''), 35), left(coalesce(kullisim, ''), 100),
            ap_iadeistekkaydet.plasiyermi)
    RETURNING i.iade_no INTO numara;
    RETURN QUERY SELECT numara;
END
$$;
