#pragma once

#include <optional>
#include <QDialog>
#include <QString>

class Baglanti;
class QListWidget;
class QPushButton;

// "Tedarikçi Listesi": one card per supplier brand (a brand that is empty or NULL has none); a
// key typed anywhere in the window moves to the first brand that begins with it (exact case), a
// click on a card chooses that brand and closes the window, "İptal" closes it without a choice.
class TfrmTedarikci : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmTedarikci(Baglanti &baglanti, QWidget *parent = nullptr);
    ~TfrmTedarikci() override;

    // Opens the brand list (qryPosMakbuz); errors reach the caller.
    void FormShow();
    // The chosen brand, when a card was clicked.
    const std::optional<QString> &secilen() const { return m_secilen; }
    // The window's key handling: the first brand beginning with the character.
    void markayaGit(const QString &karakter);

    // Shows the window modally and frees it; the chosen brand, if any.
    static std::optional<QString> Ac(Baglanti &baglanti, QWidget *parent);

    QListWidget *cardMarka = nullptr;
    QPushButton *btnIptal = nullptr;

protected:
    void keyReleaseEvent(QKeyEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    Baglanti &m_baglanti;
    std::optional<QString> m_secilen;
};
