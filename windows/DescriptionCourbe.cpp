/*
 * Puts a computed night curve into French sentences. Each public function reads one part of the
 * curve or series and returns a finished text, empty where the Moon, the horizon profile or its
 * crossings are absent. Times come from the marks' own texts or from TexteHeureCivile. Etendues
 * turns a condition on the sampled points into time ranges, while the horizon's ranges are built
 * from its marks.
 */
#include "windows/DescriptionCourbe.h"

#include <QStringList>

#include <cmath>
#include <functional>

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
    // Night leaves the switch for the final return, which also gives a value to a function that
    // must return one on every path.
    case c::Ciel::Nuit:
        break;
    }
    return QStringLiteral("nuit noire");
}

// "de 20:05 à 21:30 et de 04:10 à 12:00": the stretches of the points
// where condition holds; empty when it never does.
QString Etendues(const c::TCourbe& courbe, const std::function<bool(std::size_t)>& condition)
{
    QStringList etendues;
    std::size_t debut = 0;
    bool dedans = false;
    // One turn past the last point, where vrai is forced to false, closes a stretch still open at
    // the end. If the condition holds at points 1, 2 and 4 of 0 to 4, the result is "de t1 à t2 et
    // de t4 à t4", each range ending at the last point that satisfies it.
    for (std::size_t i = 0; i <= courbe.points.size(); ++i) {
        const bool vrai = i < courbe.points.size() && condition(i);
        if (vrai && !dedans)
            debut = i;
        else if (!vrai && dedans)
            etendues << QStringLiteral("de %1 à %2").arg(QString::fromLatin1(c::TexteHeureCivile(courbe, courbe.points[debut].heure)),
                                                      QString::fromLatin1(c::TexteHeureCivile(courbe, courbe.points[i - 1].heure)));
        dedans = vrai;
    }
    return etendues.join(QStringLiteral(" et "));
}

} // namespace

QString DescriptionDeLObjet(const QString& nom, const c::TSerie& serie)
{
    QStringList marques;
    for (const c::TMarque& m : serie.marques)
        marques << (m.evenement == c::Evenement::Lever     ? QStringLiteral("lever ")
                    : m.evenement == c::Evenement::Passage ? QStringLiteral("passage ")
                                                           : QStringLiteral("coucher "))
                       + QString::fromLatin1(m.texte);
    // True once the series has a rise or a set, not when the object is up. Without either, the
    // altitude keeps its sign all night, so the first one is enough to tell; a transit alone gives
    // "passage 23:10, levé toute la nuit".
    bool leve = false;
    for (const c::TMarque& m : serie.marques)
        leve = leve || m.evenement != c::Evenement::Passage;
    if (!leve && !serie.hauteurs.empty())
        marques << (serie.hauteurs.front() > 0 ? QStringLiteral("levé toute la nuit")
                                               : QStringLiteral("couché toute la nuit"));
    return nom + QStringLiteral(" : ") + marques.join(QStringLiteral(", ")) + QLatin1Char('.');
}

QString DescriptionDeLaLune(const c::TCourbe& courbe)
{
    if (courbe.lune.empty())
        return {};
    // The condition indexes lune by point number, so lune needs an altitude for each point. An
    // altitude of exactly 0 counts as set.
    const QString levee = Etendues(courbe, [&](std::size_t i) { return courbe.lune[i] > 0; });
    // The fraction runs from 0 to 1: 0.427 becomes 42.7, shown as 43 %.
    return QStringLiteral("Lune éclairée à %1 % : ").arg(std::lround(courbe.fractionLune * 100))
           + (levee.isEmpty() ? QStringLiteral("couchée toute la nuit") : QStringLiteral("levée ") + levee)
           + QLatin1Char('.');
}

QString DescriptionDeLHorizon(const c::TCourbe& courbe, const QString& nom)
{
    if (courbe.horizon.empty())
        return {};
    // Each hidden stretch runs from a disappearance, or the curve's start,
    // to the next reappearance, or its end.
    const std::vector<c::TMarque>& marques = courbe.marquesHorizon;
    // Without a crossing the star stays on one side of the profile, so comparing the first point
    // settles the whole night. The curve must have points whenever it has a horizon.
    const bool cacheAuDebut = marques.empty() ? courbe.points.front().astre < courbe.horizon.front()
                                              : marques.front().evenement == c::Evenement::Lever;
    const QString astre = nom.isEmpty() ? QStringLiteral("l'astre") : nom;
    if (marques.empty())
        return QStringLiteral("Horizon local : ") + astre
               + (cacheAuDebut ? QStringLiteral(" y est caché toute la nuit.") : QStringLiteral(" n'y est jamais caché."));
    QStringList caches;
    // Start of the current hidden stretch. The curve's start serves when the first mark is a
    // reappearance. For a curve from 12:00 to 12:00 with a reappearance at 21:30 and a
    // disappearance at 04:10, the ranges are "de 12:00 à 21:30 et de 04:10 à 12:00". The marks
    // must be in time order.
    QString debut = QString::fromLatin1(c::TexteHeureCivile(courbe, courbe.points.front().heure));
    for (const c::TMarque& m : marques) {
        if (m.evenement == c::Evenement::Coucher)
            debut = QString::fromLatin1(m.texte);
        else
            caches << QStringLiteral("de %1 à %2").arg(debut, QString::fromLatin1(m.texte));
    }
    // A last disappearance has no reappearance to close it, so the curve's end does.
    if (marques.back().evenement == c::Evenement::Coucher)
        caches << QStringLiteral("de %1 à %2").arg(debut, QString::fromLatin1(c::TexteHeureCivile(courbe, courbe.points.back().heure)));
    return QStringLiteral("Horizon local : ") + astre + QStringLiteral(" y est caché ") + caches.join(QStringLiteral(" et "))
           + QLatin1Char('.');
}

QString EvenementsDeLHorizon(const c::TCourbe& courbe)
{
    // No final full stop, unlike the sentences above. A star hidden all night has no marks and
    // also gives an empty text.
    QStringList textes;
    for (const c::TMarque& m : courbe.marquesHorizon)
        textes << (m.evenement == c::Evenement::Lever ? QStringLiteral("réapparition ") : QStringLiteral("disparition "))
                      + QString::fromLatin1(m.texte);
    return textes.isEmpty() ? QString() : QStringLiteral("Horizon local : ") + textes.join(QStringLiteral(", "));
}

QString DescriptionDuCiel(const c::TCourbe& courbe)
{
    QStringList bandes;
    // The bands are told in the order the curve stores them.
    for (const c::TBande& b : courbe.bandes)
        bandes << QStringLiteral("%1 de %2 à %3").arg(NomDuCiel(b.ciel), QString::fromLatin1(c::TexteHeureCivile(courbe, b.debut)),
                                  QString::fromLatin1(c::TexteHeureCivile(courbe, b.fin)));
    return QStringLiteral("Ciel : ") + bandes.join(QStringLiteral(", ")) + QLatin1Char('.');
}
