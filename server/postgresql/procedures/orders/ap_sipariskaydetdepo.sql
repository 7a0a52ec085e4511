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
--
-- Refused, and nothing changes: a customer the caller does not reach; an owner that is not the
-- caller; a customer terminal whose rights forbid sending orders (tb_cariyetki.siparis_gecme), or
-- a customer who must pay online first (tb_carisabit.odeme_once: the order follows the payment);
-- an account locked for invoice operations or for all operations while the settings lock them
-- (fatura_kilit, tum_kilit); a shipping place that is not one of the distributor's.
CREATE OR REPLACE FUNCTION ap_sipariskaydetdepo(carikod text, plasiyermi text, plasiyerkodu text,
                                                terminalno integer, tumu boolean, siparisnot text,
                                                sevktipi text, sevkfirma text, gonderenid text,
                                                nakliye boolean, subekodu text, depokodu integer)
RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET jit = off
SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.cari_denetle(carikod);
    anahtarlar integer[];
    kosul varchar(12);
    vade_gun integer;
    yeni_no integer;
    yazilan integer;
    silinen integer;
BEGIN
    PERFORM qiv_guvenlik.sahip_denetle(k, ap_sipariskaydetdepo.plasiyermi, plasiyerkodu,
                                       ap_sipariskaydetdepo.terminalno);
    PERFORM siparis_gonderimi_denetle(k, carikod, subekodu, depokodu);
    -- The marked lines of the scope, locked in key order (see sepet_kilitle).
    anahtarlar := sepet_kilitle(carikod, ap_sipariskaydetdepo.plasiyermi, plasiyerkodu,
                                ap_sipariskaydetdepo.terminalno, ap_sipariskaydetdepo.tumu, true);
    IF anahtarlar IS NULL THEN
        RAISE EXCEPTION 'Sipariş verilecek işaretli sepet satırı yok (%)', carikod USING ERRCODE = 'P0002';
    END IF;

    SELECT c.kosul_kodu, c.vade_gunu INTO kosul, vade_gun FROM tb_carisabit c WHERE c.cari_kod = carikod;

    INSERT INTO tb_siparis AS s (cari_kodu, kayit_carikodu, plasiyermi, plasiyer_kodu, terminal_no,
                                 gonderen_id, kosul_kodu, siparis_not, sevktipi, sevkfirma, sube_kodu,
                                 depo_kodu, isnakliye, nakliye_tutar, vade, onaylanmis, muhasebe_onay,
                                 kilitli, entegre)
    VALUES (carikod, carikod, coalesce(ap_sipariskaydetdepo.plasiyermi, 'H'), coalesce(plasiyerkodu, ''),
            coalesce(ap_sipariskaydetdepo.terminalno, 1), coalesce(gonderenid, ''), coalesce(kosul, ''),
            left(coalesce(siparisnot, ''), 280), left(coalesce(ap_sipariskaydetdepo.sevktipi, ''), 20),
            left(coalesce(ap_sipariskaydetdepo.sevkfirma, ''), 60), coalesce(nullif(btrim(subekodu), '')::smallint, 0),
            coalesce(depokodu, 0), coalesce(ap_sipariskaydetdepo.nakliye, false), 0, coalesce(vade_gun, 0),
            'H', 'H', 'H', 'H')
    RETURNING s.siparis_no INTO yeni_no;

    WITH satir AS (
        SELECT l.*,
               (l.liste_fiat::numeric * (100 - l.oran1::numeric) * (100 - l.oran2::numeric)
                * (100 - l.oran3::numeric) * (100 - l.oran4::numeric) * (100 - l.oran5::numeric)
                / 10000000000) AS bes_sonrasi
          FROM sepet_satirlari(carikod, ap_sipariskaydetdepo.plasiyermi, plasiyerkodu,
                               ap_sipariskaydetdepo.terminalno, ap_sipariskaydetdepo.tumu) l
         WHERE l.inckeyno = ANY (anahtarlar)
    ), yaz AS (
        INSERT INTO tb_siparisdetay (siparis_no, stok_kodu, miktar, liste_fiat, brutfiyat, netfiyat,
                                     kdv_orani, isk1, isk2, isk3, isk4, isk5, isk6, doviz_tipi, cari_kodu,
                                     kosul_kodu, kayit_id, gonderen_id, terminal_no, sp_not, sepet_inckeyno)
        SELECT yeni_no, s.stok_kodu, s.miktar, s.liste_fiat, s.liste_fiat, s.netmaliyet, s.kdv_orani,
               s.oran1, s.oran2, s.oran3, s.oran4, s.oran5,
               CASE WHEN s.bes_sonrasi > 0
                    THEN round(100 - s.netmaliyet::numeric * 100 / s.bes_sonrasi, 2) ELSE 0 END,
               0, s.cari_kodu, coalesce(kosul, ''), s.kayit_id, coalesce(gonderenid, ''), s.terminal_no,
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

-- Whether the caller may send an order for the customer now, and to that shipping place (see
-- ap_SiparisKaydetDepo). The messages are the client's own for the same refusals.
CREATE OR REPLACE FUNCTION siparis_gonderimi_denetle(k qiv_guvenlik.kimlik, carikod text, subekodu text,
                                                     depokodu integer)
RETURNS void
LANGUAGE plpgsql STABLE AS
$$
DECLARE
    c tb_carisabit%ROWTYPE;
    a tb_ayarlar%ROWTYPE;
    gecebilir boolean;
    sube integer;
BEGIN
    SELECT * INTO c FROM tb_carisabit t WHERE t.cari_kod = carikod;
    SELECT * INTO a FROM tb_ayarlar t LIMIT 1;
    IF k.tur = 'C' THEN
        SELECT y.siparis_gecme INTO gecebilir FROM tb_cariyetki y
         WHERE y.cari_kod = carikod AND y.terminal_no IN (k.terminal_no, 0)
         ORDER BY y.terminal_no DESC LIMIT 1;
        IF NOT coalesce(gecebilir, true) THEN
            RAISE EXCEPTION 'Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır..'
                USING ERRCODE = '42501';
        END IF;
        IF c.odeme_once THEN
            RAISE EXCEPTION 'Ödeme için Sanal pos''a yönlendiriliyorsunuz.' USING ERRCODE = '42501';
        END IF;
    END IF;
    IF coalesce(a.fatura_kilit, false) AND c.cari_durumu = 'B' THEN
        RAISE EXCEPTION '%', coalesce(nullif(a.fatura_mesaj, ''), 'Cari hesap fatura işlemlerine kapalı.')
            USING ERRCODE = '42501';
    END IF;
    IF coalesce(a.tum_kilit, false) AND c.cari_durumu = 'C' THEN
        RAISE EXCEPTION '%', coalesce(nullif(a.tum_mesaj, ''), 'Cari hesap tüm işlemlere kapalı.')
            USING ERRCODE = '42501';
    END IF;
    IF btrim(coalesce(subekodu, '')) !~ '^[0-9]{0,4}$' THEN
        RAISE EXCEPTION 'Geçersiz şube: %', subekodu USING ERRCODE = '22023';
    END IF;
    sube := coalesce(nullif(btrim(subekodu), '')::integer, 0);
    IF NOT EXISTS (SELECT 1 FROM tb_subeler b WHERE b.sube_kodu = sube AND b.depo_kodu = coalesce(depokodu, 0))
       AND NOT (sube = coalesce(a.sube_kodu, 0) AND coalesce(depokodu, 0) = coalesce(a.depo_kodu, 0)) THEN
        RAISE EXCEPTION 'Sevkiyat yeri bulunamadı: % / %', sube, coalesce(depokodu, 0) USING ERRCODE = '22023';
    END IF;
END
$$;
