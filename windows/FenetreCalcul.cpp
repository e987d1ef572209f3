/*
 * Gives calculator windows a common base that moves text between their controls and a named
 * calculation. A window declares its controls with DeclarerChamps, numbered like the calculation's
 * inputs and results; TextesEntrees then gathers the inputs, and Montrer writes the results and
 * points at the field a refusal concerns. CopierResultats reads the same controls, so it copies
 * what the window shows. Texts are converted between Qt strings and Windows-1252 at the controls,
 * while error boxes take UTF-8.
 */
#include "windows/FenetreCalcul.h"

#include "platform/Accessibilite.h"
#include "platform/Actions.h"
#include "platform/Ansi.h"
#include "platform/Horloge.h"
#include "astro/Calendrier.h"
#include "astro/LectureChamps.h"
#include "calculations/Coordonnees.h"
#include "platform/MessageDlg.h"
#include "state/Parametres.h"
#include "state/TableFenetres.h"
#include "windows/CommandeCalcul.h"
#include "windows/Copie.h"
#include "windows/FormCons.h"

#include <QComboBox>
#include <QLabel>

#include <algorithm>

// The row is kept by reference, so it must outlive the window.
FenetreCalcul::FenetreCalcul(const DescriptionFenetre& fenetre, const QString& titre) : fenetre_(fenetre)
{
    setObjectName(QString::fromUtf8(fenetre.Classe()));
    setWindowTitle(titre);
}

void FenetreCalcul::FormClose()
{
    // These arrays are indexed by window number and outlive the window; the position is narrowed
    // to 16 bits.
    FenTop[fenetre_.numero] = std::int16_t(Top());
    FenLeft[fenetre_.numero] = std::int16_t(Left());
    FenOuverte[fenetre_.numero] = false;
    FenPremiere[fenetre_.numero] = false;
}

platform::Label* FenetreCalcul::CreerLabelPerime(const char* nom, const QString& texte, bool visible)
{
    auto* label = new platform::Label(this, nom, texte);
    label->CouleurFond(Qt::yellow);
    label->Passager();
    label->setVisible(visible);
    // CopierResultats looks at this label to tell whether the results are stale, so a window has
    // one at most: a second call would replace it.
    perime_ = label;
    return label;
}

platform::Label* FenetreCalcul::CreerLibelle(const char* nom, const QString& texte, QWidget* champ)
{
    auto* label = new platform::Label(this, nom, texte);
    label->OnClick = [this, champ] { FocusControl(champ); };
    // What a screen reader speaks for the field.
    label->setBuddy(champ);
    return label;
}

QFont FenetreCalcul::PoliceFixe(bool gras)
{
    QFont police(QStringLiteral("Courier New"));
    // Where Courier New is missing, the hint steers Qt to another typewriter-style font.
    police.setStyleHint(QFont::TypeWriter);
    police.setBold(gras);
    return police;
}

void FenetreCalcul::MontrerConseil()
{
    FormCons->ShowModal();
}

void FenetreCalcul::Erreur(const std::string& texte)
{
    platform::MessageDlg(platform::TypeMessage::Erreur, texte);
}

bool FenetreCalcul::HorlogeEnTU(std::string& texteDate, std::string& texteHeure)
{
    // The computer's local year bounds the clock as the windows take it;
    // the time itself is the system clock's UT, whatever the computer's
    // zone and the site's.
    const int annee = platform::Maintenant().annee;
    if (annee < 1800 || annee > 2199)
        return false;
    // The UT moment goes to a Julian day and back, so that both texts come out in the form
    // DateCalendaire gives. Only hour and minute are passed on: 18:30:45 counts as 18:30.
    const platform::Instant tu = platform::MaintenantTU();
    astro::Reel JJ;
    double T;
    astro::JourJulien(std::int16_t(tu.annee), std::int16_t(tu.mois), std::int16_t(tu.jour),
                      calculs::coordonnees::FractionDuJour(std::int16_t(tu.heure), std::int16_t(tu.minute)), JJ, T);
    const astro::TDateCalendaire civile = astro::DateCalendaire(JJ);
    texteDate = civile.TexteDate;
    texteHeure = civile.TexteHeure;
    return true;
}

std::string FenetreCalcul::TexteDe(const QLineEdit* edit)
{
    return platform::VersAnsi(edit->text());
}

void FenetreCalcul::Ecrire(QLineEdit* edit, const std::string& texte)
{
    edit->setText(platform::DepuisAnsi(texte));
}

// A control that is neither an edit nor a label is left as it is.
void FenetreCalcul::EcrireResultat(QWidget* sortie, const std::string& texte)
{
    if (auto* edit = qobject_cast<QLineEdit*>(sortie))
        Ecrire(edit, texte);
    else if (auto* label = qobject_cast<QLabel*>(sortie))
        label->setText(platform::DepuisAnsi(texte));
}

void FenetreCalcul::DeclarerChamps(std::vector<QWidget*> entrees, std::vector<QWidget*> sorties)
{
    calcul_ = fenetre_.calcul ? calculs::CalculateurNomme(fenetre_.calcul) : nullptr;
    entrees_ = std::move(entrees);
    sorties_ = std::move(sorties);
    // A null entry, for a result the window shows itself, fails the cast and is skipped. An edit
    // that is also an input must stay editable, hence the search in entrees_.
    for (QWidget* sortie : sorties_)
        if (auto* edit = qobject_cast<QLineEdit*>(sortie);
            edit && std::find(entrees_.begin(), entrees_.end(), sortie) == entrees_.end())
            edit->setReadOnly(true);
}

// Each input adds exactly one text, so that position i stays input i for the calculation. Whatever
// is neither an edit nor a combo box, a null entry included, is asked of TexteEntree.
calculs::TTextes FenetreCalcul::TextesEntrees() const
{
    calculs::TTextes textes;
    for (std::size_t i = 0; i < entrees_.size(); ++i) {
        if (const auto* edit = qobject_cast<const QLineEdit*>(entrees_[i]))
            textes.push_back(TexteDe(edit));
        else if (const auto* combo = qobject_cast<const QComboBox*>(entrees_[i]))
            textes.push_back(platform::VersAnsi(combo->currentText()));
        else
            textes.push_back(platform::VersAnsi(TexteEntree(int(i))));
    }
    return textes;
}

// The numbers in champs index both textes and entrees_, and the controls are written in the order
// champs gives. That order matters where one field's handler acts on another field.
void FenetreCalcul::EcrireEntrees(const calculs::TTextes& textes, std::span<const int> champs)
{
    remplissage_ = true;
    for (int champ : champs) {
        if (auto* edit = qobject_cast<QLineEdit*>(entrees_[std::size_t(champ)])) {
            Ecrire(edit, textes[std::size_t(champ)]);
        } else if (auto* combo = qobject_cast<platform::ComboBox*>(entrees_[std::size_t(champ)])) {
            // A program's change runs no handler of the box: it runs here.
            combo->SetTexte(platform::DepuisAnsi(textes[std::size_t(champ)]));
            combo->Lancer(combo->OnChange);
        }
    }
    remplissage_ = false;
}

void FenetreCalcul::DeclarerBoutonCalcul(platform::Button* bouton, QWidget* resultats)
{
    boutonCalcul_ = bouton;
    resultats_ = resultats;
    bouton->setToolTip(QStringLiteral("Calculer : %1").arg(RaccourcisCalculer()));
}

void FenetreCalcul::Calculer()
{
    // Without a results region the button gets a mouse-like click. With one, the button must run
    // first, as the announcement is about results already in place. DeclarerBoutonCalcul has to
    // come before; Calculable() tells whether it did.
    if (!resultats_) {
        platform::CliquerSouris(boutonCalcul_);
        return;
    }
    platform::ActiverBouton(boutonCalcul_);
    platform::Annoncer(resultats_);
}

bool FenetreCalcul::Montrer(const calculs::TResultat& resultat)
{
    // Texts are written even when the calculation was refused, so any results it did give appear
    // before the error box. Null controls are left for the step below.
    for (const calculs::TEcrit& ecrit : resultat.ecrits)
        if (QWidget* sortie = sorties_[ecrit.sortie])
            EcrireResultat(sortie, ecrit.texte);
    if (!resultat.refus) {
        // Results without a control are kept for CopierResultats, and only from an accepted
        // calculation, so a refusal leaves the former ones in place.
        for (const calculs::TEcrit& ecrit : resultat.ecrits)
            if (!sorties_[ecrit.sortie])
                dessines_[ecrit.sortie] = ecrit.texte;
        return true;
    }
    const calculs::TRefus& refus = *resultat.refus;
    Erreur(platform::AnsiEnUtf8(refus.message));
    // The field is marked after the error box has closed, so that the focus ends on it.
    // Marque::Partie needs an edit there, since Selectionner uses the pointer unchecked.
    QWidget* champ = entrees_[refus.champ];
    switch (refus.marque) {
    case calculs::Marque::Partie:
        Selectionner(qobject_cast<QLineEdit*>(champ), refus.debut, refus.longueur);
        break;
    case calculs::Marque::Focus:
        FocusControl(champ);
        break;
    case calculs::Marque::Rien:
        break;
    }
    return false;
}

void FenetreCalcul::Selectionner(QLineEdit* edit, int debut, int longueur)
{
    FocusControl(edit);
    // A field past the end of a short text selects nothing, at its end.
    const int fin = int(edit->text().size());
    // Both values are held within the text. With 5 characters, debut 3 and longueur 4 select the
    // last 2; debut 6 and longueur 2 give position 5 and length 0.
    edit->setSelection(std::min(debut, fin), std::min(longueur, fin - std::min(debut, fin)));
}

QString FenetreCalcul::TexteEntree(int) const
{
    return {};
}

namespace {

// Returns the text as displayed, with no passage through Windows-1252; a null or other control
// gives an empty string.
QString TexteAffiche(const QWidget* controle)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(controle))
        return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(controle))
        return combo->currentText();
    if (const auto* label = qobject_cast<const QLabel*>(controle))
        return label->text();
    return {};
}

} // namespace

// Needs a calculation, which Copiable() tells. The loop follows the calculation's inputs rather
// than the controls, so an input beyond the declared controls still gets its text from
// TexteEntree. A result comes from its control, else from dessines_, else stays empty.
void FenetreCalcul::CopierResultats() const
{
    std::vector<QString> entrees, sorties;
    for (std::size_t i = 0; i < calcul_->entrees.size(); ++i) {
        const QWidget* controle = i < entrees_.size() ? entrees_[i] : nullptr;
        entrees.push_back(controle ? TexteAffiche(controle) : TexteEntree(int(i)));
    }
    for (std::size_t i = 0; i < sorties_.size(); ++i) {
        const auto dessine = dessines_.find(int(i));
        sorties.push_back(sorties_[i]                ? TexteAffiche(sorties_[i])
                          : dessine != dessines_.end() ? platform::DepuisAnsi(dessine->second)
                                                       : QString());
    }
    // isHidden reports the label's own state, whereas isVisible would also be false whenever the
    // window itself is not shown. A window without such a label never counts as stale.
    TCopie copie = CopieNommee(*calcul_, windowTitle(), entrees, sorties, perime_ && !perime_->isHidden());
    if (calcul_->lieu) {
        // The row columns orvalis-calcul reads a site from, after its name.
        const std::pair<const char*, const std::string*> lieu[] = {{"lieu", &LieuCourant.Nom},
                                                                    {"latitude", &LieuCourant.LatTexte},
                                                                    {"longitude", &LieuCourant.LonTexte},
                                                                    {"zone", &LieuCourant.ZoneTexte}};
        // The site is added after the calculation's own inputs, whose positions therefore do not
        // move.
        for (const auto& [nom, texte] : lieu)
            copie.entrees.emplace_back(QString::fromUtf8(nom), platform::DepuisAnsi(*texte));
    }
    Copier(copie);
}
