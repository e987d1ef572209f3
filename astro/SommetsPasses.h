// The vertices of a horizon profile that an azimuth passes between two
// nodes of a scan against it (astro/Passages.cpp, astro/ProfilFixe.cpp).
#pragma once

#include "astro/Horizon.h"

#include <cmath>
#include <cstddef>

namespace astro::passages {

// The nodes of a scan against the profile: at most PasProfil apart
// between vertices, no closer than PasProfilMinimal at a vertex (days);
// the most the azimuth may turn from one node to the next, degrees, so that
// the vertices between them are placed by a linear interpolation.
inline constexpr double PasProfil = 600 * (1.0 / 86400);
inline constexpr double PasProfilMinimal = 5 * (1.0 / 86400);
inline constexpr double TourMaximal = 30;

// An angle in degrees brought to [-180, 180); std::remainder, exact, cost a
// third of the scan.
inline double Enroule(double x)
{
    return x - 360 * std::floor(x / 360 + 0.5);
}

// Past the arc's end, degrees, for the rounding of its ends.
inline constexpr double MargeSommets = 1e-6;

// The profile's vertices that an azimuth turning from a to b the shorter
// way passes, in the order it passes them, and the fraction of the way at
// which it passes each: the first and the last found from the profile's
// grid, those between never listed (a scan step asks for a few of them).
class TSommetsPasses {
public:
    TSommetsPasses(const TEnveloppeHorizon& enveloppe, double a, double b)
        : enveloppe_(enveloppe), a_(a), tour_(Enroule(b - a)), n_(enveloppe.Points())
    {
        if (tour_ == 0 || n_ == 0)
            return;
        // From the vertex before the arc's start, against the rounding of
        // the start, to the last before its end (and the margin).
        const double depart = tour_ > 0 ? a : b;
        premier_ = Modulo(enveloppe.Premier(depart) + n_ - 1);
        const std::size_t apres = Modulo(enveloppe.Premier(depart + std::abs(tour_) + MargeSommets));
        nombre_ = Modulo(apres + n_ - premier_);
        if (nombre_ == 0)
            nombre_ = n_;  // every vertex from there round (one alone, or a few all in the arc)
        // Those at the ends the way does not pass strictly.
        while (nombre_ > 0 && !Passe(0))
            Retirer(true);
        while (nombre_ > 0 && !Passe(nombre_ - 1))
            Retirer(false);
    }

    std::size_t Nombre() const { return nombre_; }
    // The fraction of the way at the kth vertex passed (0 <= k < Nombre()).
    double Fraction(std::size_t k) const { return Enroule(enveloppe_.Azimut(Indice(k)) - a_) / tour_; }

private:
    // i % n_ for i < 2 n_, as every index here is: without a division,
    // which a scan would pay at every vertex it passes.
    std::size_t Modulo(std::size_t i) const { return i >= n_ ? i - n_ : i; }
    // The kth vertex along the way: eastward from premier_, or westward
    // from the last.
    std::size_t Indice(std::size_t k) const
    {
        return Modulo(tour_ > 0 ? premier_ + k : premier_ + nombre_ - 1 - k);
    }
    bool Passe(std::size_t k) const
    {
        const double x = Fraction(k);
        return x > 0 && x < 1;
    }
    void Retirer(bool premier)
    {
        if (premier == (tour_ > 0))
            premier_ = Modulo(premier_ + 1);
        --nombre_;
    }

    const TEnveloppeHorizon& enveloppe_;
    double a_, tour_;
    std::size_t n_, premier_ = 0, nombre_ = 0;
};

} // namespace astro::passages
