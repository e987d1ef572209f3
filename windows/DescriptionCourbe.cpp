#include "windows/DescriptionCourbe.h"

#include <QStringList>

#include <cmath>

namespace {

namespace c = calculs::courbe;

// Hours from 0 h of the date (12 to 36) as "HH:MM".
QString Heure(double heures)
{
    const long minutes = std::lround(heures * 60);
    return QStringLiteral("%1:%2").arg(minutes / 60 % 24, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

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
        bandes << QStringLiteral("%1 de %2 à %3").arg(NomDuCiel(b.ciel), Heure(b.debut), Heure(b.fin));
    return QStringLiteral("Ciel : ") + bandes.join(QStringLiteral(", ")) + QLatin1Char('.');
}
