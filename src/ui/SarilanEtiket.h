#pragma once

#include <QLabel>

class QScrollArea;
class QTextLayout;

// A label of plain text that wraps at word boundaries and, where a word is wider than the label
// (a path, a code, a search text without blanks), inside the word: no text is cut at the right
// edge. text() stays the text as given; line breaks in it are kept.
class SarilanEtiket : public QLabel
{
    Q_OBJECT

public:
    explicit SarilanEtiket(QWidget *ebeveyn = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The label in a frameless scroll area of its parent, for message windows: the window
    // grows to the text (pencereyiUzat), and a text taller than the screen scrolls.
    QScrollArea *kaydirmaliKur(QWidget *ebeveyn);
    // Makes the window, laid out at its design size, tall enough for the label's text in the
    // scroll area, at most four fifths of the screen; never lower than the design height.
    static void pencereyiUzat(QWidget *pencere, QScrollArea *alan, QSize tasarim);

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    // Lays the text out in lines of the width; returns the height it takes.
    qreal yerlestir(QTextLayout &yerlesim, qreal genislik) const;
    int kenarlar() const;
};
