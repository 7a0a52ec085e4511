-- The ERP side of the reference database: customer orders (TBLSIPAMAS header, TBLSIPATRA lines),
-- sales waybills (TBLFATUIRS header, TBLSTHAR stock movements), the extra notes of both
-- (TBLFATUEK), the branch parameters (TBLSFATUPRM), the ERP's customer and stock cards, its users,
-- the document number counters and the condition prices. The stand-in ERP layer of the client
-- (src/erp) writes them; the company side only reads them.
SET client_min_messages = warning;

-- Order headers. FTIRSIP '6' customer order; ACIKLAMA holds the client's order number.
CREATE TABLE IF NOT EXISTS tblsipamas (
    ftirsip char(1) NOT NULL DEFAULT '6',
    fatirs_no varchar(15) NOT NULL,
    cari_kodu varchar(35) NOT NULL,
    sube_kodu smallint NOT NULL DEFAULT 0,
    tipi smallint NOT NULL DEFAULT 2,
    kod1 varchar(8) NOT NULL DEFAULT '',
    kod2 varchar(8) NOT NULL DEFAULT '',
    aciklama varchar(50) NOT NULL DEFAULT '',
    update_kodu varchar(1) NOT NULL DEFAULT '',
    tarih timestamp NOT NULL,
    -- the further dates 1 to 5 of the document
    ektarih1 timestamp,
    ektarih2 timestamp,
    ektarih3 timestamp,
    ektarih4 timestamp,
    ektarih5 timestamp,
    kdv_dahilmi varchar(1) NOT NULL DEFAULT 'H',
    plasiyer_kodu varchar(20) NOT NULL DEFAULT '',
    proje_kodu varchar(25) NOT NULL DEFAULT '',
    kosulkodu varchar(12) NOT NULL DEFAULT '',
    nakliye_tutar double precision NOT NULL DEFAULT 0,
    -- the per-company flag
    firma_bayrak varchar(1) NOT NULL DEFAULT '',
    fatkalem_adedi integer NOT NULL DEFAULT 0,
    bruttutar double precision NOT NULL DEFAULT 0,
    sat_iskt double precision NOT NULL DEFAULT 0,
    kdv double precision NOT NULL DEFAULT 0,
    geneltoplam double precision NOT NULL DEFAULT 0,
    kayityapankul varchar(20) NOT NULL DEFAULT '',
    kayittarihi timestamp NOT NULL DEFAULT LOCALTIMESTAMP,
    PRIMARY KEY (ftirsip, fatirs_no)
);
CREATE INDEX IF NOT EXISTS ix_tblsipamas_cari ON tblsipamas (cari_kodu);

-- Order lines: the table exists for the catalogue; the ERP layer also writes these.
ALTER TABLE tblsipatra ADD COLUMN IF NOT EXISTS proje_kodu varchar(25) NOT NULL DEFAULT '';
ALTER TABLE tblsipatra ADD COLUMN IF NOT EXISTS f_yedek3 double precision NOT NULL DEFAULT 0;
ALTER TABLE tblsipatra ADD COLUMN IF NOT EXISTS f_yedek4 double precision NOT NULL DEFAULT 0;
ALTER TABLE tblsipatra ADD COLUMN IF NOT EXISTS f_yedek5 double precision NOT NULL DEFAULT 0;
-- when the line was closed
ALTER TABLE tblsipatra ADD COLUMN IF NOT EXISTS yedek17 timestamp;
CREATE INDEX IF NOT EXISTS ix_tblsipatra_fisno ON tblsipatra (fisno, stra_sipkont);

-- Extra notes of a document: FKOD '6' customer order, '3' sales waybill.
CREATE TABLE IF NOT EXISTS tblfatuek (
    fkod char(1) NOT NULL,
    fatirsno varchar(15) NOT NULL,
    ckod varchar(35) NOT NULL,
    sube_kodu smallint NOT NULL DEFAULT 0,
    acik1 varchar(100) NOT NULL DEFAULT '',
    acik2 varchar(100) NOT NULL DEFAULT '',
    acik3 varchar(100) NOT NULL DEFAULT '',
    acik4 varchar(100) NOT NULL DEFAULT '',
    acik5 varchar(100) NOT NULL DEFAULT '',
    acik6 varchar(100) NOT NULL DEFAULT '',
    acik7 varchar(100) NOT NULL DEFAULT '',
    acik8 varchar(100) NOT NULL DEFAULT '',
    acik9 varchar(100) NOT NULL DEFAULT '',
    acik10 varchar(100) NOT NULL DEFAULT '',
    acik11 varchar(100) NOT NULL DEFAULT '',
    acik12 varchar(100) NOT NULL DEFAULT '',
    acik13 varchar(100) NOT NULL DEFAULT '',
    acik14 varchar(100) NOT NULL DEFAULT '',
    PRIMARY KEY (fkod, fatirsno, ckod)
);

-- Invoices and waybills. FTIRSIP '3' sales waybill.
CREATE TABLE IF NOT EXISTS tblfatuirs (
    ftirsip char(1) NOT NULL DEFAULT '3',
    fatirs_no varchar(15) NOT NULL,
    cari_kodu varchar(35) NOT NULL,
    sube_kodu smallint NOT NULL DEFAULT 0,
    tipi smallint NOT NULL DEFAULT 2,
    kod1 varchar(8) NOT NULL DEFAULT '',
    kod2 varchar(8) NOT NULL DEFAULT '',
    aciklama varchar(50) NOT NULL DEFAULT '',
    tarih timestamp NOT NULL,
    ektarih1 timestamp,
    ektarih2 timestamp,
    ektarih3 timestamp,
    ektarih4 timestamp,
    ektarih5 timestamp,
    kdv_dahilmi varchar(1) NOT NULL DEFAULT 'H',
    plasiyer_kodu varchar(20) NOT NULL DEFAULT '',
    proje_kodu varchar(25) NOT NULL DEFAULT '',
    kosulkodu varchar(12) NOT NULL DEFAULT '',
    firma_bayrak varchar(1) NOT NULL DEFAULT '',
    fatkalem_adedi integer NOT NULL DEFAULT 0,
    bruttutar double precision NOT NULL DEFAULT 0,
    sat_iskt double precision NOT NULL DEFAULT 0,
    gen_isk1t double precision NOT NULL DEFAULT 0,
    gen_isk2t double precision NOT NULL DEFAULT 0,
    gen_isk3t double precision NOT NULL DEFAULT 0,
    gen_isk1o double precision NOT NULL DEFAULT 0,
    gen_isk2o double precision NOT NULL DEFAULT 0,
    gen_isk3o double precision NOT NULL DEFAULT 0,
    fat_altm1 double precision NOT NULL DEFAULT 0,
    fat_altm2 double precision NOT NULL DEFAULT 0,
    kdv double precision NOT NULL DEFAULT 0,
    geneltoplam double precision NOT NULL DEFAULT 0,
    odemegunu integer NOT NULL DEFAULT 0,
    odemetarihi timestamp,
    kayityapankul varchar(20) NOT NULL DEFAULT '',
    kayittarihi timestamp NOT NULL DEFAULT LOCALTIMESTAMP,
    PRIMARY KEY (ftirsip, fatirs_no)
);

-- Stock movements of invoices and waybills. STHAR_SIPNUM / STRA_SIPKONT: the order line delivered.
CREATE TABLE IF NOT EXISTS tblsthar (
    inckeyno bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    fisno varchar(15) NOT NULL,
    sthar_ftirsip char(1) NOT NULL DEFAULT '3',
    sthar_gckod char(1) NOT NULL DEFAULT 'C',
    sthar_htur char(1) NOT NULL DEFAULT 'H',
    sthar_bgtip char(1) NOT NULL DEFAULT 'I',
    sthar_sip_turu char(1) NOT NULL DEFAULT '',
    sira integer NOT NULL DEFAULT 0,
    stok_kodu varchar(35) NOT NULL,
    sube_kodu smallint NOT NULL DEFAULT 0,
    depo_kodu smallint NOT NULL DEFAULT 0,
    sthar_carikod varchar(35) NOT NULL DEFAULT '',
    sthar_aciklama varchar(35) NOT NULL DEFAULT '',
    plasiyer_kodu varchar(20) NOT NULL DEFAULT '',
    sthar_tarih timestamp NOT NULL,
    vade_tarihi timestamp,
    sthar_odegun integer NOT NULL DEFAULT 0,
    sthar_gcmik double precision NOT NULL DEFAULT 0,
    sthar_bf double precision NOT NULL DEFAULT 0,
    sthar_nf double precision NOT NULL DEFAULT 0,
    sthar_kdv double precision NOT NULL DEFAULT 0,
    sthar_satisk double precision NOT NULL DEFAULT 0,
    sthar_satisk2 double precision NOT NULL DEFAULT 0,
    stra_satisk3 double precision NOT NULL DEFAULT 0,
    stra_satisk4 double precision NOT NULL DEFAULT 0,
    stra_satisk5 double precision NOT NULL DEFAULT 0,
    stra_satisk6 double precision NOT NULL DEFAULT 0,
    sthar_sipnum varchar(15) NOT NULL DEFAULT '',
    stra_sipkont integer NOT NULL DEFAULT 0,
    ekalan varchar(50) NOT NULL DEFAULT '',
    proje_kodu varchar(25) NOT NULL DEFAULT '',
    f_yedek3 double precision NOT NULL DEFAULT 0,
    f_yedek4 double precision NOT NULL DEFAULT 0,
    f_yedek5 double precision NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_tblsthar_fisno ON tblsthar (sthar_ftirsip, fisno);
CREATE INDEX IF NOT EXISTS ix_tblsthar_sipnum ON tblsthar (sthar_sipnum);

-- Sales parameters per branch; C_YEDEK16 'E': condition pricing is used in this branch.
CREATE TABLE IF NOT EXISTS tblsfatuprm (
    sube_kodu smallint PRIMARY KEY,
    c_yedek16 varchar(1)
);

-- The ERP's customer card.
CREATE TABLE IF NOT EXISTS tblcasabit (
    cari_kod varchar(35) PRIMARY KEY,
    cari_isim varchar(100) NOT NULL DEFAULT '',
    cari_adres varchar(200) NOT NULL DEFAULT '',
    cari_il varchar(30) NOT NULL DEFAULT '',
    cari_ilce varchar(30) NOT NULL DEFAULT '',
    cari_tel varchar(30) NOT NULL DEFAULT '',
    plasiyer_kodu varchar(20) NOT NULL DEFAULT '',
    kosulkodu varchar(12) NOT NULL DEFAULT ''
);

-- The ERP's stock card; SATIS_FIAT1 is the price a new document line starts from.
CREATE TABLE IF NOT EXISTS tblstsabit (
    stok_kodu varchar(35) PRIMARY KEY,
    stok_adi varchar(100) NOT NULL DEFAULT '',
    uretici_kodu varchar(35) NOT NULL DEFAULT '',
    grup_kodu varchar(20) NOT NULL DEFAULT '',
    satis_fiat1 double precision NOT NULL DEFAULT 0,
    kdv_orani double precision NOT NULL DEFAULT 20
);

-- The ERP's users: the password as a salted hash (crypt), never in clear.
CREATE TABLE IF NOT EXISTS tblerpkullanici (
    kullanici_adi varchar(20) PRIMARY KEY,
    sifre_ozet text NOT NULL,
    aktif boolean NOT NULL DEFAULT true
);

-- The last number given per document kind and series letter (series '' for documents saved
-- without a number).
CREATE TABLE IF NOT EXISTS tblbelgeseri (
    belge_turu smallint NOT NULL,
    seri varchar(1) NOT NULL,
    son_no bigint NOT NULL DEFAULT 0,
    PRIMARY KEY (belge_turu, seri)
);

-- Conditions: payment days of a condition code, and the prices per stock under it (the row with
-- an empty stock code applies to every stock without its own row).
CREATE TABLE IF NOT EXISTS tblkosul (
    kosulkodu varchar(12) PRIMARY KEY,
    aciklama varchar(50) NOT NULL DEFAULT '',
    odegun integer NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS tblkosulfiyat (
    kosulkodu varchar(12) NOT NULL REFERENCES tblkosul,
    stok_kodu varchar(35) NOT NULL DEFAULT '',
    -- the price; 0 takes the stock card's price
    fiyat double precision NOT NULL DEFAULT 0,
    -- multiplier of the stock card's price when fiyat is 0
    carpan double precision NOT NULL DEFAULT 1,
    odegun integer,
    PRIMARY KEY (kosulkodu, stok_kodu)
);
