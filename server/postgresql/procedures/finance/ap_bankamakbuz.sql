-- The card receipts of a customer, oldest first, with the card number masked (the table holds
-- only the mask; it is masked again on the way out). The caller must reach the customer.
CREATE OR REPLACE FUNCTION ap_bankamakbuz(kod text)
RETURNS TABLE (cari_kod varchar(35), cari_isim text, islemtarihi timestamp, bankaadi varchar(60),
               taksitsayisi integer, kartuzerindekiisim varchar(60), kartno text, onaykodu varchar(20),
               ipadres varchar(45), tutar double precision, islemno bigint, komisyonlututar double precision)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
BEGIN
PERFORM qiv_guvenlik.cari_denetle(kod);
RETURN QUERY
SELECT p.cari_kod, coalesce(c.cari_isim, ''), p.islem_tarihi, p.banka_adi, p.taksit_sayisi, p.kart_uzerindeki_isim,
       qiv_guvenlik.kart_maskesi(p.kart_no), p.onay_kodu, p.ip_adres, p.tutar::double precision, p.islem_no,
       p.komisyonlu_tutar::double precision
  FROM tb_posislem p
  LEFT JOIN tb_carisabit c ON c.cari_kod = p.cari_kod
 WHERE p.cari_kod = kod
 ORDER BY p.islem_tarihi, p.islem_no;
END
$$;
