#include "state/Parametres.h"

#include "astro/HeureLegale.h"
#include "astro/Lecture.h"
#include "platform/Ansi.h"
#include "platform/IniFile.h"
#include "platform/MessageDlg.h"
#include "platform/Verrou.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>
#include <tuple>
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
// The literal is cut in two because a hexadecimal escape takes every hex digit that follows:
// uncut, the "fa" of "faut" would be read as part of the E9 escape.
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

// Whether a site's key is one the older program reads, and so is read (and
// may only be written) within the platform's 255 characters. The others,
// ours and any a later version adds, are read and written whole: a horizon
// of a few hundred points is already longer.
bool CleAncienne(const std::string& cle)
{
    return platform::MemeNom(cle, CleLatitude) || platform::MemeNom(cle, CleLongitude)
           || platform::MemeNom(cle, CleZone);
}

std::string LireCleDuLieu(const platform::IniFile& FichierIni, const std::string& Nom, const char* cle)
{
    return CleAncienne(cle) ? FichierIni.ReadString(Nom, cle, "") : FichierIni.LireValeurComplete(Nom, cle, "");
}

platform::IniFile::Changement EcrireCleDuLieu(const std::string& Nom, const std::string& cle,
                                              const std::string& valeur)
{
    using platform::IniFile;
    return CleAncienne(cle) ? IniFile::Ecrire(Nom, cle, valeur) : IniFile::EcrireComplete(Nom, cle, valeur);
}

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
    lieu.LatTexte = LireCleDuLieu(FichierIni, lieu.Nom, CleLatitude);
    lieu.LonTexte = LireCleDuLieu(FichierIni, lieu.Nom, CleLongitude);
    lieu.ZoneTexte = LireCleDuLieu(FichierIni, lieu.Nom, CleZone);
    lieu.Fuseau = LireCleDuLieu(FichierIni, lieu.Nom, CleFuseau);
}

void AfficherAvertissement(const std::string& message)
{
    platform::MessageDlg(platform::TypeMessage::Erreur, message);
}

AvertisseurLieu& Avertisseur()
{
    static AvertisseurLieu avertisseur = AfficherAvertissement;
    return avertisseur;
}

// Reports a site's value that cannot be used, the first time this run that
// the site gives that value for that key: the site is read again at each
// choice, and the command line's rows share one reading.
void Signaler(const std::string& Nom, const char* cle, const std::string& valeur, const std::string& message)
{
    static std::set<std::tuple<std::string, std::string, std::string>> signales;
    if (signales.insert({Nom, cle, valeur}).second)
        Avertisseur()(message);
}

// The site's elevation and horizon; a value that cannot be read is
// reported once a run and the site goes without it.
void LireAltitudeHorizon(const platform::IniFile& FichierIni, astro::TLieu& lieu)
{
    lieu.Altitude = 0;
    const std::string altitude = LireCleDuLieu(FichierIni, lieu.Nom, CleAltitude);
    if (!altitude.empty()) {
        // from_chars: the point whatever the locale the windows run in.
        double metres = 0;
        const auto [fin, erreur] = std::from_chars(altitude.data(), altitude.data() + altitude.size(), metres);
        if (erreur == std::errc() && fin == altitude.data() + altitude.size() && metres > -500 && metres < 9000)
            lieu.Altitude = metres;
        else
            Signaler(lieu.Nom, CleAltitude, altitude,
                     "Altitude illisible pour le lieu " + platform::AnsiEnUtf8(lieu.Nom) + " : "
                         + platform::AnsiEnUtf8(altitude) + ". Le lieu est pris au niveau de la mer.");
    }
    const std::string horizon = LireCleDuLieu(FichierIni, lieu.Nom, CleHorizon);
    const astro::TLectureHorizon lecture = astro::LireCleHorizon(horizon);
    lieu.Horizon = lecture.Horizon;
    if (!lecture.Lu())
        Signaler(lieu.Nom, CleHorizon, horizon,
                 "Horizon illisible pour le lieu " + platform::AnsiEnUtf8(lieu.Nom) + " (" + lecture.Raison
                     + "). Le lieu est pris sans horizon.");
}

// The count of the list plus one; a corrupt count at the 32-bit limit wraps
// round instead of overflowing.
std::int32_t NombreSuivant(std::int32_t nombre)
{
    // 41 gives 42, and 2147483647 gives -2147483648; the same addition on signed values would be
    // undefined.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(nombre) + 1u);
}

// Held by an operation that works out its changes from what the file holds:
// from that read to the write, no other running program writes the file.
// Never held across a question to the user.
platform::Verrou VerrouFichierIni()
{
    return platform::Verrou(platform::AnsiEnUtf8(NomFichierIni));
}

bool EstListe(const std::string& Nom)
{
    const std::vector<std::string> lieux = LireOptionsLieux().Lieux;
    return std::find(lieux.begin(), lieux.end(), Nom) != lieux.end();
}

std::string MessageLieuDisparu(const std::string& Nom, const char* perdu)
{
    return "Le lieu « " + platform::AnsiEnUtf8(Nom)
           + " » n'est plus dans la liste : un autre programme Orvalis ouvert l'a supprimé ou renommé. " + perdu;
}

// The site's texts the new-site dialog edits, its name aside.
bool MemesTextes(const FicheLieu& a, const FicheLieu& b)
{
    return a.LatTexte == b.LatTexte && a.LonTexte == b.LonTexte && a.ZoneTexte == b.ZoneTexte
           && a.Fuseau == b.Fuseau && a.Altitude == b.Altitude;
}

std::string QuestionLieuModifie(const FicheLieu& surDisque)
{
    std::string textes = "latitude " + surDisque.LatTexte + ", longitude " + surDisque.LonTexte + ", zone "
                         + surDisque.ZoneTexte;
    if (!surDisque.Fuseau.empty()) textes += ", fuseau " + surDisque.Fuseau;
    if (!surDisque.Altitude.empty()) textes += ", altitude " + surDisque.Altitude + " m";
    return "Le lieu « " + platform::AnsiEnUtf8(surDisque.Nom)
           + " » a été modifié dans un autre programme Orvalis ouvert pendant que vous le modifiiez ici ("
           + platform::AnsiEnUtf8(textes) + ").\n\nRemplacer ses données par les vôtres ?";
}

// The changes that give the site Ancien the fiche's texts, worked out from
// the file as it is now.
std::vector<platform::IniFile::Changement> ChangementsModification(const platform::IniFile& FichierIni,
                                                                   const std::string& Ancien, const FicheLieu& fiche)
{
    using platform::IniFile;
    const std::string& Nom = fiche.Nom;
    const std::pair<const char*, const std::string*> gerees[] = {
        {CleLatitude, &fiche.LatTexte}, {CleLongitude, &fiche.LonTexte}, {CleZone, &fiche.ZoneTexte},
        {CleFuseau, &fiche.Fuseau},     {CleAltitude, &fiche.Altitude}};
    const auto geree = [&](const std::string& cle) -> const std::string* {
        for (const auto& [nom, valeur] : gerees)
            if (platform::MemeNom(cle, nom)) return valeur;
        return nullptr;
    };
    std::vector<IniFile::Changement> changements;
    const auto ecrire = [&](const std::string& cle, const std::string& valeur) {
        // Only the three older keys are written empty: the older program reads them.
        if (valeur.empty() && !CleAncienne(cle))
            changements.push_back(IniFile::SupprimerCle(Nom, cle));
        else
            changements.push_back(EcrireCleDuLieu(Nom, cle, valeur));
    };
    if (Nom != Ancien) {
        // The section is rewritten under its new name, its keys in their order.
        const auto entrees = FichierIni.ReadSection(Ancien);
        changements.push_back(IniFile::SupprimerSection(Ancien));
        if (!platform::MemeNom(Nom, Ancien)) changements.push_back(IniFile::SupprimerSection(Nom));
        for (const auto& [cle, valeur] : entrees)
            ecrire(cle, geree(cle) ? *geree(cle) : valeur);
        const std::int32_t nombre = std::min(FichierIni.ReadInteger(SectionListeLue, CleNombre, 0), NombreMaxLieux);
        for (std::int32_t i = 1; i <= nombre; ++i)
            if (platform::MemeNom(FichierIni.ReadString(SectionListeLue, std::to_string(i), ""), Ancien))
                changements.push_back(IniFile::Ecrire(SectionListeEcrite, std::to_string(i), Nom));
        if (platform::MemeNom(FichierIni.ReadString(SectionLieuObservation, CleLieuDefaut, ""), Ancien))
            changements.push_back(IniFile::Ecrire(SectionLieuObservation, CleLieuDefaut, Nom));
    }
    // The keys the section lacked, and all of them when it keeps its name.
    const auto dejaEcrite = [&](const char* cle) {
        return std::any_of(changements.begin(), changements.end(), [&](const IniFile::Changement& c) {
            return c.Section == Nom && platform::MemeNom(c.Cle, cle);
        });
    };
    for (const auto& [cle, valeur] : gerees)
        if (!dejaEcrite(cle)) ecrire(cle, *valeur);
    return changements;
}

} // namespace

void VerifierFuseau(astro::TLieu& lieu)
{
    if (lieu.Fuseau.empty() || astro::FuseauConnu(lieu.Fuseau))
        return;
    Signaler(lieu.Nom, CleFuseau, lieu.Fuseau,
             "Fuseau horaire inconnu pour le lieu " + platform::AnsiEnUtf8(lieu.Nom) + " : "
                 + platform::AnsiEnUtf8(lieu.Fuseau)
                 + ". Les heures de ce lieu suivent sa zone fixe et l'heure d'été du programme.");
    lieu.Fuseau.clear();
}

AvertisseurLieu DefinirAvertisseurLieu(AvertisseurLieu avertisseur)
{
    return std::exchange(Avertisseur(), std::move(avertisseur));
}

void LireParametresDemarrage()
{
    const platform::IniFile FichierIni(NomFichierIni);
    // With no default in the file, the name is "xxx" and its section is looked up like that of any
    // other site.
    LieuDefaut = FichierIni.ReadString(SectionLieuObservation, CleLieuDefaut, "xxx");
    LieuCourant.Nom = LieuDefaut;
    LireTextesLieu(FichierIni, LieuCourant);
    LireAltitudeHorizon(FichierIni, LieuCourant);
    // HeureEte is set here; the later option reads and writes work on their own flag and leave it
    // as it is.
    HeureEte = LireOui(FichierIni, SectionHeureEte, CleHeureEte) ? 1 : 0;
}

OptionsLieux LireOptionsLieux()
{
    const platform::IniFile FichierIni(NomFichierIni);
    OptionsLieux options;
    options.HeureEteCochee = LireOui(FichierIni, SectionHeureEte, CleHeureEte);
    options.SauverCochee = LireOui(FichierIni, SectionOption, CleSauver);
    const std::int32_t nombre = std::min(FichierIni.ReadInteger(SectionListeLue, CleNombre, 0), NombreMaxLieux);
    // A missing entry is kept as "" so that position i - 1 matches key i, which SupprimerLieu
    // relies on when it renumbers. A count of 0 or less gives an empty list.
    for (std::int32_t i = 1; i <= nombre; ++i)
        options.Lieux.push_back(FichierIni.ReadString(SectionListeLue, std::to_string(i), ""));
    return options;
}

void LireLieu(const std::string& Nom)
{
    const platform::IniFile FichierIni(NomFichierIni);
    astro::TLieu& lieu = LieuCourant;
    // The name comes first: both reads that follow use lieu.Nom as the section to look in.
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
        // The cast matters where char is signed: an accented letter such as E9 would be negative
        // there, hence below 0x20, and refused as a control character.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return "Nom de lieu refusé : il ne peut contenir ni saut de ligne, ni tabulation, "
                   "ni autre caractère de contrôle.";
    }
    // front() and back() are undefined on an empty text, hence the test before them.
    if (!Nom.empty() && (Nom.front() == ' ' || Nom.back() == ' '))
        return "Nom de lieu refusé : il ne peut ni commencer ni finir par un espace.";
    return "";
}

bool InscrireLieu(const std::string& Nom, const std::string& LatTexte, const std::string& LonTexte,
                  const std::string& ZoneTexte, const std::string& Fuseau, const std::string& Altitude)
{
    using platform::IniFile;
    const platform::Verrou verrou = VerrouFichierIni();
    IniFile FichierIni(NomFichierIni);
    const std::int32_t nombre = NombreSuivant(FichierIni.ReadInteger(SectionListeLue, CleNombre, 0));
    std::vector<IniFile::Changement> changements = {
        IniFile::Ecrire(SectionListeEcrite, CleNombre, std::to_string(nombre)),
        IniFile::Ecrire(SectionListeEcrite, std::to_string(nombre), Nom),
        EcrireCleDuLieu(Nom, CleLatitude, LatTexte),
        EcrireCleDuLieu(Nom, CleLongitude, LonTexte),
        EcrireCleDuLieu(Nom, CleZone, ZoneTexte),
    };
    if (!Fuseau.empty()) changements.push_back(EcrireCleDuLieu(Nom, CleFuseau, Fuseau));
    if (!Altitude.empty()) changements.push_back(EcrireCleDuLieu(Nom, CleAltitude, Altitude));
    return FichierIni.Appliquer(changements);
}

FicheLieu LireFicheLieu(const std::string& Nom)
{
    const platform::IniFile FichierIni(NomFichierIni);
    FicheLieu fiche;
    fiche.Nom = Nom;
    fiche.LatTexte = LireCleDuLieu(FichierIni, Nom, CleLatitude);
    fiche.LonTexte = LireCleDuLieu(FichierIni, Nom, CleLongitude);
    fiche.ZoneTexte = LireCleDuLieu(FichierIni, Nom, CleZone);
    fiche.Fuseau = LireCleDuLieu(FichierIni, Nom, CleFuseau);
    fiche.Altitude = LireCleDuLieu(FichierIni, Nom, CleAltitude);
    return fiche;
}

std::string RefusModification(const std::string& Ancien, const std::string& Nouveau)
{
    // Comes before the search: the site's own entry is in the list, so changing "lyon" to "Lyon"
    // would otherwise be refused as a clash with itself.
    if (platform::MemeNom(Ancien, Nouveau))
        return "";
    for (const std::string& nom : LireOptionsLieux().Lieux)
        if (platform::MemeNom(nom, Nouveau))
            return "Un autre lieu de la liste s'appelle déjà « " + platform::AnsiEnUtf8(nom)
                   + " » : choisissez un autre nom.";
    return "";
}

bool ModifierLieu(const std::string& Ancien, const FicheLieu& fiche, std::optional<FicheLieu> lue)
{
    for (;;) {
        std::string refus;
        FicheLieu surDisque;
        {
            const platform::Verrou verrou = VerrouFichierIni();
            surDisque = LireFicheLieu(Ancien);
            if (!EstListe(Ancien))
                refus = MessageLieuDisparu(Ancien, "Vos modifications ne sont pas enregistrées.");
            else if (refus = RefusModification(Ancien, fiche.Nom); refus.empty()) {
                // Texts neither as read here nor as asked: another program changed them, a clash.
                if (!lue || MemesTextes(surDisque, *lue) || MemesTextes(surDisque, fiche)) {
                    platform::IniFile FichierIni(NomFichierIni);
                    if (!FichierIni.Appliquer(ChangementsModification(FichierIni, Ancien, fiche)))
                        return false;
                    break;
                }
            }
        }
        if (!refus.empty()) {
            platform::MessageDlg(platform::TypeMessage::Erreur, refus);
            return false;
        }
        if (platform::MessageDlg(platform::TypeMessage::Avertissement, QuestionLieuModifie(surDisque),
                                 platform::Boutons::OKAnnuler)
            != platform::Bouton::OK)
            return false;
        lue = surDisque;
    }
    if (platform::MemeNom(LieuDefaut, Ancien)) LieuDefaut = fiche.Nom;
    if (platform::MemeNom(LieuCourant.Nom, Ancien)) LireLieu(fiche.Nom);
    return true;
}

std::string RefusSuppression(const std::string& Nom)
{
    // Tests the default of the run, which can differ from the one in the file; SupprimerLieu deals
    // with the latter.
    if (platform::MemeNom(Nom, LieuDefaut))
        return "Le lieu « " + platform::AnsiEnUtf8(Nom)
               + " » est le lieu par défaut : il ne peut pas être supprimé. Choisissez d'abord un autre "
                 "lieu par défaut (bouton « Lieu actuel comme lieu par défault »).";
    const std::vector<std::string> lieux = LireOptionsLieux().Lieux;
    // The name must match exactly, letter case included, as in SupprimerLieu's own search.
    if (std::find(lieux.begin(), lieux.end(), Nom) == lieux.end())
        return "Le lieu « " + platform::AnsiEnUtf8(Nom) + " » n'est pas dans la liste.";
    return "";
}

namespace {

// The changes that delete the site Nom from the file as it is now; none
// when it is no longer listed. encoreNomme: another entry still names it.
std::vector<platform::IniFile::Changement> ChangementsSuppression(const std::string& Nom, bool& encoreNomme)
{
    using platform::IniFile;
    const IniFile FichierIni(NomFichierIni);
    std::vector<std::string> lieux = LireOptionsLieux().Lieux;
    const auto place = std::find(lieux.begin(), lieux.end(), Nom);
    encoreNomme = place == lieux.end();
    if (place == lieux.end())
        return {};
    const std::size_t rang = std::size_t(place - lieux.begin());
    lieux.erase(place);
    std::vector<IniFile::Changement> changements;
    for (std::size_t i = rang; i < lieux.size(); ++i)
        changements.push_back(IniFile::Ecrire(SectionListeEcrite, std::to_string(i + 1), lieux[i]));
    changements.push_back(IniFile::SupprimerCle(SectionListeEcrite, std::to_string(lieux.size() + 1)));
    changements.push_back(IniFile::Ecrire(SectionListeEcrite, CleNombre, std::to_string(lieux.size())));
    encoreNomme = std::any_of(lieux.begin(), lieux.end(),
                              [&](const std::string& nom) { return platform::MemeNom(nom, Nom); });
    if (!encoreNomme) changements.push_back(IniFile::SupprimerSection(Nom));
    if (platform::MemeNom(FichierIni.ReadString(SectionLieuObservation, CleLieuDefaut, ""), Nom))
        changements.push_back(IniFile::Ecrire(SectionLieuObservation, CleLieuDefaut, LieuDefaut));
    return changements;
}

} // namespace

bool SupprimerLieu(const std::string& Nom)
{
    bool encoreNomme = false;
    {
        const platform::Verrou verrou = VerrouFichierIni();
        const std::vector<platform::IniFile::Changement> changements = ChangementsSuppression(Nom, encoreNomme);
        // Already deleted by another program: what was asked is done.
        if (!changements.empty() && !platform::IniFile(NomFichierIni).Appliquer(changements))
            return false;
    }
    if (!encoreNomme && platform::MemeNom(LieuCourant.Nom, Nom)) LireLieu(LieuDefaut);
    return true;
}

astro::THorizon LireHorizonLieu(const std::string& Nom)
{
    const platform::IniFile FichierIni(NomFichierIni);
    return astro::LireCleHorizon(LireCleDuLieu(FichierIni, Nom, CleHorizon)).Horizon;
}

bool EcrireHorizonLieu(const std::string& Nom, const astro::THorizon& horizon, std::optional<astro::THorizon> lu)
{
    using platform::IniFile;
    for (;;) {
        std::string refus;
        astro::THorizon surDisque;
        {
            const platform::Verrou verrou = VerrouFichierIni();
            surDisque = LireHorizonLieu(Nom);
            if (!EstListe(Nom))
                refus = MessageLieuDisparu(Nom, "Son horizon n'est pas enregistré.");
            else if (!lu || surDisque == *lu || surDisque == horizon) {
                const IniFile::Changement changement =
                    horizon.Vide() ? IniFile::SupprimerCle(Nom, CleHorizon)
                                   : EcrireCleDuLieu(Nom, CleHorizon, astro::EcrireCleHorizon(horizon));
                if (!IniFile(NomFichierIni).Appliquer({changement}))
                    return false;
                break;
            }
        }
        if (!refus.empty()) {
            platform::MessageDlg(platform::TypeMessage::Erreur, refus);
            return false;
        }
        const std::string question = "L'horizon du lieu « " + platform::AnsiEnUtf8(Nom)
                                     + " » a été modifié dans un autre programme Orvalis ouvert pendant que vous "
                                       "le modifiiez ici.\n\nRemplacer son horizon par le vôtre ?";
        if (platform::MessageDlg(platform::TypeMessage::Avertissement, question, platform::Boutons::OKAnnuler)
            != platform::Bouton::OK)
            return false;
        lu = surDisque;
    }
    if (platform::MemeNom(LieuCourant.Nom, Nom)) LieuCourant.Horizon = horizon;
    return true;
}

bool EcrireOptionsSortie(bool Sauver, bool HeureEteCochee)
{
    platform::IniFile FichierIni(NomFichierIni);
    // The default site and the summer-time choice in the file are left as last saved.
    if (!Sauver) return FichierIni.WriteString(SectionOption, CleSauver, OuiNon(false));
    return FichierIni.WriteString(SectionOption, CleSauver, OuiNon(true))
           && FichierIni.WriteString(SectionLieuObservation, CleLieuDefaut, LieuDefaut)
           && FichierIni.WriteString(SectionHeureEte, CleHeureEte, OuiNon(HeureEteCochee));
}
