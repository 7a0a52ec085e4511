#pragma once

#include <QLayout>
#include <QList>

// A layout that puts its widgets in a row from the left and goes on in a further row where the
// width ends, so that a strip of buttons narrower than its buttons wraps instead of cutting
// them or widening the window. Hidden widgets take no place.
class SarmaDuzeni : public QLayout
{
public:
    explicit SarmaDuzeni(QWidget *ebeveyn = nullptr, int bosluk = 2);
    ~SarmaDuzeni() override;

    // The widget at this place of the order (the end for a place out of range).
    void insertWidget(int sira, QWidget *w);

    void addItem(QLayoutItem *oge) override;
    int count() const override { return int(m_ogeler.size()); }
    QLayoutItem *itemAt(int sira) const override;
    QLayoutItem *takeAt(int sira) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &alan) override;

private:
    // Places the items in the rectangle (or only measures, when yerlestir is false); returns
    // the height used.
    int diz(const QRect &alan, bool yerlestir) const;

    QList<QLayoutItem *> m_ogeler;
};
