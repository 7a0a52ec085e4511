-- The first statement of every transaction of the loader that changes definitions: every table and
-- view of ours at once, in one statement, before anything else takes a lock.
--
-- A running client's statement holds its locks until it ends, and may wait for one the load holds
-- while the load waits for one of its own: a deadlock, and PostgreSQL cancels whichever waiter
-- looks first. Taking everything here and nothing later, with the acquisition bounded well below
-- the server's deadlock_timeout (1 s by default) and every single wait bounded by the loader's
-- lock_timeout, the load is always the one that gives up; the loader then tries again. Once this
-- has run, clients wait until the transaction commits and then see the new definitions, never a
-- half of them.
SET LOCAL statement_timeout = '800ms';
DO $$
DECLARE
    liste text;
BEGIN
    -- Views are locked with the relations they read; one that reads a relation outside our
    -- schemas (a system view) is left alone, for its lock would reach the system catalogues.
    WITH RECURSIVE bizim AS (
        SELECT c.oid, c.relkind FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
         WHERE n.nspname IN ('public', 'dbo', 'qiv_guvenlik') AND c.relkind IN ('r', 'p', 'v', 'm')
           AND NOT EXISTS (SELECT 1 FROM pg_depend d WHERE d.classid = 'pg_class'::regclass
                                                      AND d.objid = c.oid AND d.deptype = 'e')
    ), okunan (gorunum, tablo) AS (
        SELECT w.ev_class, d.refobjid FROM pg_rewrite w JOIN pg_depend d
            ON d.classid = 'pg_rewrite'::regclass AND d.objid = w.oid AND d.refclassid = 'pg_class'::regclass
         WHERE w.ev_class IN (SELECT oid FROM bizim WHERE relkind IN ('v', 'm')) AND d.refobjid <> w.ev_class
        UNION
        SELECT o.gorunum, d.refobjid FROM okunan o JOIN pg_rewrite w ON w.ev_class = o.tablo
          JOIN pg_depend d ON d.classid = 'pg_rewrite'::regclass AND d.objid = w.oid
                          AND d.refclassid = 'pg_class'::regclass AND d.refobjid <> w.ev_class
    )
    SELECT string_agg(b.oid::regclass::text, ', ' ORDER BY b.oid) INTO liste
      FROM bizim b
     WHERE NOT EXISTS (SELECT 1 FROM okunan o WHERE o.gorunum = b.oid
                                                AND o.tablo NOT IN (SELECT oid FROM bizim));
    IF liste IS NOT NULL THEN
        EXECUTE 'LOCK TABLE ' || liste || ' IN ACCESS EXCLUSIVE MODE';
    END IF;
END
$$;
RESET statement_timeout;
