#include "windows/FenetreCalcul.h"

#include "platform/Ansi.h"
#include "platform/MessageDlg.h"
#include "windows/FormCons.h"
#include "state/TableFenetres.h"

#include <QLabel>

#include <algorithm>

FenetreCalcul::FenetreCalcul(int numero, const char* classe, const QString& titre) : numero_(numero)
{
    setObjectName(QString::fromUtf8(classe));
    setWindowTitle(titre);
}

void FenetreCalcul::FormClose()
{
    FenTop[numero_] = std::int16_t(Top());
    FenLeft[numero_] = std::int16_t(Left());
    FenOuverte[numero_] = false;
    FenPremiere[numero_] = false;
}

platform::Label* FenetreCalcul::CreerLabelPerime(const char* nom, const QString& texte, bool visible)
{
    auto* label = new platform::Label(this, nom, texte);
    label->CouleurFond(Qt::yellow);
    label->Passager();
    label->setVisible(visible);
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

std::string FenetreCalcul::TexteDe(const QLineEdit* edit)
{
    return platform::VersAnsi(edit->text());
}

void FenetreCalcul::Ecrire(QLineEdit* edit, const std::string& texte)
{
    edit->setText(platform::DepuisAnsi(texte));
}

void FenetreCalcul::EcrireResultat(QWidget* sortie, const std::string& texte)
{
    if (auto* edit = qobject_cast<QLineEdit*>(sortie))
        Ecrire(edit, texte);
    else if (auto* label = qobject_cast<QLabel*>(sortie))
        label->setText(platform::DepuisAnsi(texte));
}

bool FenetreCalcul::Montrer(const calculs::TResultat& resultat, std::initializer_list<QWidget*> sorties,
                            std::initializer_list<QWidget*> entrees)
{
    for (const calculs::TEcrit& ecrit : resultat.ecrits)
        if (QWidget* sortie = sorties.begin()[ecrit.sortie])
            EcrireResultat(sortie, ecrit.texte);
    if (!resultat.refus)
        return true;
    const calculs::TRefus& refus = *resultat.refus;
    Erreur(platform::AnsiEnUtf8(refus.message));
    QWidget* champ = entrees.begin()[refus.champ];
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
    edit->setSelection(std::min(debut, fin), std::min(longueur, fin - std::min(debut, fin)));
}
