#include "platform/Placement.h"

#include "platform/Form.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>

namespace platform {

QWidget* FenetreOrigine()
{
    if (Form* form = FormDe(QApplication::focusWidget()))
        return form->Cadre();
    return QApplication::activeWindow();
}

namespace {

// The start of a length placed at debut, moved inside [bas, haut] as far
// as it fits (its start first when it is longer).
int DansLEcran(int debut, int longueur, int bas, int haut)
{
    return std::max(bas, std::min(debut, haut + 1 - longueur));
}

} // namespace

void CentrerSur(QWidget* fenetre, const QWidget* origine)
{
    const QRect cible(origine->mapToGlobal(QPoint(0, 0)), origine->size());
    QRect place(QPoint(0, 0), fenetre->frameGeometry().size());
    place.moveCenter(cible.center());
    const QRect ecran = origine->screen()->availableGeometry();
    fenetre->move(DansLEcran(place.left(), place.width(), ecran.left(), ecran.right()),
                  DansLEcran(place.top(), place.height(), ecran.top(), ecran.bottom()));
}

} // namespace platform
