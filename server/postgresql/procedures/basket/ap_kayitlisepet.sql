-- Saved baskets: a customer's named lists of basket lines ("Listeye Kaydet", "Kayıtlı Listeler").
-- Whoever reaches the customer (the customer himself, his representatives, head office) sees and
-- uses his lists; a list of a customer the caller does not reach is, to him, no list at all.

-- The customer of a list, when the caller reaches it; null otherwise.
CREATE OR REPLACE FUNCTION kayitli_sepet_carisi(k qiv_guvenlik.kimlik, listeid integer)
RETURNS text
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    cari text;
BEGIN
    SELECT l.cari_kodu INTO cari FROM tb_kayitlisepet l WHERE l.liste_id = listeid;
    IF cari IS NULL OR NOT qiv_guvenlik.cari_yetkili(k, cari) THEN
        RETURN NULL;
    END IF;
    RETURN cari;
END
$$;

-- A list name as it is kept: trimmed, 1 to 60 characters.
CREATE OR REPLACE FUNCTION kayitli_sepet_adi(ad text)
RETURNS text
LANGUAGE plpgsql IMMUTABLE SET search_path = pg_catalog, pg_temp AS
$$
DECLARE
    a text := btrim(coalesce(ad, ''));
BEGIN
    IF a = '' THEN
        RAISE EXCEPTION 'Liste adı boş olamaz.' USING ERRCODE = '22023';
    ELSIF length(a) > 60 THEN
        RAISE EXCEPTION 'Liste adı en fazla 60 karakter olabilir.' USING ERRCODE = '22001';
    END IF;
    RETURN a;
END
$$;

-- Keeps the marked lines (sp_onay 1) of the basket scope as the caller reads it (tumu: the whole
-- basket, else the caller's own lines) under the name: stock code, quantity and note, in the
-- basket's order. A list of that name (in any case, Turkish letters folded) is refused unless degistir, which replaces its
-- lines. Returns the list's key and its number of lines; nothing marked is refused.
CREATE OR REPLACE FUNCTION ap_kayitlisepetkaydet(carikod text, listeadi text, plasiyermi text, plasiyerkodu text,
                                                 terminalno integer, tumu boolean, kayitid text,
                                                 degistir boolean DEFAULT false)
RETURNS TABLE (liste_id integer, satir_sayisi integer)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.cari_denetle(carikod);
    ad text := kayitli_sepet_adi(listeadi);
    anahtar integer;
    adet integer;
BEGIN
    PERFORM qiv_guvenlik.sahip_denetle(k, ap_kayitlisepetkaydet.plasiyermi, plasiyerkodu,
                                       ap_kayitlisepetkaydet.terminalno);
    IF coalesce(kayitid, '') <> ALL (qiv_guvenlik.gonderen_kodlari()) THEN
        RAISE EXCEPTION 'Kayıt sahibi oturumla uyuşmuyor.' USING ERRCODE = '42501';
    END IF;
    SELECT l.liste_id INTO anahtar FROM tb_kayitlisepet l
     WHERE l.cari_kodu = carikod AND dbo.af_engchange(l.liste_adi, '') = dbo.af_engchange(ad, '') FOR UPDATE;
    IF anahtar IS NOT NULL AND NOT coalesce(degistir, false) THEN
        RAISE EXCEPTION 'Bu adla kayıtlı bir liste var: %', ad USING ERRCODE = '23505';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM tb_sepet sp
                    WHERE sp.cari_kodu = carikod AND sp.sp_onay = 1
                      AND (coalesce(tumu, false)
                           OR (sp.plasiyermi = coalesce(ap_kayitlisepetkaydet.plasiyermi, '')
                               AND sp.plasiyer_kodu = coalesce(plasiyerkodu, '')
                               AND sp.terminal_no = coalesce(ap_kayitlisepetkaydet.terminalno, 0)))) THEN
        RAISE EXCEPTION 'Listeye kaydedilecek işaretli satır yok.' USING ERRCODE = '22023';
    END IF;
    IF anahtar IS NULL THEN
        INSERT INTO tb_kayitlisepet AS l (cari_kodu, liste_adi, kayit_id)
        VALUES (carikod, ad, coalesce(kayitid, ''))
        RETURNING l.liste_id INTO anahtar;
    ELSE
        UPDATE tb_kayitlisepet l SET liste_adi = ad, kayit_id = coalesce(kayitid, ''), kayit_zamani = LOCALTIMESTAMP
         WHERE l.liste_id = anahtar;
        DELETE FROM tb_kayitlisepetsatir s WHERE s.liste_id = anahtar;
    END IF;
    INSERT INTO tb_kayitlisepetsatir (liste_id, sira, stok_kodu, miktar, sp_not)
    SELECT anahtar, row_number() OVER (ORDER BY sp.inckeyno), sp.stok_kodu, sp.miktar, left(coalesce(sp.sp_not, ''), 35)
      FROM tb_sepet sp
     WHERE sp.cari_kodu = carikod AND sp.sp_onay = 1
       AND (coalesce(tumu, false)
            OR (sp.plasiyermi = coalesce(ap_kayitlisepetkaydet.plasiyermi, '')
                AND sp.plasiyer_kodu = coalesce(plasiyerkodu, '')
                AND sp.terminal_no = coalesce(ap_kayitlisepetkaydet.terminalno, 0)));
    GET DIAGNOSTICS adet = ROW_COUNT;
    RETURN QUERY SELECT anahtar, adet;
END
$$;

-- The customer's lists, newest first: name, number of lines, when it was saved and by whom.
CREATE OR REPLACE FUNCTION ap_kayitlisepetler(carikod text)
RETURNS TABLE (liste_id integer, liste_adi text, satir_sayisi integer, kayit_zamani timestamp, kayit_id text)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
    PERFORM qiv_guvenlik.cari_denetle(carikod);
    RETURN QUERY
    SELECT l.liste_id, l.liste_adi::text,
           (SELECT count(*)::integer FROM tb_kayitlisepetsatir s WHERE s.liste_id = l.liste_id),
           l.kayit_zamani, l.kayit_id::text
      FROM tb_kayitlisepet l
     WHERE l.cari_kodu = carikod
     ORDER BY l.kayit_zamani DESC, l.liste_id DESC;
END
$$;

-- The lines of a list in their order, with the product's name when it still exists (an empty
-- name: the product is gone). No rows for a list the caller does not reach.
CREATE OR REPLACE FUNCTION ap_kayitlisepetsatirlari(listeid integer)
RETURNS TABLE (sira integer, stok_kodu text, stok_adi text, miktar double precision, sp_not text)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.oturum();
BEGIN
    IF kayitli_sepet_carisi(k, listeid) IS NULL THEN
        RETURN;
    END IF;
    RETURN QUERY
    SELECT s.sira, s.stok_kodu::text, coalesce(st.stok_adi, '')::text, s.miktar, s.sp_not::text
      FROM tb_kayitlisepetsatir s
      LEFT JOIN tb_stoksabit st ON st.stok_kodu = s.stok_kodu
     WHERE s.liste_id = listeid
     ORDER BY s.sira;
END
$$;

-- Renames a list; 1 when renamed, 0 when the caller has no such list. A name the customer uses
-- for another list is refused.
CREATE OR REPLACE FUNCTION ap_kayitlisepetaddegistir(listeid integer, yeniad text)
RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.oturum();
    ad text := kayitli_sepet_adi(yeniad);
    cari text := kayitli_sepet_carisi(k, listeid);
BEGIN
    IF cari IS NULL THEN
        RETURN 0;
    END IF;
    IF EXISTS (SELECT 1 FROM tb_kayitlisepet l
                WHERE l.cari_kodu = cari AND dbo.af_engchange(l.liste_adi, '') = dbo.af_engchange(ad, '') AND l.liste_id <> listeid) THEN
        RAISE EXCEPTION 'Bu adla kayıtlı bir liste var: %', ad USING ERRCODE = '23505';
    END IF;
    UPDATE tb_kayitlisepet l SET liste_adi = ad WHERE l.liste_id = listeid;
    RETURN 1;
END
$$;

-- Deletes a list with its lines; 1 when deleted, 0 when the caller has no such list.
CREATE OR REPLACE FUNCTION ap_kayitlisepetsil(listeid integer)
RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.oturum();
BEGIN
    IF kayitli_sepet_carisi(k, listeid) IS NULL THEN
        RETURN 0;
    END IF;
    DELETE FROM tb_kayitlisepet l WHERE l.liste_id = listeid;
    RETURN 1;
END
$$;
