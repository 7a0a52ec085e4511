-- The collections by method and the returns as percentages of the sales (debits of tblcahar) of
-- the months bas..bit (1-12) of this year, for the customers of the representative plasiyerkodu
-- (null or empty: all) the caller reaches. Returns are the credits described as a return
-- ('%iade%'). Six rows always, 0 without sales. For representatives and head office only.
CREATE OR REPLACE FUNCTION ap_plsodemeanalizi(plasiyerkodu text, bas integer, bitis integer)
RETURNS TABLE (islem text, miktar double precision)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.personel_denetle();
    tum boolean := qiv_guvenlik.tum_kapsam();
    kapsam text[] := qiv_guvenlik.kapsam();
    ilk date;
    son date;
    satis numeric;
BEGIN
    IF bas IS NULL OR bitis IS NULL OR bas NOT BETWEEN 1 AND 12 OR bitis NOT BETWEEN 1 AND 12 THEN
        RAISE EXCEPTION 'Ay 1 ile 12 arasında olmalıdır.' USING ERRCODE = '22023';
    END IF;
    ilk := make_date(extract(year FROM current_date)::integer, least(bas, bitis), 1);
    son := (make_date(extract(year FROM current_date)::integer, greatest(bas, bitis), 1) + interval '1 month')::date - 1;
    SELECT coalesce(sum(h.borc::numeric), 0) INTO satis
      FROM tblcahar h JOIN tb_carisabit c ON c.cari_kod = h.cari_kod
     WHERE h.tarih BETWEEN ilk AND son AND h.borc > 0
       AND (plasiyerkodu IS NULL OR plasiyerkodu = '' OR c.plasiyer_kodu = plasiyerkodu)
       AND (tum OR h.cari_kod = ANY (kapsam));
    RETURN QUERY
    WITH y AS (SELECT 'IADEYUZDE' AS islem, coalesce(sum(h.alacak::numeric), 0) AS tutar, 1 AS sira
                 FROM tblcahar h JOIN tb_carisabit c ON c.cari_kod = h.cari_kod
                WHERE h.tarih BETWEEN ilk AND son AND h.alacak > 0 AND h.aciklama ILIKE '%iade%'
                  AND (plasiyerkodu IS NULL OR plasiyerkodu = '' OR c.plasiyer_kodu = plasiyerkodu)
                  AND (tum OR h.cari_kod = ANY (kapsam))
               UNION ALL
               SELECT s.islem, coalesce(sum(t.tl_miktar), 0), s.sira
                 FROM (VALUES ('CEKODEMEYUZDE', ARRAY['Çek'], 2), ('SENETODEMEYUZDE', ARRAY['Senet'], 3),
                              ('NAKITODEMEYUZDE', ARRAY['Nakit'], 4), ('HAVALEODEMEYUZDE', ARRAY['Havale', 'Virman'], 5),
                              ('KKARTIODEMEYUZDE', ARRAY['K.Kartı', 'Taksitli K.Kartı'], 6)) AS s (islem, sekiller, sira)
                 LEFT JOIN (tb_tahsilatlistesi t JOIN tb_carisabit c ON c.cari_kod = t.tl_carikod)
                   ON t.tl_tahsilatsekli = ANY (s.sekiller) AND t.tl_tarih BETWEEN ilk AND son
                  AND (plasiyerkodu IS NULL OR plasiyerkodu = '' OR c.plasiyer_kodu = plasiyerkodu)
                  AND (tum OR t.tl_carikod = ANY (kapsam))
                GROUP BY s.islem, s.sira)
    SELECT y.islem, CASE WHEN satis > 0 THEN round(y.tutar * 100 / satis, 2) ELSE 0 END::double precision
      FROM y ORDER BY y.sira;
END
$$;
