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
BEGIN
-- PL/pgSQL keeps the statement's plan for the session; planning it costs more than running it.
RETURN QUERY
SELECT s.stok_kodu,
       s.stok_adi,
       CASE WHEN EXISTS (SELECT 1 FROM tblstokbil sb WHERE sb.stok_kodu = s.stok_kodu AND sb.bilgi <> '')
            THEN 1 ELSE 0 END,
       s.uretici_kodu,
       s.marka,
       s.aciklama,
       s.aciklama1,
       s.aciklama2,
       concat(CASE WHEN EXISTS (SELECT 1 FROM tblsipatra h
                                 WHERE h.sthar_carikod = carikod AND h.stok_kodu = s.stok_kodu
                                   AND h.sthar_gckod = 'C'
                                   AND h.sthar_tarih >= date_trunc('year', LOCALTIMESTAMP)
                                   AND h.sthar_tarih < date_trunc('year', LOCALTIMESTAMP) + interval '1 year')
                   THEN '1' END,
              CASE WHEN EXISTS (SELECT 1 FROM tblsipatra h
                                 WHERE h.sthar_carikod = carikod AND h.stok_kodu = s.stok_kodu
                                   AND h.sthar_gckod = 'C'
                                   AND h.sthar_tarih >= date_trunc('year', LOCALTIMESTAMP) - interval '1 year'
                                   AND h.sthar_tarih < date_trunc('year', LOCALTIMESTAMP))
                   THEN '2' END,
              CASE WHEN EXISTS (SELECT 1 FROM tb_sepet sp
                                 WHERE sp.cari_kodu = carikod AND sp.stok_kodu = s.stok_kodu)
                   THEN '3' END)::varchar(3),
       s.arac_marka,
       CASE WHEN s.muadilid = 0 THEN 0
            WHEN EXISTS (SELECT 1 FROM tb_stoksabit e
                          WHERE e.muadilid = s.muadilid AND e.muadilid <> 0 AND e.stok_kodu <> s.stok_kodu
                            AND (e.aktif OR katalog_satirlari.isplasiyer)
                            AND EXISTS (SELECT 1 FROM tb_stokbakiye eb WHERE eb.stok_kodu = e.stok_kodu AND eb.bakiye > 0))
                 THEN 1
            WHEN EXISTS (SELECT 1 FROM tb_stoksabit e
                          WHERE e.muadilid = s.muadilid AND e.muadilid <> 0 AND e.stok_kodu <> s.stok_kodu
                            AND (e.aktif OR katalog_satirlari.isplasiyer))
                 THEN 2
            ELSE 0 END,
       s.muadilid,
       CASE WHEN EXISTS (SELECT 1 FROM tb_tamamlayici_urundetay t WHERE t.stok_kodu = s.stok_kodu) THEN 1 ELSE 0 END,
       f.kmp_aciklama,
       s.olcu_br1,
       s.br1_payda,
       s.br2_payda,
       coalesce(b0.stok_durum, '5YOK')::varchar(4),
       coalesce(b1.stok_durum, '5YOK')::varchar(4),
       coalesce(b2.stok_durum, '5YOK')::varchar(4),
       CASE WHEN ts.miktar > 0 THEN '1' ELSE '0' END::varchar(1),
       coalesce(b0.giris_mik, 0),
       coalesce(b0.cikis_mik, 0),
       coalesce(b0.bakiye, 0),
       coalesce(b1.bakiye, 0),
       coalesce(b2.bakiye, 0),
       coalesce(b3.bakiye, 0),
       f.kampanya,
       f.dov_fiat::double precision,
       f.doviz_aciklama::varchar(10),
       f.liste_fiat::double precision,
       s.stok_puan::double precision,
       (s.stok_puan * (SELECT a.puan_degeri FROM tb_katalog_ayar a))::double precision,
       f.oran1::double precision, f.oran2::double precision, f.oran3::double precision,
       f.oran4::double precision, f.oran5::double precision, f.oran6::double precision,
       f.oran7::double precision,
       f.netmaliyet::double precision,
       f.kdvnetmaliyet::double precision,
       f.sizin_fiat::double precision,
       f.iskfiat::double precision,
       s.raf_kodu,
       CASE WHEN EXISTS (SELECT 1 FROM tb_yeniurun y WHERE y.stok_kodu = s.stok_kodu
                                                     AND current_date BETWEEN y.baslama AND y.bitis)
            THEN 1 ELSE 0 END,
       CASE WHEN s.firsat_urun THEN 1 ELSE 0 END,
       CASE WHEN EXISTS (SELECT 1 FROM tblevrak ev WHERE ev.kod = s.stok_kodu) THEN 1 ELSE 0 END,
       s.orjinal_kod,
       s.kull1s,
       round(f.liste_fiat * (1 + s.kdv_orani / 100), 2)::double precision,
       s.satis_fiat1::double precision,
       CASE WHEN resimli THEN (SELECT ev.bilgi FROM tblevrak ev
                           WHERE ev.kod = s.stok_kodu AND upper(right(ev.dosyaadi, 3)) = 'JPG'
                           ORDER BY ev.id LIMIT 1) END
  FROM katalog_fiyat(kodlar, carikod) f
  JOIN tb_stoksabit s ON s.stok_kodu = f.stok_kodu
  LEFT JOIN tb_stokbakiye b0 ON b0.stok_kodu = s.stok_kodu
        AND b0.depo_kodu = (SELECT d.depo_kodu FROM tb_depo d WHERE d.sira = 0)
  LEFT JOIN tb_stokbakiye b1 ON b1.stok_kodu = s.stok_kodu
        AND b1.depo_kodu = (SELECT d.depo_kodu FROM tb_depo d WHERE d.sira = 1)
  LEFT JOIN tb_stokbakiye b2 ON b2.stok_kodu = s.stok_kodu
        AND b2.depo_kodu = (SELECT d.depo_kodu FROM tb_depo d WHERE d.sira = 2)
  LEFT JOIN tb_stokbakiye b3 ON b3.stok_kodu = s.stok_kodu
        AND b3.depo_kodu = (SELECT d.depo_kodu FROM tb_depo d WHERE d.sira = 3)
  LEFT JOIN tb_tedarikcistok ts ON ts.stok_kodu = s.stok_kodu
 ORDER BY s.stok_kodu;
END
$$;
