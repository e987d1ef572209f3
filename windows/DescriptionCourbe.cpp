#include "windows/DescriptionCourbe.h"

#include <QStringList>

#include <cmath>

namespace {

namespace c = calculs::courbe;

QString NomDuCiel(c::Ciel ciel)
{
    switch (ciel) {
    case c::Ciel::Jour:
        return QStringLiteral("jour");
    case c::Ciel::Civil:
        return QStringLiteral("crépuscule civil");
    case c::Ciel::Nautique:
        return QStringLiteral("crépuscule nautique");
    case c::Ciel::Astronomique:
        return QStringLiteral("crépuscule astronomique");
    case c::Ciel::Nuit:
        break;
    }
    return QStringLiteral("nuit noire");
}

} // namespace

QString DescriptionDuCiel(const c::TCourbe& courbe)
{
    QStringList bandes;
    for (const c::TBande& b : courbe.bandes)
        bandes << QStringLiteral("%1 de %2 à %3").arg(NomDuCiel(b.ciel), QString::fromLatin1(c::TexteHeureCivile(courbe, b.debut)),
                                  QString::fromLatin1(c::TexteHeureCivile(courbe, b.fin)));
    return QStringLiteral("Ciel : ") + bandes.join(QStringLiteral(", ")) + QLatin1Char('.');
}
