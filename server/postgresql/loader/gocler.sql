-- The record of the numbered migrations (migrations/NNNN_name.sql) this database has had, kept in
-- the owner's schema: the client's login can neither read nor write it (security/yetkiler.sql
-- revokes every right there and turns row security on for every table). Run by the loader as the
-- owner, before any migration.
SET client_min_messages = warning;
CREATE TABLE IF NOT EXISTS qiv_guvenlik.gocler (
    -- the number NNNN of the file name; migrations run in this order, each once
    no integer PRIMARY KEY CHECK (no > 0),
    dosya text NOT NULL,
    -- SHA-256 of the file as it was applied; the loader stops when the file no longer matches
    ozet text NOT NULL CHECK (ozet ~ '^[0-9a-f]{64}$'),
    uygulandi timestamptz NOT NULL DEFAULT now(),
    -- true: recorded when the database was made from files that already contain what the
    -- migration does, so it was not run
    kurulumda boolean NOT NULL DEFAULT false
);
