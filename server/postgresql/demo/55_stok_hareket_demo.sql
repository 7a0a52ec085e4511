-- The stock movements' demo: the ERP data sets of 2026 (the working one, TBLSTHAR) and 2025
-- (TBLSTHAR_2025, made when its data set is added), and in each year sales to the customers of the
-- same-customer group YILDIZ and to others, returns and purchases from the suppliers, for the
-- first twenty products and the first five products with a previous code. The products with a
-- previous code were sold under it in 2025.
INSERT INTO tb_stoktablo (sirket, yil) VALUES ('QIV2026', 2026), ('QIV2025', 2025)
ON CONFLICT DO NOTHING;

CREATE TEMP TABLE t_hareket_urun AS
SELECT s.stok_kodu, s.onceki_kod, s.satis_fiat1, s.kdv_orani, s.tedarikci_kodu,
       coalesce(t.tedarikci_adi, '') AS tedarikci_adi, row_number() OVER (ORDER BY s.stok_kodu)::int AS no
  FROM tb_stoksabit s
  LEFT JOIN tb_tedarikci t ON t.tedarikci_kodu = s.tedarikci_kodu
 WHERE s.satis_fiat1 > 0
   AND (s.stok_kodu IN (SELECT x.stok_kodu FROM tb_stoksabit x ORDER BY x.stok_kodu LIMIT 20)
        OR s.stok_kodu IN (SELECT x.stok_kodu FROM tb_stoksabit x WHERE x.onceki_kod <> '' ORDER BY x.stok_kodu LIMIT 5));

-- Per product and year: who, which way and how many (seven movements a year).
CREATE TEMP TABLE t_hareket AS
SELECT u.*, y.yil, h.sira,
       (ARRAY['B0001', 'B0002', 'B0001', 'B0004', 'B0003', '', 'B0005'])[h.sira] AS cari,
       (ARRAY['C', 'C', 'C', 'C', 'C', 'G', 'G'])[h.sira] AS gckod,
       (ARRAY['P01', 'P02', 'P01', 'P02', 'P01', '', 'P01'])[h.sira] AS plasiyer,
       (1 + (u.no * 7 + h.sira * 3) % 9)::float8 AS miktar,
       make_timestamp(y.yil, 1 + (u.no + h.sira * 2) % 12, 1 + (u.no * 3 + h.sira) % 28, 10, 0, 0) AS tarih
  FROM t_hareket_urun u
 CROSS JOIN (VALUES (2025), (2026)) AS y (yil)
 CROSS JOIN generate_series(1, 7) AS h (sira);

-- Into TBLSTHAR for 2026 and TBLSTHAR_2025 for 2025, each only while it has no demo movement.
DO $$
DECLARE
    y integer;
    tablo text;
    n integer;
BEGIN
    FOREACH y IN ARRAY ARRAY[2025, 2026] LOOP
        tablo := CASE y WHEN 2026 THEN 'tblsthar' ELSE 'tblsthar_' || y END;
        IF to_regclass(format('public.%I', tablo)) IS NULL THEN
            CONTINUE;
        END IF;
        EXECUTE format('SELECT count(*) FROM public.%I WHERE fisno LIKE %L', tablo, 'DH' || y || '%') INTO n;
        IF n > 0 THEN
            CONTINUE;
        END IF;
        EXECUTE format($q$
            INSERT INTO public.%I (fisno, sira, sthar_ftirsip, sthar_gckod, sthar_htur, sthar_bgtip, stok_kodu,
                                  sube_kodu, depo_kodu, sthar_carikod, sthar_aciklama, plasiyer_kodu, sthar_tarih,
                                  vade_tarihi, sthar_odegun, sthar_gcmik, sthar_bf, sthar_nf, sthar_kdv,
                                  sthar_satisk, sthar_satisk2, stra_satisk3, sthar_malfisk, sthar_dovtip,
                                  sthar_dovfiat, irsaliye_no, irsaliye_tarih, s_yedek2)
            SELECT 'DH' || h.yil || lpad((h.no * 10 + h.sira)::text, 9, '0'), 1,
                   CASE WHEN h.cari = '' THEN '2' WHEN h.gckod = 'G' THEN '4' ELSE '1' END, h.gckod,
                   CASE WHEN h.cari = '' THEN 'A' WHEN h.gckod = 'G' THEN 'I' ELSE 'F' END, 'I',
                   CASE WHEN h.yil = 2025 AND h.onceki_kod <> '' THEN h.onceki_kod ELSE h.stok_kodu END,
                   CASE WHEN h.sira = 2 THEN 1 ELSE 0 END, CASE WHEN h.sira = 2 THEN 2 ELSE 1 END,
                   CASE WHEN h.cari = '' THEN coalesce(nullif(h.tedarikci_kodu, ''), 'TED') ELSE h.cari END,
                   left(CASE WHEN h.cari = '' THEN h.tedarikci_adi WHEN h.gckod = 'G' THEN 'İade' ELSE 'Satış' END, 35),
                   h.plasiyer, h.tarih, h.tarih + interval '60 days', CASE WHEN h.gckod = 'C' THEN 60 ELSE 0 END,
                   h.miktar,
                   round((h.satis_fiat1 * CASE WHEN h.cari = '' THEN 0.6 ELSE 1 END * (1 + (h.yil - 2025) * 0.08))::numeric, 2)::float8,
                   round((h.satis_fiat1 * CASE WHEN h.cari = '' THEN 0.55 ELSE 0.9 END * (1 + (h.yil - 2025) * 0.08))::numeric, 2)::float8,
                   h.kdv_orani, CASE WHEN h.cari = '' THEN 0 ELSE 10 END, CASE WHEN h.sira = 3 THEN 5 ELSE 0 END,
                   CASE WHEN h.sira = 4 THEN 2.5 ELSE 0 END, CASE WHEN h.sira = 5 THEN 1 ELSE 0 END,
                   CASE WHEN h.sira = 6 AND h.no %% 3 = 0 THEN 2 ELSE 0 END,
                   CASE WHEN h.sira = 6 AND h.no %% 3 = 0 THEN round((h.satis_fiat1 / 35)::numeric, 2)::float8 ELSE 0 END,
                   CASE WHEN h.gckod = 'C' THEN 'IR' || h.yil || lpad((h.no * 10 + h.sira)::text, 9, '0') ELSE '' END,
                   CASE WHEN h.gckod = 'C' THEN h.tarih END,
                   CASE WHEN h.cari = '' THEN '' ELSE 'D0' || (1 + h.no %% 3) END
              FROM t_hareket h
             WHERE h.yil = %s
             ORDER BY h.no, h.sira
        $q$, tablo, y);
    END LOOP;
END
$$;
