-- The open customer-order lines of the ERP (TBLSIPATRA, outgoing, open, not fully delivered) with
-- what the stock can ship of each: the warehouse's balance goes to the oldest lines first (by
-- order date), over every customer's open lines, and durumu is what is left of it for the line
-- (0 to its remaining quantity). The lines are those of the customers the caller reaches; staff
-- only. Called by ap_SevkeHazirStok and ap_SevkEdilemeyenStok.
CREATE OR REPLACE FUNCTION stok_sevk_satirlari()
RETURNS TABLE (kod1 text, plasiyer_kodu varchar(20), cari_kod varchar(35), cari_isim text, fisno varchar(15),
               tarih timestamp, stok_kodu varchar(35), stok_adi varchar(100), uretici_kodu varchar(35),
               marka varchar(30), grup_kodu varchar(20), kod_1 varchar(20), kod_2 varchar(20), kod_3 varchar(20),
               durumu double precision, bakiye double precision, miktar double precision,
               teslimmik double precision, kalanmik double precision, stok_satsipmik double precision,
               kalantutar double precision)
LANGUAGE plpgsql VOLATILE SET jit = off AS
$$
#variable_conflict use_column
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.personel_denetle();
    hepsi boolean := qiv_guvenlik.tum_kapsam();
    kapsam text[] := qiv_guvenlik.kapsam();
BEGIN
    RETURN QUERY
    WITH acik AS (
        SELECT o.inckeyno, o.sthar_carikod, o.plasiyer_kodu, o.fisno, o.sthar_tarih, o.stok_kodu, o.depo_kodu,
               o.sthar_gcmik, o.firma_dovtut, o.sthar_gcmik - o.firma_dovtut AS kalan, o.sthar_nf
          FROM tblsipatra o
         WHERE o.sthar_htur = 'H' AND o.sthar_gcmik > o.firma_dovtut AND o.sthar_gckod = 'C'),
    sirali AS (
        SELECT a.*, coalesce(b.giris_mik - b.cikis_mik, 0) AS stok,
               sum(a.kalan) OVER (PARTITION BY a.stok_kodu, a.depo_kodu
                                  ORDER BY a.sthar_tarih, a.inckeyno) - a.kalan AS onceki
          FROM acik a
          LEFT JOIN tb_stokbakiye b ON b.stok_kodu = a.stok_kodu AND b.depo_kodu = a.depo_kodu),
    -- Every open purchase line (few beside all lines, read from the open lines' index), rather
    -- than a look-up per customer line.
    bekleyen AS (
        SELECT p.stok_kodu, sum(p.sthar_gcmik - p.firma_dovtut) AS miktar
          FROM tblsipatra p
         WHERE p.sthar_htur = 'H' AND p.sthar_gcmik > p.firma_dovtut AND p.sthar_gckod = 'G'
         GROUP BY p.stok_kodu)
    SELECT c.il, s.plasiyer_kodu, s.sthar_carikod, c.cari_isim, s.fisno, s.sthar_tarih, s.stok_kodu, st.stok_adi,
           st.uretici_kodu, st.marka, st.grup_kodu, st.kod_1, st.kod_2, st.kod_3,
           greatest(least(s.kalan, s.stok - s.onceki), 0), s.stok, s.sthar_gcmik, s.firma_dovtut, s.kalan,
           coalesce(bk.miktar, 0), round((s.kalan * s.sthar_nf)::numeric, 2)::double precision
      FROM sirali s
      JOIN tb_stoksabit st ON st.stok_kodu = s.stok_kodu
      LEFT JOIN tb_carisabit c ON c.cari_kod = s.sthar_carikod
      LEFT JOIN bekleyen bk ON bk.stok_kodu = s.stok_kodu
     WHERE hepsi OR s.sthar_carikod = ANY (kapsam)
     ORDER BY s.sthar_carikod, s.fisno, s.inckeyno;
END
$$;
