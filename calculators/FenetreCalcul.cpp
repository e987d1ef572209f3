#include "calculators/FenetreCalcul.h"

#include "platform/Ansi.h"
#include "platform/MessageDlg.h"
#include "shell/FormCons.h"
#include "shell/Programme.h"
#include "shell/TableFenetres.h"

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
    label->setVisible(visible);
    return label;
}

platform::Label* FenetreCalcul::CreerLibelle(const char* nom, const QString& texte, QWidget* champ)
{
    auto* label = new platform::Label(this, nom, texte);
    label->OnClick = [this, champ] { FocusControl(champ); };
    return label;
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

void FenetreCalcul::Selectionner(QLineEdit* edit, int debut, int longueur)
{
    FocusControl(edit);
    edit->setSelection(debut, longueur);
}
