#pragma once

#include <QFrame>

class QLabel;
class QPushButton;
class QProgressBar;

// The wait window "Lütfen Bekleyin..." shown during long operations: frameless, always on top,
// centred on the main window. The shell creates the program's one instance and registers it;
// BeklemePenceresi shows it for the length of an operation.
class TfrmPreloader : public QFrame
{
    Q_OBJECT

public:
    explicit TfrmPreloader(QWidget *parent = nullptr);
    ~TfrmPreloader() override;

    // Shows it centred and lets it paint before the caller goes on with its work.
    void goster();
    void gizle();
    // "Vazgeç" under the text while an operation that can be stopped runs; hidden otherwise.
    void setVazgecilebilir(bool acik);

    // The registered instance, or nullptr.
    static TfrmPreloader *etkin();
    static void kur(TfrmPreloader *pencere);

    QLabel *lblBekle;
    QProgressBar *prgMesgul;
    QPushButton *btnVazgec;

Q_SIGNALS:
    void vazgecildi();
};

// Shows the registered wait window, if any is showing it hides it.
void BeklemeGoster();
void BeklemeGizle();
