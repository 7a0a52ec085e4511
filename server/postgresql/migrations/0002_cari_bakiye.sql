-- The kept customer balances (tb_cari_bakiye) of a database loaded before them: the table and its
-- triggers are made here, in the same transaction as the first fill, so that no movement written
-- between this and the definitions step is missed. The loader's lock of every table (kilitle.sql)
-- keeps writers of tblcahar out until the commit.
SET client_min_messages = warning;

\ir ../schema/305_cari_bakiye.sql
\ir ../procedures/basket/00_cari_bakiye.sql

LOCK TABLE tblcahar IN SHARE MODE;
DELETE FROM tb_cari_bakiye;
INSERT INTO tb_cari_bakiye (cari_kod, bakiye)
SELECT cari_kod, sum(borc::numeric - alacak::numeric) FROM tblcahar GROUP BY cari_kod ORDER BY cari_kod;
