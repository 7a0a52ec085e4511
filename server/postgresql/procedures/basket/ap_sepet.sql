-- The basket view: the customer's priced lines in the chosen scope (tumu false: the session user's
-- own lines by plasiyermi, plasiyer_kodu and terminal_no; tumu true: every line), oldest first,
-- with the four totals the client reads as output parameters in every row:
--   bruttutar  gross: list price times quantity;
--   satirisk   the line discounts (oran4..oran7, cep_isk, agreed price): what the general rates
--              oran1..oran3 leave, less the net;
--   toplamisk  every discount: gross less net;
--   kdv        VAT on the net.
-- The totals cover the marked lines (sp_onay = 1) of the scope only, the lines an order from the
-- basket takes; 0 means nothing is marked. An empty scope gives no row (the client then shows
-- zero totals). The caller must reach the customer.
CREATE OR REPLACE FUNCTION ap_sepet(carikod text, plasiyermi text, plasiyerkodu text, terminalno integer,
                                    tumu boolean)
RETURNS TABLE (
    sp_onay integer, stok_kodu varchar(35), stok_adi varchar(100), img integer, sp_not varchar(35),
    sepet_kayit varchar(35), uretici_kodu varchar(35), kayit_zamani timestamp, marka varchar(30),
    muadil integer, muadil_kod integer, miktar double precision,
    stok_durum varchar(4), stok_durum1 varchar(4), stok_durum2 varchar(4), stok_durum3 varchar(4),
    tstokdurum varchar(1), stok_bakiye double precision, stok_bakiye1 double precision,
    stok_bakiye2 double precision, stok_bakiye3 double precision, olcu_br1 varchar(10),
    liste_fiat double precision,
    oran1 double precision, oran2 double precision, oran3 double precision, oran4 double precision,
    oran5 double precision, oran6 double precision, oran7 double precision,
    cep_isk double precision, ozelfiyat double precision, netmaliyet double precision,
    kdvnetmaliyet double precision, nettoplam double precision, kdvlinettoplam double precision,
    raf_kodu varchar(20), kampanya integer, inckeyno integer,
    bruttutar double precision, satirisk double precision, toplamisk double precision,
    kdv double precision)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET jit = off
SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
BEGIN
PERFORM qiv_guvenlik.cari_denetle(carikod);
RETURN QUERY
SELECT l.sp_onay, l.stok_kodu, l.stok_adi, l.img, l.sp_not, l.sepet_kayit, l.uretici_kodu,
       l.kayit_zamani, l.marka, l.muadil, l.muadil_kod, l.miktar, l.stok_durum, l.stok_durum1,
       l.stok_durum2, l.stok_durum3, l.tstokdurum, l.stok_bakiye, l.stok_bakiye1, l.stok_bakiye2,
       l.stok_bakiye3, l.olcu_br1, l.liste_fiat, l.oran1, l.oran2, l.oran3, l.oran4, l.oran5,
       l.oran6, l.oran7, l.cep_isk, l.ozelfiyat, l.netmaliyet, l.kdvnetmaliyet, l.nettoplam,
       l.kdvlinettoplam, l.raf_kodu, l.kampanya, l.inckeyno,
       coalesce(round(sum(l.brut_toplam::numeric) FILTER (WHERE l.sp_onay = 1) OVER (), 2), 0)::double precision,
       coalesce(round(sum(l.genel_net_toplam::numeric - l.nettoplam::numeric)
                      FILTER (WHERE l.sp_onay = 1) OVER (), 2), 0)::double precision,
       coalesce(round(sum(l.brut_toplam::numeric - l.nettoplam::numeric)
                      FILTER (WHERE l.sp_onay = 1) OVER (), 2), 0)::double precision,
       coalesce(round(sum(l.kdvlinettoplam::numeric - l.nettoplam::numeric)
                      FILTER (WHERE l.sp_onay = 1) OVER (), 2), 0)::double precision
  FROM sepet_satirlari(carikod, ap_sepet.plasiyermi, plasiyerkodu, ap_sepet.terminalno, ap_sepet.tumu) l
 ORDER BY l.inckeyno;
END
$$;
