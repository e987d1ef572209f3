/*
 * Offers the user's instruments in three lists and turns the names chosen into a camera field or a
 * set of names. Remplir reloads instruments_ and the lists together, so Champ and Choix look names
 * up in the same set the lists show. Change is emitted when a selection changes or when the
 * instruments themselves do.
 */
#include "windows/InstrumentSoir.h"

#include "calculations/CriteresNuit.h"
#include "windows/DialogueInstruments.h"

#include <QGridLayout>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

// First entry of each list; it counts as no choice simply because the lookup by name finds no
// instrument called that.
const QString Aucun = QStringLiteral("(aucun)");

template <class T>
void Lister(platform::ComboBox* liste, const std::vector<T>& instruments)
{
    const QString choisi = liste->currentText();
    // Clearing and refilling would otherwise emit Change with the lists half filled.
    const QSignalBlocker silence(liste);
    liste->clear();
    liste->addItem(Aucun);
    for (const T& instrument : instruments)
        liste->addItem(QString::fromStdString(instrument.nom));
    // The choice is kept by name, since its index may have moved. findText gives -1 for a name
    // that is gone, which max turns into entry 0, "(aucun)".
    liste->setCurrentIndex(std::max(0, liste->findText(choisi)));
}

} // namespace

TInstrumentSoir::TInstrumentSoir(QWidget* fenetre, QGridLayout* grille, int ligne, int colonne)
    : QObject(fenetre)
    , ChoixTelescope(new platform::ComboBox(fenetre, "ChoixTelescope", false))
    , ChoixMultiplicateur(new platform::ComboBox(fenetre, "ChoixMultiplicateur", false))
    , ChoixCamera(new platform::ComboBox(fenetre, "ChoixCamera", false))
{
    const std::pair<QString, platform::ComboBox*> choix[] = {
        {QStringLiteral("Télescope :"), ChoixTelescope},
        {QStringLiteral("Barlow ou réducteur :"), ChoixMultiplicateur},
        {QStringLiteral("Caméra :"), ChoixCamera},
    };
    for (const auto& [texte, liste] : choix) {
        auto* libelle = new QLabel(texte, fenetre);
        libelle->setObjectName(QStringLiteral("Libelle") + liste->objectName());
        libelle->setBuddy(liste);
        grille->addWidget(libelle, ligne, colonne, Qt::AlignTop);
        // The row advances only once the label and its list are both placed: from ligne 4, the
        // lists take rows 4, 5 and 6.
        grille->addWidget(liste, ligne++, colonne + 1, Qt::AlignTop);
        connect(liste, &QComboBox::currentIndexChanged, this, &TInstrumentSoir::Change);
    }
    platform::NommerPourLecteur({
        {ChoixTelescope, QStringLiteral("Télescope ou objectif")},
        {ChoixMultiplicateur, QStringLiteral("Barlow ou réducteur")},
        {ChoixCamera, QStringLiteral("Caméra")},
    });
    // Remplir is silent, so Change is emitted by hand, once, after all three lists are up to date.
    connect(&AvisInstruments(), &TAvisInstruments::Changes, this, [this] {
        Remplir();
        emit Change();
    });
    // This first fill emits nothing.
    Remplir();
}

void TInstrumentSoir::Remplir()
{
    instruments_ = LireInstruments();
    Lister(ChoixTelescope, instruments_.telescopes);
    Lister(ChoixMultiplicateur, instruments_.multiplicateurs);
    Lister(ChoixCamera, instruments_.cameras);
}

double TInstrumentSoir::Champ() const
{
    const auto telescope = TelescopeNomme(instruments_, ChoixTelescope->currentText().toStdString());
    const auto camera = CameraNommee(instruments_, ChoixCamera->currentText().toStdString());
    // Callers must test the result with std::isnan, as NaN equals nothing, itself included.
    if (!telescope || !camera)
        return NAN;
    const auto multiplicateur = MultiplicateurNomme(instruments_, ChoixMultiplicateur->currentText().toStdString());
    // The Barlow or reducer is optional: a factor of 1 stands for none.
    return calculs::nuit::PetitCoteDuChamp(telescope->focale, multiplicateur ? multiplicateur->facteur : 1,
                                           camera->largeur, camera->hauteur);
}

TChoixInstruments TInstrumentSoir::Choix() const
{
    // Testing Champ keeps the two answers in step, and ensures that the telescope and camera texts
    // below name real instruments.
    if (std::isnan(Champ()))
        return {};
    const auto multiplicateur = MultiplicateurNomme(instruments_, ChoixMultiplicateur->currentText().toStdString());
    // The Barlow's name comes from the instrument found, not from the list's text, so that
    // "(aucun)" becomes an empty string.
    return {.telescope = ChoixTelescope->currentText().toStdString(),
            .oculaire = {},
            .camera = ChoixCamera->currentText().toStdString(),
            .barlow = multiplicateur ? multiplicateur->nom : std::string()};
}
