// Random inputs for every calculator window, opened from the main window
// as the menu does, and for the apparent diameter dialog, opened from the
// exposure window. Prints the figures of each window and every kind of
// fault seen, with examples; fails when any fault was seen.
#include "platform/Actions.h"
#include "platform/Controles.h"
#include "platform/Form.h"
#include "platform/Horloge.h"
#include "platform/MessageDlg.h"
#include "platform/Systeme.h"
#include "shell/Fabrique.h"
#include "shell/Principale.h"
#include "shell/Programme.h"
#include "tests/random/Seance.h"

#include "calculators/FormDap.h"

#include <QApplication>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace {

constexpr unsigned Graine = 20261222;
constexpr long CalculsParFenetre = 3000;
constexpr long CalculsParOuvertureDuDialogue = 40;
constexpr int Fenetres[] = {1, 12, 5, 6, 8, 3, 9, 10};

std::optional<Seance> dialogue;

void SignalerPlantage(int signal)
{
    const char* texte = Seance::Contexte();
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

// One registered site, the default one, so that the start-up and the
// default-site button read valid coordinates. Windows-1252 keys.
void EcrireParametres(const std::string& programme)
{
    std::ofstream(programme + ".ini") << "[Lieu d'observation]\r\nlieu d\xE9""faut=Paris\r\n"
                                         "[Liste lieux]\r\nNombre=1\r\n1=Paris\r\n"
                                         "[Paris]\r\nlatitude=+48:50\r\nlongitude=-002:20\r\nzone heure=+1\r\n"
                                         "[Heure d'\xE9t\xE9]\r\nH.Et\xE9=non\r\n";
}

void Preparer(const QTemporaryDir& dossier)
{
    const std::string programme = dossier.filePath(QStringLiteral("orvalis")).toStdString();
    std::ofstream{programme};
    EcrireParametres(programme);
    platform::DefinirCheminProgramme(programme);
    platform::FigerHorloge(platform::Instant{2026, 1, 15, 10, 0, 0});
    platform::DefinirSeparateurDecimal(',');
    platform::DefinirAfficheurMessage([](platform::TypeMessage type, const std::string& texte, platform::Boutons) {
        return Seance::Afficher(type, texte);
    });
    platform::DefinirBoucleModale(BoucleModale);
    std::signal(SIGSEGV, SignalerPlantage);
    std::signal(SIGFPE, SignalerPlantage);
    std::signal(SIGABRT, SignalerPlantage);
}

// Prints the figures and the faults of a session; returns the number of
// faults.
long Rapporter(const Seance& seance)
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
    const DescriptionFenetre* description = DescriptionDe(n);
    Principale->OuvrirFenetre(n);
    platform::Form* fenetre = Principale->EnfantActif();
    if (!fenetre || fenetre->objectName() != QLatin1String(description->classe)) {
        std::printf("FAULT window %d (%s) did not open\n", n, description->classe);
        return 1;
    }
    Seance seance(fenetre, QString::fromUtf8(description->classe), Graine + unsigned(n));
    seance.Calculer(CalculsParFenetre);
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

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir dossier;
    Preparer(dossier);
    Demarrer();
    long fautes = 0;
    for (int n : Fenetres)
        fautes += Essayer(n);
    if (dialogue) {
        fautes += Rapporter(*dialogue);
    } else {
        std::printf("FAULT the apparent diameter dialog never opened\n");
        ++fautes;
    }
    Terminer();
    std::printf("%ld faults\n", fautes);
    return fautes ? 1 : 0;
}
