#pragma once

#include <functional>
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class SepetIslemleri;

// The window TfrmSepetCariDegistirme: moves the marked basket lines of the scope to another
// customer. The target is checked against the customers the user may pick when the code box is
// left and once more when "Değiştir" is pressed, so an unknown or foreign code is never sent.
class SepetCariDegistirmePenceresi : public QDialog
{
    Q_OBJECT

public:
    SepetCariDegistirmePenceresi(const SepetIslemleri &islemler, const QString &cariKod,
                                 const QString &cariIsim, bool tumSepet, QWidget *parent = nullptr);

    // The customer guide behind "..." (btnRehber, with the representative's restriction), opened
    // over the given window; it gives the chosen code or an empty text, which goes into the
    // target code box. Without one the button does nothing.
    void setRehber(std::function<QString(QWidget *)> rehber) { m_rehber = std::move(rehber); }

    void kodDenetle(); // leaving the target code box
    void degistir();   // "Değiştir"

private:
    const SepetIslemleri &m_islemler;
    QString m_cariKod;
    bool m_tumSepet;
    std::function<QString(QWidget *)> m_rehber;
    QLineEdit *m_yeniKod;
    QLineEdit *m_yeniIsim;
};
