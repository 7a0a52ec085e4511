#pragma once

#include <QUrl>
#include <QWidget>

class QLabel;

// The embedded web page of the pages that show one (stock reports, invoice viewer, payments).
// Built with Qt WebEngine it shows the page itself; otherwise it shows the address as a link and
// opens it in the system browser. Only http and https addresses are ever opened.
class WebGorunum : public QWidget
{
    Q_OBJECT

public:
    explicit WebGorunum(QWidget *parent = nullptr);

    // True when pages are shown inside the program (a Qt WebEngine build).
    static bool gomuluMu();
    // Opens an http/https address in the system browser; false when refused or not opened.
    static bool sistemTarayicisindaAc(const QString &adres);

    // Navigates to the address; false (and nothing happens) unless it is an http/https URL.
    bool gezin(const QString &adres);
    QUrl adres() const { return m_adres; }
    // Loads the page shown again (the one the user browsed to); nothing before a first address.
    void yenile();

    // The widget that shows the page: the QWebEngineView in a WebEngine build, the link label
    // otherwise.
    QWidget *icGorunum() const { return m_ic; }

Q_SIGNALS:
    void adresDegisti(const QUrl &adres);

private:
    QWidget *m_ic = nullptr;
    QLabel *m_baglanti = nullptr;
    QUrl m_adres;
};
