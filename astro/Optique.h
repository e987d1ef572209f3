// The optics of an instrument: magnification, fields, exit pupil, sampling,
// the longest untracked exposure and the critical focus zone. Plain double
// arithmetic; each routine takes positive finite values (the callers check
// them) and gives what its closed form gives, with no checks of its own.
#pragma once

namespace astro {

// Takes the focal length F of the instrument and f of the eyepiece (mm).
// Gives the magnification F / f.
double Grossissement(double F, double f);

// Takes the eyepiece's apparent field (degrees) and the magnification.
// Gives the true field in degrees, by the usual rule apparent / G (exact for
// an eyepiece without distortion of tangent kind; wide fields differ by a
// few per cent). Source: any optics primer, e.g. H. Rutten and M. van
// Venrooij, Telescope Optics (Willmann-Bell, 1988).
double ChampReel(double champApparent, double G);

// Takes the aperture D (mm) and the magnification. Gives the exit pupil's
// diameter D / G in mm.
double Pupille(double D, double G);

// Takes a sensor's side d and the focal length F (mm). Gives the angle it
// covers, 2 atan(d / 2F), in degrees: exact for a rectilinear image, not
// the small-angle d / F.
double ChampCapteur(double d, double F);

// Takes the pixel size p (µm) and the focal length F (mm). Gives the
// sampling in arc-seconds per pixel, 206.265 p / F (206265″ in a radian,
// µm over mm a factor 1/1000). Small-angle: p / F is below 1e-4.
double Echantillonnage(double p, double F);

// Takes the f-ratio N, the pixel size p (µm), the focal length F (mm) and
// the declination (degrees, |δ| < 90). Gives the longest exposure in
// seconds at which stars do not yet trail on a fixed tripod, by the simple
// NPF rule of Frédéric Michaud (Société astronomique de France):
// t = (35 N + 30 p) / F, divided by cos δ for a star away from the
// equator, where it moves slower. Edge: near the pole t grows without
// bound.
double PoseMaxNpf(double N, double p, double F, double declinaison);

// Takes the f-ratio N. Gives the half-depth of the critical focus zone in
// µm, 2.44 λ N² with λ = 0.55 µm (green light): the focuser may stand that
// far on either side of the best focus while the blur stays within the
// Airy disc's radius. Source: the diffraction-limited depth of focus
// ±2.44 λ N², e.g. Rutten and van Venrooij, Telescope Optics.
double ZoneMiseAuPoint(double N);

// The wavelength of that zone, µm.
inline constexpr double LongueurOndeMiseAuPoint = 0.55;

} // namespace astro
