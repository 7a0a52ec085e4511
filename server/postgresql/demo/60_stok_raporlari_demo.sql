-- Demo data of the stock report pages: goods received on each of the last 60 days (today
-- included), earlier list prices of some products within the last month, the highest stock levels
-- and second purchase prices of the products that have a lowest level, the web catalogues of
-- "Kataloglar" and the OEM price page's address. Deterministic for the catalogue it finds; adds
-- only what is missing.
SET client_encoding = 'UTF8';
\if :{?seed}
\else
\set seed 42
\endif

SELECT format($f$CREATE FUNCTION pg_temp.h(i bigint, tuz integer) RETURNS bigint LANGUAGE sql IMMUTABLE
               AS 'SELECT (hashint8(i * 1000003 + tuz * 7919 + %s) & 2147483647)::bigint'$f$,
              (:seed)::bigint) \gexec

CREATE TEMP TABLE t_rapor_stok AS
SELECT s.stok_kodu, s.satis_fiat1, s.doviz_tipi, s.alis_fiat1, (row_number() OVER (ORDER BY s.stok_kodu) - 1)::bigint AS no
  FROM tb_stoksabit s;
SELECT count(*) AS stok_sayisi FROM t_rapor_stok \gset
SELECT depo_kodu AS ana_depo FROM tb_depo WHERE sira = 0 \gset

-- About one product in 150 (in a small demo catalogue one in eight) comes in on a day, on 60 days;
-- each receipt 5 to 100 pieces. A quarter of the products never comes in (the stock without
-- movement has some).
INSERT INTO tb_stokgiris (stok_kodu, depo_kodu, giris_tarihi, miktar, fisno)
SELECT s.stok_kodu, :ana_depo, current_date - gun + (pg_temp.h(s.no * 100 + gun, 71) % 600) * interval '1 minute',
       5 + pg_temp.h(s.no * 100 + gun, 72) % 96, 'G' || lpad((gun * 1000 + s.no % 1000)::text, 14, '0')
  FROM t_rapor_stok s
 CROSS JOIN generate_series(0, 59) AS gun
 WHERE pg_temp.h(s.no * 100 + gun, 70) % greatest(1, least(150, :stok_sayisi / 8)) = 0
   AND pg_temp.h(s.no, 77) % 4 <> 0
   AND NOT EXISTS (SELECT 1 FROM tb_stokgiris)
 ORDER BY gun, s.no;

-- One product in 40 (in a small demo catalogue one in ten, at most every second) had another price within the last 30 days (the current price stays as it is).
INSERT INTO tb_stokfiyatgecmisi (stok_kodu, eski_fiat, yeni_fiat, doviz_tipi, degisim_tarihi)
SELECT s.stok_kodu, round(s.satis_fiat1 * (80 + pg_temp.h(s.no, 74) % 30) / 100, 2), s.satis_fiat1, s.doviz_tipi,
       LOCALTIMESTAMP(0) - (pg_temp.h(s.no, 75) % 30) * interval '1 day' - (pg_temp.h(s.no, 76) % 600) * interval '1 minute'
  FROM t_rapor_stok s
 WHERE pg_temp.h(s.no, 73) % greatest(2, least(40, :stok_sayisi / 20)) = 0 AND s.satis_fiat1 > 0
   AND NOT EXISTS (SELECT 1 FROM tb_stokfiyatgecmisi)
 ORDER BY s.no;

INSERT INTO tb_stokseviye (stok_kodu, azami_stok, alis_fiat2)
SELECT b.stok_kodu, max(b.asgari_stok) * 4, round(max(s.alis_fiat1) * 1.05, 2)
  FROM tb_stokbakiye b
  JOIN t_rapor_stok s ON s.stok_kodu = b.stok_kodu
 WHERE b.asgari_stok > 0
 GROUP BY b.stok_kodu
ON CONFLICT (stok_kodu) DO NOTHING;

INSERT INTO tb_kataloglar (katalogisim, katalogadres, sira)
SELECT v.isim, v.adres, v.sira
  FROM (VALUES ('Bosch Otomotiv Kataloğu', 'https://www.boschaftermarket.com/tr/tr/', 1),
               ('Mann-Filter Kataloğu', 'https://catalog.mann-filter.com/EU/tur', 2),
               ('Valeo Kataloğu', 'https://www.valeoservice.com.tr/', 3),
               ('SKF Araç Parçaları', 'https://www.vsm.skf.com/', 4),
               ('Febi Bilstein Kataloğu', 'https://partsfinder.bilsteingroup.com/', 5)) AS v(isim, adres, sira)
 WHERE NOT EXISTS (SELECT 1 FROM tb_kataloglar);

UPDATE tb_ayarlar SET oem_fiyat_adres = 'https://oem.qivotoparca.example.com/fiyat' WHERE oem_fiyat_adres IS NULL;
