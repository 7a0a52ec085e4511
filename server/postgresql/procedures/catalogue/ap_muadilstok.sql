-- The members of one equivalents group with this customer's prices and stock states, for the
-- equivalents order window. Inactive members only for representatives.
CREATE OR REPLACE FUNCTION ap_muadilstok(carikod text, muadilid text, isplasiyer boolean)
RETURNS TABLE (img integer, stok_kodu varchar(35), stok_adi varchar(100), marka varchar(30),
               uretici_kodu varchar(35), br1_payda integer, br2_payda integer, stokicon varchar(3),
               stok_durum varchar(4), stok_durum1 varchar(4), stok_durum2 varchar(4),
               stok_bakiye double precision, stok_bakiye1 double precision, stok_bakiye2 double precision,
               netmaliyet double precision, kdvnetmaliyet double precision)
LANGUAGE plpgsql SECURITY DEFINER
SET jit = off
SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    pls boolean := katalog_plasiyer_gorunumu(carikod, ap_muadilstok.isplasiyer);
BEGIN
    RETURN QUERY
    SELECT r.img, r.stok_kodu, r.stok_adi, r.marka, r.uretici_kodu, r.br1_payda, r.br2_payda, r.stokicon,
           r.stok_durum, r.stok_durum1, r.stok_durum2, r.stok_bakiye, r.stok_bakiye1, r.stok_bakiye2,
           r.netmaliyet, r.kdvnetmaliyet
      FROM katalog_satirlari(
               -- a blank group number would be no criterion at all: it finds nothing here
               katalog_aday_kodlari('', '', '', '', '', '', '',
                                    CASE WHEN btrim(coalesce(ap_muadilstok.muadilid, '')) = '' THEN '-'
                                         ELSE ap_muadilstok.muadilid END,
                                    '', '', false, false, pls),
               coalesce(carikod, ''), pls, false) r;
END
$$;
