-- The product search of the catalogue view: the same rows as ap_liste, each with its first JPEG
-- picture in stok_img.
CREATE OR REPLACE FUNCTION ap_listenew(metin text, marka text, carikod text, anagrup text, altgrup1 text,
                                       altgrup2 text, aracmarka text, aracmodel text, muadil text,
                                       tamamlayici text, stokdurum text, kmp boolean, yeni boolean,
                                       isplasiyer boolean)
RETURNS SETOF ap_liste_sonuc
LANGUAGE plpgsql SECURITY DEFINER
-- Compiling the plan to machine code costs far more than running it for one page of rows.
SET jit = off
SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    pls boolean := katalog_plasiyer_gorunumu(carikod, isplasiyer);
BEGIN
    RETURN QUERY
    SELECT *
      FROM katalog_satirlari(katalog_aday_kodlari(metin, marka, anagrup, altgrup1, altgrup2, aracmarka, aracmodel,
                                                  muadil, tamamlayici, stokdurum, kmp, yeni, pls),
                             coalesce(carikod, ''), pls, true);
END
$$;
