-- Finding the products a search asks for. The search criteria become conditions of one
-- statement made from fixed pieces; every value the user gave enters it only as a quoted
-- literal (format %L), so a criterion can never change the statement.

-- The words of the quick-search text, folded as the search text is, with the wrong spellings of
-- the keyword dictionary (tb_robot) replaced by their correct word.
CREATE OR REPLACE FUNCTION katalog_arama_kelimeleri(metin text) RETURNS text[]
LANGUAGE sql STABLE AS
$$
SELECT coalesce(array_agg(coalesce(r.dogru, f.kelime) ORDER BY t.sira), '{}')
  FROM unnest(regexp_split_to_array(btrim(coalesce(katalog_arama_kelimeleri.metin, '')), '\s+'))
       WITH ORDINALITY AS t(ham, sira)
 CROSS JOIN LATERAL (SELECT dbo.af_aramametni(t.ham) AS kelime) f
  LEFT JOIN LATERAL (
        SELECT btrim(dbo.af_aramametni(rb.d_kelime)) AS dogru
          FROM tb_robot rb
         WHERE f.kelime = ANY (regexp_split_to_array(btrim(dbo.af_aramametni(rb.y_kelime)), '[\s,;]+'))
           AND btrim(rb.d_kelime) <> ''
         ORDER BY rb.inckeyno
         LIMIT 1) r ON true
 WHERE t.ham <> ''
$$;

-- The stock codes of a complementary group as the client sends them: a blank, "(", the codes
-- in single quotes with quotes inside a code doubled, separated by ",", and ")". The text is
-- taken apart, never run. Codes the client sent in its single-byte Turkish form count in both
-- forms.
CREATE OR REPLACE FUNCTION katalog_tamamlayici_kodlari(liste text) RETURNS text[]
LANGUAGE plpgsql IMMUTABLE AS
$$
DECLARE
    icerik text := btrim(coalesce(liste, ''));
    kodlar text[];
BEGIN
    IF icerik = '' THEN
        RETURN NULL;
    END IF;
    IF left(icerik, 1) = '(' AND right(icerik, 1) = ')' THEN
        icerik := btrim(substr(icerik, 2, length(icerik) - 2));
    END IF;
    IF length(icerik) >= 2 AND left(icerik, 1) = '''' AND right(icerik, 1) = '''' THEN
        icerik := substr(icerik, 2, length(icerik) - 2);
    ELSE
        RETURN '{}';
    END IF;
    SELECT coalesce(array_agg(DISTINCT v), '{}') INTO kodlar
      FROM unnest(string_to_array(icerik, ''',''')) AS p(parca)
     CROSS JOIN LATERAL (VALUES (replace(p.parca, '''''', '''')),
                                (translate(replace(p.parca, '''''', ''''), 'þÞÝýÐð', 'ŞşİıĞğ'))) AS c(v)
     WHERE v <> '';
    RETURN kodlar;
END
$$;

-- The stock codes that meet the criteria of ap_liste, at most tb_katalog_ayar.arama_siniri of them,
-- the most relevant ones kept.
--   metin        found in three steps, each cut at the limit, kept in this order:
--                1. products one of whose codes (stock, manufacturer, previous, OEM) is the text,
--                   compared in the plain form (folded, without blanks and punctuation: "0 986
--                   61", "098661" and "0-986-61" are the same code);
--                2. products with a code that begins with the text (plain form, 3 characters or
--                   more);
--                3. products in whose code, name, manufacturer code, previous code, OEM numbers,
--                   brand or vehicle makes and models every word occurs (contains-match, folded;
--                   codes also without punctuation). Words shorter than three letters only narrow
--                   the longer words' matches; a text of short words only matches codes that
--                   begin with its first word.
--                   Those with a word of name, brand or vehicles that begins with the text's
--                   longest word come first (below).
--                At most 200 characters (below).
--   marka        the supplier brand, exactly.
--   anagrup      a main-category pattern ("FRN%"); text without "%" (variants that send a typed
--                code) matches the main-category code or the manufacturer code exactly.
--   altgrup1/2   sub-category codes; "E" selects bottom-price resp. opportunity products.
--   aracmarka, aracmodel   vehicle fitment.
--   muadil       an equivalents group number; tamamlayici a code list (katalog_tamamlayici_kodlari).
--   stokdurum    "S1"…"S7" select the main warehouse's status; blank or anything else, no filter.
--   kmp, yeni    products in a current campaign / with a current new-product mark.
--   isplasiyer   representatives also see inactive products.
-- The conditions are collected and joined once: appending each word to the statement text copied
-- the whole text for every word.
CREATE OR REPLACE FUNCTION katalog_aday_kodlari(metin text, marka text, anagrup text, altgrup1 text,
                                                altgrup2 text, aracmarka text, aracmodel text,
                                                muadil text, tamamlayici text, stokdurum text,
                                                kmp boolean, yeni boolean, isplasiyer boolean)
RETURNS text[]
LANGUAGE plpgsql STABLE
-- Compiling the plan to machine code costs far more than running it for one page of rows, and
-- starting parallel workers more than the few thousand rows a limited search reads.
SET jit = off
SET max_parallel_workers_per_gather = 0 AS
$$
DECLARE
    -- A search names a product by a few words of its name (at most 100 characters), a code (35)
    -- or an OEM number (40): 200 characters hold any of them with room to spare, and keep the
    -- statement to at most a hundred word conditions.
    metin_siniri constant integer := 200;
    kosullar text[] := '{}';
    kelimeler text[];
    kelime text;
    sade text;
    kosul text;
    uzun_var boolean := false;
    ilk boolean := true;
    durum varchar(4);
    ana_depo smallint;
    siniri integer;
    sorgu text;
    sonuc text[];
    kelime_kosullari text[] := '{}';
    metin_sade text := dbo.af_kodsade(btrim(coalesce(metin, '')));
    sinir text := '';
    filtre text;
    kelime_bulunan text[];
    kod_bulunan text[];
BEGIN
    IF length(metin) > metin_siniri THEN
        RAISE EXCEPTION 'Arama metni çok uzun: en çok % karakter olabilir (% karakter yazıldı).',
            metin_siniri, length(metin) USING ERRCODE = '22001';
    END IF;
    kelimeler := katalog_arama_kelimeleri(metin);

    FOREACH kelime IN ARRAY kelimeler LOOP
        IF length(kelime) >= 3 THEN
            uzun_var := true;
        END IF;
    END LOOP;

    FOREACH kelime IN ARRAY kelimeler LOOP
        sade := dbo.af_kodsade(kelime);
        IF length(kelime) >= 3 THEN
            kosul := format('k.arama_metni LIKE %L', '%' || dbo.af_likekacis(kelime) || '%');
            IF sade <> kelime AND length(sade) >= 3 THEN
                kosul := format('(%s OR k.arama_metni LIKE %L)', kosul, '%' || dbo.af_likekacis(sade) || '%');
            END IF;
        ELSIF uzun_var OR NOT ilk THEN
            -- Too short for the trigram index: a plain filter on the rows the other words found.
            kosul := format('strpos(k.arama_metni, %L) > 0', kelime);
        ELSE
            kosul := format('(dbo.af_aramametni(s.stok_kodu) LIKE %1$L OR dbo.af_aramametni(s.uretici_kodu) LIKE %1$L)',
                            dbo.af_likekacis(kelime) || '%');
        END IF;
        ilk := false;
        kelime_kosullari := array_append(kelime_kosullari, kosul);
    END LOOP;

    IF btrim(coalesce(marka, '')) <> '' THEN
        kosullar := array_append(kosullar, format('s.marka = %L', rtrim(marka)));
    END IF;

    IF btrim(coalesce(anagrup, '')) <> '' THEN
        IF right(rtrim(anagrup), 1) = '%' THEN
            kosullar := array_append(kosullar, format('s.grup_kodu LIKE %L', rtrim(anagrup)));
        ELSE
            kosullar := array_append(kosullar, format('(s.grup_kodu = %1$L OR s.uretici_kodu = %1$L)', btrim(anagrup)));
        END IF;
    END IF;

    IF btrim(coalesce(altgrup1, '')) = 'E' THEN
        kosullar := array_append(kosullar, 's.dip_urun');
    ELSIF btrim(coalesce(altgrup1, '')) <> '' THEN
        kosullar := array_append(kosullar, format('s.kod_1 = %L', btrim(altgrup1)));
    END IF;

    IF btrim(coalesce(altgrup2, '')) = 'E' THEN
        kosullar := array_append(kosullar, 's.firsat_urun');
    ELSIF btrim(coalesce(altgrup2, '')) <> '' THEN
        kosullar := array_append(kosullar, format('s.kod_2 = %L', btrim(altgrup2)));
    END IF;

    IF btrim(coalesce(aracmarka, '')) <> '' OR btrim(coalesce(aracmodel, '')) <> '' THEN
        kosullar := array_append(kosullar,
            's.stok_kodu IN (SELECT a.stok_kodu FROM tb_stokarac a WHERE true'
            || CASE WHEN btrim(coalesce(aracmarka, '')) <> ''
                    THEN format(' AND a.arac_marka = %L', btrim(aracmarka)) ELSE '' END
            || CASE WHEN btrim(coalesce(aracmodel, '')) <> ''
                    THEN format(' AND a.arac_model = %L', btrim(aracmodel)) ELSE '' END
            || ')');
    END IF;

    IF btrim(coalesce(muadil, '')) <> '' THEN
        IF btrim(muadil) ~ '^[0-9]{1,9}$' AND btrim(muadil)::integer <> 0 THEN
            kosullar := array_append(kosullar, format('s.muadilid = %s', btrim(muadil)::integer));
        ELSE
            kosullar := array_append(kosullar, 'false');
        END IF;
    END IF;

    IF btrim(coalesce(tamamlayici, '')) <> '' THEN
        kosullar := array_append(kosullar,
            format('s.stok_kodu = ANY (%L::text[])', katalog_tamamlayici_kodlari(tamamlayici)));
    END IF;

    durum := dbo.af_stokdurumfiltre(stokdurum);
    IF durum IS NOT NULL THEN
        SELECT d.depo_kodu INTO ana_depo FROM tb_depo d WHERE d.sira = 0;
        IF ana_depo IS NULL THEN
            -- Without a main warehouse every product counts as out of stock.
            IF durum <> '5YOK' THEN
                kosullar := array_append(kosullar, 'false');
            END IF;
        ELSIF durum = '5YOK' THEN
            kosullar := array_append(kosullar,
                format('NOT EXISTS (SELECT 1 FROM tb_stokbakiye b WHERE b.stok_kodu = s.stok_kodu'
                       ' AND b.depo_kodu = %s AND b.stok_durum <> ''5YOK'')', ana_depo));
        ELSE
            kosullar := array_append(kosullar,
                format('s.stok_kodu IN (SELECT b.stok_kodu FROM tb_stokbakiye b'
                       ' WHERE b.depo_kodu = %s AND b.stok_durum = %L)', ana_depo, durum));
        END IF;
    END IF;

    IF coalesce(kmp, false) AND cardinality(kelimeler) > 0 THEN
        -- A subquery per candidate (the planner joins an EXISTS with every campaign line), so that
        -- a text search checks only the products it found; the words' step reads only products
        -- with a line of an active campaign.
        kosullar := array_append(kosullar,
            'coalesce((SELECT true FROM tb_kampanya_stok ks JOIN tb_kampanya kp'
            ' ON kp.kampanya_id = ks.kampanya_id WHERE ks.stok_kodu = s.stok_kodu AND kp.aktif'
            ' AND current_date BETWEEN kp.baslama AND kp.bitis LIMIT 1), false)');
        kelime_kosullari := array_append(kelime_kosullari, 'k.kampanyada');
    ELSIF coalesce(kmp, false) THEN
        kosullar := array_append(kosullar,
            's.stok_kodu IN (SELECT ks.stok_kodu FROM tb_kampanya_stok ks JOIN tb_kampanya kp'
            ' ON kp.kampanya_id = ks.kampanya_id WHERE kp.aktif'
            ' AND current_date BETWEEN kp.baslama AND kp.bitis)');
    END IF;

    IF coalesce(yeni, false) THEN
        kosullar := array_append(kosullar,
            's.stok_kodu IN (SELECT y.stok_kodu FROM tb_yeniurun y'
            ' WHERE current_date BETWEEN y.baslama AND y.bitis)');
    END IF;

    IF NOT coalesce(isplasiyer, false) THEN
        kosullar := array_append(kosullar, 's.aktif');
    END IF;

    filtre := array_to_string(array_prepend('true', kosullar), ' AND ');
    SELECT a.arama_siniri INTO siniri FROM tb_katalog_ayar a;
    IF coalesce(siniri, 0) > 0 THEN
        sinir := format(' LIMIT %s', siniri);
    END IF;
    IF cardinality(kelimeler) = 0 THEN
        sorgu := 'SELECT array_agg(q.stok_kodu) FROM (SELECT s.stok_kodu FROM tb_stoksabit s WHERE '
                 || filtre || sinir || ') q';
    ELSE
        -- Products with a word that begins with the longest word of the text, in the words'
        -- index order, at most twenty times the limit of them read: a broad word needs no more.
        -- Only when they are fewer than the limit (or there is none) are all products containing
        -- the words looked for. Not with the campaign flag: the campaign products' own trigram
        -- index is small, and most word matches would be outside the campaign.
        -- Products one of whose codes is the text.
        IF metin_sade <> '' THEN
            EXECUTE format('SELECT array_agg(DISTINCT s.stok_kodu) FROM (SELECT s.stok_kodu FROM tb_katalog_kod c'
                           ' JOIN tb_stoksabit s ON s.stok_kodu = c.stok_kodu WHERE c.kod_sade = %L AND %s%s) s',
                           metin_sade, filtre, sinir)
                INTO kod_bulunan;
        END IF;
        kod_bulunan := coalesce(kod_bulunan, '{}');
        -- A code typed with digits that names products: with a limit only those, not every
        -- product whose texts contain its pieces ("0 986 61" is no three words).
        IF coalesce(siniri, 0) > 0 AND cardinality(kod_bulunan) > 0 AND metin ~ '[0-9]' THEN
            kelime_kosullari := '{false}';
        END IF;
        -- The word index only for a text of one long word: of several, the trigram index finds
        -- the few products that contain them all at once.
        IF coalesce(siniri, 0) > 0 AND NOT coalesce(kmp, false) AND kelime_kosullari <> '{false}'
           AND (SELECT count(*) FROM unnest(kelimeler) AS w WHERE length(w) >= 3) = 1 THEN
            SELECT w INTO kelime FROM unnest(kelimeler) AS w
             WHERE w ~ '^[A-Z0-9]{3,}$' ORDER BY length(w) DESC, w LIMIT 1;
            IF kelime IS NOT NULL THEN
                EXECUTE format(
                    'SELECT array_agg(DISTINCT s.stok_kodu) FROM (SELECT s.stok_kodu FROM'
                    ' (SELECT w.stok_kodu FROM tb_katalog_kelime w WHERE w.kelime LIKE %1$L'
                    ' ORDER BY w.kelime USING ~<~ LIMIT %2$s) w'
                    ' JOIN tb_katalog_satir k ON k.stok_kodu = w.stok_kodu'
                    ' JOIN tb_stoksabit s ON s.stok_kodu = k.stok_kodu WHERE %3$s AND %4$s%5$s) s',
                    kelime || '%', 20 * siniri, array_to_string(kelime_kosullari, ' AND '), filtre, sinir)
                    INTO kelime_bulunan;
            END IF;
        END IF;
        kelime_bulunan := coalesce(kelime_bulunan, '{}');
        IF cardinality(kelime_bulunan) >= coalesce(siniri, 0) AND coalesce(siniri, 0) > 0 THEN
            kelime_kosullari := '{false}';
        END IF;
        -- Each step stops at the limit; of what they found together the limit keeps the exact
        -- codes first, then the codes' beginnings, then the words' matches (those at a word's
        -- beginning first).
        sorgu := format(
            'SELECT array_agg(q.stok_kodu ORDER BY q.sira, q.stok_kodu) FROM ('
            'SELECT a.stok_kodu, min(a.sira) AS sira FROM ('
            '(SELECT unnest(%1$L::text[]) AS stok_kodu, 1 AS sira)'
            -- The codes nearest to the text first, in the order of the codes' index.
            ' UNION ALL (SELECT s.stok_kodu, 2 FROM tb_katalog_kod c JOIN tb_stoksabit s ON s.stok_kodu = c.stok_kodu'
            ' WHERE %4$s AND %2$s ORDER BY c.kod_sade USING ~<~%3$s)'
            ' UNION ALL (SELECT unnest(%6$L::text[]), 3)'
            ' UNION ALL (SELECT s.stok_kodu, 4 FROM tb_stoksabit s JOIN tb_katalog_satir k ON k.stok_kodu = s.stok_kodu'
            ' WHERE %5$s AND %2$s%3$s)'
            ') a GROUP BY a.stok_kodu ORDER BY 2, 1%3$s) q',
            kod_bulunan, filtre, sinir,
            CASE WHEN length(metin_sade) >= 3
                 THEN format('c.kod_sade LIKE %L', dbo.af_likekacis(metin_sade) || '%') ELSE 'false' END,
            array_to_string(kelime_kosullari, ' AND '), kelime_bulunan);
    END IF;

    EXECUTE sorgu INTO sonuc;
    RETURN coalesce(sonuc, '{}');
END
$$;

-- Whether a search runs in the representatives' view (inactive products included): only when the
-- caller asks for it and is a representative or head office. Checks the session and, when a
-- customer code is given, that the caller reaches it (its prices are shown).
CREATE OR REPLACE FUNCTION katalog_plasiyer_gorunumu(carikod text, isplasiyer boolean) RETURNS boolean
LANGUAGE plpgsql VOLATILE AS
$$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.fiyat_carisi_denetle(carikod);
BEGIN
    RETURN coalesce(isplasiyer, false) AND k.tur IN ('P', 'M');
END
$$;
