-- The search log for the representatives' page "Arama Sorgulama": searches made between the two
-- dates (the whole end day included), newest first. With a representative code only that
-- representative's own searches and those of the customers assigned to him; with null, everyone's.
-- For representatives and head office only; a representative with a customer restriction always
-- gets his own rows: his searches (logged under his login code) and his customers'.
CREATE OR REPLACE FUNCTION ap_aramasorgulama(plakodu text, bastarih timestamp, bittarih timestamp)
RETURNS TABLE (kullid varchar(35), cari_isim varchar(100), zamani timestamp, kisit1 text, sonuc integer)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.personel_denetle();
    kod text := CASE WHEN coalesce(qiv_guvenlik.kisit(k), 'x') <> '' THEN k.plasiyer_kodu
                     ELSE nullif(btrim(plakodu), '') END;
BEGIN
    RETURN QUERY
    SELECT a.kullid, c.cari_isim::varchar(100), a.zamani, a.kisit1, a.sonuc
      FROM tb_arama a
      LEFT JOIN tb_carisabit c ON c.cari_kod = a.kullid
     WHERE a.zamani >= coalesce(bastarih, '-infinity'::timestamp)
       AND a.zamani < coalesce(bittarih::date + 1, 'infinity'::timestamp)
       AND (kod IS NULL OR a.kullid = kod OR c.plasiyer_kodu = kod
            OR (coalesce(qiv_guvenlik.kisit(k), 'x') <> '' AND a.kullid = k.giris_kodu))
     ORDER BY a.zamani DESC, a.id DESC;
END
$$;
