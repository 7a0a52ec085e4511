/*
 * Runs one look-up from start to finish: the restrictions and the kind are set before the modal
 * loop, and the value is copied out before the window is destroyed.
 */
#include "shared/TRehber.h"

#include "shared/TBaseRehberForm.h"
#include "ui/Mesajlar.h"

#include <memory>

bool TRehber::RehberCreate(Baglanti &baglanti, TRehberListType xRehber, bool bZorunlu, QString &result,
                           const QList<RehberKisiti> &sListKisit, QWidget *parent)
{
    Q_UNUSED(bZorunlu);
    auto form = std::make_unique<TBaseRehberForm>(baglanti, parent);
    for (const RehberKisiti &k : sListKisit)
        form->KisitEkle(k);
    form->RehberKur(xRehber);
    ModalGoster(form.get());
    // An accepted row whose returned value is empty counts as no choice.
    result = form->result() == QDialog::Accepted ? form->ReturnValue : QString();
    return !result.isEmpty();
}
