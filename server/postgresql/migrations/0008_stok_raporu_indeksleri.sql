-- qiv-migration: concurrently
-- The stock reports' look-ups on the live tables of the catalogue and the ERP's lines, built
-- without holding back the clients' writes (schema/510_stok_raporlari.sql makes the same indexes
-- for a new database, and those of the reports' own tables). An index that an interrupted build
-- left invalid is dropped first and built again.
SET client_min_messages = warning;
SELECT format('DROP INDEX CONCURRENTLY IF EXISTS %s', c.oid::regclass)
  FROM pg_index i
  JOIN pg_class c ON c.oid = i.indexrelid
 WHERE NOT i.indisvalid
   AND c.relname IN ('ix_rapor_katalog_bakiye', 'ix_rapor_tblsipatra_tarih', 'ix_rapor_tblsthar_stok_tarih',
                     'ix_rapor_stokbakiye_kritik', 'ix_rapor_tblsipatra_acik') \gexec
CREATE INDEX CONCURRENTLY IF NOT EXISTS ix_rapor_katalog_bakiye ON tb_katalog_satir (stok_bakiye DESC, stok_kodu)
    WHERE stok_bakiye > 0;
CREATE INDEX CONCURRENTLY IF NOT EXISTS ix_rapor_tblsipatra_tarih ON tblsipatra (sthar_tarih)
    INCLUDE (stok_kodu, sthar_gckod, sthar_gcmik);
CREATE INDEX CONCURRENTLY IF NOT EXISTS ix_rapor_tblsthar_stok_tarih ON tblsthar (stok_kodu, sthar_tarih);
CREATE INDEX CONCURRENTLY IF NOT EXISTS ix_rapor_stokbakiye_kritik ON tb_stokbakiye (depo_kodu, stok_kodu)
    WHERE asgari_stok > 0 AND giris_mik - cikis_mik <= asgari_stok;
CREATE INDEX CONCURRENTLY IF NOT EXISTS ix_rapor_tblsipatra_acik ON tblsipatra (stok_kodu, depo_kodu, sthar_tarih, inckeyno)
    INCLUDE (sthar_gckod, sthar_carikod, plasiyer_kodu, fisno, sthar_gcmik, firma_dovtut, sthar_nf) WHERE sthar_htur = 'H' AND sthar_gcmik > firma_dovtut;
