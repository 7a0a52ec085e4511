-- Stores a payment request for the basket's marked lines in the given scope and returns its
-- number (odemeno, the output parameter ODEMENO) for the payment page. The basket stays as it is;
-- the order is made later from the paid request, outside the client. nakliye comes as a number
-- (0 no freight, anything else freight); depokodu as text, empty on the direct payment page.
-- The caller must reach the customer and request as himself; the amount must be a finite number
-- above 0, except on the direct payment page ("DIREK POS", not for the basket), where the amount
-- is entered on the payment page and the request carries 0.
CREATE OR REPLACE FUNCTION ap_odemeistekkaydet(carikod text, plasiyermi text, plasiyerkodu text,
                                               terminalno integer, tumu boolean, siparisnot text,
                                               sevktipi text, sevkfirma text, gonderenid text,
                                               nakliye double precision, subekodu text, depokodu text,
                                               tutar double precision)
RETURNS TABLE (odemeno integer)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.cari_denetle(carikod);
    numara integer;
BEGIN
    PERFORM qiv_guvenlik.sahip_denetle(k, ap_odemeistekkaydet.plasiyermi,
                                       coalesce(qiv_guvenlik.temsilci_kodu(k), ''),
                                       ap_odemeistekkaydet.terminalno);
    IF plasiyerkodu IS NOT NULL AND plasiyerkodu <> '' AND plasiyerkodu IS DISTINCT FROM qiv_guvenlik.temsilci_kodu(k) THEN
        RAISE EXCEPTION 'Kayıt sahibi oturumla uyuşmuyor.' USING ERRCODE = '42501';
    END IF;
    IF ap_odemeistekkaydet.tutar IS NULL
       OR NOT ((ap_odemeistekkaydet.tutar > 0
                OR (ap_odemeistekkaydet.tutar = 0 AND siparisnot = 'DIREK POS' AND NOT coalesce(ap_odemeistekkaydet.tumu, false)))
               AND ap_odemeistekkaydet.tutar < 1e12) THEN
        RAISE EXCEPTION 'Ödeme tutarı sıfırdan büyük olmalıdır: %', coalesce(ap_odemeistekkaydet.tutar::text, 'boş')
            USING ERRCODE = '22023';
    END IF;
    INSERT INTO tb_odemeistek AS o (cari_kodu, plasiyermi, plasiyer_kodu, terminal_no, tumu, siparis_not,
                                    sevktipi, sevkfirma, gonderen_id, nakliye, sube_kodu, depo_kodu, tutar)
    VALUES (coalesce(carikod, ''), coalesce(ap_odemeistekkaydet.plasiyermi, 'H'), coalesce(plasiyerkodu, ''),
            coalesce(ap_odemeistekkaydet.terminalno, 1), coalesce(ap_odemeistekkaydet.tumu, false),
            left(coalesce(siparisnot, ''), 280), left(coalesce(ap_odemeistekkaydet.sevktipi, ''), 20),
            left(coalesce(ap_odemeistekkaydet.sevkfirma, ''), 60), coalesce(gonderenid, ''),
            coalesce(ap_odemeistekkaydet.nakliye, 0) <> 0, left(coalesce(subekodu, ''), 4),
            left(coalesce(depokodu, ''), 6),
            round(coalesce(ap_odemeistekkaydet.tutar, 0)::numeric, 2))
    RETURNING o.odeme_no INTO numara;
    RETURN QUERY SELECT numara;
END
$$;
