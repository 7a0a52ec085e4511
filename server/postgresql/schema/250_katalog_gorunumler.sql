-- Views of the catalogue that client statements and look-up guides read.

-- The product list of guides, watch list and order-line joins. The status and balance of the
-- main warehouse are sub-selects, so statements that do not ask for them (the brand list) do
-- not read the balances at all.
CREATE OR REPLACE VIEW vw_liste WITH (security_invoker = true) AS
SELECT s.stok_kodu,
       s.stok_adi,
       s.marka,
       s.uretici_kodu,
       s.grup_kodu,
       s.kod_1,
       s.kod_2,
       s.kod_3,
       s.muadilid AS muadil_grup,
       s.onceki_kod,
       s.olcu_br1,
       s.raf_kodu,
       coalesce((SELECT b.stok_durum FROM tb_stokbakiye b JOIN tb_depo d ON d.depo_kodu = b.depo_kodu
                  WHERE b.stok_kodu = s.stok_kodu AND d.sira = 0), '5YOK')::varchar(4) AS stok_durum,
       coalesce((SELECT b.bakiye FROM tb_stokbakiye b JOIN tb_depo d ON d.depo_kodu = b.depo_kodu
                  WHERE b.stok_kodu = s.stok_kodu AND d.sira = 0), 0) AS stok_bakiye
  FROM tb_stoksabit s;

-- Supplier brands.
CREATE OR REPLACE VIEW vw_marka WITH (security_invoker = true) AS
SELECT marka, aciklama FROM tb_marka;

-- The complementary groups of each product.
CREATE OR REPLACE VIEW vw_tamamlayici_grupstok WITH (security_invoker = true) AS
SELECT d.stok_kodu, d.tamamlayici_id, u.aciklama
  FROM tb_tamamlayici_urundetay d
  JOIN tb_tamamlayici_urun u ON u.tamamlayici_id = d.tamamlayici_id;
