-- The overdue part of a customer's balance. The open balance is taken to consist of the most
-- recent debits (payments settle the oldest first); walking the debits (tblcahar.borc) from the
-- newest back, each covers its share of the balance, and the shares of debits due (vade_tarihi,
-- else tarih) more than vade days ago are overdue. Debits older than ufuk days are not walked:
-- whatever balance they would cover is overdue as a whole. A balance of 0 or less gives 0.
CREATE OR REPLACE FUNCTION dbo.af_yaslandirmatoplami(carikod text, bakiye double precision, vade integer,
                                                     ufuk integer)
RETURNS double precision
LANGUAGE plpgsql STABLE AS
$$
DECLARE
    kalan numeric := coalesce(af_yaslandirmatoplami.bakiye, 0);
    gecikme numeric := 0;
    pay numeric;
    hareket record;
BEGIN
    IF kalan <= 0 THEN
        RETURN 0;
    END IF;
    FOR hareket IN
        SELECT coalesce(h.vade_tarihi, h.tarih) AS vade_tarihi, h.borc::numeric AS borc
          FROM tblcahar h
         WHERE h.cari_kod = carikod AND h.borc > 0 AND h.tarih >= current_date - coalesce(ufuk, 720)
         ORDER BY h.tarih DESC, h.inckeyno DESC
    LOOP
        pay := least(kalan, hareket.borc);
        IF hareket.vade_tarihi < current_date - coalesce(af_yaslandirmatoplami.vade, 0) THEN
            gecikme := gecikme + pay;
        END IF;
        kalan := kalan - pay;
        EXIT WHEN kalan <= 0;
    END LOOP;
    RETURN round(gecikme + kalan, 2)::double precision;
END
$$;
