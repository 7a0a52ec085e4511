-- What the product search shows of a product that depends neither on the customer nor on the day,
-- kept ready per product: the folded search text (codes, name, OEM numbers, brand and vehicles),
-- the stock states per warehouse, the marks, and the counts of its equivalents group. A search
-- reads one row here instead of probing a dozen tables for every row it returns. Triggers on the
-- tables each value comes from keep the rows current within the changing statement.
--
-- tb_katalog_kod holds every code a product is known by (stock, manufacturer, previous and OEM
-- codes) in its plain form (dbo.af_kodsade), so that a typed code is found by a B-tree look-up,
-- exactly or by its beginning, with or without its blanks and punctuation.

CREATE TABLE IF NOT EXISTS tb_katalog_satir (
    -- No foreign key: a product's deletion is followed by the trigger, which also needs the
    -- product's row to recount the equivalents group it was in.
    stok_kodu varchar(35) PRIMARY KEY,
    muadilid integer NOT NULL DEFAULT 0,
    aktif boolean NOT NULL DEFAULT true,
    arama_metni text NOT NULL DEFAULT '',
    stoknot integer NOT NULL DEFAULT 0,
    tamamlayici integer NOT NULL DEFAULT 0,
    img integer NOT NULL DEFAULT 0,
    stok_durum varchar(4) NOT NULL DEFAULT '5YOK',
    stok_durum1 varchar(4) NOT NULL DEFAULT '5YOK',
    stok_durum2 varchar(4) NOT NULL DEFAULT '5YOK',
    tstokdurum varchar(1) NOT NULL DEFAULT '0',
    girismik double precision NOT NULL DEFAULT 0,
    cikismik double precision NOT NULL DEFAULT 0,
    stok_bakiye double precision NOT NULL DEFAULT 0,
    stok_bakiye1 double precision NOT NULL DEFAULT 0,
    stok_bakiye2 double precision NOT NULL DEFAULT 0,
    stok_bakiye3 double precision NOT NULL DEFAULT 0,
    -- In stock in any warehouse.
    stoklu boolean NOT NULL DEFAULT false,
    -- A line of an active campaign, whatever its dates (the search checks them per candidate).
    kampanyada boolean NOT NULL DEFAULT false
);

-- Per equivalents group: its members and those in stock, all and active ones only.
CREATE TABLE IF NOT EXISTS tb_katalog_muadil (
    muadilid integer PRIMARY KEY,
    uye integer NOT NULL,
    aktif_uye integer NOT NULL,
    stoklu integer NOT NULL,
    aktif_stoklu integer NOT NULL
);

-- tur: 1 stock code, 2 manufacturer code, 3 previous code, 4 OEM number.
CREATE TABLE IF NOT EXISTS tb_katalog_kod (
    stok_kodu varchar(35) NOT NULL,
    tur smallint NOT NULL,
    kod_sade text NOT NULL,
    PRIMARY KEY (stok_kodu, tur, kod_sade)
);

-- The words of a product's name, brand and vehicles (folded, three characters or more): a word
-- the search text begins is found in the order of this index, and a broad word stops after the
-- rows it needs instead of collecting every product that contains it.
CREATE TABLE IF NOT EXISTS tb_katalog_kelime (
    stok_kodu varchar(35) NOT NULL,
    kelime text NOT NULL,
    PRIMARY KEY (stok_kodu, kelime)
);

CREATE INDEX IF NOT EXISTS ix_katalog_satir_arama ON tb_katalog_satir USING gin (arama_metni gin_trgm_ops);
CREATE INDEX IF NOT EXISTS ix_katalog_satir_kampanya ON tb_katalog_satir USING gin (arama_metni gin_trgm_ops)
    WHERE kampanyada;
CREATE INDEX IF NOT EXISTS ix_katalog_satir_muadil ON tb_katalog_satir (muadilid) WHERE muadilid <> 0;
CREATE INDEX IF NOT EXISTS ix_katalog_kod_sade ON tb_katalog_kod (kod_sade text_pattern_ops, stok_kodu);
CREATE INDEX IF NOT EXISTS ix_katalog_kelime ON tb_katalog_kelime (kelime text_pattern_ops, stok_kodu);

-- The ready rows of the given products, computed from their sources.
CREATE OR REPLACE FUNCTION katalog_satir_hesapla(kodlar text[])
RETURNS SETOF tb_katalog_satir
LANGUAGE sql STABLE
SET search_path = pg_catalog, public, pg_temp AS
$$
SELECT s.stok_kodu,
       s.muadilid,
       s.aktif,
       concat_ws('|', s.arama_metni, nullif(dbo.af_aramametni(s.marka), ''),
                 nullif(dbo.af_aramametni(s.arac_marka), ''), nullif(ar.araclar, '')),
       -- The ERP's information texts may be kept under the code's single-byte form.
       CASE WHEN EXISTS (SELECT 1 FROM tblstokbil sb
                          WHERE sb.stok_kodu IN (s.stok_kodu, translate(s.stok_kodu, 'ŞşİıĞğ', 'þÞÝýÐð'))
                            AND sb.bilgi <> '')
            THEN 1 ELSE 0 END,
       CASE WHEN EXISTS (SELECT 1 FROM tb_tamamlayici_urundetay t WHERE t.stok_kodu = s.stok_kodu) THEN 1 ELSE 0 END,
       CASE WHEN EXISTS (SELECT 1 FROM tblevrak ev WHERE ev.kod = s.stok_kodu) THEN 1 ELSE 0 END,
       coalesce(b.durum0, '5YOK')::varchar(4),
       coalesce(b.durum1, '5YOK')::varchar(4),
       coalesce(b.durum2, '5YOK')::varchar(4),
       CASE WHEN EXISTS (SELECT 1 FROM tb_tedarikcistok ts WHERE ts.stok_kodu = s.stok_kodu AND ts.miktar > 0)
            THEN '1' ELSE '0' END::varchar(1),
       coalesce(b.giris0, 0), coalesce(b.cikis0, 0),
       coalesce(b.bakiye0, 0), coalesce(b.bakiye1, 0), coalesce(b.bakiye2, 0), coalesce(b.bakiye3, 0),
       coalesce(b.stoklu, false),
       EXISTS (SELECT 1 FROM tb_kampanya_stok ks JOIN tb_kampanya kp ON kp.kampanya_id = ks.kampanya_id
                WHERE ks.stok_kodu = s.stok_kodu AND kp.aktif)
  FROM unnest(kodlar) AS k(kod)
  JOIN tb_stoksabit s ON s.stok_kodu = k.kod
  LEFT JOIN LATERAL (
        SELECT max(sb.stok_durum) FILTER (WHERE d.sira = 0) AS durum0,
               max(sb.stok_durum) FILTER (WHERE d.sira = 1) AS durum1,
               max(sb.stok_durum) FILTER (WHERE d.sira = 2) AS durum2,
               max(sb.giris_mik) FILTER (WHERE d.sira = 0) AS giris0,
               max(sb.cikis_mik) FILTER (WHERE d.sira = 0) AS cikis0,
               max(sb.bakiye) FILTER (WHERE d.sira = 0) AS bakiye0,
               max(sb.bakiye) FILTER (WHERE d.sira = 1) AS bakiye1,
               max(sb.bakiye) FILTER (WHERE d.sira = 2) AS bakiye2,
               max(sb.bakiye) FILTER (WHERE d.sira = 3) AS bakiye3,
               bool_or(sb.bakiye > 0) AS stoklu
          FROM tb_stokbakiye sb
          LEFT JOIN tb_depo d ON d.depo_kodu = sb.depo_kodu
         WHERE sb.stok_kodu = s.stok_kodu) b ON true
  LEFT JOIN LATERAL (
        SELECT string_agg(DISTINCT dbo.af_aramametni(concat_ws(' ', a.arac_marka, a.arac_model)), '|') AS araclar
          FROM tb_stokarac a
         WHERE a.stok_kodu = s.stok_kodu) ar ON true
$$;

-- Counts the given equivalents groups again from the ready rows.
CREATE OR REPLACE FUNCTION katalog_muadil_yenile(gruplar integer[]) RETURNS void
LANGUAGE sql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp AS
$$
DELETE FROM tb_katalog_muadil m USING (SELECT DISTINCT g FROM unnest(gruplar) AS u(g)) u WHERE m.muadilid = u.g;
INSERT INTO tb_katalog_muadil (muadilid, uye, aktif_uye, stoklu, aktif_stoklu)
SELECT k.muadilid, count(*), count(*) FILTER (WHERE k.aktif), count(*) FILTER (WHERE k.stoklu),
       count(*) FILTER (WHERE k.aktif AND k.stoklu)
  FROM (SELECT DISTINCT g FROM unnest(gruplar) AS u(g) WHERE g <> 0) u
  JOIN tb_katalog_satir k ON k.muadilid = u.g AND k.muadilid <> 0
 GROUP BY k.muadilid;
$$;

-- Makes the ready rows of the given products again (a product that is gone loses its row), and
-- the counts of every equivalents group they were or are in; with METINLER also their codes and
-- words (only the product's own row, its OEM numbers and its vehicles change those). A row whose
-- values stayed is not written, and one that changed is updated in place: its search text and
-- its indexes stay untouched when only a stock or a mark changed.
CREATE OR REPLACE FUNCTION katalog_satir_yenile(kodlar text[], metinler boolean DEFAULT true) RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    gruplar integer[];
BEGIN
    IF coalesce(cardinality(kodlar), 0) = 0 THEN
        RETURN;
    END IF;
    -- Joined with the codes, never "= ANY": a large statement's codes would be searched in the
    -- array once per row of a scanned table.
    SELECT array_agg(DISTINCT k.muadilid) INTO gruplar
      FROM unnest(kodlar) AS u(kod) JOIN tb_katalog_satir k ON k.stok_kodu = u.kod WHERE k.muadilid <> 0;
    DELETE FROM tb_katalog_satir k USING unnest(kodlar) AS u(kod)
     WHERE k.stok_kodu = u.kod AND NOT EXISTS (SELECT 1 FROM tb_stoksabit s WHERE s.stok_kodu = u.kod);
    WITH h AS (SELECT * FROM katalog_satir_hesapla(kodlar)),
    degisen AS (
        UPDATE tb_katalog_satir k
           SET muadilid = h.muadilid, aktif = h.aktif, arama_metni = h.arama_metni, stoknot = h.stoknot,
               tamamlayici = h.tamamlayici, img = h.img, stok_durum = h.stok_durum,
               stok_durum1 = h.stok_durum1, stok_durum2 = h.stok_durum2, tstokdurum = h.tstokdurum,
               girismik = h.girismik, cikismik = h.cikismik, stok_bakiye = h.stok_bakiye,
               stok_bakiye1 = h.stok_bakiye1, stok_bakiye2 = h.stok_bakiye2, stok_bakiye3 = h.stok_bakiye3,
               stoklu = h.stoklu, kampanyada = h.kampanyada
          FROM h
         WHERE k.stok_kodu = h.stok_kodu AND k IS DISTINCT FROM h)
    INSERT INTO tb_katalog_satir
    SELECT h.* FROM h WHERE NOT EXISTS (SELECT 1 FROM tb_katalog_satir k WHERE k.stok_kodu = h.stok_kodu);
    IF metinler THEN
        DELETE FROM tb_katalog_kod k USING unnest(kodlar) AS u(kod) WHERE k.stok_kodu = u.kod;
        DELETE FROM tb_katalog_kelime k USING unnest(kodlar) AS u(kod) WHERE k.stok_kodu = u.kod;
        INSERT INTO tb_katalog_kod (stok_kodu, tur, kod_sade)
        SELECT DISTINCT c.stok_kodu, c.tur, c.kod_sade FROM katalog_kodlari(kodlar) c;
        INSERT INTO tb_katalog_kelime (stok_kodu, kelime) SELECT * FROM katalog_kelimeleri(kodlar);
    END IF;
    gruplar := coalesce(gruplar, '{}')
               || coalesce((SELECT array_agg(DISTINCT k.muadilid)
                              FROM unnest(kodlar) AS u(kod) JOIN tb_katalog_satir k ON k.stok_kodu = u.kod
                             WHERE k.muadilid <> 0), '{}');
    IF cardinality(gruplar) > 0 THEN
        PERFORM katalog_muadil_yenile(gruplar);
    END IF;
END
$$;

-- The plain codes of the given products.
CREATE OR REPLACE FUNCTION katalog_kodlari(kodlar text[])
RETURNS TABLE (stok_kodu varchar(35), tur smallint, kod_sade text)
LANGUAGE sql STABLE
SET search_path = pg_catalog, public, pg_temp AS
$$
SELECT s.stok_kodu, c.tur::smallint, c.kod
  FROM unnest(kodlar) AS k(kod)
  JOIN tb_stoksabit s ON s.stok_kodu = k.kod
 CROSS JOIN LATERAL (VALUES (1, dbo.af_kodsade(s.stok_kodu)), (2, dbo.af_kodsade(s.uretici_kodu)),
                            (3, dbo.af_kodsade(s.onceki_kod))) AS c(tur, kod)
 WHERE c.kod <> ''
UNION ALL
SELECT o.stok_kodu, 4::smallint, dbo.af_kodsade(o.oem_no)
  FROM (SELECT DISTINCT kod FROM unnest(kodlar) AS u(kod)) u
  JOIN tb_stokoem o ON o.stok_kodu = u.kod
 WHERE dbo.af_kodsade(o.oem_no) <> ''
$$;

-- The words of the given products for tb_katalog_kelime.
CREATE OR REPLACE FUNCTION katalog_kelimeleri(kodlar text[])
RETURNS TABLE (stok_kodu varchar(35), kelime text)
LANGUAGE sql STABLE
SET search_path = pg_catalog, public, pg_temp AS
$$
SELECT DISTINCT s.stok_kodu, w.kelime
  FROM unnest(kodlar) AS k(kod)
  JOIN tb_stoksabit s ON s.stok_kodu = k.kod
 CROSS JOIN LATERAL regexp_split_to_table(
        dbo.af_aramametni(concat_ws(' ', s.stok_adi, s.marka, s.arac_marka,
                                    (SELECT string_agg(concat_ws(' ', a.arac_marka, a.arac_model), ' ')
                                       FROM tb_stokarac a WHERE a.stok_kodu = s.stok_kodu))),
        '[^A-Z0-9]+') AS w(kelime)
 WHERE length(w.kelime) >= 3
$$;

-- Fills the ready rows of every product that has none (all of them after a bulk load made with
-- the triggers off). Into an empty table the indexes are made after the rows.
CREATE OR REPLACE PROCEDURE katalog_satir_doldur()
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    eksik text[];
    bos boolean := NOT EXISTS (SELECT 1 FROM tb_katalog_satir);
BEGIN
    SELECT array_agg(s.stok_kodu) INTO eksik
      FROM tb_stoksabit s
     WHERE NOT EXISTS (SELECT 1 FROM tb_katalog_satir k WHERE k.stok_kodu = s.stok_kodu);
    IF eksik IS NULL THEN
        RETURN;
    END IF;
    IF bos THEN
        DROP INDEX IF EXISTS ix_katalog_satir_arama, ix_katalog_satir_kampanya, ix_katalog_satir_muadil,
            ix_katalog_kod_sade, ix_katalog_kelime;
        DELETE FROM tb_katalog_kod;
        DELETE FROM tb_katalog_kelime;
        DELETE FROM tb_katalog_muadil;
        INSERT INTO tb_katalog_satir SELECT * FROM katalog_satir_hesapla(eksik);
        INSERT INTO tb_katalog_kod (stok_kodu, tur, kod_sade)
        SELECT DISTINCT c.stok_kodu, c.tur, c.kod_sade FROM katalog_kodlari(eksik) c;
        INSERT INTO tb_katalog_kelime (stok_kodu, kelime) SELECT * FROM katalog_kelimeleri(eksik);
        INSERT INTO tb_katalog_muadil (muadilid, uye, aktif_uye, stoklu, aktif_stoklu)
        SELECT k.muadilid, count(*), count(*) FILTER (WHERE k.aktif), count(*) FILTER (WHERE k.stoklu),
               count(*) FILTER (WHERE k.aktif AND k.stoklu)
          FROM tb_katalog_satir k WHERE k.muadilid <> 0 GROUP BY k.muadilid;
        CREATE INDEX IF NOT EXISTS ix_katalog_satir_arama ON tb_katalog_satir USING gin (arama_metni gin_trgm_ops);
        CREATE INDEX IF NOT EXISTS ix_katalog_satir_kampanya ON tb_katalog_satir USING gin (arama_metni gin_trgm_ops)
            WHERE kampanyada;
        CREATE INDEX IF NOT EXISTS ix_katalog_satir_muadil ON tb_katalog_satir (muadilid) WHERE muadilid <> 0;
        CREATE INDEX IF NOT EXISTS ix_katalog_kod_sade ON tb_katalog_kod (kod_sade text_pattern_ops, stok_kodu);
        CREATE INDEX IF NOT EXISTS ix_katalog_kelime ON tb_katalog_kelime (kelime text_pattern_ops, stok_kodu);
        ANALYZE tb_katalog_satir, tb_katalog_kod, tb_katalog_kelime, tb_katalog_muadil;
    ELSE
        PERFORM katalog_satir_yenile(eksik);
    END IF;
END
$$;

-- Every ready row made again from its sources: after an import that ran with the triggers off or
-- a TRUNCATE of a source table, which the triggers do not see. Run by the distributor's tools as
-- the owner; a search running meanwhile waits for it.
CREATE OR REPLACE PROCEDURE katalog_satir_yeniden_kur()
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
    LOCK TABLE tb_katalog_satir, tb_katalog_kod, tb_katalog_kelime, tb_katalog_muadil IN EXCLUSIVE MODE;
    DELETE FROM tb_katalog_satir;
    CALL katalog_satir_doldur();
END
$$;

-- The trigger of every source table: TG_ARGV[0] names its stock-code column; the rows the
-- statement changed (before and after) name the products to make again. A change of the
-- warehouses' order makes every row again.
CREATE OR REPLACE FUNCTION tg_katalog_satir() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp AS
$$
DECLARE
    kodlar text[];
BEGIN
    IF TG_TABLE_NAME = 'tb_depo' THEN
        SELECT array_agg(stok_kodu) INTO kodlar FROM tb_stoksabit;
    ELSIF TG_TABLE_NAME = 'tb_kampanya' THEN
        -- A campaign switched on or off, or gone: the products of its lines.
        EXECUTE format('SELECT array_agg(DISTINCT ks.stok_kodu::text) FROM tb_kampanya_stok ks'
                       ' WHERE ks.kampanya_id IN (SELECT kampanya_id FROM %s)',
                       CASE TG_OP WHEN 'INSERT' THEN 'yeni_satirlar' ELSE 'eski_satirlar' END) INTO kodlar;
    ELSIF TG_OP = 'INSERT' THEN
        EXECUTE format('SELECT array_agg(DISTINCT %I::text) FROM yeni_satirlar', TG_ARGV[0]) INTO kodlar;
    ELSIF TG_OP = 'DELETE' THEN
        EXECUTE format('SELECT array_agg(DISTINCT %I::text) FROM eski_satirlar', TG_ARGV[0]) INTO kodlar;
    ELSE
        EXECUTE format('SELECT array_agg(DISTINCT k) FROM (SELECT %1$I::text AS k FROM yeni_satirlar'
                       ' UNION SELECT %1$I::text FROM eski_satirlar) u', TG_ARGV[0]) INTO kodlar;
    END IF;
    IF TG_TABLE_NAME = 'tblstokbil' THEN
        -- A text kept under the single-byte form of the code belongs to the product as well.
        SELECT array_agg(DISTINCT k) INTO kodlar
          FROM unnest(kodlar) u(kod), LATERAL (VALUES (u.kod), (translate(u.kod, 'þÞÝýÐð', 'ŞşİıĞğ'))) v(k);
    END IF;
    PERFORM katalog_satir_yenile(kodlar, TG_TABLE_NAME IN ('tb_stoksabit', 'tb_stokoem', 'tb_stokarac'));
    RETURN NULL;
END
$$;

DO $$
DECLARE
    t record;
BEGIN
    FOR t IN SELECT * FROM (VALUES ('tb_stoksabit', 'stok_kodu'), ('tb_stokbakiye', 'stok_kodu'),
                                   ('tb_stokoem', 'stok_kodu'), ('tb_stokarac', 'stok_kodu'),
                                   ('tb_tedarikcistok', 'stok_kodu'), ('tblstokbil', 'stok_kodu'),
                                   ('tblevrak', 'kod'), ('tb_tamamlayici_urundetay', 'stok_kodu'),
                                   ('tb_kampanya_stok', 'stok_kodu'), ('tb_kampanya', 'kampanya_id'))
                            AS v(tablo, kolon) LOOP
        EXECUTE format('CREATE OR REPLACE TRIGGER katalog_satir_ekle AFTER INSERT ON %I'
                       ' REFERENCING NEW TABLE AS yeni_satirlar'
                       ' FOR EACH STATEMENT EXECUTE FUNCTION tg_katalog_satir(%L)', t.tablo, t.kolon);
        EXECUTE format('CREATE OR REPLACE TRIGGER katalog_satir_degistir AFTER UPDATE ON %I'
                       ' REFERENCING NEW TABLE AS yeni_satirlar OLD TABLE AS eski_satirlar'
                       ' FOR EACH STATEMENT EXECUTE FUNCTION tg_katalog_satir(%L)', t.tablo, t.kolon);
        EXECUTE format('CREATE OR REPLACE TRIGGER katalog_satir_sil AFTER DELETE ON %I'
                       ' REFERENCING OLD TABLE AS eski_satirlar'
                       ' FOR EACH STATEMENT EXECUTE FUNCTION tg_katalog_satir(%L)', t.tablo, t.kolon);
    END LOOP;
END
$$;

CREATE OR REPLACE TRIGGER katalog_satir_depo
    AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON tb_depo
    FOR EACH STATEMENT EXECUTE FUNCTION tg_katalog_satir();
