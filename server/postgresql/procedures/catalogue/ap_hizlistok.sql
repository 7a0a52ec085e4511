-- The product quick search of the equivalents maintenance window and of the quick order: the
-- same text, brand and group matching as the product search (inactive products included), with
-- the product's group and spare code fields.
CREATE OR REPLACE FUNCTION ap_hizlistok(metin text, marka_adi text, muadilid text)
RETURNS TABLE (img integer, stok_kodu varchar(35), stok_adi varchar(100), uretici_kodu varchar(35),
               stok_bakiye double precision, satis1 double precision, muadil_kod integer,
               marka varchar(30), grup_kodu varchar(20), kod_1 varchar(20), kod_2 varchar(20),
               kod_3 varchar(20), kod_4 varchar(20), kod_5 varchar(20), kull1s varchar(50),
               kull2s varchar(50), kull3s varchar(50), kull4s varchar(50), kull5s varchar(50),
               kull6s varchar(50), kull7s varchar(50), kull8s varchar(50))
LANGUAGE plpgsql SECURITY DEFINER
SET jit = off
SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
    PERFORM qiv_guvenlik.oturum();
    RETURN QUERY
    SELECT CASE WHEN EXISTS (SELECT 1 FROM tblevrak ev WHERE ev.kod = s.stok_kodu) THEN 1 ELSE 0 END,
           s.stok_kodu, s.stok_adi, s.uretici_kodu,
           coalesce((SELECT b.bakiye FROM tb_stokbakiye b JOIN tb_depo d ON d.depo_kodu = b.depo_kodu
                      WHERE b.stok_kodu = s.stok_kodu AND d.sira = 0), 0),
           s.satis_fiat1::double precision, s.muadilid, s.marka, s.grup_kodu, s.kod_1, s.kod_2, s.kod_3,
           s.kod_4, s.kod_5, s.kull1s, s.kull2s, s.kull3s, s.kull4s, s.kull5s, s.kull6s, s.kull7s, s.kull8s
      FROM unnest(katalog_aday_kodlari(metin, marka_adi, '', '', '', '', '', ap_hizlistok.muadilid, '', '',
                                       false, false, true)) AS k(kod)
      JOIN tb_stoksabit s ON s.stok_kodu = k.kod
     ORDER BY s.stok_kodu;
END
$$;
