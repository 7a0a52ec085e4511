-- What the client's login may do, applied last by the loader (as the owner), after every table,
-- view and procedure exists; run with -v istemci=ROLE, the login of the installations.
--
-- The rule: the login may do no more than the user logged in on that connection may do through
-- the program, and nothing before a login.
--   * It owns nothing and may create nothing (the loader revoked CREATE everywhere).
--   * EXECUTE only on the procedures (ap_*) and the few functions the program's own statements
--     call. Every procedure runs with the owner's rights and checks the caller's identity itself
--     (procedures/access/).
--   * Table and column rights only for the statements the program runs itself, and row policies
--     on every table it may touch: a customer's rows for those who reach the customer
--     (qiv_guvenlik.kapsam), head office's work tables for head office, the catalogue and the
--     settings for anyone logged in. No right on the password columns, the lock password, the ERP
--     account of the settings, the purchase prices or the session tables.
--   * The views the program reads run with the reader's rights (security_invoker), so the row
--     policies of their tables apply to them too.
-- A statement the program runs that these rights do not allow fails the test suite, which runs
-- entirely on this login.
SET client_min_messages = warning;
SELECT set_config('qiv.istemci', :'istemci', false);

-- Comma-separated column names of a table: all but haric, or only those matching desen.
CREATE FUNCTION pg_temp.sutunlar(tablo regclass, haric text[] DEFAULT '{}', desen text DEFAULT NULL)
RETURNS text LANGUAGE sql STABLE AS $$
    SELECT string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum)
      FROM pg_attribute a
     WHERE a.attrelid = tablo AND a.attnum > 0 AND NOT a.attisdropped
       AND a.attname <> ALL (haric) AND (desen IS NULL OR a.attname ~ desen)
$$;

CREATE FUNCTION pg_temp.ver(hak text, tablo regclass, sutunlar text DEFAULT NULL) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    EXECUTE format('GRANT %s%s ON %s TO %I', hak, coalesce(' (' || sutunlar || ')', ''), tablo,
                   current_setting('qiv.istemci'));
END
$$;

-- A row policy; komut SELECT, INSERT, UPDATE or DELETE. UPDATE checks the new row as the old
-- unless yeni_satir says otherwise (where the login may change no column the condition reads, the
-- new row is in scope when the old one was, and the check would only cost its sub-selects again).
CREATE FUNCTION pg_temp.politika(tablo regclass, komut text, kosul text, yeni_satir text DEFAULT NULL) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    ad text := lower(komut) || '_' || replace(tablo::text, '.', '_');
BEGIN
    EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', tablo);
    EXECUTE format('DROP POLICY IF EXISTS %I ON %s', ad, tablo);
    EXECUTE format('CREATE POLICY %I ON %s FOR %s %s', ad, tablo, komut,
                   CASE komut WHEN 'INSERT' THEN format('WITH CHECK (%s)', kosul)
                              WHEN 'UPDATE' THEN format('USING (%s) WITH CHECK (%s)', kosul, coalesce(yeni_satir, kosul))
                              ELSE format('USING (%s)', kosul) END);
END
$$;

-- The conditions of the policies. Each function runs once per statement (a sub-select).
CREATE FUNCTION pg_temp.carisi(sutun text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT format('(%I = ANY ((SELECT qiv_guvenlik.kapsam())::text[]) OR (SELECT qiv_guvenlik.tum_kapsam()))', sutun)
$$;
CREATE FUNCTION pg_temp.kendisi(sutun text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT format('(%I = ANY ((SELECT qiv_guvenlik.kendi_kodlari())::text[]))', sutun)
$$;

-- Nothing from before: every right of the login and of PUBLIC on our objects goes, every policy of
-- our tables is made again below.
DO $$
DECLARE
    istemci text := current_setting('qiv.istemci');
    r record;
BEGIN
    EXECUTE format('REVOKE ALL ON ALL TABLES IN SCHEMA public, dbo, qiv_guvenlik FROM PUBLIC, %I', istemci);
    EXECUTE format('REVOKE ALL ON ALL SEQUENCES IN SCHEMA public, dbo, qiv_guvenlik FROM PUBLIC, %I', istemci);
    -- Our own functions; the extensions' (pgcrypto, pg_trgm) stay as their owner made them.
    FOR r IN SELECT p.oid::regprocedure AS ad, CASE p.prokind WHEN 'p' THEN 'PROCEDURE' ELSE 'FUNCTION' END AS tur
               FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
              WHERE n.nspname IN ('public', 'dbo', 'qiv_guvenlik') AND p.proowner = current_user::regrole LOOP
        EXECUTE format('REVOKE ALL ON %s %s FROM PUBLIC, %I', r.tur, r.ad, istemci);
    END LOOP;
    EXECUTE format('REVOKE ALL ON SCHEMA public, dbo, qiv_guvenlik FROM PUBLIC, %I', istemci);
    FOR r IN SELECT p.policyname, p.schemaname, p.tablename FROM pg_policies p
              WHERE p.schemaname IN ('public', 'dbo') LOOP
        EXECUTE format('DROP POLICY %I ON %I.%I', r.policyname, r.schemaname, r.tablename);
    END LOOP;
    -- New functions of the owner are not everyone's to call.
    EXECUTE format('ALTER DEFAULT PRIVILEGES FOR ROLE %I REVOKE EXECUTE ON FUNCTIONS FROM PUBLIC', current_user);
END
$$;

-- Schemas: usage, never create. qiv_guvenlik only for the functions the policies call.
DO $$
BEGIN
    EXECUTE format('GRANT USAGE ON SCHEMA public, dbo, qiv_guvenlik TO %I', current_setting('qiv.istemci'));
END
$$;

-- Functions: the procedures, the policies' conditions, and the functions the program's own
-- statements name.
DO $$
DECLARE
    istemci text := current_setting('qiv.istemci');
    f record;
BEGIN
    FOR f IN SELECT p.oid::regprocedure AS ad
               FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
              WHERE (n.nspname = 'public' AND p.proname LIKE 'ap\_%')
                 OR (n.nspname = 'dbo' AND p.proname IN ('af_engchange', 'af_yaslandirmatoplami', 'af_yaslandirmasatirlari',
                                                          'af_erpkullanicidogru', 'af_erpseriyeninumara',
                                                          'af_ebelge'))
                 OR (n.nspname = 'qiv_guvenlik' AND p.proname IN ('kapsam', 'tum_kapsam', 'giris_var',
                                                                   'personel', 'merkez', 'kendi_kodlari',
                                                                   'personel_kodu', 'gonderen_kodlari')) LOOP
        EXECUTE format('GRANT EXECUTE ON FUNCTION %s TO %I', f.ad, istemci);
    END LOOP;
END
$$;

-- Settings and catalogue, for anyone logged in. The ERP account of the settings only through
-- ap_ErpHesabi, the purchase price only through ap_SiparisMaliyet.
SELECT pg_temp.ver('SELECT', 'tb_ayarlar', pg_temp.sutunlar('tb_ayarlar', ARRAY['vtsunucu_user', 'vtsunucu_password']));
SELECT pg_temp.ver('SELECT', 'tb_stoksabit', pg_temp.sutunlar('tb_stoksabit', ARRAY['alis_fiat1']));
-- The stock information texts (tblstokbil) are the product detail panel's.
SELECT pg_temp.ver('SELECT', t) FROM unnest(ARRAY['tb_subeler', 'tb_doviz', 'tb_katalog_ayar', 'tb_plskayit', 'tb_depo',
                                                 'tb_marka', 'tb_stokbakiye', 'tblevrak', 'tb_tamamlayici_urun',
                                                 'tb_tamamlayici_urundetay', 'tblstokbil']::regclass[]) AS t;
SELECT pg_temp.politika(t, 'SELECT', '(SELECT qiv_guvenlik.giris_var())')
  FROM unnest(ARRAY['tb_ayarlar', 'tb_stoksabit', 'tb_subeler', 'tb_doviz', 'tb_katalog_ayar', 'tb_plskayit',
                    'tb_depo', 'tb_marka', 'tb_stokbakiye', 'tblevrak', 'tb_tamamlayici_urun',
                    'tb_tamamlayici_urundetay', 'tblstokbil']::regclass[]) AS t;
-- The ERP data sets by year, for the stock-movement windows' year list; their movements only
-- through ap_GetCariStokHareket and ap_GetStokHareket.
SELECT pg_temp.ver('SELECT', 'tb_stoktablo');
SELECT pg_temp.politika('tb_stoktablo', 'SELECT', '(SELECT qiv_guvenlik.giris_var())');
-- The second payment system's address, read after the login.
SELECT pg_temp.ver('SELECT', 'tb_snlps_digerodemesistemleri');
SELECT pg_temp.politika('tb_snlps_digerodemesistemleri', 'SELECT', '(SELECT qiv_guvenlik.giris_var())');
-- Card payments, return requests and the notices only through their procedures.
SELECT pg_temp.politika(t, 'SELECT', 'false')
  FROM unnest(ARRAY['tb_posislem', 'tb_posmesaj_gorulen', 'tb_iadeistek', 'tb_plasiyerbildirim', 'tb_bankabilgileri']::regclass[]) AS t;
-- The rest of the catalogue is read through the procedures only.
SELECT pg_temp.politika(t, 'SELECT', 'false')
  FROM unnest(ARRAY['tb_altkategori', 'tb_altkategori2', 'tb_anakategori', 'tb_aracmarka', 'tb_aracmodel',
                    'tb_kampanya', 'tb_kampanya_stok', 'tb_kosul_iskonto', 'tb_sevktipi',
                    'tb_stokarac', 'tb_stokoem', 'tb_tedarikci', 'tb_tedarikcistok', 'tb_yeniurun',
                    'tb_reklam', 'tb_yuruyenyazi', 'tb_girislog', 'tblerpkullanici', 'tblbelgeseri']::regclass[]) AS t;

-- The search's keyword dictionary: head office keeps it in "Robot Kelime Kayıtları" (the key
-- is the server's); the search reads it inside the procedures.
SELECT pg_temp.ver('SELECT', 'tb_robot');
SELECT pg_temp.ver('INSERT', 'tb_robot', 'd_kelime, y_kelime');
SELECT pg_temp.ver('UPDATE', 'tb_robot', 'd_kelime, y_kelime');
SELECT pg_temp.ver('DELETE', 'tb_robot');
SELECT pg_temp.politika('tb_robot', k, '(SELECT qiv_guvenlik.merkez())')
  FROM unnest(ARRAY['SELECT', 'INSERT', 'UPDATE', 'DELETE']) AS k;

-- Customers: the cards the user reaches, without the logins; a customer keeps his own column
-- profile.
SELECT pg_temp.ver('SELECT', 'tb_carisabit',
                   pg_temp.sutunlar('tb_carisabit', ARRAY['sifre1', 'sifre2', 'sifre3', 'sifre4', 'sifre5', 'sifre6',
                                                          'sifre7', 'sifre8', 'sifre9', 'sifre10', 'sifre11',
                                                          'sifre12']));
SELECT pg_temp.ver('UPDATE', 'tb_carisabit', pg_temp.sutunlar('tb_carisabit', desen => '^kl_'));
SELECT pg_temp.politika('tb_carisabit', 'SELECT', pg_temp.carisi('cari_kod'));
SELECT pg_temp.politika('tb_carisabit', 'UPDATE', pg_temp.kendisi('cari_kod'));
SELECT pg_temp.politika(t, 'SELECT', pg_temp.carisi('cari_kod'))
  FROM unnest(ARRAY['tb_cariyetki', 'tb_carisevktipi', 'tb_ceksenet']::regclass[]) AS t;
SELECT pg_temp.politika('tb_odemeistek', 'SELECT', pg_temp.carisi('cari_kodu'));

-- Representatives and head office: their own login row, without its password, ERP password and
-- customer restriction; its column profile is theirs to change.
SELECT pg_temp.ver('SELECT', 'tb_plasiyer',
                   'plasiyer_giris_kodu, plasiyer_adi, plasiyer_kodu, kullanici_tipi, aktif, '
                   || pg_temp.sutunlar('tb_plasiyer', desen => '^kl_'));
SELECT pg_temp.ver('UPDATE', 'tb_plasiyer', pg_temp.sutunlar('tb_plasiyer', desen => '^kl_'));
SELECT pg_temp.politika('tb_plasiyer', 'SELECT', 'plasiyer_giris_kodu = (SELECT qiv_guvenlik.personel_kodu())');
SELECT pg_temp.politika('tb_plasiyer', 'UPDATE', 'plasiyer_giris_kodu = (SELECT qiv_guvenlik.personel_kodu())');

-- The basket: the lines of the customers the user reaches; the program itself only marks them.
SELECT pg_temp.ver('SELECT', 'tb_sepet');
SELECT pg_temp.ver('UPDATE', 'tb_sepet', 'sp_onay');
SELECT pg_temp.politika('tb_sepet', 'SELECT', pg_temp.carisi('cari_kodu'));
-- (the login may change sp_onay only, so a line it may change stays the customer's)
SELECT pg_temp.politika('tb_sepet', 'UPDATE', pg_temp.carisi('cari_kodu'), 'true');

-- The watch list: the lines of the customers the user reaches; the program adds a line (of a
-- known product), ticks it or changes its quantity in the arrivals window and deletes it. Moving
-- lines into the basket goes through ap_TakipListesiSepeteAktar. The saved baskets
-- (tb_kayitlisepet, tb_kayitlisepetsatir) only through their procedures.
SELECT pg_temp.ver('SELECT', 'tb_stoktakiplistesi');
SELECT pg_temp.ver('INSERT', 'tb_stoktakiplistesi', 'cari_kodu, stok_kodu, miktar');
SELECT pg_temp.ver('UPDATE', 'tb_stoktakiplistesi', 'onay, miktar');
SELECT pg_temp.ver('DELETE', 'tb_stoktakiplistesi');
SELECT pg_temp.politika('tb_stoktakiplistesi', k, pg_temp.carisi('cari_kodu'))
  FROM unnest(ARRAY['SELECT', 'DELETE']) AS k;
SELECT pg_temp.politika('tb_stoktakiplistesi', 'INSERT',
                        pg_temp.carisi('cari_kodu')
                        || ' AND EXISTS (SELECT 1 FROM tb_stoksabit s WHERE s.stok_kodu = tb_stoktakiplistesi.stok_kodu)');
-- (the login may change onay and miktar only, so a line it may change stays the customer's)
SELECT pg_temp.politika('tb_stoktakiplistesi', 'UPDATE', pg_temp.carisi('cari_kodu'), 'true');

-- Orders: head office's approval, detail, transfer and waybill windows work on them directly;
-- customers and representatives read theirs through the procedures. The lock columns only through
-- ap_SiparisKilitle / ap_SiparisKilitAc.
SELECT pg_temp.ver('SELECT', 'tb_siparis', pg_temp.sutunlar('tb_siparis', ARRAY['kilit_sifre']));
SELECT pg_temp.ver('UPDATE', 'tb_siparis',
                   'siparis_yanit, onaylanmis, onay_tarih, onaylayan, aktaran, entegre, entegre_no, brut_toplam, '
                   'iskonto, kdv, genel_toplam, genel_isk1t, genel_isk2t, genel_isk3t, sube_kodu, depo_kodu, '
                   'muhasebe_onay');
SELECT pg_temp.politika('tb_siparis', 'SELECT', '(SELECT qiv_guvenlik.merkez())');
SELECT pg_temp.politika('tb_siparis', 'UPDATE', '(SELECT qiv_guvenlik.merkez())');
SELECT pg_temp.ver('SELECT', 'tb_siparisdetay');
SELECT pg_temp.ver('UPDATE', 'tb_siparisdetay', 'miktar, isk1, isk2, isk3, isk4, isk5, isk6');
SELECT pg_temp.ver('DELETE', 'tb_siparisdetay');
SELECT pg_temp.politika('tb_siparisdetay', k, '(SELECT qiv_guvenlik.merkez())')
  FROM unnest(ARRAY['SELECT', 'UPDATE', 'DELETE']) AS k;
SELECT pg_temp.ver('SELECT', 'tb_siparisbakiyeislem');
SELECT pg_temp.ver('UPDATE', 'tb_siparisbakiyeislem', 'durum, kapatan_kullanici, kapatma_tarihi');
SELECT pg_temp.politika('tb_siparisbakiyeislem', 'SELECT', pg_temp.carisi('cari_kod'));
SELECT pg_temp.politika('tb_siparisbakiyeislem', 'UPDATE', '(SELECT qiv_guvenlik.merkez())');
SELECT pg_temp.ver('SELECT', 'tb_siparis_temp');
SELECT pg_temp.ver('DELETE', 'tb_siparis_temp');
SELECT pg_temp.politika('tb_siparis_temp', k, '(SELECT qiv_guvenlik.merkez())') FROM unnest(ARRAY['SELECT', 'DELETE']) AS k;

-- Account movements: the customers the user reaches (balances, overdue amounts).
SELECT pg_temp.ver('SELECT', 'tblcahar');
SELECT pg_temp.politika('tblcahar', 'SELECT', pg_temp.carisi('cari_kod'));
SELECT pg_temp.ver('SELECT', 'tb_cari_bakiye');
SELECT pg_temp.politika('tb_cari_bakiye', 'SELECT', pg_temp.carisi('cari_kod'));

-- The ERP's documents: read for the customers the user reaches (staff also read the purchase
-- lines, whose account is a supplier's); written by head office through the ERP layer.
SELECT pg_temp.ver('SELECT', t) FROM unnest(ARRAY['tblsipatra', 'tblsipamas', 'tblfatuirs', 'tblsthar', 'tblfatuek',
                                                 'tblcasabit', 'tblstsabit', 'tblkosul', 'tblkosulfiyat',
                                                 'tblsfatuprm']::regclass[]) AS t;
SELECT pg_temp.ver('INSERT', t) FROM unnest(ARRAY['tblsipatra', 'tblsipamas', 'tblfatuirs', 'tblsthar',
                                                 'tblfatuek']::regclass[]) AS t;
SELECT pg_temp.ver('UPDATE', 'tblsipatra', 'firma_dovtut, sthar_htur, yedek17');
SELECT pg_temp.ver('UPDATE', 'tblsthar', 'sthar_sip_turu');
SELECT pg_temp.politika('tblsipatra', 'SELECT',
                        '(' || pg_temp.carisi('sthar_carikod') || ' OR (sthar_gckod = ''G'' AND (SELECT qiv_guvenlik.personel())))');
SELECT pg_temp.politika('tblsipamas', 'SELECT', pg_temp.carisi('cari_kodu'));
SELECT pg_temp.politika('tblfatuirs', 'SELECT', pg_temp.carisi('cari_kodu'));
SELECT pg_temp.politika('tblsthar', 'SELECT', pg_temp.carisi('sthar_carikod'));
SELECT pg_temp.politika('tblfatuek', 'SELECT', pg_temp.carisi('ckod'));
SELECT pg_temp.politika('tblcasabit', 'SELECT', pg_temp.carisi('cari_kod'));
SELECT pg_temp.politika(t, 'SELECT', '(SELECT qiv_guvenlik.personel())')
  FROM unnest(ARRAY['tblstsabit', 'tblkosul', 'tblkosulfiyat', 'tblsfatuprm']::regclass[]) AS t;
SELECT pg_temp.politika(t, 'INSERT', '(SELECT qiv_guvenlik.merkez())')
  FROM unnest(ARRAY['tblsipatra', 'tblsipamas', 'tblfatuirs', 'tblsthar', 'tblfatuek']::regclass[]) AS t;
SELECT pg_temp.politika(t, 'UPDATE', '(SELECT qiv_guvenlik.merkez())')
  FROM unnest(ARRAY['tblsipatra', 'tblsthar']::regclass[]) AS t;

-- What the program records of its user: his searches and the messages he was shown, under his
-- own code.
SELECT pg_temp.ver('INSERT', 'tb_arama', 'kullid, terminalno, kisit1, sonuc, aktifsure');
SELECT pg_temp.politika('tb_arama', 'INSERT', pg_temp.kendisi('kullid'));
SELECT pg_temp.ver('SELECT', 'tb_reklamdetay', 'reklam_id, terminal_no, musteri_id');
SELECT pg_temp.ver('INSERT', 'tb_reklamdetay', 'reklam_id, terminal_no, musteri_id');
SELECT pg_temp.ver('UPDATE', 'tb_reklamdetay', 'gosterim_zamani');
SELECT pg_temp.politika('tb_reklamdetay', k, pg_temp.kendisi('musteri_id'))
  FROM unnest(ARRAY['SELECT', 'INSERT', 'UPDATE']) AS k;

-- Visits and collections: the representatives' and head office's, for the customers they reach;
-- a collection under the recorder's own code.
SELECT pg_temp.ver('SELECT', 'tb_ziyaret');
SELECT pg_temp.ver('INSERT', 'tb_ziyaret', 'cari_kod, tarih, giristarih, cikistarih, notlar');
SELECT pg_temp.ver('UPDATE', 'tb_ziyaret', 'cikistarih, notlar');
SELECT pg_temp.politika('tb_ziyaret', k, pg_temp.carisi('cari_kod') || ' AND (SELECT qiv_guvenlik.personel())')
  FROM unnest(ARRAY['SELECT', 'INSERT', 'UPDATE']) AS k;
SELECT pg_temp.ver('SELECT', 'tb_tahsilatlistesi');
SELECT pg_temp.ver('INSERT', 'tb_tahsilatlistesi',
                   'tl_carikod, tl_tarih, tl_tahsilatsekli, tl_vade, tl_miktar, tl_not, tl_kaydeden, tl_istek');
SELECT pg_temp.ver('DELETE', 'tb_tahsilatlistesi');
SELECT pg_temp.politika('tb_tahsilatlistesi', k, pg_temp.carisi('tl_carikod') || ' AND (SELECT qiv_guvenlik.personel())')
  FROM unnest(ARRAY['SELECT', 'DELETE']) AS k;
SELECT pg_temp.politika('tb_tahsilatlistesi', 'INSERT',
                        pg_temp.carisi('tl_carikod') || ' AND (SELECT qiv_guvenlik.personel())'
                        || ' AND tl_kaydeden = ANY ((SELECT qiv_guvenlik.gonderen_kodlari())::text[])');

-- Requests and suggestions: written, never read back, for a customer the user reaches and under
-- his own sender code.
SELECT pg_temp.ver('INSERT', 'tb_isteksikayet', 'cari_kod, kayitid, message');
SELECT pg_temp.politika('tb_isteksikayet', 'INSERT',
                        pg_temp.carisi('cari_kod') || ' AND kayitid = ANY ((SELECT qiv_guvenlik.gonderen_kodlari())::text[])');

-- Views: read (and, the ERP's line views, updated) with the reader's rights.
SELECT pg_temp.ver('SELECT', v)
  FROM unnest(ARRAY['vw_cari', 'vw_caribakiye', 'vw_liste', 'vw_marka', 'vw_musteri_siparis', 'vw_siparis_teslim',
                    'vw_tamamlayici_grupstok', 'vw_pls_aciksepet', 'vw_musteri_aciksepet', 'sipatra', 'sthar',
                    'tblstsabitek', 'qiv_vw_stokbakiye', 'qiv_vw_stoksabit']::regclass[]) AS v;
SELECT pg_temp.ver('UPDATE', 'sipatra', 'sthar_htur, yedek17');
SELECT pg_temp.ver('UPDATE', 'sthar', 'sthar_sip_turu');
GRANT EXECUTE ON FUNCTION acik_sepetler(text) TO :"istemci";

-- Every table of ours has row security on: a table without a policy for a command shows and takes
-- nothing, so a table added later and granted by mistake still gives nothing away.
DO $$
DECLARE
    t record;
BEGIN
    FOR t IN SELECT c.oid::regclass AS ad FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
              WHERE c.relkind IN ('r', 'p') AND n.nspname IN ('public', 'dbo', 'qiv_guvenlik') LOOP
        EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', t.ad);
    END LOOP;
END
$$;
