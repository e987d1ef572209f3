/*
 * Decides whether a message box is one that its window is expected to show. The accepted texts sit
 * in one table keyed by class name, filled from small list functions at its first use and shared
 * by both public functions. A check goes through the kind of box, the class, then the text with
 * its line breaks unified, and last a pattern for messages that quote a value. Listed texts are
 * compared whole, so one changed space or accent makes a message unexpected.
 */
#include "tests/random/Attendus.h"

#include <QRegularExpression>
#include <QStringList>

#include <map>

namespace {

const QString Incorrectes = QStringLiteral("Données incorrectes");

// Ten texts: four for each date name, its lower and upper bound with and without the line giving
// the time, then two that name no date.
QStringList HorsLimites()
{
    QStringList messages;
    for (const char* date : {"Date1", "Date2"}) {
        const QString avant = QStringLiteral("Données hors limites\n%1 < 01-01-4713<").arg(date);
        const QString apres = QStringLiteral("Données hors limites\n%1 > 31-12-9999").arg(date);
        messages << avant << avant + "\nà 12:00h" << apres << apres + "\nà 23:59h";
    }
    messages << QStringLiteral("Cette valeur doit\nêtre inférieure\nen valeur absolue\n100 000 000 !!");
    return messages << Incorrectes;
}

QStringList JoursJuliens()
{
    return {Incorrectes,
            QStringLiteral("Année extérieure à l'intervalle\n-4713-01-01 / 12:00 .. 9999"),
            QStringLiteral("Année extérieure à l'intervalle\n-4712-01-01.5000 .. 9999"),
            QStringLiteral("Pour l'année +9999, la date ne doit\npas être >12-31.9993"),
            QStringLiteral("Le module ne traite pas\nles dates juliennes négatives"),
            QStringLiteral("La date julienne ne pas être\nsupérieure à 5 373 484.4993")};
}

// The field window's refusals, one per input.
QStringList RefusChamp()
{
    // A missing focal length has its own wording, so it stays outside the loop, which puts the
    // same prefix and a final stop around each of the others.
    QStringList messages = {QStringLiteral("Il manque la focale (mm).")};
    for (const char* refus : {"la focale (mm) doit être un nombre de 1 à 100 000",
                              "le diamètre (mm) doit être un nombre de 1 à 10 000",
                              "le facteur de la Barlow ou du réducteur doit être un nombre de 0,1 à 10",
                              "la focale de l'oculaire (mm) doit être un nombre de 1 à 1 000",
                              "le champ apparent de l'oculaire (°) doit être un nombre de 1 à 179",
                              "la largeur du capteur (mm) doit être un nombre de 0,1 à 1 000",
                              "la hauteur du capteur (mm) doit être un nombre de 0,1 à 1 000",
                              "la taille des pixels (µm) doit être un nombre de 0,1 à 100",
                              "le seeing (secondes d'arc) doit être un nombre de 0,1 à 60",
                              "la déclinaison (°) doit être un nombre de -89,9 à +89,9"})
        messages << QStringLiteral("Donnée refusée : ") + QString::fromUtf8(refus) + u'.';
    return messages;
}

// Literal messages of each window; the precession window also quotes its
// equinox text in the platform's conversion messages.
const std::map<QString, QStringList>& Messages()
{
    // Static, so that every call returns the same map: MessageAttendu compares an iterator from
    // one call with the end from another. The empty list of FormDap means that no message is
    // accepted from it.
    static const std::map<QString, QStringList> messages = {
        {"TFormPre", {QStringLiteral("Données non valables")}},
        {"TFormAzt", {Incorrectes}},
        {"TFormJulCal", JoursJuliens()},
        {"TForm1", HorsLimites()},
        {"TFormSep", {Incorrectes}},
        {"TFormDis", {Incorrectes}},
        {"TFormPhEto", {Incorrectes}},
        {"TFormPho", {Incorrectes}},
        {"TFormChamp", RefusChamp()},
        {"FormDap", {}},
    };
    return messages;
}

bool ConversionRefusee(const QString& classe, const QString& texte)
{
    // The quoted value can be anything, line breaks included, hence the option that lets the dot
    // match them too.
    static const QRegularExpression conversion(
        QStringLiteral("^'.*' n'est pas une valeur (flottante|entière) correcte$"),
        QRegularExpression::DotMatchesEverythingOption);
    return classe == QLatin1String("TFormPre") && conversion.match(texte).hasMatch();
}

QString LignesUnifiees(const std::string& texte)
{
    // Both two-character breaks become a single "\n", the form used in the table: "a\r\nb" and
    // "a\n\rb" each give "a\nb". A lone "\r" is left as it is.
    QString t = QString::fromStdString(texte);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    return t;
}

} // namespace

bool MessageAttendu(const QString& classe, platform::TypeMessage type, const std::string& texte)
{
    if (type != platform::TypeMessage::Erreur)
        return false;
    const auto fenetre = Messages().find(classe);
    if (fenetre == Messages().end())
        return false;
    const QString lignes = LignesUnifiees(texte);
    // The pattern gets the text as it came, since its dot already accepts any line break.
    return fenetre->second.contains(lignes) || ConversionRefusee(classe, QString::fromStdString(texte));
}

QStringList ClassesAvecMessages()
{
    QStringList classes;
    for (const auto& [classe, messages] : Messages())
        classes << classe;
    return classes;
}
