-- qiv-migration: concurrently
-- The movements of one product by date (the stock-movement windows) on a database loaded before
-- the index: built beside the ERP layer's writes without blocking them. An interrupted build
-- leaves an invalid index, which goes first. A new database makes it from
-- schema/510_erp_stok_hareketleri.sql.
SET client_min_messages = warning;
SELECT 'DROP INDEX CONCURRENTLY public.ix_tblsthar_stok'
 WHERE EXISTS (SELECT 1 FROM pg_index i JOIN pg_class c ON c.oid = i.indexrelid
                JOIN pg_namespace n ON n.oid = c.relnamespace
               WHERE n.nspname = 'public' AND c.relname = 'ix_tblsthar_stok' AND NOT i.indisvalid) \gexec
SELECT 'CREATE INDEX CONCURRENTLY IF NOT EXISTS ix_tblsthar_stok ON public.tblsthar (stok_kodu, sthar_tarih)'
 WHERE to_regclass('public.tblsthar') IS NOT NULL \gexec
