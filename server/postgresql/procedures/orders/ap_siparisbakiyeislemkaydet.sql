-- A customer's request for the open balance of one of his order lines: ship it ('SEVK') or cancel
-- it ('IPTAL'), with a note. The caller must reach the customer and name himself as the writer
-- (his customer code, or his representative code) and, as a customer, his own terminal. The line
-- must still be open with a quantity to deliver, and have no open request yet; otherwise nothing
-- is stored and the message says why. The remaining quantity stored is the ERP's at this moment
-- (all open lines of the stock in that order), not the one the client last read. Returns the new
-- request's key.
CREATE OR REPLACE FUNCTION ap_siparisbakiyeislemkaydet(carikod text, stokkodu text, siparisno text, islem text,
                                                       aciklama text, kayitid text, terminalno integer)
RETURNS TABLE (inc_key_no integer)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.cari_denetle(carikod);
    kalan double precision;
    anahtar integer;
BEGIN
    IF coalesce(kayitid, '') = '' OR NOT kayitid = ANY (qiv_guvenlik.gonderen_kodlari())
       OR terminalno IS NULL OR terminalno NOT BETWEEN 1 AND 12
       OR (k.tur = 'C' AND terminalno <> k.terminal_no) THEN
        RAISE EXCEPTION 'Kayıt sahibi oturumla uyuşmuyor.' USING ERRCODE = '42501';
    END IF;
    IF islem IS NULL OR islem NOT IN ('SEVK', 'IPTAL') THEN
        RAISE EXCEPTION 'Geçersiz sipariş bakiye işlemi: %', coalesce(islem, '') USING ERRCODE = '22023';
    END IF;
    IF length(aciklama) > 200 THEN
        RAISE EXCEPTION 'Açıklama en fazla 200 karakter olabilir.' USING ERRCODE = '22001';
    END IF;
    -- The order's lines of the stock are held until the request is stored, so that a waybill or a
    -- closing cannot slip between the check and the insert.
    PERFORM 1 FROM tblsipatra t
      WHERE t.fisno = siparisno AND t.stok_kodu = stokkodu AND t.sthar_carikod = carikod
        AND t.sthar_ftirsip = '6'
      FOR UPDATE;
    SELECT sum(b.kalanmik) INTO kalan
      FROM vw_siparis_bakiye b
     WHERE b.fisno = siparisno AND b.stok_kodu = stokkodu AND b.cari_kod = carikod;
    IF kalan IS NULL OR kalan <= 0 THEN
        RAISE EXCEPTION 'Sipariş % içindeki % kodlu stok kapatılmış ya da teslim edilmiş; işlem kaydedilmedi. Bakiyeleri yeniden getiriniz.',
            coalesce(siparisno, ''), coalesce(stokkodu, '') USING ERRCODE = '55000';
    END IF;
    IF EXISTS (SELECT 1 FROM tb_siparisbakiyeislem i
                WHERE i.cari_kod = carikod AND i.siparis_no = siparisno AND i.stok_kodu = stokkodu
                  AND i.durum = 'A') THEN
        RAISE EXCEPTION 'Sipariş % içindeki % kodlu stok için açık bir işlem isteği zaten var; işlem kaydedilmedi.',
            siparisno, stokkodu USING ERRCODE = '55000';
    END IF;
    INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar, islem, durum,
                                       aciklama, kayitid, terminalno)
    VALUES (carikod, current_date, stokkodu, siparisno, kalan, islem, 'A', coalesce(aciklama, ''), kayitid, terminalno)
    RETURNING tb_siparisbakiyeislem.inc_key_no INTO anahtar;
    RETURN QUERY SELECT anahtar;
END
$$;
