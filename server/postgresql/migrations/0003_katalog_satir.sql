-- The product search's ready rows (schema/235_katalog_satir.sql) on a database loaded before
-- them: the tables, their triggers and one row per product existing already, in one transaction,
-- so a search never finds a product without its row. A new database makes them from the schema
-- file and the demo load fills them.
SET client_min_messages = warning;
\ir ../schema/235_katalog_satir.sql
CALL katalog_satir_doldur();
