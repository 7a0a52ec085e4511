-- Demo data: representatives, head office and customers with their terminal logins and rights.
--
-- Demo logins (passwords as typed in the login window; the client sends their digest):
--
--   Representative installation (login mode 0, any terminal number 1 to 12):
--     P01     / pls1     Ahmet Yılmaz, representative (kind 1), sees only his own customers
--     P02     / pls2     Zeynep Arslan, representative (kind 1), sees only her own customers
--     MERKEZ  / merkez   Ayşe Kaya, head office (kind 2), sees every customer
--     P09     / pls9     Emre Çelik, switched off: "definitions rejected" (code 2)
--
--   Customer installation (login mode 1, terminal 1; the code typed is the customer):
--     B0001   terminal 1 / bayi1, terminal 2 / bayi2
--             Yıldız Oto; same-customer group YILDIZ with B0002 and B0003; terminal 2 may not
--             send orders nor pay online
--     B0002, B0003   terminal 1 / bayi1   the other accounts of the YILDIZ group
--     B0004   terminal 1 / bayi1   locked for invoice operations (B), cargo limit on,
--                                  quantities on hand hidden
--     B0005   terminal 1 / bayi1   locked for all operations (C)
--     B0006   terminal 1 / bayi1   switched off: "definitions rejected" (code 2)
--     B0007   terminal 1 / qiv     still has the distributor's initial password
--     B0008   terminal 1 / bayi1   pays online before ordering: "Sipariş Gönder" opens the
--                                  payment page
--     B0101 … generated customers, terminal 1 / bayi1
--   Every other terminal (3 to 12 of B0001, 2 to 12 of the others) is not set up: the login
--   gives no row and the client says "Terminal Ayarları bulunamadı...".
--
-- Deterministic for :seed; :size scales the number of generated customers moderately
-- (10 + 2·√size). Existing rows are kept, so passwords changed since survive a reload.

SELECT setseed(mod(:seed, 1000) / 1000.0);
SET max_parallel_workers_per_gather = 0;

INSERT INTO tb_plskayit (kod, aciklama, ceptel, email) VALUES
    ('P01', 'Ahmet Yılmaz', '0532 411 20 31', 'ahmet.yilmaz@qivotoparca.example.com'),
    ('P02', 'Zeynep Arslan', '0533 512 44 08', 'zeynep.arslan@qivotoparca.example.com'),
    ('MERKEZ', 'Merkez Satış Ofisi', '0212 444 78 48', 'satis@qivotoparca.example.com'),
    ('P09', 'Emre Çelik', '0535 620 17 92', 'emre.celik@qivotoparca.example.com')
ON CONFLICT (kod) DO NOTHING;

INSERT INTO tb_plasiyer (plasiyer_giris_kodu, plasiyer_adi, plasiyer_kodu, sifre, kullanici_tipi, aktif,
                         netsis_adi, netsis_sifre, plskisit, isk_isactive, iskkisit_isactive,
                         siparis_message, pos_message, isozelfiyat, iadeyetki, kl_dovizfiat, kl_doviztipi)
SELECT v.kod, v.adi, v.kod, dbo.af_sifresakla(upper(md5(v.sifre))), v.tip, v.aktif, v.netsis_adi,
       dbo.af_radix64kodla(v.netsis_sifre),
       CASE WHEN v.tip = 1 THEN 'and PLASIYER_KODU=' || quote_literal(v.kod) ELSE '' END,
       v.cep_isk, v.cep_isk_kisit, v.tip = 2, v.tip = 2, v.tip = 2, v.iade, v.doviz, v.doviz
FROM (VALUES
    ('P01', 'Ahmet Yılmaz', 'pls1', 1, 'E', 'AHMETY', 'Erp.P01', true, true, 'PLASIYER', 0),
    ('P02', 'Zeynep Arslan', 'pls2', 1, 'E', 'ZEYNEPA', 'Erp.P02', true, false, 'PLASIYER', 1),
    ('MERKEZ', 'Ayşe Kaya', 'merkez', 2, 'E', 'AYSEK', 'Erp.Merkez', true, false, 'YONETICI', 1),
    ('P09', 'Emre Çelik', 'pls9', 1, 'H', 'EMREC', 'Erp.P09', false, false, 'PLASIYER', 0)
) AS v (kod, adi, sifre, tip, aktif, netsis_adi, netsis_sifre, cep_isk, cep_isk_kisit, iade, doviz)
ON CONFLICT (plasiyer_giris_kodu) DO NOTHING;

-- The fixed customers of the logins above.
INSERT INTO tb_carisabit (cari_kod, cari_isim, adres1, il, ilce, tel1, email, vergi_dairesi, vergi_no,
                          kosul_kodu, plasiyer_kodu, cari_durumu, aynicari, is_kargolimit, b2b_aktif,
                          iadeyetki, sifre1, sifre2, kl_net_maliyet, kl_isk7)
SELECT v.kod, v.isim, v.adres, v.il, v.ilce, v.tel, v.email, v.ilce || ' V.D.', v.vno, v.kosul, v.pls,
       v.durum, v.grup, v.kargo, v.aktif, 'BAYI', dbo.af_sifresakla(upper(md5(v.sifre1))),
       CASE WHEN v.kod = 'B0001' THEN dbo.af_sifresakla(upper(md5('bayi2'))) END,
       CASE WHEN v.kod = 'B0004' THEN 2 ELSE 1 END,
       CASE WHEN v.kod = 'B0004' THEN 0 ELSE 1 END
FROM (VALUES
    ('B0001', 'Yıldız Oto Yedek Parça San. ve Tic. Ltd. Şti.', 'Oto Sanayi Sitesi 4. Blok No: 12',
     'İstanbul', 'Kadıköy', '0216 345 12 40', 'siparis@yildizoto.example.com', '4830219675', 'K1', 'P01',
     '', 'YILDIZ', false, 'E', 'bayi1'),
    ('B0002', 'Yıldız Oto Yedek Parça Ankara Şubesi', 'Ostim OSB 1234. Cad. No: 5', 'Ankara',
     'Yenimahalle', '0312 385 90 11', 'ankara@yildizoto.example.com', '4830219675', 'K1', 'P02', '',
     'YILDIZ', false, 'E', 'bayi1'),
    ('B0003', 'Yıldız Oto Yedek Parça İzmir Şubesi', 'Işıkkent Sanayi Sitesi 7. Sok. No: 3', 'İzmir',
     'Bornova', '0232 472 33 60', 'izmir@yildizoto.example.com', '4830219675', 'K1', 'P01', '',
     'YILDIZ', false, 'E', 'bayi1'),
    ('B0004', 'Şahin Otomotiv Tic. Ltd. Şti.', 'Beyaz Sanayi Sitesi 12. Blok No: 8', 'Bursa',
     'Osmangazi', '0224 211 54 19', 'info@sahinotomotiv.example.com', '7990314582', 'K2', 'P02', 'B', '',
     true, 'E', 'bayi1'),
    ('B0005', 'Güneş Kardeşler Oto Servis', 'Küçük Sanayi Sitesi 3. Cad. No: 41', 'Konya', 'Selçuklu',
     '0332 248 61 02', 'gunes.kardesler@example.com', '4120587736', 'K3', 'P01', 'C', '', false, 'E',
     'bayi1'),
    ('B0006', 'Doğan Oto Elektrik', 'Sanayi Mah. İnönü Cad. No: 77', 'Antalya', 'Muratpaşa',
     '0242 346 18 25', 'doganelektrik@example.com', '3055610948', 'K2', 'P02', '', '', false, 'H',
     'bayi1'),
    ('B0007', 'Öztürk Oto Bakım ve Onarım', 'Oto Sanayi Sitesi 2. Blok No: 19', 'Kocaeli', 'İzmit',
     '0262 335 07 44', 'ozturkoto@example.com', '6470129853', '', 'P01', '', '', false, 'E', 'qiv'),
    ('B0008', 'Kaya Oto Yedek Parça ve Aksesuar', 'Sanayi Mah. Cumhuriyet Cad. No: 54', 'Eskişehir',
     'Odunpazarı', '0222 231 76 50', 'kayaoto@example.com', '5210863347', 'K1', 'P01', '', '', false, 'E',
     'bayi1')
) AS v (kod, isim, adres, il, ilce, tel, email, vno, kosul, pls, durum, grup, kargo, aktif, sifre1)
ON CONFLICT (cari_kod) DO NOTHING;

-- Generated customers.
WITH secenek AS (
    SELECT ARRAY['Aydın', 'Öztürk', 'Kılıç', 'Arslan', 'Doğan', 'Çetin', 'Koç', 'Kurt', 'Özkan',
                 'Şimşek', 'Polat', 'Erdoğan', 'Güler', 'Aksoy', 'Tekin', 'Ünal', 'Karaca', 'Başaran',
                 'Çakır', 'Uçar', 'Sönmez', 'Gök', 'Bulut', 'Ateş', 'Yurt', 'Işık', 'Akgül', 'Ekinci']
               AS soyad,
           ARRAY['Oto Yedek Parça Ltd. Şti.', 'Otomotiv San. ve Tic. A.Ş.', 'Oto Elektrik',
                 'Oto Servis', 'Motorlu Araçlar Tic. Ltd. Şti.', 'Oto Rot Balans', 'Kardeşler Otomotiv',
                 'Oto Kaporta Boya', 'Dizel Enjeksiyon', 'Oto Aksesuar ve Yedek Parça',
                 'Ağır Vasıta Yedek Parça', 'Fren ve Debriyaj Servisi'] AS unvan,
           ARRAY['İstanbul|Bağcılar|212', 'İstanbul|Ümraniye|216', 'İstanbul|Başakşehir|212',
                 'Ankara|Çankaya|312', 'Ankara|Yenimahalle|312', 'İzmir|Karşıyaka|232',
                 'İzmir|Bornova|232', 'Bursa|Nilüfer|224', 'Antalya|Kepez|242', 'Konya|Karatay|332',
                 'Kocaeli|Gebze|262', 'Adana|Seyhan|322', 'Gaziantep|Şahinbey|342',
                 'Kayseri|Melikgazi|352', 'Eskişehir|Tepebaşı|222', 'Samsun|İlkadım|362',
                 'Trabzon|Ortahisar|462', 'Diyarbakır|Bağlar|412', 'Mersin|Akdeniz|324',
                 'Denizli|Merkezefendi|258', 'Sakarya|Adapazarı|264', 'Erzurum|Yakutiye|442']
               AS yer,
           ARRAY['Atatürk', 'Cumhuriyet', 'İnönü', 'Gazi', 'Fevzi Çakmak', 'Kazım Karabekir',
                 'Mimar Sinan', 'Yavuz Selim', 'Şehitler', 'Gülbahar'] AS cadde
),
zar AS (
    SELECT i, random() AS r1, random() AS r2, random() AS r3, random() AS r4, random() AS r5,
           random() AS r6, random() AS r7, random() AS r8, random() AS r9
    FROM generate_series(1, 10 + ceil(2 * sqrt(greatest(:size, 0)))::integer) AS i
),
satir AS (
    SELECT z.*, s.soyad[1 + floor(z.r1 * array_length(s.soyad, 1))::integer] AS soyad,
           s.unvan[1 + floor(z.r2 * array_length(s.unvan, 1))::integer] AS unvan,
           string_to_array(s.yer[1 + floor(z.r3 * array_length(s.yer, 1))::integer], '|') AS yer,
           s.cadde[1 + floor(z.r4 * array_length(s.cadde, 1))::integer] AS cadde
    FROM zar z CROSS JOIN secenek s
)
INSERT INTO tb_carisabit (cari_kod, cari_isim, adres1, il, ilce, tel1, vergi_dairesi, vergi_no,
                          kosul_kodu, plasiyer_kodu, cari_durumu, is_kargolimit, iadeyetki, sifre1)
SELECT 'B' || lpad((100 + i)::text, 4, '0'),
       soyad || ' ' || unvan,
       CASE WHEN r5 < 0.5 THEN 'Oto Sanayi Sitesi ' || (1 + floor(r6 * 20)) || '. Blok No: ' || (1 + floor(r7 * 60))
            ELSE 'Sanayi Mah. ' || cadde || ' Cad. No: ' || (1 + floor(r7 * 150)) END,
       yer[1], yer[2],
       '0' || yer[3] || ' ' || (200 + floor(r6 * 700)) || ' ' || lpad(floor(r7 * 100)::text, 2, '0') || ' '
           || lpad(floor(r8 * 100)::text, 2, '0'),
       yer[2] || ' V.D.', lpad(floor(r9 * 1e10)::bigint::text, 10, '0'),
       (ARRAY['K1', 'K2', 'K3', ''])[1 + floor(r8 * 4)::integer],
       CASE WHEN i % 2 = 0 THEN 'P02' ELSE 'P01' END,
       CASE WHEN r9 < 0.05 THEN 'C' WHEN r9 < 0.12 THEN 'B' ELSE '' END,
       r5 < 0.3,
       'BAYI',
       dbo.af_sifresakla(upper(md5('bayi1')))
FROM satir
ON CONFLICT (cari_kod) DO NOTHING;

-- Rights: the YILDIZ terminals and B0004 as described above, every third generated customer with
-- a row for all its terminals; the rest have none.
INSERT INTO tb_cariyetki (cari_kod, terminal_no, siparis_gecme, pos_kullanim, hareket_gorme,
                          miktar_gosterme) VALUES
    ('B0001', 0, true, true, true, false),
    ('B0001', 2, false, false, true, false),
    ('B0004', 0, true, true, false, true)
ON CONFLICT DO NOTHING;

INSERT INTO tb_cariyetki (cari_kod, terminal_no, hareket_gorme, yaslandirma_gorme, pos_kullanim,
                          beklemevrak_gorme, encoksatan_gorme, repxpert_gorme, resim_goster,
                          muadil_goster, miktar_gosterme)
SELECT c.cari_kod, 0, random() < 0.8, random() < 0.7, random() < 0.6, random() < 0.8, random() < 0.7,
       random() < 0.5, random() < 0.9, random() < 0.9, random() < 0.2
FROM tb_carisabit c
WHERE c.cari_kod ~ '^B0[1-9][0-9]{2}$' AND substr(c.cari_kod, 2)::integer % 3 = 0
ORDER BY c.cari_kod
ON CONFLICT DO NOTHING;

-- The distributor's initial password of the demo installations ("qiv", as scripts/demo writes it
-- into their installation settings): a login with it may only change its password.
UPDATE qiv_guvenlik.ayar SET ilk_sifre = dbo.af_sifresakla(upper(md5('qiv'))) WHERE ilk_sifre IS NULL;
