-- Writes the customer's basket line for one stock in one step: updates the line when the stock is
-- already in the customer's basket (from whatever owner; the line passes to this writer, its mark
-- and time added stay), otherwise inserts it. Two terminals adding the same stock at once end
-- with one line: the unique index on (cari_kodu, stok_kodu) makes the second insert wait for the
-- first and then update it. Returns the line's key, yeni = 1 when it was inserted, 0 when an
-- existing line was updated, and the line's quantity after the write.
--
-- miktarekle (the scanner): the quantity is added to the line's quantity inside the same
-- statement instead of replacing it, and the line's own discount, note and agreed price stay, so
-- two terminals scanning the same product at once lose no increment (a read of the quantity by
-- the client followed by a write of quantity + step would).
--
-- Checked before anything is written, each refused with a message the client shows: the caller
-- must reach the customer and write as himself (see qiv_guvenlik.sahip_denetle); the stock must
-- exist; the quantity must be a finite number above 0 (with miktarekle, the step); the extra
-- discount 0 to 100 and the agreed price not negative. A customer gives neither an extra discount
-- nor an agreed price; a representative an extra discount only when his login allows it
-- (isk_isactive), at most the product's limit when his limit applies (iskkisit_isactive), and an
-- agreed price only when allowed (isozelfiyat).
--
-- The earlier form without miktarekle went with migration 0001: beside this one a call with ten
-- arguments would be ambiguous.
CREATE OR REPLACE FUNCTION ap_sepetkaydet(carikod text, stokkodu text, miktar double precision,
                                          plasiyermi text, plasiyerkodu text, terminalno integer,
                                          cepisk double precision, kayitid text, spnot text,
                                          ozelfiyat double precision, miktarekle boolean DEFAULT false)
RETURNS TABLE (inckeyno integer, yeni integer, yenimiktar double precision)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.cari_denetle(carikod);
    anahtar integer;
    sonmiktar double precision;
    ekle boolean := coalesce(miktarekle, false);
BEGIN
    PERFORM qiv_guvenlik.sahip_denetle(k, ap_sepetkaydet.plasiyermi, plasiyerkodu, ap_sepetkaydet.terminalno);
    PERFORM qiv_guvenlik.miktar_denetle(ap_sepetkaydet.miktar);
    PERFORM sepet_fiyat_denetle(k, stokkodu, cepisk, ap_sepetkaydet.ozelfiyat);
    LOOP
        INSERT INTO tb_sepet AS t (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no,
                                   cep_isk, kayit_id, sp_not, ozelfiyat)
        VALUES (carikod, stokkodu, ap_sepetkaydet.miktar, coalesce(ap_sepetkaydet.plasiyermi, 'H'),
                coalesce(plasiyerkodu, ''), coalesce(ap_sepetkaydet.terminalno, 1), coalesce(cepisk, 0),
                coalesce(ap_sepetkaydet.kayitid, ''), coalesce(spnot, ''), coalesce(ap_sepetkaydet.ozelfiyat, 0))
        ON CONFLICT (cari_kodu, stok_kodu) DO NOTHING
        RETURNING t.inckeyno, t.miktar::double precision INTO anahtar, sonmiktar;
        IF anahtar IS NOT NULL THEN
            RETURN QUERY SELECT anahtar, 1, sonmiktar;
            RETURN;
        END IF;
        UPDATE tb_sepet t
           SET miktar = CASE WHEN ekle THEN t.miktar + ap_sepetkaydet.miktar ELSE ap_sepetkaydet.miktar END,
               plasiyermi = coalesce(ap_sepetkaydet.plasiyermi, 'H'),
               plasiyer_kodu = coalesce(plasiyerkodu, ''),
               terminal_no = coalesce(ap_sepetkaydet.terminalno, 1),
               kayit_id = coalesce(ap_sepetkaydet.kayitid, ''),
               cep_isk = CASE WHEN ekle THEN t.cep_isk ELSE coalesce(cepisk, 0) END,
               sp_not = CASE WHEN ekle THEN t.sp_not ELSE coalesce(spnot, '') END,
               ozelfiyat = CASE WHEN ekle THEN t.ozelfiyat ELSE coalesce(ap_sepetkaydet.ozelfiyat, 0) END
         WHERE t.cari_kodu = carikod AND t.stok_kodu = stokkodu
        RETURNING t.inckeyno, t.miktar::double precision INTO anahtar, sonmiktar;
        IF anahtar IS NOT NULL THEN
            RETURN QUERY SELECT anahtar, 0, sonmiktar;
            RETURN;
        END IF;
        -- The line was deleted (or sent) between the two statements: insert it afresh.
    END LOOP;
END
$$;

-- The stock and the prices a basket line may carry for this caller (see ap_SepetKaydet).
CREATE OR REPLACE FUNCTION sepet_fiyat_denetle(k qiv_guvenlik.kimlik, stokkodu text, cepisk double precision,
                                               ozelfiyat double precision)
RETURNS void
LANGUAGE plpgsql STABLE AS
$$
DECLARE
    kisit integer;
    p tb_plasiyer%ROWTYPE;
    cep double precision := coalesce(cepisk, 0);
    ozel double precision := coalesce(ozelfiyat, 0);
BEGIN
    SELECT s.iskonto_kisit INTO kisit FROM tb_stoksabit s WHERE s.stok_kodu = stokkodu;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Stok bulunamadı: %', coalesce(stokkodu, '') USING ERRCODE = '22023';
    END IF;
    IF NOT (cep >= 0 AND cep <= 100) THEN
        RAISE EXCEPTION 'İskonto 0 ile 100 arasında olmalıdır: %', cep USING ERRCODE = '22023';
    END IF;
    IF NOT (ozel >= 0 AND ozel < 1e12) THEN
        RAISE EXCEPTION 'Özel fiyat negatif olamaz: %', ozel USING ERRCODE = '22023';
    END IF;
    IF cep = 0 AND ozel = 0 THEN
        RETURN;
    END IF;
    IF k.tur = 'C' THEN
        RAISE EXCEPTION 'Müşteri sepetine iskonto veya özel fiyat yazılamaz.' USING ERRCODE = '42501';
    END IF;
    SELECT * INTO p FROM tb_plasiyer t WHERE t.plasiyer_giris_kodu = k.giris_kodu;
    IF cep > 0 AND NOT coalesce(p.isk_isactive, false) THEN
        RAISE EXCEPTION 'Cep iskontosu verme yetkiniz yok.' USING ERRCODE = '42501';
    END IF;
    IF cep > 0 AND coalesce(p.iskkisit_isactive, false) AND cep > kisit THEN
        RAISE EXCEPTION 'En Fazla Yapabileceğiniz iskonto % dır.', kisit USING ERRCODE = '22023';
    END IF;
    IF ozel > 0 AND NOT coalesce(p.isozelfiyat, false) THEN
        RAISE EXCEPTION 'Özel fiyat verme yetkiniz yok.' USING ERRCODE = '42501';
    END IF;
END
$$;
