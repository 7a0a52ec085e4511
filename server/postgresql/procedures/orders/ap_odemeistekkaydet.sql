-- Stores a payment request for the basket's marked lines in the given scope and returns its
-- number (odemeno, the output parameter ODEMENO) for the payment page. The basket stays as it is;
-- the order is made later from the paid request, outside the client. nakliye comes as a number
-- (0 no freight, anything else freight); depokodu as text, empty on the direct payment page.
CREATE OR REPLACE FUNCTION ap_odemeistekkaydet(carikod text, plasiyermi text, plasiyerkodu text,
                                               terminalno integer, tumu boolean, siparisnot text,
                                               sevktipi text, sevkfirma text, gonderenid text,
                                               nakliye double precision, subekodu text, depokodu text,
                                               tutar double precision)
RETURNS TABLE (odemeno integer)
LANGUAGE plpgsql VOLATILE AS
$$
#variable_conflict use_column
DECLARE
    numara integer;
BEGIN
    INSERT INTO tb_odemeistek AS o (cari_kodu, plasiyermi, plasiyer_kodu, terminal_no, tumu, siparis_not,
                                    sevktipi, sevkfirma, gonderen_id, nakliye, sube_kodu, depo_kodu, tutar)
    VALUES (coalesce($1, ''), coalesce($2, 'H'), coalesce($3, ''), coalesce($4, 1), coalesce($5, false),
            left(coalesce($6, ''), 280), left(coalesce($7, ''), 20), left(coalesce($8, ''), 60),
            coalesce($9, ''), coalesce($10, 0) <> 0, left(coalesce($11, ''), 4), left(coalesce($12, ''), 6),
            round(coalesce($13, 0)::numeric, 2))
    RETURNING o.odeme_no INTO numara;
    RETURN QUERY SELECT numara;
END
$$;
