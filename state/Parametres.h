// The settings file: the default site, the site list with each site's
// coordinate texts, the summer-time flag and the save-at-exit flag, and the
// five operations that read or write them. Every operation opens the file,
// does its reads or writes and frees it; nothing is kept between them.
//
// Names and values are Windows-1252 texts. A flag counts as set only when its
// value is exactly "oui".
#pragma once

#include "astro/Lieu.h"

#include <cstdint>
#include <string>
#include <vector>

// Path of the settings file, set once at start-up.
extern std::string NomFichierIni;
// Name of the default site.
extern std::string LieuDefaut;
// 1 when the file said "oui" for summer time at start-up, else 0; kept for
// the whole run.
extern std::int16_t HeureEte;
// The site in use by the local coordinates window.
extern astro::TLieu LieuCourant;

// What the site dialog shows when it is created.
struct OptionsLieux {
    bool HeureEteCochee = false;
    bool SauverCochee = false;
    std::vector<std::string> Lieux; // in list order; a missing entry is ""
};

// Start-up read: LieuDefaut (default "xxx"), then LieuCourant's name
// (= LieuDefaut) and its latitude, longitude and zone texts and its time
// zone name (default empty), then HeureEte. The zone value, the angles and
// the zone name's check are left to the caller.
void LireParametresDemarrage();

// Dialog read: the two option flags and the names under the keys 1 to
// "Nombre" of the site list; none when the count is missing, not an integer
// or <= 0. A count beyond NombreMaxLieux is taken as that many.
// (A corrupt count would otherwise hold start-up or exhaust memory.)
inline constexpr std::int32_t NombreMaxLieux = 10000;
OptionsLieux LireOptionsLieux();

// Site read: site Nom becomes current: its name and three texts (empty when
// the file lacks them), its angles through LireCoordLieu without the
// detailed checks (which may show "Données incorectes"; the name is taken
// over all the same), its zone as the integer value of its zone text (0 when
// not an integer), its time zone name checked by VerifierFuseau, its
// elevation (key "altitude", metres) and horizon (key "horizon",
// "azimut:altitude" pairs): a value that cannot be read is reported once a
// run and the site goes without it (sea level, no horizon).
void LireLieu(const std::string& Nom);

// A site's time zone name (key "fuseau") that the tz database lacks is
// cleared, so that the site keeps its fixed zone, and reported in an error
// box the first time this run that the site gives that name.
void VerifierFuseau(astro::TLieu& lieu);

// Why a site name cannot be registered, "" when it can. The name is a
// section head and a value of the file, which cannot hold "[", "]" or "="
// in it, a line break or another control character, nor a blank at either
// end (read back without it, the name would be another site's). Nom in
// Windows-1252; the reason in UTF-8, for a message box. Length and emptiness
// are not judged here.
std::string RefusNomLieu(const std::string& Nom);

// New site write: appends Nom to the site list (count + 1, then the entry)
// and writes its three texts into its own section, then its time zone name
// when it has one (the older keys stay as they were). No check for a name
// already listed. Stops at the first refused write and returns false.
bool InscrireLieu(const std::string& Nom, const std::string& LatTexte, const std::string& LonTexte,
                  const std::string& ZoneTexte, const std::string& Fuseau = "");

// Exit write: with Sauver, the save flag "oui", LieuDefaut and the summer-time
// choice ("oui"/"non"), in that order; without it only the save flag "non".
// Stops at the first refused write and returns false.
bool EcrireOptionsSortie(bool Sauver, bool HeureEteCochee);
