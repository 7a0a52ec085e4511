-- Prices of products for one customer: list price in TL, the seven discount rates of the
-- customer's terms, campaign, net prices and the customer's own resale prices. Every screen that
-- shows a product price reads it from here, so the search, the equivalents and the basket agree.
--
-- Rules:
--   liste_fiat     satis_fiat1 in TL (foreign-currency prices at the rate of tb_doviz), 2 decimals.
--   oran1..oran3   the general rates: the row of the customer's kosul_kodu with no brand and no
--                  category. Customers without terms, and an unknown customer code, use kosul_kodu ''.
--   oran4..oran7   the line rates: the narrowest row of those terms for the product (brand and
--                  main category, brand, category, general). A percentage campaign (kind 2) puts its
--                  rate into oran7. A net-price campaign (kind 1) fixes the net price; all rates are
--                  then 0.
--   netmaliyet     liste_fiat after the seven rates one after another, 2 decimals.
--   kdvnetmaliyet  netmaliyet with the product's VAT, 2 decimals.
--   sizin_fiat     kdvnetmaliyet times the customer's multiplier kl_carpan ("Çarpan").
--   iskfiat        sizin_fiat times the customer's discount multiplier kl_iskcarpan.
--   A multiplier that is empty or not above 0 counts as 1.
CREATE OR REPLACE FUNCTION katalog_fiyat(kodlar text[], carikod text)
RETURNS TABLE (
    stok_kodu varchar(35),
    liste_fiat numeric,
    dov_fiat numeric,
    doviz_aciklama varchar(10),
    kdv_orani numeric,
    oran1 numeric, oran2 numeric, oran3 numeric, oran4 numeric, oran5 numeric, oran6 numeric,
    oran7 numeric,
    kampanya integer,
    kmp_aciklama integer,
    netmaliyet numeric,
    kdvnetmaliyet numeric,
    sizin_fiat numeric,
    iskfiat numeric)
ROWS 50
-- One SQL statement with neither SET nor SECURITY DEFINER: the planner inlines it into the
-- statement that calls it (katalog_satirlari, whose plan PL/pgSQL keeps for the session with JIT
-- off), so the prices are joined with the rest of the row instead of being collected into a
-- result set of their own first and read back.
LANGUAGE sql STABLE AS
$$
WITH musteri AS (
    SELECT coalesce(max(c.kosul_kodu), '') AS kosul,
           coalesce(max(CASE WHEN c.kl_carpan > 0 THEN c.kl_carpan END), 1)::numeric AS carpan,
           coalesce(max(CASE WHEN c.kl_iskcarpan > 0 THEN c.kl_iskcarpan END), 1)::numeric AS iskcarpan
      FROM tb_carisabit c
     WHERE c.cari_kod = carikod
),
-- The current campaign line of each product asked for (the newest campaign), once for all of
-- them: a look-up per product would scan a small campaign table once per row.
kampanya AS (
    SELECT DISTINCT ON (ks.stok_kodu) ks.stok_kodu, kp.kampanya_tipi, ks.kampanya_fiat, ks.kampanya_orani,
           (ks.aciklama <> '' OR kp.aciklama <> '') AS aciklamali
      FROM unnest(kodlar) AS u(kod)
      JOIN tb_kampanya_stok ks ON ks.stok_kodu = u.kod
      JOIN tb_kampanya kp ON kp.kampanya_id = ks.kampanya_id
     WHERE kp.aktif AND current_date BETWEEN kp.baslama AND kp.bitis
     ORDER BY ks.stok_kodu, kp.kampanya_id DESC
)
SELECT s.stok_kodu,
       l.liste,
       CASE WHEN s.doviz_tipi <> 0 THEN s.satis_fiat1 ELSE 0 END,
       CASE WHEN s.doviz_tipi <> 0 THEN coalesce(dv.doviz_kodu, '') ELSE '' END::varchar(10),
       s.kdv_orani,
       o.o1, o.o2, o.o3, o.o4, o.o5, o.o6, o.o7,
       coalesce(km.kampanya_tipi, 0)::integer,
       CASE WHEN km.aciklamali THEN 1 ELSE 0 END,
       n.net,
       n.kdvnet,
       round(n.kdvnet * m.carpan, 2),
       round(round(n.kdvnet * m.carpan, 2) * m.iskcarpan, 2)
  FROM unnest(kodlar) AS k(kod)
  JOIN tb_stoksabit s ON s.stok_kodu = k.kod
 CROSS JOIN musteri m
  LEFT JOIN tb_doviz dv ON dv.doviz_id = s.doviz_tipi
  LEFT JOIN tb_kosul_iskonto g ON g.kosul_kodu = m.kosul AND g.marka = '' AND g.grup_kodu = ''
  -- The line rates by primary key, narrowest first (a lateral ORDER BY … LIMIT 1 over the
  -- table costs a scan per product).
  LEFT JOIN tb_kosul_iskonto r_mg ON r_mg.kosul_kodu = m.kosul AND r_mg.marka = s.marka AND r_mg.grup_kodu = s.grup_kodu
  LEFT JOIN tb_kosul_iskonto r_m ON r_m.kosul_kodu = m.kosul AND r_m.marka = s.marka AND r_m.grup_kodu = ''
  LEFT JOIN tb_kosul_iskonto r_g ON r_g.kosul_kodu = m.kosul AND r_g.marka = '' AND r_g.grup_kodu = s.grup_kodu
 CROSS JOIN LATERAL (
        SELECT CASE WHEN r_mg.kosul_kodu IS NOT NULL THEN ARRAY[r_mg.isk4, r_mg.isk5, r_mg.isk6, r_mg.isk7]
                    WHEN r_m.kosul_kodu IS NOT NULL THEN ARRAY[r_m.isk4, r_m.isk5, r_m.isk6, r_m.isk7]
                    WHEN r_g.kosul_kodu IS NOT NULL THEN ARRAY[r_g.isk4, r_g.isk5, r_g.isk6, r_g.isk7]
                    ELSE ARRAY[g.isk4, g.isk5, g.isk6, g.isk7] END AS satir) r
  LEFT JOIN kampanya km ON km.stok_kodu = s.stok_kodu
 -- Each step below is fenced (OFFSET 0) so that it is computed once per row: pulled up into the
 -- statement, every use of a value would repeat the whole chain before it (the net price five
 -- times over, the rates' arrays at each of their uses).
 CROSS JOIN LATERAL (
        SELECT round(s.satis_fiat1 * CASE WHEN s.doviz_tipi = 0 THEN 1 ELSE coalesce(dv.doviz_deger, 0)::numeric END, 2) AS liste OFFSET 0) l
 CROSS JOIN LATERAL (
        SELECT CASE WHEN km.kampanya_tipi = 1 THEN 0 ELSE coalesce(g.isk1, 0) END AS o1,
               CASE WHEN km.kampanya_tipi = 1 THEN 0 ELSE coalesce(g.isk2, 0) END AS o2,
               CASE WHEN km.kampanya_tipi = 1 THEN 0 ELSE coalesce(g.isk3, 0) END AS o3,
               CASE WHEN km.kampanya_tipi = 1 THEN 0 ELSE coalesce(r.satir[1], 0) END AS o4,
               CASE WHEN km.kampanya_tipi = 1 THEN 0 ELSE coalesce(r.satir[2], 0) END AS o5,
               CASE WHEN km.kampanya_tipi = 1 THEN 0 ELSE coalesce(r.satir[3], 0) END AS o6,
               CASE WHEN km.kampanya_tipi = 1 THEN 0
                    WHEN km.kampanya_tipi = 2 THEN km.kampanya_orani
                    ELSE coalesce(r.satir[4], 0) END AS o7 OFFSET 0) o
 CROSS JOIN LATERAL (
        SELECT CASE WHEN km.kampanya_tipi = 1 THEN round(km.kampanya_fiat, 2)
                    -- Whole percentages multiplied out and divided once: exact, and cheap,
                    -- where seven divisions would grow the numbers' precision row after row.
                    ELSE round(l.liste * (100 - o.o1) * (100 - o.o2) * (100 - o.o3) * (100 - o.o4)
                               * (100 - o.o5) * (100 - o.o6) * (100 - o.o7) / 100000000000000, 2) END AS net OFFSET 0) n0
 CROSS JOIN LATERAL (
        SELECT n0.net, round(n0.net * (100 + s.kdv_orani) / 100, 2) AS kdvnet OFFSET 0) n
$$;
