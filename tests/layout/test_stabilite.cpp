// Windows that hold still: in each window of the table of the windows and
// each dialog, every text that comes and goes (warnings, the stale-result
// label, verdicts, units, site names of the longest length allowed) shows
// and hides without moving or resizing any other control, and shows whole.
#include "tests/layout/Coupures.h"
#include "tests/layout/Programme.h"

#include "platform/Controles.h"
#include "platform/Form.h"
#include "shell/Programme.h"
#include "sites/ChangeLieu.h"
#include "sites/NouLieu.h"
#include "windows/FormAzt.h"
#include "windows/FormDap.h"
#include "windows/FormPhEto.h"
#include "windows/FormPho.h"
#include "windows/Registre.h"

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

struct Dialogue {
    const char* nom;
    platform::Form* (*dialogue)();
    std::vector<Passager> passagers;
};

void PrintTo(const Dialogue& dialogue, std::ostream* os)
{
    *os << dialogue.nom;
}

const QString Possible = QStringLiteral("  Possible sans suivi équatorial  ");
const QString Impossible = QStringLiteral("  Impossible sans suivi équatorial  ");

// The texts some calculator windows write into their passing controls;
// every window's passing labels (the stale-result label) are found in it.
const std::map<const QMetaObject*, std::vector<Passager>>& TextesDesFenetres()
{
    static const std::map<const QMetaObject*, std::vector<Passager>> textes = {
        {&TFormAzt::staticMetaObject, {{"LieuLabel", {NomLong + QStringLiteral(" / +48:50 / -002:20 / +12")}}}},
        {&TFormPhEto::staticMetaObject, {{"Label5", {Possible, Impossible}}}},
        {&TFormPho::staticMetaObject,
         {{"Label5", {QStringLiteral("seconde(s)"), QStringLiteral("minute(s)")}},
          {"Label7", {QString(), QStringLiteral("Impossible sans suivi équatorial"), Impossible, Possible}}}},
    };
    return textes;
}

// The labels of a window that keep their room while hidden, each to be
// shown and hidden.
std::vector<Passager> LabelsPassagers(QWidget* fenetre)
{
    std::vector<Passager> passagers;
    static std::vector<QByteArray> noms;
    for (const platform::Label* label : fenetre->findChildren<platform::Label*>())
        if (label->sizePolicy().retainSizeWhenHidden()) {
            noms.push_back(label->objectName().toUtf8());
            passagers.push_back({noms.back().constData(), {}});
        }
    return passagers;
}

const Dialogue Dialogues[] = {
    {"NewSiteDialog", [] { return static_cast<platform::Form*>(NouLieu); },
     {{"Label5", {}}, {"Label6", {}}, {"Label7", {}},
      {"LabelFuseauPropose",
       {QStringLiteral("Fuseau proposé d'après le lieu de la liste le plus proche : Saint-Rémy-de-Provence "
                       "(République démocratique du Congo), à 12345 km."),
        QStringLiteral("Fuseau proposé d'après le lieu de la liste le plus proche : Lyon (France), à 3 km.")}}}},
    {"SiteChangeDialog", [] { return static_cast<platform::Form*>(ChangeLieu); },
     {{"Label1", {NomLong + QStringLiteral("/ +48:50, -002:20, +12"), QStringLiteral("Paris /+48:50, -002:20")}},
      {"Label4", {NomLong, QStringLiteral("Paris")}},
      {"ComboBox1", {NomLong, QStringLiteral("Paris")}}}},
    {"ApparentDiameterDialog", [] { return static_cast<platform::Form*>(FormDap); }, {{"Label4", {}}}},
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

class Immobile : public ::testing::TestWithParam<int> {};

TEST_P(Immobile, NoControlMovesWhenATextComesOrGoes)
{
    const DescriptionFenetre& description = *DescriptionDe(GetParam());
    QMdiSubWindow* cadre = Programme().Ouvrir(description.numero);
    ASSERT_NE(cadre, nullptr);
    std::vector<Passager> passagers = LabelsPassagers(cadre->widget());
    EXPECT_FALSE(passagers.empty()) << "every calculator window has its stale-result label";
    const auto textes = TextesDesFenetres().find(description.classe.type);
    if (textes != TextesDesFenetres().end())
        passagers.insert(passagers.end(), textes->second.begin(), textes->second.end());
    Parcourir(cadre->widget(), passagers);
    Programme().Fermer(cadre);
    Programme().OublierMessages();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, Immobile, ::testing::ValuesIn(NumerosFenetres()),
                         [](const auto& info) { return DescriptionDe(info.param)->Classe(); });

class DialogueImmobile : public ::testing::TestWithParam<Dialogue> {};

TEST_P(DialogueImmobile, NoControlMovesWhenATextComesOrGoes)
{
    platform::Form* dialogue = GetParam().dialogue();
    dialogue->show();
    Traiter();
    Parcourir(dialogue, GetParam().passagers);
    dialogue->hide();
    Programme().OublierMessages();
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogueImmobile, ::testing::ValuesIn(Dialogues),
                         [](const auto& info) { return std::string(info.param.nom); });

} // namespace
