// Windows that hold still: in each window and dialog, every text that comes
// and goes (warnings, the stale-result label, verdicts, units, site names of
// the longest length allowed) shows and hides without moving or resizing any
// other control, and shows whole.
#include "tests/layout/Coupures.h"
#include "tests/layout/Programme.h"

#include "platform/Controles.h"
#include "platform/Form.h"
#include "shell/Programme.h"
#include "sites/ChangeLieu.h"
#include "sites/NouLieu.h"
#include "windows/FormDap.h"

#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// A name of 20 characters, the longest a site may have, in wide letters.
const QString NomLong = QStringLiteral("WWWWWWWWWWWWWWWWWWWW");

struct Passager {
    const char* controle;
    // The texts the program writes there; none: a label shown and hidden.
    std::vector<QString> textes;
};

struct Fenetre {
    const char* nom;
    int numero; // a calculator window, or 0 for a dialog
    platform::Form* (*dialogue)();
    std::vector<Passager> passagers;
};

void PrintTo(const Fenetre& fenetre, std::ostream* os)
{
    *os << fenetre.nom;
}

const QString Possible = QStringLiteral("  Possible sans suivi équatorial  ");
const QString Impossible = QStringLiteral("  Impossible sans suivi équatorial  ");

const Fenetre Fenetres[] = {
    {"Precession", 1, nullptr, {{"Label17", {}}}},
    {"LocalCoordinates", 12, nullptr,
     {{"Label18", {}}, {"LieuLabel", {NomLong + QStringLiteral(" / +48:50 / -002:20 / +12")}}}},
    {"Distances", 3, nullptr, {{"Label5", {}}}},
    {"JulianDay", 5, nullptr, {{"Label3", {}}}},
    {"Interval", 6, nullptr, {{"Label1", {}}}},
    {"Separation", 8, nullptr, {{"Label12", {}}}},
    {"LimitingMagnitude", 9, nullptr, {{"Label2", {}}, {"Label5", {Possible, Impossible}}}},
    {"Exposure", 10, nullptr,
     {{"Label6", {}},
      {"Label5", {QStringLiteral("seconde(s)"), QStringLiteral("minute(s)")}},
      {"Label7", {QString(), QStringLiteral("Impossible sans suivi équatorial"), Impossible, Possible}}}},
    {"NewSiteDialog", 0, [] { return static_cast<platform::Form*>(NouLieu); },
     {{"Label5", {}}, {"Label6", {}}, {"Label7", {}}}},
    {"SiteChangeDialog", 0, [] { return static_cast<platform::Form*>(ChangeLieu); },
     {{"Label1", {NomLong + QStringLiteral("/ +48:50, -002:20, +12"), QStringLiteral("Paris /+48:50, -002:20")}},
      {"Label4", {NomLong, QStringLiteral("Paris")}},
      {"ComboBox1", {NomLong, QStringLiteral("Paris")}}}},
    {"ApparentDiameterDialog", 0, [] { return static_cast<platform::Form*>(FormDap); }, {{"Label4", {}}}},
};

// Where each visible control of a window stands, relative to the window.
std::map<QWidget*, QRect> Places(QWidget* fenetre)
{
    std::map<QWidget*, QRect> places;
    for (QWidget* w : fenetre->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && w->isVisibleTo(fenetre))
            places[w] = QRect(w->mapTo(fenetre, QPoint(0, 0)), w->size());
    return places;
}

void VerifierImmobile(QWidget* fenetre, const std::map<QWidget*, QRect>& avant, const QString& etat)
{
    Traiter();
    for (const auto& [controle, place] : Places(fenetre)) {
        const auto trouve = avant.find(controle);
        if (trouve != avant.end()) {
            EXPECT_EQ(trouve->second, place) << qPrintable(controle->objectName()) << " moved with " << qPrintable(etat);
        }
    }
    VerifierControles(fenetre);
}

void EcrireTexte(QWidget* controle, const QString& texte)
{
    if (auto* liste = qobject_cast<platform::ComboBox*>(controle))
        liste->SetTexte(texte);
    else
        qobject_cast<QLabel*>(controle)->setText(texte);
}

QString TexteDe(QWidget* controle)
{
    if (auto* liste = qobject_cast<platform::ComboBox*>(controle))
        return liste->Texte();
    return qobject_cast<QLabel*>(controle)->text();
}

// Every state of each passing text in turn, then its first state back.
void Parcourir(QWidget* fenetre, const std::vector<Passager>& passagers)
{
    const auto avant = Places(fenetre);
    for (const Passager& passager : passagers) {
        QWidget* controle = fenetre->findChild<QWidget*>(QString::fromUtf8(passager.controle));
        ASSERT_NE(controle, nullptr) << passager.controle;
        const bool visible = controle->isVisible();
        const QString texte = TexteDe(controle);
        const QString nom = QString::fromUtf8(passager.controle);
        if (passager.textes.empty()) {
            controle->setVisible(!visible);
            VerifierImmobile(fenetre, avant, nom + (visible ? QStringLiteral(" hidden") : QStringLiteral(" shown")));
            controle->setVisible(visible);
            VerifierImmobile(fenetre, avant, nom + QStringLiteral(" back"));
        }
        for (const QString& autre : passager.textes) {
            EcrireTexte(controle, autre);
            VerifierImmobile(fenetre, avant, nom + QStringLiteral(" \"") + autre + QLatin1Char('"'));
        }
        EcrireTexte(controle, texte);
    }
}

class Immobile : public ::testing::TestWithParam<Fenetre> {};

TEST_P(Immobile, NoControlMovesWhenATextComesOrGoes)
{
    const Fenetre& f = GetParam();
    if (f.numero) {
        QMdiSubWindow* cadre = Programme().Ouvrir(f.numero);
        ASSERT_NE(cadre, nullptr);
        Parcourir(cadre->widget(), f.passagers);
        Programme().Fermer(cadre);
    } else {
        platform::Form* dialogue = f.dialogue();
        dialogue->show();
        Traiter();
        Parcourir(dialogue, f.passagers);
        dialogue->hide();
    }
    Programme().OublierMessages();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, Immobile, ::testing::ValuesIn(Fenetres),
                         [](const auto& info) { return std::string(info.param.nom); });

} // namespace
