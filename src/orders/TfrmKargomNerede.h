#pragma once

#include <QDialog>

class WebGorunum;

// The window "Kargom Nerede": the carrier's tracking page of a shipment in the embedded view.
class TfrmKargomNerede : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmKargomNerede(const QString &adres, QWidget *parent = nullptr);
    WebGorunum *WebBrowser = nullptr;
};
