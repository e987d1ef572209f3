// The night's folder's pages (calculations/DossierNuit.h), black on
// white: the summary and the list's stretches first, then a page per
// object with its stretch, its curve and its finder chart.
#pragma once

#include "calculations/DossierNuit.h"
#include "windows/carte/ModuleCarte.h"

namespace carte {

TPages PagesDuDossier(const calculs::dossier::TDossierNuit& dossier);

// The curve's altitude against civil time, printed: the object's and the
// Sun's, the minimum altitude dashed, the hours under the axis.
void DessinerCourbeImprimee(QPainter& peintre, const calculs::courbe::TCourbe& courbe, const QString& nom,
                    const QRectF& cadre);

} // namespace carte
