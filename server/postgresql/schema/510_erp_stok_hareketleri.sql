-- The ERP's data sets by year and their stock movements, as the stock-movement windows read them.
--
-- TB_STOKTABLO lists the ERP data sets the distributor keeps, one per year (SIRKET the data set's
-- name, YIL its year). The newest is the one the ERP works in: its movements are TBLSTHAR, which
-- the ERP layer writes. Every earlier data set keeps its movements in a table of the same shape
-- named after its year, TBLSTHAR_<YIL> (the year-end moves the closed year's rows there before the
-- new data set is added). Adding a data set makes its table; nobody but the owner reads these
-- tables (ap_GetCariStokHareket, ap_GetStokHareket).
SET client_min_messages = warning;

CREATE TABLE IF NOT EXISTS tb_stoktablo (
    sirket varchar(30) PRIMARY KEY,
    yil smallint NOT NULL UNIQUE CHECK (yil BETWEEN 1990 AND 2999)
);

-- The movement columns the windows show that the waybills of the ERP layer leave at their
-- defaults: currency, free-goods discount, the waybill a movement of an invoice belongs to, the
-- distributor's code.
ALTER TABLE tblsthar ADD COLUMN IF NOT EXISTS sthar_dovtip smallint NOT NULL DEFAULT 0;
ALTER TABLE tblsthar ADD COLUMN IF NOT EXISTS sthar_dovfiat double precision NOT NULL DEFAULT 0;
ALTER TABLE tblsthar ADD COLUMN IF NOT EXISTS sthar_malfisk double precision NOT NULL DEFAULT 0;
ALTER TABLE tblsthar ADD COLUMN IF NOT EXISTS irsaliye_no varchar(15) NOT NULL DEFAULT '';
ALTER TABLE tblsthar ADD COLUMN IF NOT EXISTS irsaliye_tarih timestamp;
ALTER TABLE tblsthar ADD COLUMN IF NOT EXISTS s_yedek2 varchar(35) NOT NULL DEFAULT '';
CREATE INDEX IF NOT EXISTS ix_tblsthar_stok ON tblsthar (stok_kodu, sthar_tarih);

-- The movement table of an earlier year's data set: made like TBLSTHAR (its indexes too), row
-- security on and no right for anyone but the owner. The name comes from the year, an integer,
-- and is quoted all the same.
CREATE OR REPLACE FUNCTION erp_yil_tablosu_kur(p_yil integer) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    ad text := 'tblsthar_' || p_yil::text;
BEGIN
    IF p_yil IS NULL OR p_yil NOT BETWEEN 1990 AND 2999 THEN
        RAISE EXCEPTION 'ERP yılı geçersiz: %', p_yil USING ERRCODE = '22023';
    END IF;
    EXECUTE format('CREATE TABLE IF NOT EXISTS public.%I (LIKE public.tblsthar INCLUDING ALL)', ad);
    EXECUTE format('ALTER TABLE public.%I ENABLE ROW LEVEL SECURITY', ad);
    -- The rights as security/yetkiler.sql leaves every table: the owner's alone, also when the
    -- table is made after it ran (by a data set added later).
    EXECUTE format('REVOKE ALL ON TABLE public.%I FROM PUBLIC', ad);
    EXECUTE format('REVOKE ALL ON SEQUENCE %s FROM PUBLIC', pg_get_serial_sequence(format('public.%I', ad), 'inckeyno'));
END
$$;
REVOKE ALL ON FUNCTION erp_yil_tablosu_kur(integer) FROM PUBLIC;

CREATE OR REPLACE FUNCTION tb_stoktablo_tablo_kur() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
    PERFORM erp_yil_tablosu_kur(NEW.yil);
    RETURN NULL;
END
$$;
REVOKE ALL ON FUNCTION tb_stoktablo_tablo_kur() FROM PUBLIC;

CREATE OR REPLACE TRIGGER tb_stoktablo_tablo_kur AFTER INSERT OR UPDATE OF yil ON tb_stoktablo
    FOR EACH ROW EXECUTE FUNCTION tb_stoktablo_tablo_kur();

-- Data sets added while the trigger was off (an import) get their tables at the next load.
DO $$
DECLARE
    y integer;
BEGIN
    FOR y IN SELECT t.yil FROM tb_stoktablo t LOOP
        PERFORM erp_yil_tablosu_kur(y);
    END LOOP;
END
$$;
