-- Demo messages: the start-up message of the day, periodic text messages (one for every session,
-- one for customers, one for the representatives) and a picture message (a 360 x 220 PNG), and the ticker lines
-- with their durations. Each row is inserted once (by its text), so loading again keeps what was
-- changed since.
SET client_encoding = 'UTF8';

INSERT INTO tb_reklam (tip, aciklama, resim, yeri, hedef, cari_kod, plasiyer_kodu, tekrar_dakika, sira)
SELECT v.tip, v.aciklama, v.resim, v.yeri, v.hedef, '', '', v.tekrar, v.sira
FROM (VALUES
    ('M', 'Hoş geldiniz! Yeni ürün kataloğumuz yayında. Siparişleriniz aynı gün kargoda.', NULL::bytea, 'A', 'T', 0, 1),
    ('M', 'Akü ve yağ ürünlerinde ay sonuna kadar ek yüzde 5 iskonto fırsatı.', NULL, 'P', 'T', 120, 1),
    ('M', 'Saat 16:00''ya kadar verilen siparişler aynı gün sevk edilir.', NULL, 'P', 'C', 0, 2),
    ('M', 'Temsilci toplantısı cuma günü saat 09:30''da merkez ofiste yapılacaktır.', NULL, 'P', 'P', 0, 2),
    ('R', 'Yeni Sezon Kampanyası', decode(
        '89504e470d0a1a0a0000000d4948445200000168000000dc08030000006a17cb3000000009504c5445b01818f8ededc6'
        || '5a5a63303753000006314944415478daed9cdb82e3280c444dfdff47ef4edb4049c289edf4ec5cf69ca7c431208a4238'
        || 'e9866d030000000000000000000000000000000000000000000000000000000000000000000000000000000000000000'
        || '000000f81b69ffa25f1dc49fc70fd99abf7eab61bd496d47face019891c983fc6399ba5dec4f11baebfccd4e1fd1e8db'
        || 'abfe258c5e5ced8f9a5aa9e0270afd77f83977e88152236dfc1ca1eff9f977f6fd21b01927b8737f69ae4afed2a1c7d7'
        || '6bd9b576bc73c7dba7a1fe7d94a24a7b81e067f5a2a1ec5199d7b197b1a21aeb88f74a213b79774a812dbc7f36c7f678'
        || '524a0caaab5c284297a15bd497df2bd7af1c9662dec849caca6a7b59691eec7443157a5560d6f76cf2abd4e14db4d505'
        || '6fa44894944de5f5aefeaaaaeaa522df8b0fde96f44e2d6490ca82ff4ce8598bb5a4d8a2596b29b45d54aee1475e51b8'
        || '7ae40a1b07d5256fa1be8e0415e59b09a52d3ff8ea856647b7b35ef9fc6c96f78eebdadbd6f634756c3eeb4ada6a2584'
        || '73034fb3780dae7efa548bfab3d05ac7eb95f5fbe2088417ab92d94f3a8942a5d30f1ded2bfbd1b937936ab16cb5d887'
        || '6847d59e2b77e1dd4c590c6a16bc9841d137b5a4c20bb76a2cd05f85b5f4a9d249b43321568df81a5d6a08c68ad7a40b'
        || '429785ff54e81aa31641851be2f45beb1073f44742b76503d5d1af1a59f5c92bcd5eb8ece8987fe66346f2e5cad1e3e1'
        || 'b359d122f4b8737e17e84d29dc188a3fd1393b2ef7b738fa552575205cacf17a993ab6d2b02b3d625b397a3deb2c23ac'
        || '2d1fefacd6b0def469bb7d5fea1897b70ba9a38f4b5edd420da3c46ba18ba3c337f060e0b78ef617a725d30c3b6f2ada'
        || 'ee1b84962b714de87dcec569b97f55d35cd8bf46e3ecf1ee95d0e6e920fd698e9ea2cdc7bbd392e537b5b8a8580525e5'
        || '7f98a3c38a732a741ea3c1660ba3b9c93f7e577f328f297dba18aa2d0c7bd6e81ba14d102bb0f812f644e79a45df087d'
        || 'b268bd7a328abe6ca5da5347db6f2fbddc4ae8e2e8d557f057a923feac920a7cd753477c4e1fdfb42e095d7eea4957ea'
        || '40980097849e9e3e0ae6508200b3ae225c2d59848e5d1805e6f3eb073f2afd853c1242c8779b4753fbbb7f50ff3f705f'
        || 'e8b014c255ee0b1dd60db8ca7d733efd431e0000000000000000000000000000000000000000247ed3ffc9fcb561a5dd'
        || '25ef623ddb021fefaa8758ddfb2fdaf7777f6d6dbb5e72fe4fae7277d725dab19d2c5cf968a4964792dc5420cbaf7298'
        || 'cccd30dfdffdb56dfb72493b53a0f4f7d43b8a957dba1b60df017df51c35b52bbd5bc4aecf1d7d29c2753b0a7bbc6377'
        || 'd75dffaa277ef4e15173f2cd5fb23d665dc13ccfc26ee0b1c5d68f511a9eb15becbdaca2bdf9b61f34a4b13553a9b447'
        || '7adc7cd4611bb875d45936458fc8b51a891e59386f42e3ea3e3247805b08ee9ed06d38ba476c59acccb316fb3537fff9'
        || '4eea2c74eb2aa54340babeb6dd7d0aa7924dd53756f6391d1acb92e76547317524a1ad55abc71bd847a805ee3afa68e2'
        || '68681bb1f69d205665eb2ed2d74cd2e8fc66ef353aa5d1c35164beef8d693666ced7369c6fa14ea1b7199772c9b6f09c'
        || '6cc664ef9c45305f4a53f5e3ac957bab8e9fa723dbed3bada1d0d936b6ebeee70c36bb41be9df7d85d3d92857c97b8d5'
        || '39fb3632c19050e31c2633a50d7d57d275ed53b29cd0e4831f77c88608bc1e0f2e2c8fa6cd2d47cfa3e2dce2537ba5a8'
        || 'f6adfe361e2175b459e7ac284ed01666b28da77533dc6dc33c7bda87c3073fe6ed7496523c0c223b7a1181a5a9a9eef6'
        || '50e819409b8e8ef1e4a88665aa4472478f4bcd9c9666491b2eedab8efb49b13bc3a6496e0bdbb4aa863a173a8e527074'
        || 'b7993e77f43c92c0d3a22c278c2ae7713833d58e004301c53caf71cbfe61105ac1f4d64ade2fd885ce79d41d37afa9a4'
        || '0eeda7b8e4d4e1435deae90da414f32875446fe765372f86f3b39080635e1803d02cb678cb9467743337de1b70578475'
        || '64f92a1ddab32d6b8d535a41c090df2cd290629ea78e998af7fec952922f867d0e041fc7cfba65dac8aa53c5983ae243'
        || '84a525b9afcbf41bc9cb1e22ea73b42fa343debc43363a35d4139c1b53ccf2ebefdfc35d17c123384ee33fe2fed75e00'
        || '000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000'
        || '0000000000000000b8cf3f7ce116ec54d6cc3a0000000049454e44ae426082', 'hex'), 'P', 'T', 240, 3)
) AS v (tip, aciklama, resim, yeri, hedef, tekrar, sira)
WHERE NOT EXISTS (SELECT 1 FROM tb_reklam r WHERE r.aciklama = v.aciklama AND r.yeri = v.yeri);

INSERT INTO tb_yuruyenyazi (yazi, sure, hedef, sira)
SELECT v.yazi, v.sure, v.hedef, v.sira
FROM (VALUES
    ('QIV Oto Yedek Parça B2B sistemine hoş geldiniz.', 20, 'T', 1),
    ('Fren balatası ve disklerinde yeni sezon kampanyası başladı.', 25, 'T', 2),
    ('Kargo kesim saati 16:00; sonraki siparişler ertesi gün sevk edilir.', 20, 'C', 3),
    ('Bu ay hedefinize ulaşmak için açık siparişlerinizi kontrol ediniz.', 20, 'P', 3),
    ('Destek hattımız hafta içi 08:30 - 18:00 saatleri arasında hizmetinizdedir.', 15, 'T', 4)
) AS v (yazi, sure, hedef, sira)
WHERE NOT EXISTS (SELECT 1 FROM tb_yuruyenyazi y WHERE y.yazi = v.yazi);
