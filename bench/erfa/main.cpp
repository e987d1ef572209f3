// The core's routines side by side with ERFA doing the same work, in one
// run: each pair is timed, then a table gives both figures and their ratio
// (medians when the run has repetitions). Run pinned to one core, as
// scripts/bench-erfa.sh does.
#include "../Travaux.h"
#include "CoteErfa.h"

#include "astro/Angles.h"
#include "astro/Precession.h"

#include <benchmark/benchmark.h>
#include <erfa.h>

#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <math.h>
#include <string>

namespace {

using astro::Pi;
using astro::Reel;
using travaux::Jours;

constexpr double PiDouble = 3.14159265358979323846;

// The index of day `jour` (1 to Jours) in the tables below.
std::size_t Indice(std::int16_t jour)
{
    return static_cast<std::size_t>(jour - 1);
}

// Polaris for J2000.0, precessed to the days of November 2028 at 0 h.
constexpr long double Alpha0H = 2 + 31 / 60.0L + 50.4L / 3600;
constexpr long double Delta0Deg = 89 + 15 / 60.0L + 51 / 3600.0L;
constexpr std::int16_t AnneePrecession = 2028, MoisPrecession = 11;

struct TDonnees {
    travaux::TSite site;
    std::array<double, Jours> T{};        // centuries from J2000.0, at 21:30 UT
    std::array<Reel, Jours> TS{};         // the core's sidereal times
    std::array<double, Jours> jd1Soir{};  // ERFA's second part of the JD at 21:30 UT
    std::array<double, Jours> tsErfa{};
    std::array<double, Jours> TPrec{}, tPrec{};  // J2000.0 to the equinox, equinox to the date
    std::array<double, Jours> jd1Prec{};
    double jd0 = 0;  // ERFA's first part of every JD (the MJD zero point)

    TDonnees()
    {
        for (std::int16_t jour = 1; jour <= Jours; ++jour) {
            const std::size_t k = Indice(jour);
            Reel jj;
            astro::JourJulien(travaux::AnneeSoir, travaux::MoisSoir, jour, travaux::FractionSoir, jj, T[k]);
            TS[k] = astro::TempsSideral(T[k], travaux::FractionSoir, site.longitude).TS;
            double jd1;
            eraCal2jd(travaux::AnneeSoir, travaux::MoisSoir, jour, &jd0, &jd1);
            jd1Soir[k] = jd1 + static_cast<double>(travaux::FractionSoir);
            tsErfa[k] = erfa_cote::TempsSideral(jd0, jd1Soir[k], Longitude()).ts;

            Reel jjPrec, jj0;
            double TDate;
            astro::JourJulien(AnneePrecession, MoisPrecession, jour, 0, jjPrec, TDate);
            astro::JourJulien(2000, 1, 1, 0.5, jj0, TPrec[k]);
            tPrec[k] = static_cast<double>((astro::Etendu(jjPrec) - jj0) / 36525);
            eraCal2jd(AnneePrecession, MoisPrecession, jour, &jd0, &jd1Prec[k]);
        }
    }
    static double Latitude() { return static_cast<double>(travaux::LatitudeDeg) * PiDouble / 180; }
    static double Longitude() { return static_cast<double>(travaux::LongitudeOuestDeg) * PiDouble / 180; }
    static double AscDroite() { return static_cast<double>(travaux::AscDroiteH) * PiDouble / 12; }
    static double Declinaison() { return static_cast<double>(travaux::DeclinaisonDeg) * PiDouble / 180; }
};

const TDonnees& Donnees()
{
    static const TDonnees d;
    return d;
}

// Runs `travail` on each iteration with the day of the month cycling.
template <class Travail>
void Boucle(benchmark::State& state, Travail travail)
{
    std::int16_t jour = 1;
    for (auto _ : state) {
        auto r = travail(jour);
        benchmark::DoNotOptimize(r);
        jour = travaux::JourSuivant(jour);
    }
}

struct TPaire {
    const char* nom;
    const char* travail;  // as the table names it
    double cible;         // largest ratio aimed at, 0 for none
    std::function<void(benchmark::State&)> orvalis, erfa;
};

struct TPrecession {
    astro::TPosition position;
    std::string alpha, delta;
};

const TPaire Paires[] = {
    {"calendrier", "calendar date -> Julian Day -> calendar date", 2.5,
     [](benchmark::State& s) { Boucle(s, travaux::AllerRetourCalendrier); },
     [](benchmark::State& s) {
         Boucle(s, [](std::int16_t jour) {
             return erfa_cote::AllerRetourCalendrier(travaux::AnneeMatin, travaux::MoisMatin, jour,
                                                     static_cast<double>(travaux::FractionMatin));
         });
     }},
    {"temps_sideral", "local sidereal time", 2.5,
     [](benchmark::State& s) {
         const TDonnees& d = Donnees();
         Boucle(s, [&d](std::int16_t jour) {
             return astro::TempsSideral(d.T[Indice(jour)], travaux::FractionSoir, d.site.longitude);
         });
     },
     [](benchmark::State& s) {
         const TDonnees& d = Donnees();
         Boucle(s, [&d](std::int16_t jour) {
             return erfa_cote::TempsSideral(d.jd0, d.jd1Soir[Indice(jour)], TDonnees::Longitude());
         });
     }},
    {"horizontales", "hour angle, declination -> azimuth, altitude", 3.0,
     [](benchmark::State& s) {
         const TDonnees& d = Donnees();
         Boucle(s, [&d](std::int16_t jour) {
             return astro::CoordHorizontales(d.TS[Indice(jour)], d.site.latitude, d.site.ascDroite,
                                             d.site.declinaison);
         });
     },
     [](benchmark::State& s) {
         const TDonnees& d = Donnees();
         Boucle(s, [&d](std::int16_t jour) {
             return erfa_cote::Horizontales(d.tsErfa[Indice(jour)], TDonnees::Latitude(), TDonnees::AscDroite(),
                                            TDonnees::Declinaison());
         });
     }},
    {"coordonnees_locales", "whole local-coordinates computation", 3.5,
     [](benchmark::State& s) {
         const TDonnees& d = Donnees();
         Boucle(s, [&d](std::int16_t jour) { return travaux::CoordonneesLocales(d.site, jour); });
     },
     [](benchmark::State& s) {
         Boucle(s, [](std::int16_t jour) {
             return erfa_cote::CoordonneesLocales(travaux::AnneeSoir, travaux::MoisSoir, jour,
                                                  static_cast<double>(travaux::FractionSoir), TDonnees::Latitude(),
                                                  TDonnees::Longitude(), TDonnees::AscDroite(),
                                                  TDonnees::Declinaison());
         });
     }},
    {"precession", "precession rotation (angles, rotation, texts)", 0,
     [](benchmark::State& s) {
         const TDonnees& d = Donnees();
         const Reel alpha0 = Alpha0H * Pi / 12, delta0 = Delta0Deg * Pi / 180;
         Boucle(s, [&d, alpha0, delta0](std::int16_t jour) {
             const std::size_t k = Indice(jour);
             TPrecession r;
             r.position = astro::Precesser(alpha0, delta0, astro::AnglesPrecession(d.TPrec[k], d.tPrec[k]));
             r.alpha = astro::AngleEnHMS(r.position.alpha);
             r.delta = astro::AngleEnDMS(r.position.delta);
             return r;
         });
     },
     [](benchmark::State& s) {
         const TDonnees& d = Donnees();
         const double alpha0 = static_cast<double>(Alpha0H) * PiDouble / 12;
         const double delta0 = static_cast<double>(Delta0Deg) * PiDouble / 180;
         Boucle(s, [&d, alpha0, delta0](std::int16_t jour) {
             return erfa_cote::Precession(d.jd0, d.jd1Prec[Indice(jour)], alpha0, delta0);
         });
     }},
};

// Parts of the work that the model fixes, timed alone on the same inputs:
// the long-double library calls of the horizontal coordinates (with the
// latitude's and the declination's remembered), and one store of a real.
struct TSeuil {
    const char* nom;
    const char* travail;
    std::function<void(benchmark::State&)> mesure;
};

const TSeuil Seuils[] = {
    {"seuil/bibliotheque_horizontales", "sincosl (hour angle), 2 atanl, sqrtl",
     [](benchmark::State& s) {
         const TDonnees& d = Donnees();
         Boucle(s, [&d](std::int16_t jour) {
             const std::size_t k = Indice(jour);
             const astro::Etendu H = d.TS[k] - d.site.ascDroite;
             astro::Etendu sinH, cosH;
             sincosl(H, &sinH, &cosH);
             return std::atan(sinH / std::sqrt(1 + cosH)) + std::atan(cosH / sinH);
         });
     }},
    {"seuil/stockage", "one store of a real (a value that does not fit)",
     [](benchmark::State& s) {
         const TDonnees& d = Donnees();
         Boucle(s, [&d](std::int16_t jour) { return Reel(d.TS[Indice(jour)] * 1.1L); });
     }},
};

// The console output as usual, and each benchmark's time per iteration
// (CPU, nanoseconds) kept: the median of repetitions, else the single run.
class TRapport : public benchmark::ConsoleReporter {
public:
    TRapport() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred)
                continue;
            if (r.run_type == Run::RT_Iteration)
                uniques_[r.run_name.function_name] = r.GetAdjustedCPUTime();
            else if (r.aggregate_name == "median")
                medianes_[r.run_name.function_name] = r.GetAdjustedCPUTime();
        }
    }

    // The time of benchmark `nom`, or 0 when it did not run.
    double Temps(const std::string& nom) const
    {
        for (const auto* m : {&medianes_, &uniques_})
            if (const auto t = m->find(nom); t != m->end())
                return t->second;
        return 0;
    }

private:
    std::map<std::string, double> uniques_, medianes_;
};

} // namespace

int main(int argc, char** argv)
{
    for (const TPaire& p : Paires) {
        benchmark::RegisterBenchmark((std::string("orvalis/") + p.nom).c_str(), p.orvalis);
        benchmark::RegisterBenchmark((std::string("erfa/") + p.nom).c_str(), p.erfa);
    }
    for (const TSeuil& seuil : Seuils)
        benchmark::RegisterBenchmark(seuil.nom, seuil.mesure);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TRapport rapport;
    benchmark::RunSpecifiedBenchmarks(&rapport);
    benchmark::Shutdown();

    std::printf("\n%-48s %10s %13s %6s %8s\n", "work", "Orvalis", "ERFA + std", "ratio", "target");
    for (const TPaire& p : Paires) {
        const double o = rapport.Temps(std::string("orvalis/") + p.nom);
        const double e = rapport.Temps(std::string("erfa/") + p.nom);
        if (o == 0 || e == 0)
            continue;
        std::printf("%-48s %7.0f ns %10.0f ns %6.2f", p.travail, o, e, o / e);
        if (p.cible > 0)
            std::printf("  <= %.1f %s", p.cible, o / e <= p.cible ? "met" : "MISSED");
        std::printf("\n");
    }
    std::printf("\nmeasured alone, what the model requires:\n");
    for (const TSeuil& seuil : Seuils)
        if (const double t = rapport.Temps(seuil.nom); t > 0)
            std::printf("%-48s %7.0f ns\n", seuil.travail, t);
    return 0;
}
