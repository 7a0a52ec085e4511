-- Moves the marked lines (sp_onay = 1) of a customer's basket to another customer's basket; the
-- unmarked lines stay. tumsepet true takes the marked lines of every owner, false those of the
-- logged-in representative himself (plasiyermi 'E', plasiyer_kodu = his representative code,
-- qiv_guvenlik.temsilci_kodu, terminal 1): the owner is the representative, whichever of his
-- logins he used. plasiyerkodu names the caller as the program knows him (PlasiyerKodu) and must
-- be the session's own representative code. A stock the target's basket already holds is
-- added to that line's quantity (the target line keeps its owner, note and prices) and the moved
-- line is deleted, so that the target keeps one line per stock.
-- Refused with an error, and nothing moved: a caller who is not a representative or head office,
-- a representative code that is not the caller's own, an unknown target, the source
-- itself as target, and a source or target the caller does not reach (his customer restriction).
-- Returns the number of lines moved.
CREATE OR REPLACE FUNCTION ap_sepetcaridegisim(eskicarikod text, yenicarikod text, plasiyerkodu text,
                                               tumsepet boolean)
RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.personel_denetle();
    hedef record;
    satir record;
    adet integer := 0;
BEGIN
    IF plasiyerkodu IS DISTINCT FROM qiv_guvenlik.temsilci_kodu(k) THEN
        RAISE EXCEPTION 'Plasiyer kodu oturumla uyuşmuyor: %', coalesce(plasiyerkodu, '')
            USING ERRCODE = '42501';
    END IF;
    SELECT c.cari_kod, c.plasiyer_kodu INTO hedef FROM tb_carisabit c WHERE c.cari_kod = yenicarikod;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Aktarılacak cari bulunamadı: %', yenicarikod USING ERRCODE = 'P0002';
    END IF;
    IF hedef.cari_kod = eskicarikod THEN
        RAISE EXCEPTION 'Sepet aynı cariye aktarılamaz: %', yenicarikod USING ERRCODE = 'P0001';
    END IF;
    IF NOT qiv_guvenlik.cari_yetkili(k, eskicarikod) THEN
        RAISE EXCEPTION 'Bu cari için yetkiniz yok: %', eskicarikod USING ERRCODE = '42501';
    END IF;
    IF NOT qiv_guvenlik.cari_yetkili(k, yenicarikod) THEN
        RAISE EXCEPTION 'Cari % bu plasiyerin carileri arasında değil', yenicarikod USING ERRCODE = '42501';
    END IF;

    -- Both baskets' lines of the moved stocks are locked first, so that a concurrent add or send
    -- waits instead of losing or doubling a line.
    PERFORM 1 FROM tb_sepet t
      WHERE t.cari_kodu = yenicarikod
        AND t.stok_kodu IN (SELECT s.stok_kodu FROM tb_sepet s
                             WHERE s.cari_kodu = eskicarikod AND s.sp_onay = 1)
      ORDER BY t.inckeyno FOR UPDATE;
    FOR satir IN
        SELECT s.inckeyno, s.stok_kodu, s.miktar
          FROM tb_sepet s
         WHERE s.cari_kodu = eskicarikod AND s.sp_onay = 1
           AND (coalesce(tumsepet, false)
                OR (s.plasiyermi = 'E' AND s.plasiyer_kodu = qiv_guvenlik.temsilci_kodu(k) AND s.terminal_no = 1))
         ORDER BY s.inckeyno
           FOR UPDATE
    LOOP
        UPDATE tb_sepet t SET miktar = t.miktar + satir.miktar
         WHERE t.cari_kodu = yenicarikod AND t.stok_kodu = satir.stok_kodu;
        IF FOUND THEN
            DELETE FROM tb_sepet s WHERE s.inckeyno = satir.inckeyno;
        ELSE
            UPDATE tb_sepet s SET cari_kodu = yenicarikod WHERE s.inckeyno = satir.inckeyno;
        END IF;
        adet := adet + 1;
    END LOOP;
    RETURN adet;
END
$$;
