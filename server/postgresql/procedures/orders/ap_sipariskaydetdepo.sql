-- Turns the marked basket lines (sp_onay = 1) of a customer into one waiting order, in the scope
-- the basket shows: every line of the customer with tumu true, otherwise the lines of the caller
-- (plasiyermi, plasiyer_kodu, terminal_no), as ap_sepet decides ownership.
--
-- One transaction over one locked key set: the marked lines in scope are locked first; the
-- header and one order line per locked line are written from exactly those keys, priced by
-- sepet_satirlari as the basket shows them; then exactly those keys leave tb_sepet. A line
-- marked, unmarked or added while this runs is either in the set (it was locked) or stays in the
-- basket untouched. A second submission for the same customer waits for the first and then finds
-- only what is left. Nothing marked raises, and nothing changes.
--
-- Order lines: liste_fiat and brutfiyat the list price, netfiyat the basket's net price,
-- isk1..isk5 the rates oran1..oran5, isk6 what the rest (oran6, oran7, the extra discount, an
-- agreed price) takes off, so that brutfiyat after isk1..isk6 is the net price. The header totals
-- are the sums of the lines as the basket totals them: brut_toplam the list totals, iskonto the
-- list totals less the net totals, kdv the VAT of the net totals.
CREATE OR REPLACE FUNCTION ap_sipariskaydetdepo(carikod text, plasiyermi text, plasiyerkodu text,
                                                terminalno integer, tumu boolean, siparisnot text,
                                                sevktipi text, sevkfirma text, gonderenid text,
                                                nakliye boolean, subekodu text, depokodu integer)
RETURNS void
LANGUAGE plpgsql VOLATILE
SET jit = off AS
$$
#variable_conflict use_column
DECLARE
    anahtarlar integer[];
    kosul varchar(12);
    vade_gun integer;
    yeni_no integer;
    yazilan integer;
    silinen integer;
    deneme integer := 0;
BEGIN
    -- The locks are taken all at once or not at all (NOWAIT): while another statement holds one
    -- of the lines, this one holds none, waits a moment and tries again. So it never waits while
    -- holding a line another statement is waiting for (marking all lines takes them in an order
    -- of its own), and two submissions never deadlock.
    LOOP
        BEGIN
            SELECT array_agg(k.inckeyno ORDER BY k.inckeyno) INTO anahtarlar
              FROM (SELECT sp.inckeyno
                      FROM tb_sepet sp
                     WHERE sp.cari_kodu = $1 AND sp.sp_onay = 1
                       AND (coalesce($5, false)
                            OR (sp.plasiyermi = coalesce($2, '') AND sp.plasiyer_kodu = coalesce($3, '')
                                AND sp.terminal_no = coalesce($4, 0)))
                     ORDER BY sp.inckeyno
                       FOR UPDATE NOWAIT) k;
            EXIT;
        EXCEPTION WHEN lock_not_available THEN
            deneme := deneme + 1;
            PERFORM pg_sleep(least(0.05, 0.001 * power(2, least(deneme, 6))) * (0.5 + random()));
        END;
    END LOOP;
    IF anahtarlar IS NULL THEN
        RAISE EXCEPTION 'Sipariş verilecek işaretli sepet satırı yok (%)', $1 USING ERRCODE = 'P0002';
    END IF;

    SELECT c.kosul_kodu, c.vade_gunu INTO kosul, vade_gun FROM tb_carisabit c WHERE c.cari_kod = $1;

    INSERT INTO tb_siparis AS s (cari_kodu, kayit_carikodu, plasiyermi, plasiyer_kodu, terminal_no,
                                 gonderen_id, kosul_kodu, siparis_not, sevktipi, sevkfirma, sube_kodu,
                                 depo_kodu, isnakliye, nakliye_tutar, vade, onaylanmis, muhasebe_onay,
                                 kilitli, entegre)
    VALUES ($1, $1, coalesce($2, 'H'), coalesce($3, ''), coalesce($4, 1), coalesce($9, ''),
            coalesce(kosul, ''), left(coalesce($6, ''), 280), left(coalesce($7, ''), 20),
            left(coalesce($8, ''), 60), coalesce(nullif(btrim($11), '')::smallint, 0),
            coalesce($12, 0), coalesce($10, false), 0, coalesce(vade_gun, 0), 'H', 'H', 'H', 'H')
    RETURNING s.siparis_no INTO yeni_no;

    WITH satir AS (
        SELECT l.*,
               (l.liste_fiat::numeric * (100 - l.oran1::numeric) * (100 - l.oran2::numeric)
                * (100 - l.oran3::numeric) * (100 - l.oran4::numeric) * (100 - l.oran5::numeric)
                / 10000000000) AS bes_sonrasi
          FROM sepet_satirlari($1, $2, $3, $4, $5) l
         WHERE l.inckeyno = ANY (anahtarlar)
    ), yaz AS (
        INSERT INTO tb_siparisdetay (siparis_no, stok_kodu, miktar, liste_fiat, brutfiyat, netfiyat,
                                     kdv_orani, isk1, isk2, isk3, isk4, isk5, isk6, doviz_tipi, cari_kodu,
                                     kosul_kodu, kayit_id, gonderen_id, terminal_no, sp_not, sepet_inckeyno)
        SELECT yeni_no, s.stok_kodu, s.miktar, s.liste_fiat, s.liste_fiat, s.netmaliyet, s.kdv_orani,
               s.oran1, s.oran2, s.oran3, s.oran4, s.oran5,
               CASE WHEN s.bes_sonrasi > 0
                    THEN round(100 - s.netmaliyet::numeric * 100 / s.bes_sonrasi, 2) ELSE 0 END,
               0, s.cari_kodu, coalesce(kosul, ''), s.kayit_id, coalesce($9, ''), s.terminal_no,
               coalesce(s.sp_not, ''), s.inckeyno
          FROM satir s
         ORDER BY s.inckeyno
        RETURNING 1
    ), toplam AS (
        SELECT coalesce(sum(s.brut_toplam::numeric), 0) AS brut,
               coalesce(sum(s.nettoplam::numeric), 0) AS net,
               coalesce(sum(s.kdvlinettoplam::numeric - s.nettoplam::numeric), 0) AS kdv
          FROM satir s
    )
    UPDATE tb_siparis s
       SET brut_toplam = round(t.brut, 2), iskonto = round(t.brut - t.net, 2), kdv = round(t.kdv, 2),
           genel_toplam = round(t.net + t.kdv, 2)
      FROM toplam t
     WHERE s.siparis_no = yeni_no;

    SELECT count(*) INTO yazilan FROM tb_siparisdetay d WHERE d.siparis_no = yeni_no;
    IF yazilan <> cardinality(anahtarlar) THEN
        RAISE EXCEPTION 'Sipariş satırları eksik yazıldı (% / %)', yazilan, cardinality(anahtarlar);
    END IF;

    DELETE FROM tb_sepet sp WHERE sp.inckeyno = ANY (anahtarlar);
    GET DIAGNOSTICS silinen = ROW_COUNT;
    IF silinen <> cardinality(anahtarlar) THEN
        RAISE EXCEPTION 'Sepetten eksik silindi (% / %)', silinen, cardinality(anahtarlar);
    END IF;
END
$$;
