// Random inputs for every calculator window of the menu (the table of the
// windows), opened from the main window as the menu does, and for the apparent diameter dialog, opened from the
// exposure window. Prints the figures of each window and every kind of
// fault seen, with examples; fails when any fault was seen.
#include "platform/Actions.h"
#include "platform/Controles.h"
#include "platform/Form.h"
#include "platform/MessageDlg.h"
#include "shell/Principale.h"
#include "shell/Programme.h"
#include "tests/random/Attendus.h"
#include "tests/random/SeanceAleatoire.h"
#include "tools/session/Seance.h"

#include "windows/FormDap.h"
#include "windows/FormPhenomenes.h"
#include "windows/FormSoir.h"
#include "windows/Registre.h"

#include <QApplication>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <unistd.h>

namespace {

constexpr unsigned Graine = 20261222;
constexpr long CalculsParFenetre = 3000;
// Each calculation of "Ce soir" computes the night of the whole catalogue,
// and of "Phénomènes" a month of the calendar (a hundred times a field
// calculation): fewer of them, the same fields.
constexpr long CalculsDuPlanificateur = 200;
constexpr long CalculsParOuvertureDuDialogue = 40;

std::optional<SeanceAleatoire> dialogue;

void SignalerPlantage(int signal)
{
    const char* texte = SeanceAleatoire::Contexte();
    [[maybe_unused]] auto n = write(STDERR_FILENO, "crash in ", 9);
    n = write(STDERR_FILENO, texte, std::strlen(texte));
    n = write(STDERR_FILENO, "\n", 1);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The apparent diameter dialog gets its own random session at each showing;
// every other dialog is cancelled at once.
void BoucleModale(platform::Form* form)
{
    if (form == FormDap) {
        if (!dialogue)
            dialogue.emplace(form, QStringLiteral("FormDap"), Graine);
        dialogue->Calculer(CalculsParOuvertureDuDialogue);
        platform::CliquerSouris(FormDap->Fermer);
    }
    if (form->ModalResult() == platform::mrNone)
        form->SetModalResult(platform::mrCancel);
}

// Within the shared run (program folder, default settings, frozen clock),
// this test's own answers to message boxes and dialogs, and a decimal comma
// so that the regional outputs take the other separator.
void Preparer()
{
    platform::DefinirAfficheurMessage([](platform::TypeMessage type, const std::string& texte, platform::Boutons) {
        return SeanceAleatoire::Afficher(type, texte);
    });
    platform::DefinirBoucleModale(BoucleModale);
    std::signal(SIGSEGV, SignalerPlantage);
    std::signal(SIGFPE, SignalerPlantage);
    std::signal(SIGABRT, SignalerPlantage);
}

// Prints the figures and the faults of a session; returns the number of
// faults.
long Rapporter(const SeanceAleatoire& seance)
{
    const Figures& f = seance.Chiffres();
    std::printf("%-12s inputs %7ld  calculations %6ld  messages %6ld  results %6ld\n",
                qPrintable(seance.Classe()), f.saisies, f.calculs, f.messages, f.resultats);
    long fautes = 0;
    for (const auto& [cle, faute] : seance.Fautes()) {
        std::printf("  FAULT %s: %s (%ld times)\n", qPrintable(seance.Classe()), qPrintable(cle), faute.nombre);
        for (const QString& exemple : faute.exemples)
            std::printf("    e.g. %s\n", qPrintable(exemple));
        fautes += faute.nombre;
    }
    // Kept on a later crash.
    std::fflush(stdout);
    return fautes;
}

// Opens window n from the main window and runs its session; the exposure
// window also opens the apparent diameter dialog until that has had its
// share.
long Essayer(int n)
{
    const char* classe = DescriptionDe(n)->Classe();
    Principale->OuvrirFenetre(n);
    platform::Form* fenetre = Principale->EnfantActif();
    if (!fenetre || fenetre->objectName() != QLatin1String(classe)) {
        std::printf("FAULT window %d (%s) did not open\n", n, classe);
        return 1;
    }
    SeanceAleatoire seance(fenetre, QString::fromUtf8(classe), Graine + unsigned(n));
    const bool lent = n == NumeroDe<TFormSoir>() || n == NumeroDe<TFormPhenomenes>();
    seance.Calculer(lent ? CalculsDuPlanificateur : CalculsParFenetre);
    // The dialog works from the window's last resulting focal length: one
    // more calculation of the window before each showing.
    if (auto* bouton = fenetre->findChild<platform::Button*>(QStringLiteral("DABtn")))
        while (!dialogue || dialogue->Chiffres().calculs < CalculsParFenetre) {
            seance.Calculer(1);
            platform::CliquerSouris(bouton);
        }
    const long fautes = Rapporter(seance);
    fenetre->Cadre()->close();
    QCoreApplication::processEvents();
    return fautes;
}

// Expected messages kept for a class that is no window of the table (one
// renamed or removed) would silently check nothing: each is a fault.
long MessagesSansFenetre()
{
    long fautes = 0;
    for (const QString& classe : ClassesAvecMessages()) {
        const bool fenetre = std::ranges::any_of(Fenetres(), [&](const DescriptionFenetre& d) {
            return d.titreMenu && classe == QLatin1String(d.Classe());
        });
        if (!fenetre && classe != QLatin1String("FormDap")) {
            std::printf("FAULT messages expected from %s, which is no window of the menu\n", qPrintable(classe));
            ++fautes;
        }
    }
    return fautes;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Seance programme(ORVALIS_INI_DEFAUT, {}, ',');
    Preparer();
    long fautes = MessagesSansFenetre();
    for (int n : NumerosFenetres())
        fautes += Essayer(n);
    if (dialogue) {
        fautes += Rapporter(*dialogue);
    } else {
        std::printf("FAULT the apparent diameter dialog never opened\n");
        ++fautes;
    }
    std::printf("%ld faults\n", fautes);
    return fautes ? 1 : 0;
}
