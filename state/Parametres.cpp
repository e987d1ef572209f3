#include "state/Parametres.h"

#include "astro/HeureLegale.h"
#include "astro/Lecture.h"
#include "platform/Ansi.h"
#include "platform/IniFile.h"
#include "platform/MessageDlg.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <utility>

std::string NomFichierIni;
std::string LieuDefaut;
std::int16_t HeureEte = 0;
astro::TLieu LieuCourant;

namespace {

// Sections and keys, in the file's code page (E9 is é). The list is read as
// "Liste lieux" and written as "Liste Lieux": one section, names being
// compared without regard to case.
constexpr const char* SectionLieuObservation = "Lieu d'observation";
constexpr const char* CleLieuDefaut = "lieu d\xE9" "faut";
constexpr const char* SectionHeureEte = "Heure d'\xE9t\xE9";
constexpr const char* CleHeureEte = "H.Et\xE9";
constexpr const char* SectionOption = "Option";
constexpr const char* CleSauver = "sauver configuration";
constexpr const char* SectionListeLue = "Liste lieux";
constexpr const char* SectionListeEcrite = "Liste Lieux";
constexpr const char* CleNombre = "Nombre";
constexpr const char* CleLatitude = "latitude";
constexpr const char* CleLongitude = "longitude";
constexpr const char* CleZone = "zone heure";
// Written only for a site that names its zone: the older program reads the
// keys above and never this one.
constexpr const char* CleFuseau = "fuseau";
// The site's elevation in metres and its horizon profile, written only
// when the site has them.
constexpr const char* CleAltitude = "altitude";
constexpr const char* CleHorizon = "horizon";

bool EstOui(const std::string& valeur) { return valeur == "oui"; }
const char* OuiNon(bool oui) { return oui ? "oui" : "non"; }

// Whether the entry is exactly "oui" (missing counts as not).
bool LireOui(const platform::IniFile& FichierIni, const char* section, const char* cle)
{
    return EstOui(FichierIni.ReadString(section, cle, ""));
}

// The three texts of the site named lieu.Nom, read from its own section.
void LireTextesLieu(const platform::IniFile& FichierIni, astro::TLieu& lieu)
{
    lieu.LatTexte = FichierIni.ReadString(lieu.Nom, CleLatitude, "");
    lieu.LonTexte = FichierIni.ReadString(lieu.Nom, CleLongitude, "");
    lieu.ZoneTexte = FichierIni.ReadString(lieu.Nom, CleZone, "");
    lieu.Fuseau = FichierIni.ReadString(lieu.Nom, CleFuseau, "");
}

// The site's elevation and horizon; a value that cannot be read is
// reported once a run and the site goes without it.
void LireAltitudeHorizon(const platform::IniFile& FichierIni, astro::TLieu& lieu)
{
    static std::set<std::pair<std::string, std::string>> signales;
    const auto signaler = [&](const std::string& valeur, const std::string& message) {
        if (signales.insert({lieu.Nom, valeur}).second)
            platform::MessageDlg(platform::TypeMessage::Erreur, message);
    };
    lieu.Altitude = 0;
    const std::string altitude = FichierIni.ReadString(lieu.Nom, CleAltitude, "");
    if (!altitude.empty()) {
        // from_chars: the point whatever the locale the windows run in.
        double metres = 0;
        const auto [fin, erreur] = std::from_chars(altitude.data(), altitude.data() + altitude.size(), metres);
        if (erreur == std::errc() && fin == altitude.data() + altitude.size() && metres > -500 && metres < 9000)
            lieu.Altitude = metres;
        else
            signaler(altitude, "Altitude illisible pour le lieu " + platform::AnsiEnUtf8(lieu.Nom) + " : "
                                   + platform::AnsiEnUtf8(altitude) + ". Le lieu est pris au niveau de la mer.");
    }
    const std::string horizon = FichierIni.ReadString(lieu.Nom, CleHorizon, "");
    const astro::TLectureHorizon lecture = astro::LireCleHorizon(horizon);
    lieu.Horizon = lecture.Horizon;
    if (!lecture.Lu())
        signaler(horizon, "Horizon illisible pour le lieu " + platform::AnsiEnUtf8(lieu.Nom) + " ("
                              + lecture.Raison + "). Le lieu est pris sans horizon.");
}

// The count of the list plus one; a corrupt count at the 32-bit limit wraps
// round instead of overflowing.
std::int32_t NombreSuivant(std::int32_t nombre)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(nombre) + 1u);
}

} // namespace

void VerifierFuseau(astro::TLieu& lieu)
{
    if (lieu.Fuseau.empty() || astro::FuseauConnu(lieu.Fuseau))
        return;
    // Each site and name once a run: the site is read again at each choice.
    static std::set<std::pair<std::string, std::string>> signales;
    if (signales.insert({lieu.Nom, lieu.Fuseau}).second)
        platform::MessageDlg(platform::TypeMessage::Erreur,
                             "Fuseau horaire inconnu pour le lieu " + platform::AnsiEnUtf8(lieu.Nom) + " : "
                                 + platform::AnsiEnUtf8(lieu.Fuseau)
                                 + ". Les heures de ce lieu suivent sa zone fixe et l'heure d'été du programme.");
    lieu.Fuseau.clear();
}

void LireParametresDemarrage()
{
    const platform::IniFile FichierIni(NomFichierIni);
    LieuDefaut = FichierIni.ReadString(SectionLieuObservation, CleLieuDefaut, "xxx");
    LieuCourant.Nom = LieuDefaut;
    LireTextesLieu(FichierIni, LieuCourant);
    LireAltitudeHorizon(FichierIni, LieuCourant);
    HeureEte = LireOui(FichierIni, SectionHeureEte, CleHeureEte) ? 1 : 0;
}

OptionsLieux LireOptionsLieux()
{
    const platform::IniFile FichierIni(NomFichierIni);
    OptionsLieux options;
    options.HeureEteCochee = LireOui(FichierIni, SectionHeureEte, CleHeureEte);
    options.SauverCochee = LireOui(FichierIni, SectionOption, CleSauver);
    const std::int32_t nombre = std::min(FichierIni.ReadInteger(SectionListeLue, CleNombre, 0), NombreMaxLieux);
    for (std::int32_t i = 1; i <= nombre; ++i)
        options.Lieux.push_back(FichierIni.ReadString(SectionListeLue, std::to_string(i), ""));
    return options;
}

void LireLieu(const std::string& Nom)
{
    const platform::IniFile FichierIni(NomFichierIni);
    astro::TLieu& lieu = LieuCourant;
    lieu.Nom = Nom;
    LireTextesLieu(FichierIni, lieu);
    LireAltitudeHorizon(FichierIni, lieu);
    // Texts read back from the file are only checked for sign and range.
    if (astro::LireCoordLieu(lieu.LatTexte, lieu.LonTexte, false, lieu.Latitude, lieu.Longitude)
        != astro::ChampLieu::Aucun)
        platform::MessageDlg(platform::TypeMessage::Erreur, astro::MessageCoordLieu);
    lieu.Zone = astro::ValeurEntiere(lieu.ZoneTexte);
    VerifierFuseau(lieu);
}

std::string RefusNomLieu(const std::string& Nom)
{
    for (const char c : Nom) {
        if (c == '[' || c == ']' || c == '=')
            return std::string("Nom de lieu refusé : il ne peut pas contenir le caractère « ") + c + " ».";
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return "Nom de lieu refusé : il ne peut contenir ni saut de ligne, ni tabulation, "
                   "ni autre caractère de contrôle.";
    }
    if (!Nom.empty() && (Nom.front() == ' ' || Nom.back() == ' '))
        return "Nom de lieu refusé : il ne peut ni commencer ni finir par un espace.";
    return "";
}

bool InscrireLieu(const std::string& Nom, const std::string& LatTexte, const std::string& LonTexte,
                  const std::string& ZoneTexte, const std::string& Fuseau)
{
    platform::IniFile FichierIni(NomFichierIni);
    const std::int32_t nombre = NombreSuivant(FichierIni.ReadInteger(SectionListeLue, CleNombre, 0));
    return FichierIni.WriteInteger(SectionListeEcrite, CleNombre, nombre)
           && FichierIni.WriteString(SectionListeEcrite, std::to_string(nombre), Nom)
           && FichierIni.WriteString(Nom, CleLatitude, LatTexte)
           && FichierIni.WriteString(Nom, CleLongitude, LonTexte)
           && FichierIni.WriteString(Nom, CleZone, ZoneTexte)
           && (Fuseau.empty() || FichierIni.WriteString(Nom, CleFuseau, Fuseau));
}

bool EcrireOptionsSortie(bool Sauver, bool HeureEteCochee)
{
    platform::IniFile FichierIni(NomFichierIni);
    if (!Sauver) return FichierIni.WriteString(SectionOption, CleSauver, OuiNon(false));
    return FichierIni.WriteString(SectionOption, CleSauver, OuiNon(true))
           && FichierIni.WriteString(SectionLieuObservation, CleLieuDefaut, LieuDefaut)
           && FichierIni.WriteString(SectionHeureEte, CleHeureEte, OuiNon(HeureEteCochee));
}
