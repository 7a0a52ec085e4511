#pragma once

#include "basket/SepetToplamlari.h"

#include <optional>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

class Baglanti;
class TProgramUser;

// What the basket page does to tb_sepet, apart from any widget: reading the basket in a scope
// with its totals, writing marks, deleting, and moving marked lines to another customer. The
// current customer and the owner values are read from the session user at every call.
class SepetIslemleri
{
public:
    struct Okuma
    {
        QSqlRecord alanlar;
        QList<QList<QVariant>> satirlar;
        SepetToplamlari toplamlar;
    };

    SepetIslemleri(Baglanti &baglanti, const TProgramUser &kullanici);

    // ap_Sepet for the current customer; tumu: every line, otherwise the user's own lines.
    // Totals are read only when there are rows (an empty scope gives no totals).
    Okuma oku(bool tumu) const;
    // The mark of one line, by its key.
    void onayYaz(qint64 anahtar, bool onay) const;
    // The mark of every line of the customer in the scope.
    int tumunuIsaretle(bool onay, bool tumu) const;
    // ap_SepetDelete: the customer's lines in the scope.
    void sepetSil(bool tumu) const;
    // ap_SepetDeleteID: one line, whoever wrote it.
    void satirSil(qint64 anahtar) const;
    // The number of the current customer's basket lines, whoever wrote them.
    int satirAdedi() const;
    // The customer's name when the code is a customer the user may pick (within the
    // representative's own customers when he has a responsibility code); none otherwise.
    std::optional<QString> cariBul(const QString &cariKod) const;
    // ap_SepetCariDegisim: the marked lines of the scope to the target customer.
    void cariDegistir(const QString &yeniCariKod, bool tumu) const;

private:
    Baglanti &m_baglanti;
    const TProgramUser &m_kullanici;
};
