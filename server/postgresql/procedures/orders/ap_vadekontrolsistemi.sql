-- The customer's overdue debt: the part of his open balance (debits less credits of tblcahar)
-- made of debits due more than vade days ago, as the basket's aging function walks it, in s1.
-- One row always; 0 when nothing is overdue. The caller must reach the customer.
CREATE OR REPLACE FUNCTION ap_vadekontrolsistemi(carikod text, vade integer)
RETURNS TABLE (s1 double precision)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
BEGIN
PERFORM qiv_guvenlik.cari_denetle(carikod);
RETURN QUERY
SELECT coalesce(dbo.af_yaslandirmatoplami(carikod, (SELECT sum(h.borc::numeric) - sum(h.alacak::numeric)
                                                  FROM tblcahar h
                                                 WHERE h.cari_kod = carikod)::double precision,
                                          greatest(coalesce(ap_vadekontrolsistemi.vade, 0), 0), NULL),
                0)::double precision;
END
$$;
