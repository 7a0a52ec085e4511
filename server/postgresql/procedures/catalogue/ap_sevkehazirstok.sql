-- "Sevke Hazır" (staff): the open customer-order lines the stock can ship now, wholly or in part
-- (durumu: how much), by customer and order; see stok_sevk_satirlari.
CREATE OR REPLACE FUNCTION ap_sevkehazirstok()
RETURNS TABLE (kod1 text, plasiyer_kodu varchar(20), cari_kod varchar(35), cari_isim text, fisno varchar(15),
               tarih timestamp, stok_kodu varchar(35), stok_adi varchar(100), uretici_kodu varchar(35),
               marka varchar(30), grup_kodu varchar(20), kod_1 varchar(20), kod_2 varchar(20), kod_3 varchar(20),
               durumu double precision, bakiye double precision, miktar double precision,
               teslimmik double precision, kalanmik double precision, kalantutar double precision)
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
    SELECT s.kod1, s.plasiyer_kodu, s.cari_kod, s.cari_isim, s.fisno, s.tarih, s.stok_kodu, s.stok_adi,
           s.uretici_kodu, s.marka, s.grup_kodu, s.kod_1, s.kod_2, s.kod_3, s.durumu, s.bakiye, s.miktar,
           s.teslimmik, s.kalanmik, s.kalantutar
      FROM stok_sevk_satirlari() s
     WHERE s.durumu > 0
$$;
