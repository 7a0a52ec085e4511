// The layers of src/: a folder includes only its own headers and those of the folders before it,
// and its library links exactly the folders it includes. The order and the links come from the
// build (katmanlar.txt, written by src/CMakeLists.txt from QIV_KATMANLAR and each folder's
// qiv_library), so a folder placed, a link added or an include written is checked against the
// one list the build uses.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Katman
{
    QString klasor;
    QStringList baglar; // the folders its library links
};

// "folder:dep dep" per line, in layer order.
QList<Katman> katmanlariOku(const QString &dosya, QString *hata)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *hata = u"%1 okunamadı"_s.arg(dosya);
        return {};
    }
    QList<Katman> katmanlar;
    for (const QString &satir : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype iki = satir.indexOf(u':');
        if (iki <= 0) {
            *hata = u"bozuk satır: %1"_s.arg(satir);
            return {};
        }
        katmanlar.append({satir.left(iki), satir.mid(iki + 1).split(u' ', Qt::SkipEmptyParts)});
    }
    return katmanlar;
}

// Every breach of the layers under the source folder (src/), one text each.
QStringList denetle(const QString &kaynak, const QList<Katman> &katmanlar)
{
    QStringList ihlaller;
    QMap<QString, int> sira;
    for (int i = 0; i < katmanlar.size(); ++i)
        sira.insert(katmanlar[i].klasor, i);

    // A folder with sources but no place in the order has not been placed.
    const QDir kok(kaynak);
    for (const QString &alt : kok.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!sira.contains(alt) && !QDir(kok.filePath(alt)).entryList({u"*.cpp"_s, u"*.h"_s}).isEmpty())
            ihlaller << u"src/%1 katman sırasında yok"_s.arg(alt);

    static const QRegularExpression ekleme(uR"re(^\s*#\s*include\s*"([^"]+)")re"_s,
                                           QRegularExpression::MultilineOption);
    for (const Katman &k : katmanlar) {
        const int kendi = sira.value(k.klasor);
        QSet<QString> kullanilan;
        QDirIterator it(kok.filePath(k.klasor), {u"*.cpp"_s, u"*.h"_s}, QDir::Files);
        while (it.hasNext()) {
            const QString yol = it.next();
            QFile f(yol);
            if (!f.open(QIODevice::ReadOnly)) {
                ihlaller << u"%1 okunamadı"_s.arg(yol);
                continue;
            }
            const QString metin = QString::fromUtf8(f.readAll());
            const QString ad = u"src/%1/%2"_s.arg(k.klasor, it.fileName());
            for (auto m = ekleme.globalMatch(metin); m.hasNext();) {
                const QString hedef = m.next().captured(1);
                if (hedef.startsWith(u"../"_s) || hedef.contains(u"/../"_s)) {
                    ihlaller << u"%1: \"%2\" klasör dışına çıkıyor"_s.arg(ad, hedef);
                    continue;
                }
                const qsizetype bolu = hedef.indexOf(u'/');
                if (bolu < 0)
                    continue; // a header of the same folder
                const QString klasor = hedef.left(bolu);
                if (!sira.contains(klasor) || klasor == k.klasor)
                    continue;
                if (sira.value(klasor) > kendi)
                    ihlaller << u"%1: sonraki katman %2 (\"%3\")"_s.arg(ad, klasor, hedef);
                else if (!k.baglar.contains(klasor))
                    ihlaller << u"%1: %2 kütüphanesi bağlanmamış (\"%3\")"_s.arg(ad, klasor, hedef);
                kullanilan.insert(klasor);
            }
        }
        for (const QString &bag : k.baglar)
            if (!kullanilan.contains(bag))
                ihlaller << u"src/%1 %2 kütüphanesini bağlıyor ama kullanmıyor"_s.arg(k.klasor, bag);
    }
    return ihlaller;
}

// The statement objects of the program's sources whose statement is not a named one: the
// argument after the connection must be a named statement (XDeyimleri::Y, or a Deyim held in a
// variable named so). One text each, "file: construction".
QStringList adsizDeyimler(const QString &kaynak)
{
    static const QRegularExpression kurulus(u"(?<![\\w<:>&*])(?:Sorgu|ProsedurCagrisi)\\s+\\w+\\s*\\(|(?<!["
                                            u"\\w<:>&*])(?:Sorgu|ProsedurCagrisi)\\s*\\(|"
                                            "make_unique<(?:Sorgu|ProsedurCagrisi)>\\s*\\("_s);
    QStringList sonuc;
    QDirIterator it(kaynak, {u"*.cpp"_s, u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        const QString ad = QDir(kaynak).relativeFilePath(yol);
        // The statement classes themselves, and the statements files.
        if (ad.startsWith(u"db/Sorgu."_s) || ad.startsWith(u"db/ProsedurCagrisi."_s) ||
            ad.endsWith(u"Deyimleri.h"_s))
            continue;
        QFile f(yol);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString metin = QString::fromUtf8(f.readAll());
        for (auto m = kurulus.globalMatch(metin); m.hasNext();) {
            const auto e = m.next();
            // The arguments up to the matching parenthesis, split at the commas of the top level.
            QStringList argumanlar{QString()};
            int derinlik = 1;
            for (qsizetype i = e.capturedEnd(); i < metin.size() && derinlik > 0; ++i) {
                const QChar c = metin.at(i);
                if (c == u'(')
                    ++derinlik;
                else if (c == u')' && --derinlik == 0)
                    break;
                if (c == u',' && derinlik == 1)
                    argumanlar.append(QString());
                else
                    argumanlar.last() += c;
            }
            if (argumanlar.size() < 2 || !argumanlar.at(1).contains(u"deyim"_s, Qt::CaseInsensitive))
                sonuc << u"%1: %2"_s.arg(ad, e.captured(0) + argumanlar.join(u',').simplified());
        }
    }
    return sonuc;
}

bool yaz(const QString &yol, const QByteArray &icerik)
{
    QDir().mkpath(QFileInfo(yol).path());
    QFile f(yol);
    return f.open(QIODevice::WriteOnly) && f.write(icerik) == icerik.size();
}

} // namespace

class tst_Katmanlar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The real tree against the build's own list.
    void kaynaklar()
    {
        QString hata;
        const QList<Katman> katmanlar = katmanlariOku(QStringLiteral(QIV_KATMAN_DOSYASI), &hata);
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QVERIFY(katmanlar.size() > 10);
        const QStringList ihlaller = denetle(QStringLiteral(QIV_KAYNAK_KLASORU), katmanlar);
        QVERIFY2(ihlaller.isEmpty(), qPrintable(ihlaller.join(u'\n')));
    }

    // The shell (TfrmListeMain*) knows the pages of the work area only through their interface:
    // it includes none of the subsystems (the folders between shared and support).
    void kabuk()
    {
        QString hata;
        const QList<Katman> katmanlar = katmanlariOku(QStringLiteral(QIV_KATMAN_DOSYASI), &hata);
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QStringList sira;
        for (const Katman &k : katmanlar)
            sira << k.klasor;
        const qsizetype ilk = sira.indexOf(u"shared"_s), son = sira.indexOf(u"support"_s);
        QVERIFY(ilk >= 0 && son > ilk + 1);
        const QStringList altSistemler = sira.mid(ilk + 1, son - ilk - 1);
        static const QRegularExpression ekleme(u"^\\s*#\\s*include\\s*\"([a-z]+)/"_s,
                                               QRegularExpression::MultilineOption);
        QDirIterator it(QStringLiteral(QIV_KAYNAK_KLASORU) + u"/app"_s, {u"TfrmListeMain*"_s}, QDir::Files);
        int dosyalar = 0;
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            ++dosyalar;
            for (auto m = ekleme.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();) {
                const QString klasor = m.next().captured(1);
                QVERIFY2(!altSistemler.contains(klasor), qPrintable(it.fileName() + u": "_s + klasor));
            }
        }
        QVERIFY(dosyalar > 0);
    }

    // The program's statements are named statements of their subsystem's statements file: no
    // statement object of src/ is given statement text of its own.
    void adliDeyimler()
    {
        const QStringList adsizlar = adsizDeyimler(QStringLiteral(QIV_KAYNAK_KLASORU));
        QVERIFY2(adsizlar.isEmpty(), qPrintable(adsizlar.join(u'\n')));

        QTemporaryDir d;
        QVERIFY(d.isValid());
        QVERIFY(yaz(
            d.filePath(u"sepet/A.cpp"_s),
            "Sorgu q(db, SepetDeyimleri::SatirSil);\nauto p = std::make_unique<Sorgu>(db, deyim, metin);\n"
            "void f(const Sorgu &q);\nstd::unique_ptr<Sorgu> g(int a);\n"));
        QCOMPARE(adsizDeyimler(d.path()), QStringList{});
        QVERIFY(yaz(d.filePath(u"sepet/B.cpp"_s), "Sorgu(db, u\"SELECT 1\"_s).ac();\n"));
        QCOMPARE(adsizDeyimler(d.path()).size(), 1);
    }

    void ihlaller_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QByteArray>("icerik");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("sonraki katman") << u"alt/B.cpp"_s << QByteArray("#  include \"ust/A.h\"\n")
                                        << u"src/alt/B.cpp: sonraki katman ust (\"ust/A.h\")"_s;
        QTest::newRow("klasör dışı") << u"ust/A.cpp"_s << QByteArray("#include \"../alt/B.h\"\n")
                                     << u"src/ust/A.cpp: \"../alt/B.h\" klasör dışına çıkıyor"_s;
        QTest::newRow("sırasız klasör")
            << u"yeni/C.h"_s << QByteArray("#pragma once\n") << u"src/yeni katman sırasında yok"_s;
    }

    // A small tree of two layers shows that each kind of breach is found.
    void ihlaller()
    {
        QFETCH(QString, dosya);
        QFETCH(QByteArray, icerik);
        QFETCH(QString, beklenen);
        QTemporaryDir d;
        QVERIFY(d.isValid());
        // "taban" before "alt" before "ust"; ust links taban and alt, alt links taban.
        QVERIFY(yaz(d.filePath(u"taban/T.h"_s), "#pragma once\n"));
        QVERIFY(yaz(d.filePath(u"alt/B.h"_s), "#include \"taban/T.h\"\n"));
        QVERIFY(yaz(d.filePath(u"ust/A.h"_s), "#include \"taban/T.h\"\n#include \"alt/B.h\"\n"));
        const QList<Katman> katmanlar{{u"taban"_s, {}}, {u"alt"_s, {u"taban"_s}}, {u"ust"_s, {u"taban"_s}}};
        QCOMPARE(denetle(d.path(), katmanlar),
                 QStringList{u"src/ust/A.h: alt kütüphanesi bağlanmamış (\"alt/B.h\")"_s});

        const QList<Katman> dogru{
            {u"taban"_s, {}}, {u"alt"_s, {u"taban"_s}}, {u"ust"_s, {u"taban"_s, u"alt"_s}}};
        QCOMPARE(denetle(d.path(), dogru), QStringList{});
        // A link the folder does not use.
        QList<Katman> fazla = dogru;
        fazla[1].baglar << u"ust"_s;
        QVERIFY(denetle(d.path(), fazla).contains(u"src/alt ust kütüphanesini bağlıyor ama kullanmıyor"_s));
        QVERIFY(yaz(d.filePath(dosya), icerik));
        QVERIFY2(denetle(d.path(), dogru).contains(beklenen),
                 qPrintable(denetle(d.path(), dogru).join(u'\n')));
    }
};

QTEST_APPLESS_MAIN(tst_Katmanlar)
#include "tst_katmanlar.moc"
