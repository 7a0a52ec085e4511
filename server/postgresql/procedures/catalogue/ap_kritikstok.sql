-- "Kritik Stok Raporu" (head office: it shows purchase prices): products whose balance in the
-- main warehouse is at or below its lowest level, at most 2000 by stock code, with the open
-- customer and purchase orders, the highest level, the list and campaign prices and both
-- purchase prices.
CREATE OR REPLACE FUNCTION ap_kritikstok()
RETURNS TABLE (stok_kodu varchar(35), stok_adi varchar(100), uretici_kodu varchar(35), marka varchar(30),
               kod_2 varchar(20), kod_3 varchar(20), giris_mik double precision, cikis_mik double precision,
               stok_bakiye double precision, asgari_stok double precision, azami_stok double precision,
               stok_mussipmik double precision, stok_satsipmik double precision, satis_fiat1 double precision,
               satis_fiat2 double precision, alis_fiat1 double precision, alis_fiat2 double precision)
LANGUAGE plpgsql SECURITY DEFINER SET jit = off SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.merkez_denetle();
    ana smallint := (SELECT d.depo_kodu FROM tb_depo d WHERE d.sira = 0);
BEGIN
    RETURN QUERY
    WITH kr AS MATERIALIZED (
        SELECT b.stok_kodu, b.giris_mik, b.cikis_mik, b.asgari_stok
          FROM tb_stokbakiye b
         WHERE b.depo_kodu = ana AND b.asgari_stok > 0 AND b.giris_mik - b.cikis_mik <= b.asgari_stok
         ORDER BY b.stok_kodu
         LIMIT 2000)
    SELECT s.stok_kodu, s.stok_adi, s.uretici_kodu, s.marka, s.kod_2, s.kod_3, kr.giris_mik, kr.cikis_mik,
           kr.giris_mik - kr.cikis_mik, kr.asgari_stok, coalesce(v.azami_stok, 0),
           coalesce(sp.musteri, 0), coalesce(sp.satici, 0), s.satis_fiat1::double precision,
           coalesce((SELECT ks.kampanya_fiat FROM tb_kampanya_stok ks
                       JOIN tb_kampanya km ON km.kampanya_id = ks.kampanya_id
                      WHERE ks.stok_kodu = s.stok_kodu AND km.aktif AND km.kampanya_tipi = 1
                        AND current_date BETWEEN km.baslama AND km.bitis
                      ORDER BY km.baslama DESC, km.kampanya_id LIMIT 1), 0)::double precision,
           s.alis_fiat1::double precision, coalesce(v.alis_fiat2, 0)::double precision
      FROM kr
      JOIN tb_stoksabit s ON s.stok_kodu = kr.stok_kodu
      LEFT JOIN tb_stokseviye v ON v.stok_kodu = kr.stok_kodu
      LEFT JOIN LATERAL (
            SELECT sum(o.sthar_gcmik - o.firma_dovtut) FILTER (WHERE o.sthar_gckod = 'C') AS musteri,
                   sum(o.sthar_gcmik - o.firma_dovtut) FILTER (WHERE o.sthar_gckod = 'G') AS satici
              FROM tblsipatra o
             WHERE o.stok_kodu = kr.stok_kodu AND o.sthar_htur = 'H' AND o.sthar_gcmik > o.firma_dovtut) sp ON true
     ORDER BY s.stok_kodu;
END
$$;
