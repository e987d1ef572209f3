// The settings file: the default site, the site list with each site's
// coordinate texts, the summer-time flag and the save-at-exit flag, and the
// five operations that read or write them. Every operation opens the file,
// does its reads or writes and frees it; nothing is kept between them.
//
// Names and values are Windows-1252 texts. A flag counts as set only when its
// value is exactly "oui". A site's keys of the older program (latitude,
// longitude, zone heure) are read up to 255 characters, as that program
// and every other key of the file are; the site's other keys (fuseau,
// altitude, horizon, and any its section holds) are read and written whole.
#pragma once

#include "astro/Lieu.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Path of the settings file, set once at start-up.
extern std::string NomFichierIni;
// Name of the default site.
extern std::string LieuDefaut;
// 1 while summer time is in force, else 0: the file's "oui" at start-up,
// then the site dialog's box as soon as it changes (state/HeureEte.h).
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
// cleared, so that the site keeps its fixed zone, and reported the first
// time this run that the site gives that name.
void VerifierFuseau(astro::TLieu& lieu);

// Where the reports above go (a site's time zone name, elevation or horizon
// that cannot be used; UTF-8 texts): an error box unless replaced, as the
// command line does to print them. Returns the previous one.
using AvertisseurLieu = std::function<void(const std::string& message)>;
AvertisseurLieu DefinirAvertisseurLieu(AvertisseurLieu avertisseur);

// Why a site name cannot be registered, "" when it can. The name is a
// section head and a value of the file, which cannot hold "[", "]" or "="
// in it, a line break or another control character, nor a blank at either
// end (read back without it, the name would be another site's). Nom in
// Windows-1252; the reason in UTF-8, for a message box. Length and emptiness
// are not judged here.
std::string RefusNomLieu(const std::string& Nom);

// New site write: appends Nom to the site list (count + 1, then the entry)
// and writes its three texts into its own section, then its time zone name
// and its elevation (metres, a decimal with a point) when it has them (the
// older keys stay as they were). No check for a name already listed. One
// write, the count read under the file's lock, so that the sites another
// running program registers meanwhile stay listed: on a refusal the file is
// left as it was and false returned.
bool InscrireLieu(const std::string& Nom, const std::string& LatTexte, const std::string& LonTexte,
                  const std::string& ZoneTexte, const std::string& Fuseau = "", const std::string& Altitude = "");

// What the new-site dialog edits of a site: the texts of its section, ""
// for a key the section lacks.
struct FicheLieu {
    std::string Nom, LatTexte, LonTexte, ZoneTexte, Fuseau, Altitude;
};
FicheLieu LireFicheLieu(const std::string& Nom);

// Why the listed site Ancien cannot take the name Nouveau, "" when it can:
// another listed site has that name (letter case ignored, as the file
// compares section names). UTF-8, for a message box.
std::string RefusModification(const std::string& Ancien, const std::string& Nouveau);

// Site change: the site Ancien takes the fiche's texts; empty time zone
// name and elevation remove their keys, and the section's other keys (its
// horizon) are kept. Renamed, every list entry naming it is renamed, its
// section moved under the new name, and the default site follows it, in the
// file and for the run; the current site, when it is this one, is read
// again. The caller checks RefusModification first. One write: on a
// refusal nothing changes and false is returned.
//
// Another running program may have changed the file since: the change is
// worked out from the file as it is at the write, under its lock. A site
// that program deleted or renamed, or a name it has given to another site,
// is refused with a message. lue, the site's texts as this program read
// them before the edit: when the file now holds other texts (neither those
// nor the fiche's), the user is asked whether to replace them.
bool ModifierLieu(const std::string& Ancien, const FicheLieu& fiche, std::optional<FicheLieu> lue = std::nullopt);

// Why the site Nom cannot be deleted, "" when it can: it is the default
// site, or it is not listed. UTF-8, for a message box.
std::string RefusSuppression(const std::string& Nom);

// Site deletion: the first list entry naming Nom is removed (the later ones
// move up, the count goes down), and its section unless another entry
// still names it; a default site in the file that is this one becomes the
// run's default. The current site, when deleted, gives way to the default
// site. One write, worked out from the file under its lock: on a refusal
// nothing changes and false is returned. A site another running program
// has deleted meanwhile is no failure: nothing is written.
bool SupprimerLieu(const std::string& Nom);

// A site's horizon profile, read from its section (empty when it has none
// or when the key cannot be read), and written back (key "horizon"; an empty
// profile removes the key). The current site, when it is this one, takes
// the new profile. False when the write is refused. As for ModifierLieu, a
// site no longer listed is refused with a message, and with lu (the
// profile as this program read it) a profile another program has changed
// meanwhile is replaced only once the user agrees.
astro::THorizon LireHorizonLieu(const std::string& Nom);
bool EcrireHorizonLieu(const std::string& Nom, const astro::THorizon& horizon,
                       std::optional<astro::THorizon> lu = std::nullopt);

// Exit write: with Sauver, the save flag "oui", LieuDefaut and the summer-time
// choice ("oui"/"non"), in that order; without it only the save flag "non".
// Stops at the first refused write and returns false.
bool EcrireOptionsSortie(bool Sauver, bool HeureEteCochee);
