#include "tests/runner/Enfant.h"

#include "platform/Form.h"
#include "platform/Horloge.h"
#include "platform/Module.h"
#include "platform/MessageDlg.h"
#include "platform/Systeme.h"
#include "state/Catalogues.h"
#include "tests/runner/Execution.h"
#include "tests/runner/Scene.h"

#include <QApplication>

#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <fstream>

namespace {

// Records the box and answers it with the pending `answer`, else its first
// button.
platform::Bouton Repondre(Scene& scene, platform::TypeMessage type, const std::string& texte,
                          platform::Boutons boutons)
{
    scene.messages.Noter({type, texte, boutons, scene.Courante()});
    const std::vector<QString> legendes = Legendes(boutons);
    const QString reponse = scene.messages.reponse.value_or(legendes.front());
    scene.messages.reponse.reset();
    if (std::find(legendes.begin(), legendes.end(), reponse) == legendes.end())
        scene.Echouer(*scene.Courante(), QStringLiteral("a message box with the button %1").arg(reponse),
                      QStringLiteral("one with %1 only").arg(legendes.front()));
    if (reponse == QLatin1String("&Oui")) return platform::Bouton::Oui;
    if (reponse == QLatin1String("&Non")) return platform::Bouton::Non;
    return reponse == QLatin1String("&Annuler") ? platform::Bouton::Annuler : platform::Bouton::OK;
}

QtMessageHandler gestionnaireQt = nullptr;

// The offscreen platform's notes on each window shown, on each popup list
// and on the missing runtime folder say nothing about the program: every
// other message passes.
void FiltrerMessagesQt(QtMsgType type, const QMessageLogContext& contexte, const QString& message)
{
    if (message.contains(QLatin1String("does not support propagateSizeHints()")) ||
        message.contains(QLatin1String("does not support raise()")) ||
        message.contains(QLatin1String("does not support grabbing the keyboard")) ||
        message.contains(QLatin1String("XDG_RUNTIME_DIR not set")))
        return;
    gestionnaireQt(type, contexte, message);
}

// The runner's standard output holds only its report: whatever the program
// or Qt writes there goes to standard error.
void ProtegerSortie()
{
    dup2(STDERR_FILENO, STDOUT_FILENO);
    gestionnaireQt = qInstallMessageHandler(FiltrerMessagesQt);
}

void PreparerProgramme(const std::string& dossier)
{
    std::ofstream(dossier + "orvalis");
    platform::DefinirCheminProgramme(dossier + "orvalis");
    platform::DefinirDossierModules(ORVALIS_DOSSIER_MODULES);
    ImposerFichierCatalogue(ORVALIS_CATALOGUE);
    platform::FigerHorloge(platform::Instant{2026, 1, 15, 10, 0, 0});
    platform::DefinirSeparateurDecimal('.');
}

} // namespace

void ExecuterScenario(const Scenario& scenario, int descripteur, const std::string& dossier, bool verbeux)
{
    // A screen of 1280x800, the size of a small laptop's, on which every
    // window fits whole.
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" ORVALIS_ECRAN_SCENARIOS, 1);
    ProtegerSortie();
    static int argc = 1;
    static char nom[] = "orvalis-scenarios";
    static char* argv[] = {nom, nullptr};
    QApplication application(argc, argv);
    // As in the program: number texts always use a point, whatever the locale.
    std::setlocale(LC_NUMERIC, "C");

    Scene scene(dossier, descripteur, verbeux);
    Executeur executeur(scenario, scene);
    PreparerProgramme(scene.Dossier());
    platform::DefinirAfficheurMessage(
        [&scene](platform::TypeMessage type, const std::string& texte, platform::Boutons boutons) {
            return Repondre(scene, type, texte, boutons);
        });
    platform::DefinirBoucleModale(
        [&executeur](platform::Form* dialogue) { executeur.PoursuivreJusquaFermeture(dialogue); });
    executeur.Executer();
}
