/*
 * Common ground of the calculation windows: it keeps their screen position on closing, moves text
 * between Windows-1252 and the edit fields, reads dates and numbers, and shows errors. LireDate
 * names the first field it refuses, and SelectionnerChampDate turns that answer into a selection
 * in the input.
 */
#include "calculators/FenetreCalcul.h"

#include "astro/Lecture.h"
#include "platform/Ansi.h"
#include "platform/MessageDlg.h"
#include "shell/FormCons.h"
#include "shell/Programme.h"
#include "shell/TableFenetres.h"

#include <algorithm>

namespace {

// Leap years of the calendar of the Julian Days: Julian up to 1582, every
// fourth year; Gregorian after. Year 0 and the negative (historical) years
// are taken as JourJulien takes them: -1 and 0 are 1 BC.
bool Bissextile(int annee)
{
    // There is no year 0 in historical counting, so negative years shift by one: -5 becomes -4, a
    // leap year.
    const int astronomique = annee < 0 ? annee + 1 : annee;
    if (astronomique <= 1582)
        return astronomique % 4 == 0;
    return astronomique % 4 == 0 && (astronomique % 100 != 0 || astronomique % 400 == 0);
}

int JoursDuMois(int annee, int mois)
{
    static constexpr int Jours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // mois must already be within 1 to 12, as it indexes the table unchecked.
    return mois == 2 && Bissextile(annee) ? 29 : Jours[mois - 1];
}

} // namespace

FenetreCalcul::FenetreCalcul(int numero, const char* classe, const QString& titre) : numero_(numero)
{
    setObjectName(QString::fromUtf8(classe));
    setWindowTitle(titre);
}

void FenetreCalcul::FormClose()
{
    // The arrays are shared by the windows, each using the slot of its own numero_.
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
    // The label keeps a bare pointer, so champ must live as long as the label can be clicked.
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
    // A field past the end of a short text selects nothing, at its end.
    const int fin = int(edit->text().size());
    // With "13-11-20", asking for 4 characters at 6 selects the 2 that exist.
    edit->setSelection(std::min(debut, fin), std::min(longueur, fin - std::min(debut, fin)));
}

ChampDate FenetreCalcul::LireDate(const std::string& texte, DateSaisie& date)
{
    // Positions here count from 1. Year and month come before the day because the day's limit
    // depends on both: 29-02-1500 passes as Julian, 29-02-1900 is refused. Day 0 is accepted.
    if (!astro::LireEntier(astro::Caracteres(texte, 7, 10), date.annee))
        return ChampDate::Annee;
    if (!astro::LireEntier(astro::Caracteres(texte, 4, 5), date.mois) || date.mois < 1 || date.mois > 12)
        return ChampDate::Mois;
    if (!astro::LireEntier(astro::Caracteres(texte, 1, 2), date.jour) || date.jour < 0
        || date.jour > JoursDuMois(date.annee, date.mois))
        return ChampDate::Jour;
    return ChampDate::Aucun;
}

bool FenetreCalcul::LireNombre(const std::string& texte, astro::Reel& valeur)
{
    astro::Etendu x;
    if (!astro::LireReel(texte, x))
        return false;
    // The range is tested after the conversion to Reel, on the value the caller will use. A number
    // out of range has therefore already replaced valeur when false is returned.
    valeur = x;
    return !astro::HorsLimites(valeur);
}

void FenetreCalcul::SelectionnerChampDate(QLineEdit* edit, ChampDate champ)
{
    // Offsets count from 0, one less than the positions in LireDate.
    switch (champ) {
    case ChampDate::Annee:
        Selectionner(edit, 6, 4);
        break;
    case ChampDate::Mois:
        Selectionner(edit, 3, 2);
        break;
    case ChampDate::Jour:
        Selectionner(edit, 0, 2);
        break;
    case ChampDate::Aucun:
        break;
    }
}
