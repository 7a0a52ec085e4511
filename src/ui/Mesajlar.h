#pragma once

#include <functional>
#include <QString>

class QDialog;

// Every message and question reaches the user through these (or through the responder that
// tests install, see MesajYanitlayici).

// The modal message window TfrmUyari. Kind 0 positive, 1 caution, 2 warning.
void UyariGoster(const QString &metin, int tur = 1);

// The system message box with the error icon and one button, for errors below the program's own
// windows (a settings file that cannot be read).
void HataKutusuGoster(const QString &metin, const QString &baslik);

// The modal confirmation window TfrmSorgu (caption "Onay"); true when "Evet" was chosen.
bool OnaySor(const QString &metin);

// Shows any other modal window: exec() on screen, or handed to the installed responder.
int ModalGoster(QDialog *pencere);

// The shell's ModalBegin/ModalEnd: called around every modal window shown through the three
// routines above (the dimming window hangs on them). Empty functions remove the hooks.
void ModalKancalariKur(std::function<void()> modalBegin, std::function<void()> modalEnd);
