#pragma once

#include <optional>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

class Baglanti;
class BasiliBelge;
class TProgramUser;
class QWidget;

// A statement's debit and credit totals and the balance they give: debit − credit, rounded to
// the kuruş (the totals are sums of floats); shown as it is under "Borç Bakiye" when positive,
// otherwise as its absolute value under "Alacak Bakiye" (so a zero balance reads "Alacak Bakiye"
// 0).
struct CariToplam
{
    double borc = 0;
    double alacak = 0;

    double bakiye() const;
    bool borcMu() const { return bakiye() > 0; }
    double gosterilen() const;
    QString baslik() const;
};

// The customer header of a printed statement.
struct CariBaslik
{
    QString kod, isim, adres, il, ilce, tel;
};

// The rows of a statement as a procedure returned them.
struct CariHareketler
{
    QSqlRecord alanlar;
    QList<QList<QVariant>> satirlar;
    CariToplam toplam;
    bool bosMu() const { return satirlar.isEmpty(); }
};

namespace CariHesap {

// ap_CariHareket for the customer: the rows and the output totals.
CariHareketler Oku(Baglanti &baglanti, const QString &cariKod);

// The printed statement of a customer from ap_CariHareketDokumu; none when it has no movements.
std::optional<BasiliBelge> Dokum(Baglanti &baglanti, const QString &cariKod, const QString &firmaUnvan);
// Last year's printed statement of the session's customer (header from the session); none when
// there was no movement last year.
std::optional<BasiliBelge> OncekiSeneDokumu(Baglanti &baglanti, const TProgramUser &kullanici,
                                            const QString &firmaUnvan);
// The statement report: title block, customer block, one line per movement, totals.
BasiliBelge Belge(const CariBaslik &baslik, const CariHareketler &hareketler, const QString &firmaUnvan);

// CariHareketDokumuYazdir: the printed statement of any customer in the preview; nothing is
// shown for a customer without movements.
void CariHareketDokumuYazdir(Baglanti &baglanti, const QString &cariKod, const QString &firmaUnvan,
                             QWidget *ebeveyn);

} // namespace CariHesap
