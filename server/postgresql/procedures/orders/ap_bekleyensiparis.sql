-- The approval monitor: every order of every customer that waits for head office ('H') or whose
-- transfer to the ERP failed ('X'), oldest first, so the last row is the newest order.
-- kilit 'H' gives only the unlocked orders; null gives locked and unlocked ones.
-- The lock password's digest is deliberately not returned: the lock is opened on the server
-- (ap_SiparisKilitAc), so no client needs to see it. For head office only.
CREATE OR REPLACE FUNCTION ap_bekleyensiparis(kilit text)
RETURNS TABLE (
    kilit_sebep text,
    siparis_no integer,
    subeadi text,
    tarih date,
    sevktipi varchar,
    sevkfirma varchar,
    kilitli varchar,
    cari_kodu varchar,
    kosul_kodu varchar,
    plasiyer_kodu varchar,
    muhasebe_onay varchar,
    cari_isim text,
    ilce text,
    il text,
    genel_toplam numeric,
    siparis_not varchar,
    onaylanmis varchar,
    hataack text,
    kilit_aciklama varchar,
    kilit_kullanici varchar
)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
PERFORM qiv_guvenlik.merkez_denetle();
RETURN QUERY
SELECT CASE WHEN s.kilitli = 'H' THEN ''
            ELSE CONCAT('Kilitleyen: ', s.kilit_kullanici, E'\n', s.kilit_aciklama) END,
       s.siparis_no,
       COALESCE(sb.sube_adi, ''),
       s.tarih,
       s.sevktipi,
       s.sevkfirma,
       s.kilitli,
       s.cari_kodu,
       s.kosul_kodu,
       s.plasiyer_kodu,
       s.muhasebe_onay,
       COALESCE(c.cari_isim, ''),
       COALESCE(c.ilce, ''),
       COALESCE(c.il, ''),
       s.genel_toplam,
       s.siparis_not,
       s.onaylanmis,
       s.hataack,
       s.kilit_aciklama,
       s.kilit_kullanici
FROM tb_siparis s
LEFT JOIN tb_carisabit c ON c.cari_kod = s.cari_kodu
LEFT JOIN tb_subeler sb ON sb.sube_kodu = s.sube_kodu AND sb.depo_kodu = s.depo_kodu
WHERE s.onaylanmis IN ('H', 'X')
  AND (kilit IS NULL OR s.kilitli = kilit)
ORDER BY s.siparis_no;
END
$$;
