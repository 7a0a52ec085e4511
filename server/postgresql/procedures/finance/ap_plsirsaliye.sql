-- A representative's pending waybills ("Bekleyen İrsaliyeler"): the sales waybills (FTIRSIP '3')
-- of the customers the caller reaches that no invoice has taken up yet, an invoice taking up a
-- waybill keeping its number (an FTIRSIP '1' document of the same number and customer). With a
-- representative code only his own (the waybill's or the customer's representative); without one
-- every waybill the caller reaches. Newest first. Staff only.
SET client_min_messages = warning;
CREATE OR REPLACE FUNCTION ap_plsirsaliye(plasiyerkodu text)
RETURNS TABLE (fatirs_no varchar(15), cari_kodu varchar(35), tarih timestamp, cari_isim varchar(100),
               acik4 varchar(100), aciklama varchar(50), fatkalem_adedi integer, geneltoplam double precision)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.personel_denetle();
BEGIN
RETURN QUERY
SELECT f.fatirs_no, f.cari_kodu, f.tarih, c.cari_isim::varchar(100), coalesce(x.acik4, '')::varchar(100), f.aciklama,
       f.fatkalem_adedi, f.geneltoplam
  FROM tblfatuirs f
  JOIN tb_carisabit c ON c.cari_kod = f.cari_kodu
  LEFT JOIN tblfatuek x ON x.fkod = f.ftirsip AND x.fatirsno = f.fatirs_no AND x.ckod = f.cari_kodu
 WHERE f.ftirsip = '3'
   AND (coalesce(plasiyerkodu, '') = '' OR f.plasiyer_kodu = plasiyerkodu OR c.plasiyer_kodu = plasiyerkodu)
   AND NOT EXISTS (SELECT 1 FROM tblfatuirs i
                    WHERE i.ftirsip = '1' AND i.fatirs_no = f.fatirs_no AND i.cari_kodu = f.cari_kodu)
   AND qiv_guvenlik.cari_yetkili(k, f.cari_kodu)
 ORDER BY f.tarih DESC, f.fatirs_no;
END
$$;
