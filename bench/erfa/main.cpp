// The core's routines side by side with ERFA doing the same work, in one
// run: each pair is timed, then a table gives both figures and their ratio,
// each as the median and the range over the repetitions. Run pinned to one
// core and interleaved, as scripts/bench-erfa.sh does.
#include "../Travaux.h"
#include "CoteErfa.h"

#include "astro/Angles.h"
#include "astro/Precession.h"

#include <benchmark/benchmark.h>
#include <erfa.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <math.h>
#include <string>
#include <vector>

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

// One iteration per step of a chain: the value spilled as 80 bits, its
// exponent word read (two bytes, or eight from the same place), made the
// exponent of a double that is loaded back for the next step.
template <bool HuitOctets>
void ChaineExposant(benchmark::State& state)
{
    alignas(16) unsigned char etendu[16] = {}, double_[8] = {};
    const double depart = 1.5;
    std::memcpy(double_, &depart, sizeof depart);
    for (auto _ : state) {
        if constexpr (HuitOctets)
            asm volatile("fldl (%1)\n\tfstpt (%0)\n\tmovq 8(%0), %%rax\n\tmovzwl %%ax, %%eax\n\t"
                         "shlq $40, %%rax\n\tbtsq $62, %%rax\n\tmovq %%rax, (%1)"
                         : : "r"(etendu), "r"(double_) : "rax", "memory", "st");
        else
            asm volatile("fldl (%1)\n\tfstpt (%0)\n\tmovzwl 8(%0), %%eax\n\t"
                         "shlq $40, %%rax\n\tbtsq $62, %%rax\n\tmovq %%rax, (%1)"
                         : : "r"(etendu), "r"(double_) : "rax", "memory", "st");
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
// latitude's and the declination's remembered), one store of a real, and
// the read of the exponent that each store makes.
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
    // The sign-and-exponent read that follows a store's 80-bit spill, in a
    // chain (each read waits for the one before): as two bytes, which a
    // store can forward, and as the eight-byte load the compiler makes of
    // it in ArrondiReel, which takes six bytes from older memory and so
    // waits for the store to reach the cache. The gap is the stall.
    {"seuil/exposant_2_octets", "80-bit spill, exponent read as 2 bytes (chain)",
     [](benchmark::State& s) { ChaineExposant<false>(s); }},
    {"seuil/exposant_8_octets", "80-bit spill, exponent read as 8 bytes (chain)",
     [](benchmark::State& s) { ChaineExposant<true>(s); }},
};

// A benchmark's times per iteration (CPU, nanoseconds) over its
// repetitions: the median and the range.
struct TTemps {
    double mediane = 0, min = 0, max = 0;
};

TTemps Etendue(std::vector<double> v)
{
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    const double mediane = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {mediane, v.front(), v.back()};
}

// The console output (the aggregates only, when there are repetitions), and
// each repetition's time kept by its index, so that the two sides of a pair
// can be compared repetition by repetition: with random interleaving the
// repetitions of every benchmark run in rounds, each round in a new order.
class TRapport : public benchmark::ConsoleReporter {
public:
    TRapport() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        std::vector<Run> affiches;
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Aggregate || r.repetitions <= 1)
                affiches.push_back(r);
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) {
                const auto indice = static_cast<std::size_t>(std::max<std::int64_t>(r.repetition_index, 0));
                std::vector<double>& temps = repetitions_[r.run_name.function_name];
                temps.resize(std::max(temps.size(), indice + 1), 0);
                temps[indice] = r.GetAdjustedCPUTime();
            }
        }
        if (!affiches.empty())
            ConsoleReporter::ReportRuns(affiches);
    }

    // The times of benchmark `nom` by repetition, empty when it did not run.
    std::vector<double> Temps(const std::string& nom) const
    {
        const auto t = repetitions_.find(nom);
        return t == repetitions_.end() ? std::vector<double>() : t->second;
    }

private:
    std::map<std::string, std::vector<double>> repetitions_;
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

    // Medians, and the range over the repetitions; the ratio is taken in
    // each repetition, then its median and range given.
    std::printf("\n%-48s %21s %21s %17s %8s\n", "work", "Orvalis (ns)", "ERFA + std (ns)", "ratio", "target");
    for (const TPaire& p : Paires) {
        const std::vector<double> o = rapport.Temps(std::string("orvalis/") + p.nom);
        const std::vector<double> e = rapport.Temps(std::string("erfa/") + p.nom);
        if (o.empty() || o.size() != e.size())
            continue;
        std::vector<double> ratios;
        for (std::size_t i = 0; i < o.size(); ++i)
            if (o[i] > 0 && e[i] > 0)
                ratios.push_back(o[i] / e[i]);
        const TTemps to = Etendue(o), te = Etendue(e), r = Etendue(ratios);
        std::printf("%-48s %5.0f (%5.0f-%5.0f) %7.0f (%5.0f-%5.0f) %4.2f (%4.2f-%4.2f)", p.travail, to.mediane,
                    to.min, to.max, te.mediane, te.min, te.max, r.mediane, r.min, r.max);
        if (p.cible > 0)
            std::printf("  <= %.1f %s", p.cible, r.mediane <= p.cible ? "met" : "MISSED");
        std::printf("\n");
    }
    std::printf("\nmeasured alone, what the model requires (ns):\n");
    for (const TSeuil& seuil : Seuils)
        if (const TTemps t = Etendue(rapport.Temps(seuil.nom)); t.mediane > 0)
            std::printf("%-48s %5.0f (%5.0f-%5.0f)\n", seuil.travail, t.mediane, t.min, t.max);
    return 0;
}
