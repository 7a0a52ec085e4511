-- The first step of a load, run as a superuser with -v owner=ROLE -v client=ROLE -v db=DATABASE:
-- the owner role and what only a superuser may do (extensions), the database and its schemas
-- handed to the owner, CREATE taken from everyone else, and the objects a load before this one
-- made as another role handed over too, so that the owner may replace them.
SET client_min_messages = warning;
SELECT set_config('qiv.sahip', :'owner', false), set_config('qiv.istemci', :'client', false),
       set_config('qiv.veritabani', :'db', false);

DO $$
DECLARE
    sahip text := current_setting('qiv.sahip');
    istemci text := current_setting('qiv.istemci');
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = sahip) THEN
        EXECUTE format('CREATE ROLE %I NOLOGIN', sahip);
    END IF;
    -- The owner sees which backend is which (the session binding names backends by their start).
    EXECUTE format('ALTER ROLE %I NOLOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION NOBYPASSRLS', sahip);
    EXECUTE format('GRANT pg_read_all_stats TO %I', sahip);
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = istemci) THEN
        RAISE EXCEPTION 'the client role % does not exist: create the installations'' login first', istemci;
    END IF;
    -- The installations' login is an ordinary login and nothing more.
    EXECUTE format('ALTER ROLE %I NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION NOBYPASSRLS', istemci);
    -- No bound value of a statement in the server's log, whatever the server's log settings.
    EXECUTE format('ALTER ROLE %I SET log_parameter_max_length = 0', istemci);
    EXECUTE format('ALTER ROLE %I SET log_parameter_max_length_on_error = 0', istemci);
END
$$;

DO $$
DECLARE
    sahip text := current_setting('qiv.sahip');
    istemci text := current_setting('qiv.istemci');
    vt text := current_setting('qiv.veritabani');
BEGIN
    EXECUTE format('ALTER DATABASE %I OWNER TO %I', vt, sahip);
    EXECUTE format('REVOKE ALL ON DATABASE %I FROM PUBLIC', vt);
    EXECUTE format('GRANT CONNECT ON DATABASE %I TO %I', vt, istemci);
END
$$;

CREATE EXTENSION IF NOT EXISTS pg_trgm;
CREATE EXTENSION IF NOT EXISTS pgcrypto;
CREATE SCHEMA IF NOT EXISTS dbo;
CREATE SCHEMA IF NOT EXISTS qiv_guvenlik;

-- The owner's schemas; nobody else creates in any of them.
DO $$
DECLARE
    sahip text := current_setting('qiv.sahip');
    o record;
BEGIN
    EXECUTE format('ALTER SCHEMA public OWNER TO %I', sahip);
    EXECUTE format('ALTER SCHEMA dbo OWNER TO %I', sahip);
    EXECUTE format('ALTER SCHEMA qiv_guvenlik OWNER TO %I', sahip);
    REVOKE ALL ON SCHEMA public, dbo, qiv_guvenlik FROM PUBLIC;

    -- Objects of an earlier load (made by the superuser) pass to the owner; the extensions' own
    -- objects stay the extensions'.
    FOR o IN
        SELECT CASE c.relkind WHEN 'v' THEN 'VIEW' WHEN 'm' THEN 'MATERIALIZED VIEW' WHEN 'S' THEN 'SEQUENCE'
                              ELSE 'TABLE' END AS tur,
               c.oid::regclass::text AS ad
          FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
         WHERE n.nspname IN ('public', 'dbo', 'qiv_guvenlik') AND c.relkind IN ('r', 'p', 'v', 'm', 'S')
           AND c.relowner <> (SELECT oid FROM pg_roles WHERE rolname = sahip)
           AND NOT EXISTS (SELECT 1 FROM pg_depend d WHERE d.objid = c.oid AND d.deptype IN ('e', 'a', 'i'))
        UNION ALL
        SELECT CASE p.prokind WHEN 'p' THEN 'PROCEDURE' ELSE 'FUNCTION' END, p.oid::regprocedure::text
          FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
         WHERE n.nspname IN ('public', 'dbo', 'qiv_guvenlik')
           AND p.proowner <> (SELECT oid FROM pg_roles WHERE rolname = sahip)
           AND NOT EXISTS (SELECT 1 FROM pg_depend d WHERE d.objid = p.oid AND d.deptype = 'e')
        UNION ALL
        SELECT 'TYPE', format('%I.%I', n.nspname, t.typname)
          FROM pg_type t JOIN pg_namespace n ON n.oid = t.typnamespace
         WHERE n.nspname IN ('public', 'dbo', 'qiv_guvenlik') AND t.typtype IN ('c', 'e', 'd')
           AND (t.typrelid = 0 OR (SELECT c.relkind FROM pg_class c WHERE c.oid = t.typrelid) = 'c')
           AND t.typowner <> (SELECT oid FROM pg_roles WHERE rolname = sahip)
           AND NOT EXISTS (SELECT 1 FROM pg_depend d WHERE d.objid = t.oid AND d.deptype = 'e')
        UNION ALL
        SELECT 'COLLATION', format('%I.%I', n.nspname, c.collname)
          FROM pg_collation c JOIN pg_namespace n ON n.oid = c.collnamespace
         WHERE n.nspname IN ('public', 'dbo', 'qiv_guvenlik')
           AND c.collowner <> (SELECT oid FROM pg_roles WHERE rolname = sahip)
    LOOP
        EXECUTE format('ALTER %s %s OWNER TO %I', o.tur, o.ad, sahip);
    END LOOP;
END
$$;

-- The installations' login makes no temporary objects either (the program needs none).
DO $$
BEGIN
    EXECUTE format('REVOKE TEMPORARY ON DATABASE %I FROM PUBLIC', current_setting('qiv.veritabani'));
END
$$;
