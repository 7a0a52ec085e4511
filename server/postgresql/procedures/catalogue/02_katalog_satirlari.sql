-- The result rows of the product search for the given stock codes, as one customer sees them,
-- ordered by stock code. Codes that name no product are left out.
--
--   stokicon     digits in ascending order: 1 the customer ordered it this year, 2 last year
--                (customer-order lines of TBLSIPATRA), 3 it is in the customer's basket.
--   muadil       0 no equivalents; 1 another member of its group has stock in any warehouse;
--                2 the group has other members, none in stock.
--   stok_durum…  status code of the warehouses in tb_depo order (sira 0, 1, 2); a product without
--                a balance row in a warehouse counts as "5YOK" there.
--   renk1        1 for a product with a current new-product mark, renk2 1 for an opportunity
--                product: the two row highlights of the grid.
-- One statement for all the rows: what depends neither on the customer nor on the day comes from
-- the product's ready row (tb_katalog_satir, schema/235_katalog_satir.sql) and its equivalents
-- group's counts; the prices from katalog_fiyat; the customer's marks from one look-up each.
CREATE OR REPLACE FUNCTION katalog_satirlari(kodlar text[], carikod text, isplasiyer boolean,
                                             resimli boolean)
RETURNS SETOF ap_liste_sonuc
-- A search returns tens to a few thousand rows; planned for few, every look-up below is an index
-- probe per row instead of a hash of a whole table.
ROWS 50
LANGUAGE plpgsql STABLE
-- Compiling the plan to machine code costs far more than running it for one page of rows; and
-- the plan does not depend on which codes are asked for, so it is made once per session.
SET jit = off
SET plan_cache_mode = force_generic_plan AS
$$
DECLARE
    yil_basi timestamp := date_trunc('year', LOCALTIMESTAMP);
    puan numeric := (SELECT a.puan_degeri FROM tb_katalog_ayar a);
BEGIN
-- PL/pgSQL keeps the statement's plan for the session; planning it costs more than running it.
RETURN QUERY
SELECT s.stok_kodu,
       s.stok_adi,
       coalesce(k.stoknot, 0),
       s.uretici_kodu,
       s.marka,
       s.aciklama,
       s.aciklama1,
       s.aciklama2,
       concat(CASE WHEN h.bu_yil THEN '1' END, CASE WHEN h.gecen_yil THEN '2' END,
              CASE WHEN EXISTS (SELECT 1 FROM tb_sepet sp
                                 WHERE sp.cari_kodu = carikod AND sp.stok_kodu = s.stok_kodu)
                   THEN '3' END)::varchar(3),
       s.arac_marka,
       -- The group's counts less the product itself: other members (active ones only, unless a
       -- representative looks), and those of them in stock.
       CASE WHEN s.muadilid = 0 OR m.muadilid IS NULL THEN 0
            WHEN CASE WHEN isplasiyer THEN m.stoklu ELSE m.aktif_stoklu END
                 - CASE WHEN k.stoklu AND (isplasiyer OR k.aktif) THEN 1 ELSE 0 END > 0 THEN 1
            WHEN CASE WHEN isplasiyer THEN m.uye ELSE m.aktif_uye END
                 - CASE WHEN isplasiyer OR k.aktif THEN 1 ELSE 0 END > 0 THEN 2
            ELSE 0 END,
       s.muadilid,
       coalesce(k.tamamlayici, 0),
       f.kmp_aciklama,
       s.olcu_br1,
       s.br1_payda,
       s.br2_payda,
       coalesce(k.stok_durum, '5YOK')::varchar(4),
       coalesce(k.stok_durum1, '5YOK')::varchar(4),
       coalesce(k.stok_durum2, '5YOK')::varchar(4),
       coalesce(k.tstokdurum, '0')::varchar(1),
       coalesce(k.girismik, 0),
       coalesce(k.cikismik, 0),
       coalesce(k.stok_bakiye, 0),
       coalesce(k.stok_bakiye1, 0),
       coalesce(k.stok_bakiye2, 0),
       coalesce(k.stok_bakiye3, 0),
       f.kampanya,
       f.dov_fiat::double precision,
       f.doviz_aciklama::varchar(10),
       f.liste_fiat::double precision,
       s.stok_puan::double precision,
       (s.stok_puan * puan)::double precision,
       f.oran1::double precision, f.oran2::double precision, f.oran3::double precision,
       f.oran4::double precision, f.oran5::double precision, f.oran6::double precision,
       f.oran7::double precision,
       f.netmaliyet::double precision,
       f.kdvnetmaliyet::double precision,
       f.sizin_fiat::double precision,
       f.iskfiat::double precision,
       s.raf_kodu,
       CASE WHEN current_date BETWEEN y.baslama AND y.bitis THEN 1 ELSE 0 END,
       CASE WHEN s.firsat_urun THEN 1 ELSE 0 END,
       coalesce(k.img, 0),
       s.orjinal_kod,
       s.kull1s,
       round(f.liste_fiat * (1 + s.kdv_orani / 100), 2)::double precision,
       s.satis_fiat1::double precision,
       CASE WHEN resimli THEN (SELECT ev.bilgi FROM tblevrak ev
                           WHERE ev.kod = s.stok_kodu AND upper(right(ev.dosyaadi, 3)) = 'JPG'
                           ORDER BY ev.id LIMIT 1) END
  FROM katalog_fiyat(kodlar, carikod) f
  JOIN tb_stoksabit s ON s.stok_kodu = f.stok_kodu
  LEFT JOIN tb_katalog_satir k ON k.stok_kodu = s.stok_kodu
  LEFT JOIN tb_katalog_muadil m ON m.muadilid = s.muadilid AND s.muadilid <> 0
  -- By its key per row: as a condition the planner hashes every current new-product mark.
  LEFT JOIN tb_yeniurun y ON y.stok_kodu = s.stok_kodu
  -- The customer's orders of this and of last year: one range of the (customer, product, date)
  -- index.
  LEFT JOIN LATERAL (
        SELECT bool_or(o.sthar_tarih >= yil_basi) AS bu_yil, bool_or(o.sthar_tarih < yil_basi) AS gecen_yil
          FROM tblsipatra o
         WHERE o.sthar_carikod = carikod AND o.stok_kodu = s.stok_kodu AND o.sthar_gckod = 'C'
           AND o.sthar_tarih >= yil_basi - interval '1 year' AND o.sthar_tarih < yil_basi + interval '1 year') h ON true
 ORDER BY s.stok_kodu;
END
$$;
