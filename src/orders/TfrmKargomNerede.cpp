/*
 * Fills the whole dialog with a web view, without margins, and sends it to the given address
 * already during construction, before the window is shown.
 */
#include "orders/TfrmKargomNerede.h"

#include "ui/WebGorunum.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmKargomNerede::TfrmKargomNerede(const QString &adres, QWidget *parent) : QDialog(parent)
{
    setObjectName(u"frmKargomNerede"_s);
    setWindowTitle(u"Kargom Nerede"_s);
    resize(900, 600);
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    WebBrowser = new WebGorunum(this);
    WebBrowser->setObjectName(u"WebBrowser"_s);
    duzen->addWidget(WebBrowser);
    WebBrowser->gezin(adres);
}
