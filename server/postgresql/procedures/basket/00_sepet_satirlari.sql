-- The priced lines of one customer's basket, in the scope the basket shows: every line with
-- tumu true, otherwise the lines of one owner (plasiyermi, plasiyer_kodu, terminal_no). The basket
-- view, the open-basket guides and the order taken from the basket all price through here, so
-- they agree with each other and with the product search (katalog_fiyat).
--
-- Prices of a line, per unit unless named a total, 2 decimals:
--   liste_fiat, oran1..oran7   as the product search gives them for the customer.
--   netmaliyet     OZELFIYAT when it is above 0 (a representative's agreed net price);
--                  otherwise the search's net price less the line's extra discount cep_isk (%).
--   kdvnetmaliyet  netmaliyet with the product's VAT.
--   nettoplam, kdvlinettoplam   the two unit prices times miktar.
--   brut_toplam    liste_fiat times miktar.
--   genel_net_toplam   liste_fiat after the general rates oran1..oran3 only, times miktar: what is
--                  left before the line discounts (oran4..oran7, cep_isk, agreed price).
-- A line whose product no longer exists keeps its row, with empty stock columns and prices 0.
CREATE OR REPLACE FUNCTION sepet_satirlari(carikod text, satir_plasiyermi text, satir_plasiyerkodu text,
                                           terminalno integer, tumu boolean)
RETURNS TABLE (
    inckeyno integer,
    cari_kodu varchar(35),
    sp_onay integer,
    stok_kodu varchar(35),
    stok_adi varchar(100),
    img integer,
    sp_not varchar(35),
    sepet_kayit varchar(35),
    uretici_kodu varchar(35),
    kayit_zamani timestamp,
    marka varchar(30),
    muadil integer,
    muadil_kod integer,
    miktar double precision,
    stok_durum varchar(4),
    stok_durum1 varchar(4),
    stok_durum2 varchar(4),
    stok_durum3 varchar(4),
    tstokdurum varchar(1),
    stok_bakiye double precision,
    stok_bakiye1 double precision,
    stok_bakiye2 double precision,
    stok_bakiye3 double precision,
    olcu_br1 varchar(10),
    liste_fiat double precision,
    oran1 double precision, oran2 double precision, oran3 double precision, oran4 double precision,
    oran5 double precision, oran6 double precision, oran7 double precision,
    cep_isk double precision,
    ozelfiyat double precision,
    netmaliyet double precision,
    kdvnetmaliyet double precision,
    nettoplam double precision,
    kdvlinettoplam double precision,
    raf_kodu varchar(20),
    kampanya integer,
    kdv_orani double precision,
    brut_toplam double precision,
    genel_net_toplam double precision,
    plasiyermi varchar(1),
    plasiyer_kodu varchar(20),
    terminal_no smallint,
    kayit_id varchar(35))
LANGUAGE plpgsql STABLE
SET jit = off AS
$$
#variable_conflict use_column
BEGIN
RETURN QUERY
WITH satir AS (
    SELECT sp.*
      FROM tb_sepet sp
     WHERE sp.cari_kodu = carikod
       AND (coalesce(sepet_satirlari.tumu, false)
            OR (sp.plasiyermi = coalesce(satir_plasiyermi, '')
                AND sp.plasiyer_kodu = coalesce(satir_plasiyerkodu, '')
                AND sp.terminal_no = coalesce(sepet_satirlari.terminalno, 0)))
), katalog AS (
    SELECT * FROM katalog_satirlari(ARRAY(SELECT DISTINCT s.stok_kodu::text FROM satir s), carikod,
                                    coalesce(satir_plasiyermi, '') = 'E', false)
), fiyat AS (
    SELECT s.*, k AS kat, st.kdv_orani AS kdv, d3.stok_durum AS durum3,
           coalesce(k.liste_fiat, 0)::numeric AS liste,
           coalesce(s.miktar, 0)::numeric AS adet,
           CASE WHEN coalesce(s.ozelfiyat, 0) > 0 THEN round(s.ozelfiyat, 2)
                ELSE round(coalesce(k.netmaliyet, 0)::numeric * (100 - coalesce(s.cep_isk, 0)::numeric) / 100, 2)
           END AS net
      FROM satir s
      LEFT JOIN katalog k ON k.stok_kodu = s.stok_kodu
      LEFT JOIN tb_stoksabit st ON st.stok_kodu = s.stok_kodu
      LEFT JOIN tb_stokbakiye d3 ON d3.stok_kodu = s.stok_kodu
            AND d3.depo_kodu = (SELECT d.depo_kodu FROM tb_depo d WHERE d.sira = 3)
), hesap AS (
    SELECT f.*, round(f.net * (100 + coalesce(f.kdv, 0)) / 100, 2) AS kdvnet,
           round(f.liste * (100 - coalesce((f.kat).oran1, 0)::numeric) * (100 - coalesce((f.kat).oran2, 0)::numeric)
                 * (100 - coalesce((f.kat).oran3, 0)::numeric) / 1000000, 2) AS genelnet
      FROM fiyat f
)
SELECT h.inckeyno::integer, h.cari_kodu::varchar(35), coalesce(h.sp_onay, 0)::integer,
       h.stok_kodu::varchar(35), coalesce((h.kat).stok_adi, '')::varchar(100), coalesce((h.kat).img, 0)::integer,
       coalesce(h.sp_not, '')::varchar(35), coalesce(h.kayit_id, '')::varchar(35),
       coalesce((h.kat).uretici_kodu, '')::varchar(35), h.kayit_zamani, coalesce((h.kat).marka, '')::varchar(30),
       coalesce((h.kat).muadil, 0)::integer, coalesce((h.kat).muadil_kod, 0)::integer, h.adet::double precision,
       coalesce((h.kat).stok_durum, '5YOK')::varchar(4), coalesce((h.kat).stok_durum1, '5YOK')::varchar(4),
       coalesce((h.kat).stok_durum2, '5YOK')::varchar(4), coalesce(h.durum3, '5YOK')::varchar(4),
       coalesce((h.kat).tstokdurum, '0')::varchar(1),
       coalesce((h.kat).stok_bakiye, 0)::double precision, coalesce((h.kat).stok_bakiye1, 0)::double precision,
       coalesce((h.kat).stok_bakiye2, 0)::double precision, coalesce((h.kat).stok_bakiye3, 0)::double precision,
       coalesce((h.kat).olcu_br1, '')::varchar(10), h.liste::double precision,
       coalesce((h.kat).oran1, 0)::double precision, coalesce((h.kat).oran2, 0)::double precision,
       coalesce((h.kat).oran3, 0)::double precision, coalesce((h.kat).oran4, 0)::double precision,
       coalesce((h.kat).oran5, 0)::double precision, coalesce((h.kat).oran6, 0)::double precision,
       coalesce((h.kat).oran7, 0)::double precision,
       coalesce(h.cep_isk, 0)::double precision, coalesce(h.ozelfiyat, 0)::double precision,
       h.net::double precision, h.kdvnet::double precision,
       round(h.net * h.adet, 2)::double precision, round(h.kdvnet * h.adet, 2)::double precision,
       coalesce((h.kat).raf_kodu, '')::varchar(20), coalesce((h.kat).kampanya, 0)::integer,
       coalesce(h.kdv, 0)::double precision,
       round(h.liste * h.adet, 2)::double precision, round(h.genelnet * h.adet, 2)::double precision,
       h.plasiyermi::varchar(1), h.plasiyer_kodu::varchar(20), h.terminal_no::smallint,
       h.kayit_id::varchar(35)
  FROM hesap h
 ORDER BY h.inckeyno;
END
$$;
