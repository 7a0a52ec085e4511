-- The product search of the search panel (list view). Parameters in the client's call order;
-- see katalog_aday_kodlari for how each criterion selects and katalog_satirlari for the columns.
-- The prices are those of CARIKOD, which the caller must reach ('' gives the prices without
-- terms); the representatives' view (inactive products, ISPLASIYER) only for representatives and
-- head office.
CREATE OR REPLACE FUNCTION ap_liste(metin text, marka text, carikod text, anagrup text, altgrup1 text,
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
                             coalesce(carikod, ''), pls, false);
END
$$;
