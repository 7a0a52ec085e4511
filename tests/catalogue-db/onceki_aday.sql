-- The product search's candidates as they were found before the search went by the ready rows
-- and by relevance: one statement of every criterion, matched on tb_stoksabit.arama_metni. The
-- test of the catalogue compares the search with it (nothing the earlier form found may be lost).
CREATE SCHEMA IF NOT EXISTS onceki_arama;
CREATE OR REPLACE FUNCTION onceki_arama.aday_kodlari(metin text, marka text, anagrup text, altgrup1 text,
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
            kosul := format('s.arama_metni LIKE %L', '%' || dbo.af_likekacis(kelime) || '%');
            IF sade <> kelime AND length(sade) >= 3 THEN
                kosul := format('(%s OR s.arama_metni LIKE %L)', kosul, '%' || dbo.af_likekacis(sade) || '%');
            END IF;
        ELSIF uzun_var OR NOT ilk THEN
            -- Too short for the trigram index: a plain filter on the rows the other words found.
            kosul := format('strpos(s.arama_metni, %L) > 0', kelime);
        ELSE
            kosul := format('(dbo.af_aramametni(s.stok_kodu) LIKE %1$L OR dbo.af_aramametni(s.uretici_kodu) LIKE %1$L)',
                            dbo.af_likekacis(kelime) || '%');
        END IF;
        ilk := false;
        kosullar := array_append(kosullar, kosul);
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

    IF coalesce(kmp, false) THEN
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

    sorgu := 'SELECT array_agg(q.stok_kodu) FROM (SELECT s.stok_kodu FROM tb_stoksabit s WHERE '
             || array_to_string(array_prepend('true', kosullar), ' AND ');
    SELECT a.arama_siniri INTO siniri FROM tb_katalog_ayar a;
    IF coalesce(siniri, 0) > 0 THEN
        sorgu := sorgu || format(' LIMIT %s', siniri);
    END IF;
    sorgu := sorgu || ') q';

    EXECUTE sorgu INTO sonuc;
    RETURN coalesce(sonuc, '{}');
END
$$;
