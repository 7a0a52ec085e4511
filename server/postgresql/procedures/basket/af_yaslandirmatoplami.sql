-- The open part of a customer's balance, debit by debit: the one walk every aging figure of the
-- program is made of (the overdue amount of the customer panel and of the order checks, the aging
-- report, the aging page and the region list), so that they agree everywhere. The open balance
-- is taken to consist of the most recent debits (payments settle the oldest first); walking the
-- debits (tblcahar.borc) from the newest back, each covers its share (pay) of the balance. Debits
-- older than ufuk days (default 720) are not walked: whatever balance they would cover comes as
-- one last row without a movement (inckeyno null, due on the horizon's day). A balance of 0 or
-- less gives no rows. vade is the debit's due date (vade_tarihi, else tarih).
CREATE OR REPLACE FUNCTION dbo.af_yaslandirmasatirlari(carikod text, bakiye double precision, ufuk integer)
RETURNS TABLE (inckeyno bigint, tarih date, belge_no varchar(15), aciklama varchar(100), vade date,
               pay numeric)
LANGUAGE plpgsql STABLE AS
$$
DECLARE
    kalan numeric := coalesce(af_yaslandirmasatirlari.bakiye, 0);
    sinir date := current_date - coalesce(af_yaslandirmasatirlari.ufuk, 720);
    hareket record;
BEGIN
    IF kalan <= 0 THEN
        RETURN;
    END IF;
    FOR hareket IN
        SELECT h.inckeyno, h.tarih, h.belge_no, h.aciklama, coalesce(h.vade_tarihi, h.tarih) AS vade,
               h.borc::numeric AS borc
          FROM tblcahar h
         WHERE h.cari_kod = carikod AND h.borc > 0 AND h.tarih >= sinir
         ORDER BY h.tarih DESC, h.inckeyno DESC
    LOOP
        inckeyno := hareket.inckeyno;
        tarih := hareket.tarih;
        belge_no := hareket.belge_no;
        aciklama := hareket.aciklama;
        vade := hareket.vade;
        pay := least(kalan, hareket.borc);
        RETURN NEXT;
        kalan := kalan - pay;
        EXIT WHEN kalan <= 0;
    END LOOP;
    IF kalan > 0 THEN
        inckeyno := NULL;
        tarih := sinir;
        belge_no := 'DEVİR';
        aciklama := 'Önceki dönemlerden devreden bakiye';
        vade := sinir;
        pay := kalan;
        RETURN NEXT;
    END IF;
END
$$;

-- The overdue part of a customer's balance: the shares of the walk above due more than vade days
-- ago, and the whole of what lies beyond the horizon. A balance of 0 or less gives 0.
CREATE OR REPLACE FUNCTION dbo.af_yaslandirmatoplami(carikod text, bakiye double precision, vade integer,
                                                     ufuk integer)
RETURNS double precision
LANGUAGE plpgsql STABLE AS
$$
BEGIN
    RETURN coalesce((SELECT round(sum(s.pay), 2)
                       FROM dbo.af_yaslandirmasatirlari(carikod, af_yaslandirmatoplami.bakiye,
                                                        af_yaslandirmatoplami.ufuk) s
                      WHERE s.inckeyno IS NULL
                         OR s.vade < current_date - coalesce(af_yaslandirmatoplami.vade, 0)), 0)::double precision;
END
$$;
