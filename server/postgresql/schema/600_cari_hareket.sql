-- The account statement's additions to the account movements (tblcahar, schema/300_sepet_tablolar.sql)
-- and what the statement shows beside them.
SET client_min_messages = warning;

-- The movement's kind as the ERP writes it: 'B' sales invoice, 'C' purchase or return invoice
-- (both have an invoice detail), 'T' collection, 'K' cheque or bill, 'D' another entry; and the
-- representative who made it.
ALTER TABLE tblcahar ADD COLUMN IF NOT EXISTS hareket_turu varchar(1) NOT NULL DEFAULT '';
ALTER TABLE tblcahar ADD COLUMN IF NOT EXISTS plasiyer_kodu varchar(20) NOT NULL DEFAULT '';

-- The electronic document of an invoice at the e-invoice viewer (uuid and type) and the carrier's
-- tracking page of its shipment; either may be missing.
CREATE TABLE IF NOT EXISTS tb_ebelge (
    fatirs_no varchar(15) NOT NULL,
    cari_kod varchar(35) NOT NULL,
    uuid varchar(40),
    tip varchar(20),
    kargohtml text,
    PRIMARY KEY (fatirs_no, cari_kod)
);

-- Cheques and bills on hand: the original debtor, the endorsement and the serial number.
ALTER TABLE tb_ceksenet ADD COLUMN IF NOT EXISTS asil_borclu varchar(100) NOT NULL DEFAULT '';
ALTER TABLE tb_ceksenet ADD COLUMN IF NOT EXISTS ciro_tarih date;
ALTER TABLE tb_ceksenet ADD COLUMN IF NOT EXISTS ciro_isim varchar(100) NOT NULL DEFAULT '';
ALTER TABLE tb_ceksenet ADD COLUMN IF NOT EXISTS serino varchar(20) NOT NULL DEFAULT '';

-- The e-invoice viewer and the carrier's tracking site (their base addresses, http or https) and
-- the distributor's customer number at the carrier.
ALTER TABLE tb_ayarlar ADD COLUMN IF NOT EXISTS ebelge_adresi text;
ALTER TABLE tb_ayarlar ADD COLUMN IF NOT EXISTS kargo_takip_adresi text;
ALTER TABLE tb_ayarlar ADD COLUMN IF NOT EXISTS kargo_musteri_no text;
