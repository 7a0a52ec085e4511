-- Demo equivalents: beside the generated groups (whose members mostly have stock), one group of
-- three door hinges none of which is in stock, so the equivalents mark shows both of its states
-- ("Muadili var, stokta mevcut" and "... mevcut değil"). Adds only what is missing; the group
-- takes the next free number once, when its products are made.
SET client_encoding = 'UTF8';

INSERT INTO tb_stoksabit (stok_kodu, stok_adi, uretici_kodu, marka, grup_kodu, olcu_br1, br1_payda, br2_payda,
                          kdv_orani, satis_fiat1, doviz_tipi, muadilid, aktif)
SELECT v.kod, v.ad, v.uretici, v.marka, 'KPM', 'ADET', 1, 12, 20, v.fiyat, 0,
       (SELECT coalesce(max(muadilid), 0) + 1 FROM tb_stoksabit), true
  FROM (VALUES ('MUA-9001', 'KAPI MENTEŞESİ STOKSUZ MUADİL 1', 'KM-9001', 'FEBI', 184.50),
               ('MUA-9002', 'KAPI MENTEŞESİ STOKSUZ MUADİL 2', 'KM-9002', 'BOSCH', 176.00),
               ('MUA-9003', 'KAPI MENTEŞESİ STOKSUZ MUADİL 3', 'KM-9003', 'SWAG', 159.90)) AS v(kod, ad, uretici, marka, fiyat)
 WHERE NOT EXISTS (SELECT 1 FROM tb_stoksabit s WHERE s.stok_kodu LIKE 'MUA-900_');
