#pragma once

#include <QObject>

class QSoundEffect;

// The monitor's built-in signal: the wave sound of the resource ses_wav, played asynchronously
// from memory (never the system's default sound). Without Qt Multimedia in the build it is
// silent.
class SiparisOnaySesi : public QObject
{
    Q_OBJECT

public:
    explicit SiparisOnaySesi(QObject *parent = nullptr);
    ~SiparisOnaySesi() override;

    // Loads the sound (done by the first cal() too); the shell may call it at start-up.
    void yukle();
    void cal();

    // The resource the sound comes from.
    static QString kaynak();

private:
    // Present whether or not the build has Qt Multimedia, so the class has one layout for all
    // users of this header.
    QSoundEffect *m_ses = nullptr;
};
