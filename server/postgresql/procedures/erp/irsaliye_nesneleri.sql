-- What the waybill window reads beside the ERP's own tables: the ERP stock card with its
-- balance (QIV_VW_STOKSABIT), the balance of the main warehouse as the ERP keeps it
-- (QIV_VW_STOKBAKIYE), the stock card's extra fields (TBLSTSABITEK: KULL1S is the shelf code),
-- and the temporary order rows a waybill removes (tb_siparis_temp).
SET client_min_messages = warning;

-- Temporary rows of client orders waiting for delivery; a waybill line removes the row of its
-- order and stock.
CREATE TABLE IF NOT EXISTS tb_siparis_temp (
    siparis_no integer NOT NULL,
    stok_kodu varchar(35) NOT NULL,
    miktar double precision NOT NULL DEFAULT 0,
    kayit_tarih timestamp NOT NULL DEFAULT LOCALTIMESTAMP,
    PRIMARY KEY (siparis_no, stok_kodu)
);

-- The stock card's extra fields: the shelf code of the company's stock card.
CREATE OR REPLACE VIEW tblstsabitek WITH (security_invoker = true) AS
SELECT s.stok_kodu, s.kull1s
  FROM tb_stoksabit s;

-- The ERP balance of the main warehouse: the company's balance of its first warehouse, less what
-- the ERP's sales waybills have taken out since.
CREATE OR REPLACE VIEW qiv_vw_stokbakiye WITH (security_invoker = true) AS
SELECT e.stok_kodu,
       coalesce((SELECT b.bakiye FROM tb_stokbakiye b JOIN tb_depo d ON d.depo_kodu = b.depo_kodu
                  WHERE b.stok_kodu = e.stok_kodu AND d.sira = 0), 0)
       - coalesce((SELECT sum(h.sthar_gcmik) FROM tblsthar h
                    WHERE h.stok_kodu = e.stok_kodu AND h.sthar_ftirsip = '3' AND h.sthar_gckod = 'C'
                      AND h.sthar_htur = 'H'), 0) AS depo1
  FROM tblstsabit e;

-- The ERP stock card with that balance.
CREATE OR REPLACE VIEW qiv_vw_stoksabit WITH (security_invoker = true) AS
SELECT e.stok_kodu, e.stok_adi, e.uretici_kodu, e.grup_kodu, b.depo1 AS stok_bakiye
  FROM tblstsabit e
  JOIN qiv_vw_stokbakiye b ON b.stok_kodu = e.stok_kodu;
