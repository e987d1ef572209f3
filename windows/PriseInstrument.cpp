/*
 * Lets the user choose a telescope and an optional multiplier by name, then turns such a pair into
 * the measures a window takes. FormActivate reads the instruments and fills both lists; Telescope
 * and Multiplicateur look the selected texts up in that same copy, so they mean something only
 * after it has run.
 */
#include "windows/PriseInstrument.h"

#include "platform/MessageDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace {

const QString Aucun = QStringLiteral("(aucun)");

platform::Label* Libelle(platform::Form* dialogue, const char* nom, const char* texte, QWidget* champ)
{
    auto* label = new platform::Label(dialogue, nom, QString::fromUtf8(texte));
    label->setBuddy(champ);
    // The buddy serves the caption's & key; a mouse click needs this handler to reach the field.
    // It holds bare pointers, so dialogue and champ must live as long as the label.
    label->OnClick = [dialogue, champ] { dialogue->FocusControl(champ); };
    return label;
}

} // namespace

TPriseInstrument::TPriseInstrument()
    : ChoixTelescope(new platform::ComboBox(this, "ChoixTelescope", false))
    , ChoixMultiplicateur(new platform::ComboBox(this, "ChoixMultiplicateur", false))
    , OKBtn(new platform::Button(this, "OKBtn", QStringLiteral("OK")))
    , AnnulerBtn(new platform::Button(this, "AnnulerBtn", QStringLiteral("Annuler")))
{
    setObjectName(QStringLiteral("PriseInstrument"));
    setWindowTitle(QStringLiteral("Prendre l'instrument"));
    // With CustomizeWindowHint the title bar gets only what is listed, here the caption without a
    // close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    OKBtn->ResultatModal = platform::mrOk;
    AnnulerBtn->ResultatModal = platform::mrCancel;
    BoutonDefaut = OKBtn;
    BoutonAnnuler = AnnulerBtn;
    auto* grille = new QGridLayout(this);
    grille->addWidget(Libelle(this, "LibelleTelescope", "&Télescope ou objectif :", ChoixTelescope), 0, 0);
    grille->addWidget(ChoixTelescope, 0, 1);
    grille->addWidget(Libelle(this, "LibelleMultiplicateur", "&Barlow ou réducteur :", ChoixMultiplicateur), 1, 0);
    grille->addWidget(ChoixMultiplicateur, 1, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(OKBtn);
    boutons->addWidget(AnnulerBtn);
    grille->addLayout(boutons, 2, 0, 1, 2);
    platform::NommerPourLecteur({
        {ChoixTelescope, QStringLiteral("Télescope ou objectif")},
        {ChoixMultiplicateur, QStringLiteral("Barlow ou réducteur")},
    });
}

void TPriseInstrument::FormActivate()
{
    // Read again at each activation, so that instruments edited meanwhile show up; the lists are
    // cleared before filling, or names would appear twice.
    instruments_ = LireInstruments();
    ChoixTelescope->clear();
    for (const TTelescope& t : instruments_.telescopes) ChoixTelescope->addItem(QString::fromStdString(t.nom));
    ChoixMultiplicateur->clear();
    // Added before the real ones, so that the list is never empty and the user can go back to no
    // multiplier.
    ChoixMultiplicateur->addItem(Aucun);
    for (const TMultiplicateur& m : instruments_.multiplicateurs)
        ChoixMultiplicateur->addItem(QString::fromStdString(m.nom));
    OKBtn->setEnabled(!instruments_.telescopes.empty());
    FocusControl(ChoixTelescope);
    if (instruments_.telescopes.empty())
        platform::MessageDlg(platform::TypeMessage::Information,
                             "Aucun télescope ni objectif n'est enregistré : ajoutez-en par Édition › Instruments…");
}

std::optional<TTelescope> TPriseInstrument::Telescope() const
{
    return TelescopeNomme(instruments_, ChoixTelescope->currentText().toStdString());
}

std::optional<TMultiplicateur> TPriseInstrument::Multiplicateur() const
{
    return MultiplicateurNomme(instruments_, ChoixMultiplicateur->currentText().toStdString());
}

// The factor lengthens the focal length and leaves the aperture alone: 1000 with a diameter of 200
// and a factor of 2 gives 2000, 200, f-ratio 10 and factor 2; without a multiplier, 1000, 200, 5
// and 1. The diameter divides, so it must not be zero.
TMesuresInstrument MesuresInstrument(const TTelescope& telescope, const std::optional<TMultiplicateur>& multiplicateur)
{
    const double facteur = multiplicateur ? multiplicateur->facteur : 1;
    const double focale = telescope.focale * facteur;
    return {focale, telescope.diametre, focale / telescope.diametre, facteur};
}
