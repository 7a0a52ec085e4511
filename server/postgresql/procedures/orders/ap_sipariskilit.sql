-- The lock of a waiting order, kept and checked on the server (head office only). The lock
-- password is stored as the account passwords are (a bcrypt hash of its digest) and never leaves
-- the server; who locked it is the session's own login code.
--
-- ap_SiparisKilitle(SIPARISNO, SIFRE, ACIKLAMA): locks the order unless it is locked already.
--   One row with KILITLENDI: 1 locked, 0 it was locked (by someone else) or does not exist.
-- ap_SiparisKilitAc(SIPARISNO, SIFRE): unlocks it when the password is the one it was locked
--   with. One row with ACILDI: 1 unlocked, 0 wrong password or not locked. The reason stays.
CREATE OR REPLACE FUNCTION ap_sipariskilitle(siparisno integer, sifre text, aciklama text)
RETURNS TABLE (kilitlendi integer)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.merkez_denetle();
    adet integer;
BEGIN
    UPDATE tb_siparis s
       SET kilitli = 'E', kilit_sifre = dbo.af_sifresakla(ap_sipariskilitle.sifre),
           kilit_aciklama = left(coalesce(ap_sipariskilitle.aciklama, ''), 200),
           kilit_kullanici = qiv_guvenlik.temsilci_kodu(k)
     WHERE s.siparis_no = siparisno AND s.kilitli <> 'E';
    GET DIAGNOSTICS adet = ROW_COUNT;
    RETURN QUERY SELECT adet;
END
$$;

CREATE OR REPLACE FUNCTION ap_sipariskilitac(siparisno integer, sifre text)
RETURNS TABLE (acildi integer)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    adet integer;
BEGIN
    PERFORM qiv_guvenlik.merkez_denetle();
    UPDATE tb_siparis s SET kilitli = 'H', kilit_sifre = ''
     WHERE s.siparis_no = siparisno AND s.kilitli = 'E'
       AND dbo.af_sifredogru(s.kilit_sifre, ap_sipariskilitac.sifre);
    GET DIAGNOSTICS adet = ROW_COUNT;
    RETURN QUERY SELECT adet;
END
$$;

-- ap_SiparisMaliyet(SIPARISNO): the order's net total and what its lines cost at the purchase
-- prices of the stock cards (head office only: the purchase prices stay on the server).
-- One row with NETTOPLAM and ALISTOPLAM, both null when the order has no line with a card.
CREATE OR REPLACE FUNCTION ap_siparismaliyet(siparisno integer)
RETURNS TABLE (nettoplam numeric, alistoplam numeric)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
    PERFORM qiv_guvenlik.merkez_denetle();
    RETURN QUERY
    SELECT sum(d.netfiyat * d.miktar::numeric), sum(s.alis_fiat1 * d.miktar::numeric)
      FROM tb_siparisdetay d
      JOIN tb_stoksabit s ON s.stok_kodu = d.stok_kodu
     WHERE d.siparis_no = siparisno;
END
$$;
