-- Records one migration, in the transaction that applies it: psql variables goc_no, goc_dosya,
-- goc_ozet and goc_kurulumda (set by the loader). It comes before the migration's own statements,
-- so a second loader running the same migration at the same time waits on the key and then fails
-- on it: nothing is applied twice.
INSERT INTO qiv_guvenlik.gocler (no, dosya, ozet, kurulumda)
VALUES (:'goc_no', :'goc_dosya', :'goc_ozet', :'goc_kurulumda');
