-- Head office's card payment notices: the payments recorded since the last one this session was
-- told of (customer code, customer name, amount), oldest first, each given once per session. The
-- first call of a session starts after the latest payment recorded then. The session's row is
-- locked while the mark moves on, so two calls that overlap (two ticks, two connections of one
-- program) never both give the same payment. One indexed read of what follows the mark. For head
-- office only.
CREATE OR REPLACE FUNCTION ap_posmessage()
RETURNS TABLE (cari_kod varchar(35), cari_isim text, tutar double precision)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS
$$
#variable_conflict use_column
DECLARE
    k qiv_guvenlik.kimlik := qiv_guvenlik.merkez_denetle();
    isaret tb_posmesaj_gorulen%ROWTYPE;
BEGIN
    INSERT INTO tb_posmesaj_gorulen AS g (anahtar_id, son_tarih, son_islem_no)
    SELECT k.anahtar_id, coalesce(s.islem_tarihi, '-infinity'), coalesce(s.islem_no, 0)
      FROM (SELECT NULL) bos
      LEFT JOIN LATERAL (SELECT p.islem_tarihi, p.islem_no FROM tb_posislem p
                          ORDER BY p.islem_tarihi DESC, p.islem_no DESC LIMIT 1) s ON true
    ON CONFLICT (anahtar_id) DO NOTHING;
    SELECT * INTO isaret FROM tb_posmesaj_gorulen g WHERE g.anahtar_id = k.anahtar_id FOR UPDATE;
    RETURN QUERY
    WITH yeni AS (SELECT p.islem_tarihi, p.islem_no, p.cari_kod, p.tutar
                    FROM tb_posislem p
                   WHERE (p.islem_tarihi, p.islem_no) > (isaret.son_tarih, isaret.son_islem_no)
                   ORDER BY p.islem_tarihi, p.islem_no
                   LIMIT 50),
         son AS (SELECT y.islem_tarihi, y.islem_no FROM yeni y ORDER BY y.islem_tarihi DESC, y.islem_no DESC LIMIT 1),
         ilerle AS (UPDATE tb_posmesaj_gorulen g SET son_tarih = son.islem_tarihi, son_islem_no = son.islem_no
                      FROM son WHERE g.anahtar_id = k.anahtar_id RETURNING 1)
    SELECT y.cari_kod, coalesce(c.cari_isim, ''), y.tutar::double precision
      FROM yeni y LEFT JOIN tb_carisabit c ON c.cari_kod = y.cari_kod
     ORDER BY y.islem_tarihi, y.islem_no;
END
$$;
