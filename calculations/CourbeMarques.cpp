/*
 * Recovers the star's marks from the fixed-width texts that the rise, transit and set calculation
 * produces. Marques runs that calculation for three UT days, and AjouterJour cuts each result into
 * slots, moves the times to the curve's scale and keeps those that fall on it.
 */
#include "astro/Calendrier.h"
#include "astro/Champ.h"
#include "astro/Lecture.h"
#include "astro/Sideral.h"
#include "calculations/CourbeDetail.h"

#include <cstdint>
#include <string_view>

namespace calculs::courbe::detail {

namespace {

constexpr int MinutesParJour = 24 * 60;
// The window's six event slots: "HH:MM" times joined by "_", labels of five
// characters joined by a blank.
constexpr int Creneaux = 6;
// Five characters and a separator: slots start at characters 1, 7, 13, 19, 25 and 31.
constexpr int LargeurCreneau = 6;

// Labels must match to the byte, padding blank included. Anything else returns false with
// evenement unset, and the caller skips the slot.
bool Libelle(std::string_view libelle, Evenement& evenement)
{
    if (libelle == "Lever")
        evenement = Evenement::Lever;
    else if (libelle == "M\xE9r. ")
        evenement = Evenement::Passage;
    else if (libelle == "Cou. ")
        evenement = Evenement::Coucher;
    else
        return false;
    return true;
}

// The events of one UT day as the window writes them, in UT minutes from
// 0 h of that day.
void AjouterJour(const astro::TLeverPassageCoucher& jour, int minutesDebut, const TCourbe& courbe,
                 std::vector<TMarque>& marques)
{
    for (int k = 0; k < Creneaux; ++k) {
        // Counted from 1 for Copie, hence the -1 for substr. The last slot starts at offset 30;
        // substr throws if the labels are shorter than that.
        const int position = 1 + k * LargeurCreneau;
        Evenement evenement;
        astro::HeureSaisie h;
        if (!Libelle(std::string_view(jour.TexteLibelles).substr(position - 1, 5), evenement)
            || astro::LireHeureMinute(astro::Copie(jour.TexteHeures, position, 5), astro::Bornes::Plages, h)
                   != astro::ChampHeure::Aucun)
            continue;
        const int minutes = h.heures * 60 + h.minutes;
        // Only the first offset is added, since curve time keeps it throughout; TexteHeureCivile
        // applies later changes. For 00:41 UT on the next day at UT+1, 1440 + 41 + 60 = 1541, or
        // curve time 25.68, shown as 01:41.
        const int surLaCourbe = minutesDebut + minutes + courbe.decalages.front().minutes;
        const double heure = surLaCourbe / 60.0;
        if (heure >= Debut && heure <= courbe.fin)
            marques.push_back({evenement, heure, TexteHeureCivile(courbe, heure), 0});
    }
}

} // namespace

std::string HeureCivile(int minutes)
{
    // The remainder of a negative number is negative in C++, so a day is added and the remainder
    // taken again: -30 becomes 1410, "23:30".
    const int m = ((minutes % MinutesParJour) + MinutesParJour) % MinutesParJour;
    return astro::DeuxChiffres(m / 60) + ':' + astro::DeuxChiffres(m % 60);
}

std::vector<TMarque> Marques(const astro::DateSaisie& date, astro::Reel FractionJour,
                             const coordonnees::Etoile& etoile, const astro::TLieu& lieu,
                             const TCourbe& courbe)
{
    std::vector<TMarque> marques;
    // The offset can push the curve into a neighbouring UT day: at UT+13 its start, 12:00, is
    // 23:00 UT the day before.
    for (int jour = -1; jour <= 1; ++jour) {
        astro::Reel JJ;
        double T;
        // The day may become 0 or pass the month's end. It is not normalised here, so JourJulien
        // has to accept such values.
        astro::JourJulien(date.annee, date.mois, std::int16_t(date.jour + jour), FractionJour, JJ, T);
        AjouterJour(astro::LeverPassageCoucher(T, etoile.AscDroite, etoile.Declinaison, FractionJour,
                                               lieu.Latitude, lieu.Longitude),
                    jour * MinutesParJour, courbe, marques);
    }
    return marques;
}

} // namespace calculs::courbe::detail
