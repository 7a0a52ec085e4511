-- A year of a busy distributor's movements beside the demo's, for bench/stock-reports/run (as the
-- superuser, with -v scale=S): per S about 2,000,000 customer-order lines (about 5,500 a day, the
-- last three days' still open and partly delivered), 1,500,000 invoice lines, 60,000 purchase-order
-- lines (the last month's open), 300,000 receipts and 100,000 list-price changes. Sales are skewed
-- as a catalogue's are: a product's chance falls with the cube of its rank, so a few thousand
-- products make most lines and most of the catalogue never moves. Deterministic (setseed). Each
-- LATERAL below names g, so that its random values are drawn per row, not once.
\set ON_ERROR_STOP 1
SET maintenance_work_mem = '1GB';
SET work_mem = '256MB';
SELECT setseed(0.42);

CREATE TEMP TABLE b_stok AS
SELECT stok_kodu, satis_fiat1, (row_number() OVER (ORDER BY stok_kodu) - 1)::bigint AS no FROM tb_stoksabit;
CREATE UNIQUE INDEX ON b_stok (no);
SELECT count(*) AS n FROM b_stok \gset
CREATE TEMP TABLE b_cari AS
SELECT cari_kod, plasiyer_kodu, (row_number() OVER (ORDER BY cari_kod) - 1)::bigint AS no FROM tb_carisabit;
CREATE UNIQUE INDEX ON b_cari (no);
SELECT count(*) AS c FROM b_cari \gset

-- Customer orders over the last 365 days.
INSERT INTO tblsipatra (fisno, stra_sipkont, sthar_ftirsip, sthar_gckod, sthar_htur, sube_kodu, depo_kodu, stok_kodu,
                        sthar_carikod, plasiyer_kodu, sthar_tarih, sthar_gcmik, sthar_gcmik2, firma_dovtut, sthar_bf,
                        sthar_nf, sthar_kdv)
SELECT 'B' || lpad((g / 5)::text, 14, '0'), (g % 5)::int + 1, '6', 'C', CASE WHEN t.tarih < LOCALTIMESTAMP - interval '3 days' THEN 'K' ELSE 'H' END,
       0, 1, s.stok_kodu, cr.cari_kod, cr.plasiyer_kodu, t.tarih, m.miktar, m.miktar,
       CASE WHEN t.tarih < LOCALTIMESTAMP - interval '3 days' THEN m.miktar ELSE floor(m.miktar * random()) END,
       s.satis_fiat1, round(s.satis_fiat1 * 0.75, 2), 20
  FROM generate_series(1, (2000000 * :scale)::bigint) AS g
 CROSS JOIN LATERAL (SELECT floor(:n * random() ^ 3)::bigint + 0 * g AS sn, floor(:c * random())::bigint AS cn,
                            LOCALTIMESTAMP(0) - random() * interval '365 days' AS tarih) t
  JOIN b_stok s ON s.no = t.sn
  JOIN b_cari cr ON cr.no = t.cn
 CROSS JOIN LATERAL (SELECT (1 + floor(random() * 10))::double precision + 0 * g AS miktar) m;

-- Invoices and waybills of the delivered orders.
INSERT INTO tblsthar (fisno, sthar_ftirsip, sthar_gckod, stok_kodu, sthar_carikod, sthar_tarih, sthar_gcmik, sthar_bf,
                      sthar_nf, sthar_kdv)
SELECT 'F' || lpad((g / 8)::text, 14, '0'), '1', 'C', s.stok_kodu, cr.cari_kod, t.tarih, 1 + floor(random() * 10),
       s.satis_fiat1, round(s.satis_fiat1 * 0.75, 2), 20
  FROM generate_series(1, (1500000 * :scale)::bigint) AS g
 CROSS JOIN LATERAL (SELECT floor(:n * random() ^ 3)::bigint + 0 * g AS sn, floor(:c * random())::bigint AS cn,
                            LOCALTIMESTAMP(0) - random() * interval '365 days' AS tarih) t
  JOIN b_stok s ON s.no = t.sn
  JOIN b_cari cr ON cr.no = t.cn;

-- Purchase orders to the suppliers; the last month's are open.
INSERT INTO tblsipatra (fisno, stra_sipkont, sthar_ftirsip, sthar_gckod, sthar_htur, sube_kodu, depo_kodu, stok_kodu,
                        sthar_tarih, sthar_gcmik, sthar_gcmik2, firma_dovtut)
SELECT 'P' || lpad((g / 10)::text, 14, '0'), (g % 10)::int + 1, '7', 'G',
       CASE WHEN t.tarih < LOCALTIMESTAMP - interval '30 days' THEN 'K' ELSE 'H' END, 0, 1, s.stok_kodu, t.tarih,
       100, 100, CASE WHEN t.tarih < LOCALTIMESTAMP - interval '30 days' THEN 100 ELSE 0 END
  FROM generate_series(1, (60000 * :scale)::bigint) AS g
 CROSS JOIN LATERAL (SELECT floor(:n * random() ^ 2)::bigint + 0 * g AS sn, LOCALTIMESTAMP(0) - random() * interval '365 days' AS tarih) t
  JOIN b_stok s ON s.no = t.sn;

-- Receipts of the year.
INSERT INTO tb_stokgiris (stok_kodu, giris_tarihi, miktar, fisno)
SELECT s.stok_kodu, t.tarih, 10 + floor(random() * 200), 'R' || lpad((g / 20)::text, 14, '0')
  FROM generate_series(1, (300000 * :scale)::bigint) AS g
 CROSS JOIN LATERAL (SELECT floor(:n * random() ^ 2)::bigint + 0 * g AS sn, LOCALTIMESTAMP(0) - random() * interval '365 days' AS tarih) t
  JOIN b_stok s ON s.no = t.sn;

-- List-price changes of the year (price lists of whole brands change at once: runs of codes).
INSERT INTO tb_stokfiyatgecmisi (stok_kodu, eski_fiat, yeni_fiat, degisim_tarihi)
SELECT s.stok_kodu, round(s.satis_fiat1 * 0.9, 2), s.satis_fiat1, t.tarih
  FROM generate_series(1, (100000 * :scale)::bigint) AS g
 CROSS JOIN LATERAL (SELECT floor(:n * random())::bigint + 0 * g AS sn, LOCALTIMESTAMP(0) - random() * interval '365 days' AS tarih) t
  JOIN b_stok s ON s.no = t.sn;

VACUUM ANALYZE tblsipatra;
VACUUM ANALYZE tblsthar;
VACUUM ANALYZE tb_stokgiris;
ANALYZE tb_stokfiyatgecmisi;
ANALYZE tb_katalog_satir;
ANALYZE tb_stokbakiye;
