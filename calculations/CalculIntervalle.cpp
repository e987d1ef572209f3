#include "calculations/CalculIntervalle.h"

#include "astro/Calendrier.h"
#include "astro/Champ.h"
#include "astro/LectureChamps.h"
#include "calculations/Intervalle.h"
#include "calculations/Messages.h"

#include <cmath>

namespace calculs::intervalle {

namespace {

using astro::Etendu;
using astro::Reel;

// Last accepted Julian Day: just after 31 December 9999 at 23:59.
constexpr Etendu JJMax = 5373484.4994L;

const char* const Saut = "\n\r";

// Why a moment was refused.
enum class Motif { Aucun, Date, Heure, Avant, Apres };

// The checks that a mode applies to a moment.
struct Verifications {
    bool plages;  // day <= 31, month <= 12, hour <= 23, minute <= 59
    // Nothing but blanks past the texts' forms: an 11th character other than
    // "<" or a blank is a year after 9999; more characters behind the date,
    // or a third digit of the minutes, are refused.
    bool format;
    bool limites; // the Julian Day between 0 and JJMax
};

// A moment: "JJ-MM-AAAA" (a "<" behind a year BC) and "HH:MM", read at their
// fixed positions, and seconds past its minute; its Julian Day in JJ.
Motif LireMoment(const std::string& texteDate, const std::string& texteHeure, int secondes, Verifications v,
                 Reel& JJ)
{
    if (v.format && astro::LireSuiteAnnee(texteDate) == astro::SuiteAnnee::Autre)
        return Motif::Apres;
    const astro::Bornes bornes = v.plages ? astro::Bornes::Verifiees : astro::Bornes::Ignorees;
    astro::DateSaisie date;
    if (astro::LireDateCalendaire(texteDate, bornes, date) != astro::ChampDate::Aucun
        || (v.format && astro::PlusLongQue(texteDate, 11)))
        return Motif::Date;
    astro::HeureSaisie heure;
    if (astro::LireHeureMinute(texteHeure, bornes, heure) != astro::ChampHeure::Aucun
        || (v.format && astro::PlusLongQue(texteHeure, 5)))
        return Motif::Heure;
    const Etendu fraction = (heure.heures + heure.minutes / Etendu(60) + secondes / Etendu(3600)) / 24;
    double T = 0;
    astro::JourJulien(date.annee, date.mois, date.jour, fraction, JJ, T);
    if (v.limites && JJ > JJMax)
        return Motif::Apres;
    if (v.limites && JJ < 0)
        return Motif::Avant;
    return Motif::Aucun;
}

// "Données hors limites" and the bound passed; `heure` adds the time of the
// bound (the message for a typed moment).
std::string MessageHorsLimites(const char* date, bool avant, bool heure)
{
    std::string m = std::string("Donn\xE9" "es hors limites") + Saut + date
                    + (avant ? " < 01-01-4713<" : " > 31-12-9999");
    if (heure)
        m += std::string(Saut) + (avant ? "\xE0 12:00h" : "\xE0 23:59h");
    return m;
}

std::string MessageTropGrand()
{
    return std::string("Cette valeur doit") + Saut + "\xEAtre inf\xE9rieure" + Saut + "en valeur absolue" + Saut
           + "100 000 000 !!";
}

TRefus Refus(Champ champ, std::string message)
{
    return {champ, Marque::Focus, 0, 0, std::move(message)};
}

// The refusal of a moment read with LireMoment, if any. `heure` is the
// field a bad time is reported on; `nom` names the moment in the messages.
std::optional<TRefus> RefusMoment(Motif motif, Champ date, Champ heure, const char* nom)
{
    switch (motif) {
    case Motif::Aucun: return std::nullopt;
    case Motif::Date: return Refus(date, DonneesIncorrectes);
    case Motif::Heure: return Refus(heure, DonneesIncorrectes);
    case Motif::Avant: return Refus(date, MessageHorsLimites(nom, true, true));
    case Motif::Apres: break;
    }
    return Refus(date, MessageHorsLimites(nom, false, true));
}

// Date 1 with the checks of the mode; with the reduced checks a bad time
// is reported on the date.
std::optional<TRefus> LireDate1(Mode mode, const TTextes& e, int secondes, Reel& JJ)
{
    const Verifications v{mode <= Jour1, mode <= Heure2, mode != Sec3};
    return RefusMoment(LireMoment(e[Date1], e[Heure1], secondes, v, JJ), Date1, mode <= Jour1 ? Heure1 : Date1,
                       "Date1");
}

Unite UniteDuMode(Mode mode)
{
    switch (mode) {
    case He3: return Unite::Heures;
    case Mi3: return Unite::Minutes;
    case Sec3: return Unite::Secondes;
    default: return Unite::Jours;
    }
}

// The decomposition and the totals of the interval X counted in `unite`;
// jour1: also the day count of the modes of two dates.
void EcrireIntervalle(TResultat& r, Unite unite, Etendu X, bool jour1)
{
    const TDecomposition d = DecomposerJours(JoursDe(unite, X));
    r.Ecrire(An2, TexteEntier(d.Annees));
    r.Ecrire(Mois2, TexteEntier(d.Mois));
    r.Ecrire(Jour2, TexteEntier(d.Jours));
    r.Ecrire(He2, astro::DeuxChiffres(d.Heures));
    r.Ecrire(Mi2, astro::DeuxChiffres(d.Minutes));
    const TTotaux t = Totaux(unite, X);
    if (jour1)
        r.Ecrire(Jour1, t.Jour1);
    r.Ecrire(An3, t.An3);
    r.Ecrire(Mois3, t.Mois3);
    r.Ecrire(Jour3, t.Jour3);
    r.Ecrire(He3, t.He3);
    r.Ecrire(Mi3, t.Mi3);
    r.Ecrire(Sec3, t.Sec3);
}

TResultat EntreDates(Mode mode, const TTextes& e, int secondes1, int secondes2)
{
    TResultat r;
    Reel JJ1, JJ2;
    if (auto refus = LireDate1(mode, e, secondes1, JJ1))
        return r.Refuser(*refus);
    if (auto refus = RefusMoment(LireMoment(e[Date2], e[Heure2], secondes2, {true, true, true}, JJ2), Date2, Heure2,
                                 "Date2"))
        return r.Refuser(*refus);
    EcrireIntervalle(r, Unite::Jours, std::fabs(JJ2 - JJ1), true);
    return r;
}

void ViderDate2(TResultat& r)
{
    r.Ecrire(Date2, "");
    r.Ecrire(Heure2, "");
}

TResultat VersDate2(Mode mode, const TTextes& e, int secondes1)
{
    TResultat r;
    Reel JJ1;
    if (auto refus = LireDate1(mode, e, secondes1, JJ1))
        return r.Refuser(*refus);
    Etendu X = 0;
    if (!astro::LireQuantite(e[mode], X))
        return r.Refuser(Refus(mode, DonneesIncorrectes));
    if (mode != Jour1 && std::fabs(X) > LimiteTotaux) {
        ViderDate2(r);
        return r.Refuser(Refus(mode, MessageTropGrand()));
    }
    const Unite unite = UniteDuMode(mode);
    const Etendu D = JoursDe(unite, X);
    if (mode != Jour1)
        r.Ecrire(Jour1, TexteJours(D));
    // A sum beyond the range of a real is stored infinite and so refused.
    const Reel JJ2 = JJ1 + D;
    if (JJ2 > JJMax || JJ2 < 0) {
        ViderDate2(r);
        return r.Refuser(Refus(mode, MessageHorsLimites("Date2", JJ2 < 0, false)));
    }
    const astro::TDateCalendaire date2 = astro::DateCalendaire(JJ2);
    r.Ecrire(Date2, date2.TexteDate);
    r.Ecrire(Heure2, date2.TexteHeure);
    EcrireIntervalle(r, unite, X, false);
    return r;
}

} // namespace

TResultat Calculer(Mode mode, const TTextes& champs, int secondes1, int secondes2)
{
    return mode <= Heure2 ? EntreDates(mode, champs, secondes1, secondes2) : VersDate2(mode, champs, secondes1);
}

} // namespace calculs::intervalle
