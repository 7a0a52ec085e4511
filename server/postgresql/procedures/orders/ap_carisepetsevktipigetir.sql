-- The shipping methods of the order dialog. The first row is the prompt "Seçiniz" (the dialog
-- refuses it as a choice); then the active methods in list order: every one for a representative
-- (tip true); for a customer those his card allows (tb_carisevktipi), or, when it names none,
-- every method not kept for representatives. The caller must reach the customer; the
-- representatives' list only for representatives and head office.
CREATE OR REPLACE FUNCTION ap_carisepetsevktipigetir(carikod text, tip boolean)
RETURNS TABLE (sevk_tipi varchar(60), sevk_aciklama text, sevk_detay text)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    pls boolean := coalesce(ap_carisepetsevktipigetir.tip, false)
                   AND (qiv_guvenlik.cari_denetle(carikod)).tur IN ('P', 'M');
BEGIN
RETURN QUERY
SELECT x.sevk_tipi, x.sevk_aciklama, x.sevk_detay
  FROM (SELECT 'Seçiniz'::varchar(60) AS sevk_tipi, 'Sevk şeklini seçiniz'::text AS sevk_aciklama,
               ''::text AS sevk_detay, -1 AS sira, ''::varchar(60) AS ad
        UNION ALL
        SELECT s.sevk_tipi, s.sevk_aciklama, s.sevk_detay, s.sira, s.sevk_tipi
          FROM tb_sevktipi s
         WHERE s.aktif
           AND (pls
                OR CASE WHEN EXISTS (SELECT 1 FROM tb_carisevktipi k WHERE k.cari_kod = carikod)
                        THEN EXISTS (SELECT 1 FROM tb_carisevktipi k WHERE k.cari_kod = carikod
                                                                       AND k.sevk_tipi = s.sevk_tipi)
                        ELSE NOT s.plasiyer_ozel END)) x
 ORDER BY x.sira, x.ad;
END
$$;
