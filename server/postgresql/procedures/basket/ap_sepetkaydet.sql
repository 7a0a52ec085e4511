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
-- The earlier form without miktarekle is dropped: beside this one a call with ten arguments would
-- be ambiguous.
DROP FUNCTION IF EXISTS ap_sepetkaydet(text, text, double precision, text, text, integer,
                                       double precision, text, text, double precision);

CREATE OR REPLACE FUNCTION ap_sepetkaydet(carikod text, stokkodu text, miktar double precision,
                                          plasiyermi text, plasiyerkodu text, terminalno integer,
                                          cepisk double precision, kayitid text, spnot text,
                                          ozelfiyat double precision, miktarekle boolean DEFAULT false)
RETURNS TABLE (inckeyno integer, yeni integer, yenimiktar double precision)
LANGUAGE plpgsql VOLATILE AS
$$
#variable_conflict use_column
DECLARE
    anahtar integer;
    sonmiktar double precision;
    ekle boolean := coalesce($11, false);
BEGIN
    LOOP
        INSERT INTO tb_sepet AS t (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no,
                                   cep_isk, kayit_id, sp_not, ozelfiyat)
        VALUES ($1, $2, $3, coalesce($4, 'H'), coalesce($5, ''), coalesce($6, 1), coalesce($7, 0),
                coalesce($8, ''), coalesce($9, ''), coalesce($10, 0))
        ON CONFLICT (cari_kodu, stok_kodu) DO NOTHING
        RETURNING t.inckeyno, t.miktar::double precision INTO anahtar, sonmiktar;
        IF anahtar IS NOT NULL THEN
            RETURN QUERY SELECT anahtar, 1, sonmiktar;
            RETURN;
        END IF;
        UPDATE tb_sepet t
           SET miktar = CASE WHEN ekle THEN t.miktar + $3 ELSE $3 END,
               plasiyermi = coalesce($4, 'H'), plasiyer_kodu = coalesce($5, ''),
               terminal_no = coalesce($6, 1), kayit_id = coalesce($8, ''),
               cep_isk = CASE WHEN ekle THEN t.cep_isk ELSE coalesce($7, 0) END,
               sp_not = CASE WHEN ekle THEN t.sp_not ELSE coalesce($9, '') END,
               ozelfiyat = CASE WHEN ekle THEN t.ozelfiyat ELSE coalesce($10, 0) END
         WHERE t.cari_kodu = $1 AND t.stok_kodu = $2
        RETURNING t.inckeyno, t.miktar::double precision INTO anahtar, sonmiktar;
        IF anahtar IS NOT NULL THEN
            RETURN QUERY SELECT anahtar, 0, sonmiktar;
            RETURN;
        END IF;
        -- The line was deleted (or sent) between the two statements: insert it afresh.
    END LOOP;
END
$$;
