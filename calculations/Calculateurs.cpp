/*
 * Turns a row of input texts into a call of one calculation and picks the text that each result
 * column shows for it. One table, built on first use, holds for each calculator its columns, its
 * design texts and the functions that do the work. For a calculator with object columns, its
 * filling runs first: it records the objects found in the row's entry and writes their coordinates
 * over the input texts, which the calculation then reads. The fields of a calculation are plain
 * enumerators used directly as positions in the row's texts and flags, so the column order in the
 * table and the enumerators must agree.
 */
#include "calculations/Calculateurs.h"

#include "calculations/Calendrier.h"
#include "calculations/ChampInstrument.h"
#include "calculations/CalculIntervalle.h"
#include "calculations/Coordonnees.h"
#include "calculations/Diametre.h"
#include "calculations/Distances.h"
#include "calculations/Magnitude.h"
#include "calculations/Messages.h"
#include "calculations/Objets.h"
#include "calculations/Poses.h"
#include "calculations/Precession.h"
#include "calculations/Separation.h"
#include "calculations/Tableur.h"

#include "platform/Ansi.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace calculs {

namespace {

// The first input of `ordre` the row gives; `defaut` when it gives none.
template <class Champ>
Champ PremierDonne(const TEntrees& e, std::initializer_list<Champ> ordre, Champ defaut)
{
    // The order of the list decides, not the order of the columns: an interval row giving both
    // "heures" and "secondes" is computed from the hours, and the seconds are ignored. The flags
    // are indexed without a check, so the row must hold one for each input listed.
    for (Champ c : ordre)
        if (e.donnes[c])
            return c;
    // With nothing given, the calculation still runs, on the design text that the row holds for
    // this input.
    return defaut;
}

// A row's texts as its calculation reads them: each time "HH:MM:SS" (what
// a spreadsheet writes back) as the windows' "HH:MM", its seconds apart, in
// a copy made only then. The row's own texts stay as they are, shown where
// a result is an input.
class TSansSecondes {
public:
    // Keeps a pointer to the caller's texts, so the row must outlive this object. The list may
    // name two times at most, the size of secondes_.
    TSansSecondes(const TTextes& lus, std::initializer_list<int> heures) : textes_(&lus)
    {
        auto seconde = secondes_.begin();
        for (int heure : heures) {
            // A local copy is cut, because the row's text must stay whole.
            std::string texte = lus[heure];
            *seconde++ = tableur::SeparerSecondes(texte);
            // An unchanged length means that nothing was cut off, so the row's own text serves and
            // no copy is needed for this time.
            if (texte.size() == lus[heure].size())
                continue;
            // Only the first shortened time copies the texts. A second one finds textes_ already
            // on copie_ and changes that same copy, which keeps the first change.
            if (textes_ == &lus) {
                copie_ = lus;
                textes_ = &copie_;
            }
            copie_[heure] = std::move(texte);
        }
    }
    // textes_ may point to this object's own copie_; a member-wise copy would point into the other
    // object and dangle once that one is gone.
    TSansSecondes(const TSansSecondes&) = delete;
    TSansSecondes& operator=(const TSansSecondes&) = delete;

    const TTextes& Textes() const { return *textes_; }
    // The seconds of the k-th time named.
    int Secondes(std::size_t k) const { return secondes_[k]; }

private:
    const TTextes* textes_;
    TTextes copie_;
    // Starts at zero, so the second entry reads 0 when a single time is named.
    std::array<int, 2> secondes_{};
};

TResultat Calendrier(const TEntrees& e, const TContexte&)
{
    namespace c = calculs::calendrier;
    const TSansSecondes lu(e.textes, {c::Heure});
    // A Julian Day wins over a date, and a date over an astronomical date, when a row gives
    // several. Only the calendar date goes with a time, so only that call receives the seconds.
    switch (PremierDonne(e, {c::JourJulien, c::Date, c::DateAstro}, c::Date)) {
    case c::JourJulien:
        return c::Calculer(c::Source::JourJulien, lu.Textes());
    case c::DateAstro:
        return c::Calculer(c::Source::DateAstro, lu.Textes());
    default:
        return c::Calculer(c::Source::Date, lu.Textes(), lu.Secondes(0));
    }
}

TResultat Distances(const TEntrees& e, const TContexte&)
{
    using namespace astro;
    return calculs::distances::Calculer(PremierDonne(e, {AL, JL, HL, ML, SL, UA, Mkm}, AL), e.textes);
}

TResultat Intervalle(const TEntrees& e, const TContexte&)
{
    namespace c = calculs::intervalle;
    const TSansSecondes lu(e.textes, {c::Heure1, c::Heure2});
    // Date1 as the default selects the interval between the two moments. Any of the four
    // quantities selects Date 2 from Date 1 instead: a date2 given in the same row is then not
    // read, and its seconds have no effect.
    return c::Calculer(PremierDonne(e, {c::Jour1, c::He3, c::Mi3, c::Sec3}, c::Date1), lu.Textes(), lu.Secondes(0),
                       lu.Secondes(1));
}

// The exposure mode: "foyer" (or nothing) at the prime focus, "oculaire" by
// eyepiece projection.
constexpr int ColonneMode = calculs::poses::Objet + 1;

TResultat Poses(const TEntrees& e, const TContexte&)
{
    namespace c = calculs::poses;
    // This column lies just past the calculation's own inputs; the table appends its empty design
    // text with Plus so that the position exists even when the row omits it.
    const std::string& mode = e.textes[ColonneMode];
    if (mode != "foyer" && mode != "oculaire" && !mode.empty())
        return TResultat().Refuser({ColonneMode, Marque::Rien, 0, 0, DonneesIncorrectes});
    // The check above leaves only "foyer", "oculaire" or nothing here, so whatever is not
    // "oculaire" is the prime focus. The comparison is exact: "Foyer" is refused.
    return c::Calculer(mode != "oculaire", e.textes);
}

// The row's error for an object column whose name is found nowhere.
std::string Inconnu(const char* colonne)
{
    return std::string(objets::ObjetInconnu) + " (" + colonne + ")";
}

// Finds the row's objects named in its first `noms` object columns; the
// error of the first name found nowhere.
std::optional<std::string> Choisir(TEntrees& e, const TContexte& c, const std::vector<const char*>& colonnes,
                                   std::size_t noms)
{
    // Starts from null for each name, which is what an empty name keeps. `noms` may be smaller
    // than the number of columns: the separation has four, of which two name objects.
    e.choisis.assign(noms, nullptr);
    for (std::size_t k = 0; k < noms; ++k) {
        if (e.objets[k].empty())
            continue;
        // Without a catalogue, any non-empty name ends as the unknown-object error, while a row of
        // typed coordinates still passes.
        e.choisis[k] = c.catalogue ? objets::Choisir(*c.catalogue, e.objets[k]) : nullptr;
        if (!e.choisis[k])
            return Inconnu(colonnes[k]);
    }
    return std::nullopt;
}

const astro::TObjet* Choisi(const TEntrees& e, std::size_t k)
{
    // The list is empty when no filling has run; the size test then gives null, as for an empty
    // name.
    return k < e.choisis.size() ? e.choisis[k] : nullptr;
}

const std::vector<const char*> ColonneObjet = {"objet"};
// RemplirSeparation reads these by position: 0 and 1 are the objects, 2 the date and 3 the time.
const std::vector<const char*> ColonnesSeparation = {"objet1", "objet2", "date", "heure"};

// A date or time the local coordinates or precession refuse is left to
// their calculation, which refuses it in turn.
std::optional<std::string> RemplirCoordonnees(TEntrees& e, const TContexte& c)
{
    if (auto erreur = Choisir(e, c, ColonneObjet, 1))
        return erreur;
    if (const astro::TObjet* objet = Choisi(e, 0)) {
        // The time read without its seconds, then given back as the row's.
        std::string& heure = e.textes[coordonnees::Heure];
        // A true copy, since `heure` refers to the row's text that the next line cuts. It is put
        // back afterwards because Coordonnees takes the seconds from that text again: left cut,
        // 21:30:45 would be computed as 21:30.
        const std::string lue = heure;
        const int secondes = tableur::SeparerSecondes(heure);
        objets::RemplirCoordonnees(*objet, e.textes, c.lieu, secondes);
        heure = lue;
    }
    return std::nullopt;
}

TResultat Coordonnees(const TEntrees& e, const TContexte& c)
{
    const TSansSecondes lu(e.textes, {coordonnees::Heure});
    const astro::TObjet* objet = Choisi(e, 0);
    // A named object goes to its own calculation; otherwise the coordinates typed in the row are
    // used.
    return objet ? objets::CalculerCoordonnees(*objet, lu.Textes(), c.lieu, lu.Secondes(0))
                 : coordonnees::Calculer(lu.Textes(), c.lieu, lu.Secondes(0));
}

std::optional<std::string> RemplirPrecession(TEntrees& e, const TContexte& c)
{
    if (auto erreur = Choisir(e, c, ColonneObjet, 1))
        return erreur;
    if (const astro::TObjet* objet = Choisi(e, 0))
        objets::RemplirPrecession(*objet, e.textes);
    return std::nullopt;
}

// The places at the row's date and time, else at the computer's.
std::optional<std::string> RemplirSeparation(TEntrees& e, const TContexte& c)
{
    if (auto erreur = Choisir(e, c, ColonnesSeparation, 2))
        return erreur;
    // The object columns are UTF-8, whereas the date and time are read as the windows'
    // Windows-1252 texts. Each falls back on its own, so a row may give a date and take the
    // computer's time.
    const std::string date = platform::Utf8EnAnsi(e.objets[2].empty() ? c.dateTU : e.objets[2]);
    std::string heure = platform::Utf8EnAnsi(e.objets[3].empty() ? c.heureTU : e.objets[3]);
    const int secondes = tableur::SeparerSecondes(heure);
    // When both coordinates are typed, the instant plays no part, so a malformed date or time does
    // not refuse the row.
    if (!Choisi(e, 0) && !Choisi(e, 1))
        return std::nullopt;
    astro::DateSaisie jour;
    astro::HeureSaisie instant;
    // The separation calculation has no date or time among its inputs and could not refuse them
    // later, so they are checked here. The message is converted to UTF-8 and names the column at
    // fault.
    if (const auto refus = coordonnees::LireDateHeure({date, heure}, jour, instant))
        return platform::AnsiEnUtf8(refus->message) + " (" + ColonnesSeparation[refus->champ == coordonnees::Date ? 2 : 3]
               + ")";
    // The filling counts the objects from 1, Choisi from 0. An object left unnamed keeps its typed
    // coordinates, so a named object can be compared with a typed place.
    for (int numero = 1; numero <= 2; ++numero)
        if (const astro::TObjet* objet = Choisi(e, numero - 1))
            objets::RemplirSeparation(*objet, numero, e.textes, date, heure, secondes);
    return std::nullopt;
}

// Takes the texts by value, so the calculation's shared design texts stay unchanged.
TTextes Plus(TTextes textes, const std::string& texte)
{
    textes.push_back(texte);
    return textes;
}

std::vector<TCalculateur> Table()
{
    namespace co = calculs::coordonnees;
    namespace pr = calculs::precession;
    namespace ca = calculs::calendrier;
    namespace se = calculs::separation;
    namespace in = calculs::intervalle;
    namespace ma = calculs::magnitude;
    namespace po = calculs::poses;
    namespace di = calculs::diametre;
    namespace ch = calculs::champ;
    // Input columns must follow the enumerators of their calculation: in "intervalle", "heures" is
    // the sixth column because He3 is 5. In a result, the second number is the input to show when
    // nothing was written; it is left out, or -1, where the result has no such input.
    return {
        {"coordonnees", "Azimut et hauteur d'un astre, lever, passage et coucher (date et heure TU, lieu)",
         {"date", "heure", "ad_h", "ad_m", "dec_d", "dec_m"}, co::Modele,
         {{"jour_julien", co::JourJulien}, {"temps_sideral", co::TempsSideral}, {"azimut", co::Azimut},
          {"hauteur", co::Hauteur}, {"evenements", co::Libelles, -1, true}, {"heures", co::Heures, -1, true}},
         true, Coordonnees, ColonneObjet, {std::begin(objets::ChampsCoordonnees), std::end(objets::ChampsCoordonnees)},
         RemplirCoordonnees},
        {"precession", "Précession et mouvement propre, de l'équinoxe à une date (0 h TU)",
         {"equinoxe", "ad_h", "ad_m", "ad_s", "dec_d", "dec_m", "dec_s", "mu_ad", "mu_dec", "date"}, pr::Modele,
         {{"ad", pr::Ad}, {"dec", pr::Dec}}, false,
         [](const TEntrees& e, const TContexte&) { return pr::Calculer(e.textes); }, ColonneObjet,
         {std::begin(objets::ChampsPrecession), std::end(objets::ChampsPrecession)}, RemplirPrecession},
        {"calendrier",
         "Date julienne, date calendaire et date astronomique ; l'entrée est la première donnée de "
         "jour_julien, date (avec heure), date_astro",
         {"date", "heure", "date_astro", "jour_julien"}, ca::Modele,
         {{"jour_julien", ca::JourJulien, ca::JourJulien}, {"date", ca::Date, ca::Date}, {"heure", ca::Heure, ca::Heure},
          {"date_astro", ca::DateAstro, ca::DateAstro}},
         false, Calendrier},
        {"separation", "Séparation de deux astres", {"ad1", "dec1", "ad2", "dec2"}, se::Modele,
         {{"separation", se::Sep}, {"degres", se::Deg}, {"minutes", se::Min}, {"secondes", se::Sec}}, false,
         [](const TEntrees& e, const TContexte& c) { return se::Calculer(e.textes, c.separateur); },
         ColonnesSeparation, {se::AD1, se::DE1, se::AD2, se::DE2}, RemplirSeparation},
        {"distances", "Distances en astronomie ; l'entrée est la première unité donnée",
         {"annees_lumiere", "jours_lumiere", "heures_lumiere", "minutes_lumiere", "secondes_lumiere", "ua", "mkm"},
         calculs::distances::Modele,
         {{"annees_lumiere", astro::AL, astro::AL}, {"jours_lumiere", astro::JL, astro::JL},
          {"heures_lumiere", astro::HL, astro::HL}, {"minutes_lumiere", astro::ML, astro::ML},
          {"secondes_lumiere", astro::SL, astro::SL}, {"ua", astro::UA, astro::UA}, {"mkm", astro::Mkm, astro::Mkm}},
         false, Distances},
        {"intervalle",
         "Intervalle de temps entre deux dates, ou date 2 depuis la date 1 et un intervalle (la première "
         "donnée de jours, heures, minutes, secondes)",
         {"date1", "heure1", "date2", "heure2", "jours", "heures", "minutes", "secondes"}, in::Modele,
         {{"date2", in::Date2, in::Date2}, {"heure2", in::Heure2, in::Heure2}, {"jours", in::Jour1, in::Jour1},
          {"soit_ans", in::An2}, {"soit_mois", in::Mois2}, {"soit_jours", in::Jour2}, {"soit_heures", in::He2},
          {"soit_minutes", in::Mi2}, {"total_ans", in::An3}, {"total_mois", in::Mois3}, {"total_jours", in::Jour3},
          {"heures", in::He3, in::He3}, {"minutes", in::Mi3, in::Mi3}, {"secondes", in::Sec3, in::Sec3}},
         false, Intervalle},
        {"magnitude",
         "Magnitude limite des étoiles (photo au foyer) ; avec une magnitude donnée, la pose qui l'atteint",
         {"focale", "ouverture", "diametre", "asa", "minutes", "secondes", "fraction", "magnitude"}, ma::Modele,
         {{"diametre", ma::Diam}, {"minutes", ma::Min, ma::Min}, {"secondes", ma::Sec1, ma::Sec1},
          {"fraction", ma::Sec2, ma::Sec2}, {"magnitude", ma::Mag, ma::Mag}, {"suivi", ma::Verdict}},
         false,
         [](const TEntrees& e, const TContexte&) { return ma::Calculer(e.donnes[ma::Mag], e.textes); }},
        {"poses", "Photo astronomique, objets divers (mode : foyer ou oculaire)",
         {"focale", "ouverture", "barlow", "oculaire", "distance", "asa", "objet", "mode"}, Plus(po::Modele, ""),
         {{"focale_resultante", po::FRes}, {"suivi", po::Verdict}, {"pose", po::Pose}, {"unite", po::Unite}},
         false, Poses},
        {"diametre", "Diamètre de l'image d'un objet sur le négatif 24x36 et sur un tirage 10x15 cm",
         {"focale", "diametre"}, di::Modele, {{"film", di::Film}, {"tirage", di::Tirage}}, false,
         [](const TEntrees& e, const TContexte& c) { return di::Calculer(e.textes, c.separateur); }},
        {"champ",
         "Champ et échantillonnage d'un instrument : grossissement, champ à l'oculaire et sur le capteur, "
         "échantillonnage, pose maximale sans suivi (règle NPF), zone de mise au point",
         {"focale", "diametre", "facteur", "oculaire_focale", "oculaire_champ", "capteur_largeur", "capteur_hauteur",
          "pixel", "seeing", "declinaison"},
         ch::Modele,
         {{"grossissement", ch::Grossissement}, {"champ_reel", ch::ChampReel}, {"pupille", ch::Pupille},
          {"champ_largeur", ch::ChampLargeur}, {"champ_hauteur", ch::ChampHauteur},
          {"echantillonnage", ch::Echantillonnage}, {"rapport_seeing", ch::RapportSeeing},
          {"pose_max_npf", ch::PoseMaxNpf}, {"zone_mise_au_point", ch::ZoneMiseAuPoint}},
         false, [](const TEntrees& e, const TContexte& c) { return ch::Calculer(e.textes, c.separateur); }},
        {"objet",
         "Un objet par son nom (étoile, objet du ciel profond, Soleil, Lune, planète) : sa position à la date "
         "et à l'heure TU, vue du lieu, et ce qu'on en sait",
         {"objet", "date", "heure"}, objets::Modele,
         {{"nom", objets::Nom}, {"designation", objets::Designation}, {"type", objets::Genre},
          {"constellation", objets::Constellation}, {"ad", objets::Ad}, {"dec", objets::Dec},
          {"magnitude", objets::Magnitude}, {"taille", objets::Taille}, {"distance", objets::Distance},
          {"diametre", objets::Diametre}, {"phase", objets::Phase}},
         true,
         [](const TEntrees& e, const TContexte& c) {
             // The calculation takes a catalogue by reference, so this one is passed when the
             // context has none. Here the name is an ordinary input, hence the three empty entries
             // below: no object columns and no filling.
             static const astro::TCatalogue aucun("");
             const TSansSecondes lu(e.textes, {objets::Heure});
             return objets::Calculer(c.catalogue ? *c.catalogue : aucun, lu.Textes(), c.lieu, c.separateur,
                                     lu.Secondes(0));
         },
         {}, {}, {}, true},
    };
}

} // namespace

std::span<const TCalculateur> Calculateurs()
{
    // Built once, even with several threads calling, and never changed, so spans and pointers to
    // its entries stay valid until the program ends. Table copies vectors built during static
    // initialisation, so the first call must come after that.
    static const std::vector<TCalculateur> table = Table();
    return table;
}

const TCalculateur* CalculateurNomme(const std::string& nom)
{
    // Compares the characters exactly, case included; an unknown name gives null, which the caller
    // must test.
    for (const TCalculateur& c : Calculateurs())
        if (nom == c.nom)
            return &c;
    return nullptr;
}

std::string_view TexteResultat(const TResultat& r, const TColonneResultat& colonne, const TEntrees& e)
{
    // Searched from the end because a calculation may write the same field more than once and the
    // last text counts. A text written empty counts too: an interval out of range empties Date 2,
    // and the row's own date2 must not reappear.
    const auto ecrit = std::find_if(r.ecrits.rbegin(), r.ecrits.rend(),
                                    [&](const TEcrit& x) { return x.sortie == colonne.sortie; });
    std::string_view texte = ecrit != r.ecrits.rend() ? std::string_view(ecrit->texte)
                             : colonne.champ >= 0     ? std::string_view(e.textes[colonne.champ])
                                                      : std::string_view();
    // With nothing but blanks, the search gives npos, and npos + 1 wraps to 0: the result is
    // empty. For "ab  " it finds position 1 and keeps 2 characters.
    if (colonne.sansBlancsFinaux)
        texte = texte.substr(0, texte.find_last_not_of(' ') + 1);
    return texte;
}

} // namespace calculs
