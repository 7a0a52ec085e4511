-- Demo catalogue, last part: the indexes the bulk load dropped, and fresh statistics.
SET maintenance_work_mem = '1GB';
SET max_parallel_maintenance_workers = 4;
CALL katalog_indeksleri_olustur();
-- The search's ready rows of the products the bulk load wrote with the triggers off.
CALL katalog_satir_doldur();
ANALYZE tb_stoksabit, tb_stokoem, tb_stokarac, tb_stokbakiye, tb_kampanya_stok, tb_kampanya, tb_yeniurun,
        tb_tedarikcistok, tb_tamamlayici_urundetay, tblstokbil, tblevrak, tblsipatra, tb_kosul_iskonto,
        tb_robot, tb_depo, tb_marka, tb_katalog_satir, tb_katalog_kod, tb_katalog_muadil;
