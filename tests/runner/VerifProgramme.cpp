// Checks of the windows, the message boxes, the drawing surfaces and the
// settings file.
#include "platform/Ansi.h"
#include "platform/Form.h"
#include "platform/IniFile.h"
#include "platform/Surface.h"
#include "shell/Principale.h"
#include "shell/Programme.h"
#include "tests/runner/Appel.h"
#include "tests/runner/Cibles.h"
#include "tests/runner/Fichiers.h"
#include "tests/runner/Grammaire.h"
#include "tests/runner/Textes.h"

#include <cstdlib>
#include <limits>

namespace {

// Each check reads its arguments through Appel, compares them with the live windows, the Scene or
// the settings file, and returns silently when they agree. A mismatch goes to Echouer with what
// was expected and what was seen; as that call never returns, the code below a failed test can
// rely on the test having passed. Message and MessagesQuelconques also move the journal's count of
// seen boxes forward, which decides what the next message check finds. FormesProgramme ties each
// function to its keywords, and argument indexes count from the first word after those keywords.
void Legende(const Appel& appel)
{
    QWidget* fenetre = Fenetre(appel, 0);
    const QString attendue = appel.Texte(1);
    if (fenetre->windowTitle() != attendue)
        appel.Echouer(QStringLiteral("the caption of %1 %2").arg(NomDeFenetre(fenetre), Citer(attendue)),
                      Citer(fenetre->windowTitle()));
}

// ---- message boxes

void Message(const Appel& appel)
{
    const QString attendu = appel.Texte(0) + QStringLiteral(" box ") + Citer(appel.Texte(1));
    // Boxes are checked in the order they were shown: if an error box came before a warning box,
    // expecting the warning first fails on the error.
    const Boite* boite = appel.scene.messages.PlusAncienNonVu();
    if (!boite)
        appel.Echouer(attendu, QStringLiteral("no message box"));
    if (NomType(boite->type) != appel.Texte(0) || DepuisUtf8(boite->texte) != appel.Texte(1))
        appel.Echouer(attendu, Decrire(*boite));
    // Reached only on a match, so each successful check uses up one box and the next check looks
    // at the one after it.
    appel.scene.messages.MarquerVu();
}

// Boxes already checked do not count: with two shown and one checked, this fails and describes the
// second.
void AucunMessage(const Appel& appel)
{
    if (const Boite* boite = appel.scene.messages.PlusAncienNonVu())
        appel.Echouer(QStringLiteral("no message box"), Decrire(*boite));
}

// Covers only the boxes noted so far, and passes when there are none; a box shown later must still
// be checked.
void MessagesQuelconques(const Appel& appel)
{
    appel.scene.messages.ToutMarquerVu();
}

// ---- drawing surfaces

QString PlusProche(const platform::Surface::Releve& textes, int x, int y)
{
    const QString rien = QStringLiteral("nothing drawn at (%1, %2)").arg(x).arg(y);
    int meilleur = std::numeric_limits<int>::max();
    QString proche;
    for (const auto& [point, texte] : textes) {
        // Horizontal plus vertical distance: for (12, 17) asked and a text at (10, 20), 2 + 3 = 5.
        const int distance = std::abs(point.first - x) + std::abs(point.second - y);
        // The strict comparison keeps the first text met when two are equally near.
        if (distance < meilleur) {
            meilleur = distance;
            proche = QStringLiteral("; nearest %1 at (%2, %3)").arg(Citer(texte)).arg(point.first).arg(point.second);
        }
    }
    // With no text on the surface, proche is still empty and the message ends after the
    // coordinates.
    return rien + proche;
}

void Dessine(const Appel& appel)
{
    const platform::Surface* surface = Surface(appel, 0);
    const int x = appel.Entier(1), y = appel.Entier(2);
    const QString attendu = appel.Texte(3);
    const auto& textes = surface->Textes();
    // The lookup needs the exact point: a text one pixel away counts as not drawn and shows up
    // only as the nearest one.
    const auto trouve = textes.find({x, y});
    const QString sujet = QStringLiteral("%1 drawn at (%2, %3)").arg(Citer(attendu)).arg(x).arg(y);
    if (trouve == textes.end())
        appel.Echouer(sujet, PlusProche(textes, x, y));
    if (trouve->second != attendu)
        appel.Echouer(sujet, Citer(trouve->second));
}

// Looks at the single point given, not at the area a text covers, so a text starting one pixel
// away does not fail it.
void NonDessine(const Appel& appel)
{
    const platform::Surface* surface = Surface(appel, 0);
    const int x = appel.Entier(1), y = appel.Entier(2);
    const auto trouve = surface->Textes().find({x, y});
    if (trouve != surface->Textes().end())
        appel.Echouer(QStringLiteral("nothing drawn at (%1, %2)").arg(x).arg(y), Citer(trouve->second));
}

// ---- windows

void Ouverte(const Appel& appel)
{
    if (FenetresDuNom(appel.Texte(0)).empty())
        appel.Echouer(QStringLiteral("window %1 open").arg(appel.Texte(0)), QStringLiteral("it closed"));
}

void Fermee(const Appel& appel)
{
    if (!FenetresDuNom(appel.Texte(0)).empty())
        appel.Echouer(QStringLiteral("window %1 closed").arg(appel.Texte(0)), QStringLiteral("it open"));
}

void Nombre(const Appel& appel)
{
    const auto nombre = FenetresDuNom(appel.Texte(0)).size();
    // The cast is harmless because the table's letter n admits natural numbers only; a negative
    // count would wrap to a huge one.
    if (nombre != std::size_t(appel.Entier(1)))
        appel.Echouer(QStringLiteral("%1 instances of %2").arg(appel.Entier(1)).arg(appel.Texte(0)),
                      QString::number(nombre));
}

void Active(const Appel& appel)
{
    // Principale may be null, which is reported like a frame without an active child.
    platform::Form* actif = Principale ? Principale->EnfantActif() : nullptr;
    if (!actif || !PorteLeNom(actif, appel.Texte(0)))
        appel.Echouer(QStringLiteral("%1 the active child").arg(appel.Texte(0)),
                      actif ? NomDeFenetre(actif) : QStringLiteral("no active child"));
}

void Position(const Appel& appel)
{
    platform::Form* form = Formulaire(appel, 0);
    const int gauche = appel.Entier(1), haut = appel.Entier(2);
    if (form->Left() != gauche || form->Top() != haut)
        appel.Echouer(QStringLiteral("%1 at (%2, %3)").arg(NomDeFenetre(form)).arg(gauche).arg(haut),
                      QStringLiteral("(%1, %2)").arg(form->Left()).arg(form->Top()));
}

void EnMarche(const Appel& appel)
{
    if (!appel.scene.demarre || appel.scene.termine)
        appel.Echouer(QStringLiteral("the program running"),
                      appel.scene.termine ? QStringLiteral("it ended") : QStringLiteral("it not started"));
}

void Termine(const Appel& appel)
{
    if (!appel.scene.termine)
        appel.Echouer(QStringLiteral("the program ended"), QStringLiteral("it running"));
}

// ---- the settings file

// A line of the file never holds a line break: reading this means no key.
const std::string Absente = "\n";

void Reglage(const Appel& appel)
{
    const platform::IniFile ini(appel.scene.FichierIni());
    // The value whole, as the file holds it, not cut at the 255 characters of ReadString.
    const std::string lu =
        ini.LireValeurComplete(platform::VersAnsi(appel.Texte(0)), platform::VersAnsi(appel.Texte(1)), Absente);
    // The marker is recognised before decoding, so a key that exists with an empty value shows as
    // an empty quoted text, not as a missing key.
    const QString vu = lu == Absente ? QStringLiteral("no such key") : Citer(platform::DepuisAnsi(lu));
    // Only the unquoted keyword means a missing key; a quoted "absent" is compared as an ordinary
    // value.
    const bool absente = appel.MotCle(2, "absent");
    const QString attendu = absente ? QStringLiteral("no such key") : Citer(appel.Texte(2));
    // Both sides are compared as displayed. A stored value reading no such key cannot pass for a
    // missing one, since Citer puts it in quotes.
    if (vu != attendu)
        appel.Echouer(QStringLiteral("[%1] %2 %3").arg(appel.Texte(0), appel.Texte(1), attendu), vu);
}

// An empty file still counts as present, because LireFichier then returns an empty string rather
// than nothing.
void FichierAbsent(const Appel& appel)
{
    if (LireFichier(appel.scene.FichierIni()))
        appel.Echouer(QStringLiteral("no settings file"), QStringLiteral("one"));
}

void FichierInchange(const Appel& appel)
{
    // The bytes to compare with are taken by `start`; before it there is no reference, so the
    // check passes.
    if (!appel.scene.demarre)
        return;
    const std::optional<std::string> avant = appel.scene.iniAuDemarrage;
    const std::optional<std::string> maintenant = LireFichier(appel.scene.FichierIni());
    const auto decrire = [](const std::optional<std::string>& octets) {
        return octets ? Citer(DepuisUtf8(platform::AnsiEnUtf8(*octets))) : QStringLiteral("no file");
    };
    // Compares raw bytes, and decodes them only for the message. No file both times is equal,
    // while a file created since the start differs even if empty.
    if (avant != maintenant)
        appel.Echouer(QStringLiteral("the settings file unchanged: ") + decrire(avant), decrire(maintenant));
}

} // namespace

// Entries may share leading words, as "expect message" and "expect message none" do, because
// Reconnaitre tries the longest keywords first. The letters must agree with the indexes and types
// each function reads: "wiit" gives Dessine a name, two integers and a text.
std::vector<Forme> FormesProgramme()
{
    return {
        {"expect caption", "wt", "expect caption WINDOW \"TEXT\"", Legende},
        {"expect message", "Kt", "expect message warning|error|information \"TEXT\"", Message},
        {"expect message none", "", "expect message none", AucunMessage},
        {"expect message any", "", "expect message any", MessagesQuelconques},
        {"expect drawn", "wiit", "expect drawn SURFACE X Y \"TEXT\"", Dessine},
        {"expect undrawn", "wii", "expect undrawn SURFACE X Y", NonDessine},
        {"expect open", "w", "expect open WINDOW", Ouverte},
        {"expect closed", "w", "expect closed WINDOW", Fermee},
        {"expect count", "wn", "expect count WINDOW N", Nombre},
        {"expect active", "w", "expect active WINDOW", Active},
        {"expect position", "wii", "expect position WINDOW LEFT TOP", Position},
        {"expect setting", "ttv", "expect setting \"SECTION\" \"KEY\" \"VALUE\"|absent", Reglage},
        {"expect settings-file absent", "", "expect settings-file absent", FichierAbsent},
        {"expect settings-file unchanged", "", "expect settings-file unchanged", FichierInchange},
        {"expect running", "", "expect running", EnMarche},
        {"expect ended", "", "expect ended", Termine},
    };
}
