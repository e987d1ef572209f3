/*
 * Computes what can be observed from a site during one night, from noon to noon, and writes it as
 * rows and texts. Building a TNuit fixes the sky, a possible change of civil time and each
 * object's place or path; Tableau then filters the catalogue and works out the stretches of
 * visibility, kept for later calls. The per-object arrays share the catalogue's index, so its
 * objects must keep their order and number while the night is in use. Tableau is const yet changes
 * that cache without a lock, so calls on one night must not overlap. Resume and Textes convert
 * instants to civil time.
 */
#include "calculations/Nuit.h"

#include "astro/HeureLegale.h"
#include "astro/SystemeSolaire.h"
#include "calculations/Objets.h"
#include "platform/Horloge.h"
#include "platform/Parallele.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace calculs::nuit {

namespace {

constexpr double Degre = std::numbers::pi / 180;

// Autre, which GenreDe gives when no text matches, has no entry here, so it has no name to be
// chosen by.
constexpr std::array<TNomDeGenre, 8> Genres{{
    {TGenre::Etoile, "etoiles", "\xC3\x89toiles"},
    {TGenre::EtoileMultiple, "doubles", "\xC3\x89toiles doubles et multiples"},
    {TGenre::AmasOuvert, "amas-ouverts", "Amas ouverts"},
    {TGenre::AmasGlobulaire, "amas-globulaires", "Amas globulaires"},
    {TGenre::Nebuleuse, "nebuleuses", "N\xC3\xA9" "buleuses"},
    {TGenre::NebuleusePlanetaire, "nebuleuses-planetaires", "N\xC3\xA9" "buleuses plan\xC3\xA9taires"},
    {TGenre::Galaxie, "galaxies", "Galaxies"},
    {TGenre::SystemeSolaire, "systeme-solaire", "Syst\xC3\xA8me solaire"},
}};

// Textes builds its row in this same order: a column added or moved here must be added or moved
// there too.
constexpr std::array<const char*, 15> NomsDesColonnes{
    "objet", "designation", "type", "constellation", "magnitude", "taille", "debut", "fin", "duree", "passage",
    "hauteur_passage", "passage_de_nuit", "separation_lune", "lune_levee", "date_debut"};

// Two digits (n from 0 to 99); written by hand, a table of thousands of
// rows being mostly these.
std::string Deux(int n)
{
    return {char('0' + n / 10), char('0' + n % 10)};
}

std::string Date(const astro::TInstantLegal& i)
{
    return Deux(i.Jour) + "-" + Deux(i.Mois) + "-" + std::to_string(i.Annee);
}

std::string HeureMinute(const astro::TInstantLegal& i)
{
    return Deux(i.Heure) + ":" + Deux(i.Minute);
}

int DecalageMinutes(const astro::THeureLegale& heure, double jj)
{
    // Whole minutes make offsets comparable as integers and keep the half hours: 5.5 hours gives
    // 330.
    return int(std::lround(heure.Decalage(jj) * 60));
}

// The objects of a night are independent: the work is shared out in items,
// a block of Bloc of them or a body's path (a thousand stars' worth each).
constexpr std::size_t Bloc = 256;

std::size_t Blocs(std::size_t objets)
{
    // Division rounded up: 256 objects make one block, 257 make two, none make none.
    return (objets + Bloc - 1) / Bloc;
}

// The Moon's age in days, one decimal and a comma, as French writes it:
// "jour" below two ("1,5 jour"), "jours" from two.
std::string TexteAge(double jours)
{
    const std::string nombre = Decimal(jours, 1, ',');
    // The unit is chosen on the rounded tenths, to agree with the number shown: 1.94 gives "1,9
    // jour", 1.96 gives "2,0 jours".
    return nombre + (std::round(jours * 10) < 20 ? " jour" : " jours");
}

bool MemeTexteAscii(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
           });
}

} // namespace

std::span<const TNomDeGenre> NomsDesGenres()
{
    return Genres;
}

TGenre GenreDe(const astro::TObjet& objet)
{
    // The body decides before the text, so a solar system object is filed here whatever its Genre
    // says.
    if (objet.Corps != astro::TCorps::Aucun)
        return TGenre::SystemeSolaire;
    const std::string_view g = objet.Genre;
    if (g == "\xC3\x89toile")
        return TGenre::Etoile;
    if (g == "\xC3\x89toile multiple")
        return TGenre::EtoileMultiple;
    if (g == "Amas ouvert" || g == "Ast\xC3\xA9risme")
        return TGenre::AmasOuvert;
    if (g == "Amas globulaire")
        return TGenre::AmasGlobulaire;
    // Must stay ahead of the prefix test below, which would also accept a planetary nebula.
    if (g == "N\xC3\xA9" "buleuse plan\xC3\xA9taire")
        return TGenre::NebuleusePlanetaire;
    if (g.starts_with("N\xC3\xA9" "buleuse") || g == "R\xC3\xA9manent de supernova")
        return TGenre::Nebuleuse;
    if (g == "Galaxie" || g == "Amas de galaxies")
        return TGenre::Galaxie;
    return TGenre::Autre;
}

// The Moon's age is taken half a day after the night's start, near midnight. It reads ciel_, so
// the class must declare ciel_ before ageLune_: members are initialised in the order of their
// declaration.
TNuit::TNuit(const astro::TCatalogue& catalogue, const TDemande& demande)
    : catalogue_(catalogue), demande_(demande),
      ciel_(demande.site, astro::DebutDeNuit(demande.annee, demande.mois, demande.jour, demande.heure)),
      ageLune_(astro::AgeLune(ciel_.Debut() + 0.5))
{
    // Zones change their offset at whole seconds: the change is halved to
    // a tenth of one and rounded.
    avant_ = DecalageMinutes(demande_.heure, ciel_.Debut());
    apres_ = DecalageMinutes(demande_.heure, ciel_.Fin());
    // Equal offsets at both ends mean no change to look for; changement_ is then left alone, and
    // the other methods test it for NaN.
    if (avant_ != apres_) {
        // Bisection: a keeps the evening's offset and b a different one, so b closes in on the
        // change from just after it. This takes the night to hold a single change.
        double a = ciel_.Debut(), b = ciel_.Fin();
        while ((b - a) * 86400 > 0.1)
            (DecalageMinutes(demande_.heure, (a + b) / 2) == avant_ ? a : b) = (a + b) / 2;
        // Counting seconds from a Julian date in .5, a midnight, lets the rounding fall on whole
        // seconds of the day: b at 3600.06 seconds becomes 3600.
        changement_ = 2440587.5 + std::round((b - 2440587.5) * 86400) / 86400;
    }

    const std::span<const astro::TObjet> objets = catalogue_.Objets();
    const astro::TPrecessionEtoiles precession = PrecessionDeLaNuit(ciel_.Debut());
    // Sized before the threads start: each item then writes only its own entries and nothing is
    // reallocated, so no lock is needed.
    places_.resize(objets.size());
    corps_.resize(objets.size());
    genres_.resize(objets.size());
    // Each object's own entries: its place or its body's path for the night,
    // the paths first, the longest items.
    std::vector<std::size_t> mobiles;
    // The Moon's path is copied from ciel_ below, and the Sun needs none because Tableau leaves it
    // out.
    for (std::size_t i = 0; i < objets.size(); ++i)
        if (objets[i].Corps != astro::TCorps::Aucun && objets[i].Corps != astro::TCorps::Soleil
            && objets[i].Corps != astro::TCorps::Lune)
            mobiles.push_back(i);
    const std::size_t items = mobiles.size() + Blocs(objets.size());
    platform::EnParallele(items, platform::Fils(items), [&](unsigned, std::size_t k) {
        if (k < mobiles.size()) {
            const std::size_t i = mobiles[k];
            corps_[i] = astro::TTrajectoire(objets[i].Corps, ciel_.Debut(), ciel_.Fin(), 3);
            return;
        }
        // Items past the paths are blocks. With 7 paths and 600 objects there are 10 items: 0 to 6
        // are paths, and item 8 starts at (8 - 7) * 256, covering objects 256 to 511.
        const std::size_t debut = (k - mobiles.size()) * Bloc;
        for (std::size_t i = debut; i < std::min(objets.size(), debut + Bloc); ++i) {
            const astro::TObjet& o = objets[i];
            genres_[i] = GenreDe(o);
            if (o.Corps == astro::TCorps::Lune)
                corps_[i] = ciel_.Lune();
            // A body's entry in places_ keeps its default value, so readers must test Corps before
            // choosing between places_ and corps_.
            if (o.Corps == astro::TCorps::Aucun)
                places_[i] = PlaceDeLaNuit(o, precession);
        }
    });
}

astro::TPrecessionEtoiles PrecessionDeLaNuit(double debut)
{
    // The middle of the night serves as the epoch for the whole of it, so one precession is shared
    // by all the fixed objects.
    return astro::TPrecessionEtoiles(debut + 0.5, true);
}

astro::TPlaceFixe PlaceDeLaNuit(const astro::TObjet& o, const astro::TPrecessionEtoiles& precession)
{
    // The catalogue's angles are in degrees and the star's in radians; the proper motions are
    // passed on as stored.
    const astro::TEtoile etoile{o.AscDroite * Degre, o.Declinaison * Degre, o.MuAscDroite, o.MuDeclinaison};
    double vers[3];
    precession.Direction(etoile, vers);
    return astro::PlaceFixe(vers);
}

// The stretches kept for one minimum altitude and one choice about the Moon, the most recently
// used at the front. The reference holds until the next call, which may move or drop entries.
TNuit::TEtapes& TNuit::EtapesPour(double hauteurMinimale, bool luneCouchee) const
{
    // A spin box stepped back and forth, with and without the Moon.
    constexpr std::size_t Gardees = 4;
    const auto meme = [&](const TEtapes& e) {
        return e.hauteurMinimale == hauteurMinimale && e.luneCouchee == luneCouchee;
    };
    // A set already kept is rotated to the front: asking for C in the order A B C D leaves C A B
    // D.
    auto trouvee = std::find_if(etapes_.begin(), etapes_.end(), meme);
    if (trouvee == etapes_.end()) {
        // When full, the last set, the one unused for longest, makes room.
        if (etapes_.size() == Gardees)
            etapes_.pop_back();
        // One blank entry per catalogue object, at the object's index; Tableau recognises a blank
        // by its NaN and fills it when the object first gets that far.
        etapes_.insert(etapes_.begin(),
                       TEtapes{hauteurMinimale, luneCouchee, std::deque<TEtape>(catalogue_.Objets().size())});
    } else
        std::rotate(etapes_.begin(), trouvee, trouvee + 1);
    return etapes_.front();
}

// The tests on stored values come first, the stretch next and the separation from the Moon last,
// so the costly steps run only for objects that passed the others.
std::vector<TLigne> TNuit::Tableau(const TCriteres& c) const
{
    const std::span<const astro::TObjet> objets = catalogue_.Objets();
    std::vector<const astro::TObjet*> trouves;
    if (!c.texte.empty()) {
        // The limit is the catalogue's size so that no match is cut off; sorting by address then
        // allows a binary search per object.
        for (const astro::TTrouve& t : catalogue_.Chercher(c.texte, objets.size()))
            trouves.push_back(t.Objet);
        std::sort(trouves.begin(), trouves.end());
    }
    // The criteria are const, so a copy of the list is sorted by address.
    std::vector<const astro::TObjet*> liste = c.liste;
    std::sort(liste.begin(), liste.end());
    const astro::TIntervalles& permis = c.luneCouchee ? ciel_.ObscuriteSansLune : ciel_.Obscurite;
    TEtapes& etapes = EtapesPour(c.hauteurMinimale, c.luneCouchee);
    const bool tousLesGenres = (c.genres & TousLesGenres) == TousLesGenres;

    // Each object's row apart (its stretch kept in its own entry), gathered
    // per thread; the sort below is a total order, whatever the gathering's.
    // Threads for the stretches of a new minimum only: with them kept, a
    // table costs less than starting the threads.
    const unsigned fils = etapes.premiere ? platform::Fils(Blocs(objets.size())) : 1;
    // Cleared once the thread count is chosen. A later call with looser criteria fills the entries
    // still blank on a single thread.
    etapes.premiere = false;
    // One vector per thread index, so rows are added without a lock.
    std::vector<std::vector<TLigne>> parFil(fils);
    const auto objet = [&](std::size_t i, std::vector<TLigne>& lignes) {
        const astro::TObjet& o = objets[i];
        if (o.Corps == astro::TCorps::Soleil)
            return;  // never in the dark
        const TGenre genre = genres_[i];
        // An object of kind Autre needs its own bit and, besides, a request for all of
        // TousLesGenres: narrowing the kinds removes it.
        if (!(c.genres & Bit(genre)) || (genre == TGenre::Autre && !tousLesGenres))
            return;
        const bool corps = o.Corps != astro::TCorps::Aucun;
        const double magnitude = corps ? corps_[i].Magnitude() : o.Magnitude;
        // A NaN limit means no limit. With one set, an object without a magnitude is kept or
        // dropped by sansMagnitude alone.
        if (!std::isnan(c.magnitudeMaximale) && (std::isnan(magnitude) ? !c.sansMagnitude : magnitude > c.magnitudeMaximale))
            return;
        // Written as a negated comparison on purpose: an object whose size is NaN fails it and is
        // left out, where a plain "less than" would keep it. The two size tests below work alike.
        if (!std::isnan(c.tailleMinimale) && !(o.GrandAxe >= c.tailleMinimale))
            return;
        if (!std::isnan(c.tailleMaximale) && !(o.GrandAxe <= c.tailleMaximale))
            return;
        if (c.tientDansLeChamp && !std::isnan(c.champ) && !(o.GrandAxe <= c.champ))
            return;
        if (!c.constellation.empty() && !MemeTexteAscii(o.Constellation, c.constellation))
            return;
        if (!c.texte.empty() && !std::binary_search(trouves.begin(), trouves.end(), &o))
            return;
        if (c.seulementListe && !std::binary_search(liste.begin(), liste.end(), &o))
            return;
        // One bit per month, January the lowest: March shifts by 2. The table follows the
        // catalogue's index, and without a table the criterion has no effect.
        if (c.auMieuxCeMois && c.meilleursMois && !(((*c.meilleursMois)[i] >> (demande_.mois - 1)) & 1u))
            return;

        TEtape& etape = etapes.etapes[i];
        // NaN marks a stretch not yet computed. An object that is never visible gets 0 here, so
        // that answer is kept as well. The values depend only on the night, the minimum altitude
        // and luneCouchee; another criterion used in this step would have to join the key in
        // EtapesPour.
        if (std::isnan(etape.minutesLune)) {
            etape.passage = corps ? astro::PassageMobile(ciel_, corps_[i], c.hauteurMinimale, permis)
                                  : astro::PassageFixe(ciel_, places_[i], c.hauteurMinimale, permis);
            etape.minutesLune =
                std::isnan(etape.passage.Debut)
                    ? 0
                    : astro::Chevauchement(etape.passage.Debut, etape.passage.Fin, ciel_.LuneLevee) * 1440;
        }
        if (std::isnan(etape.passage.Debut))
            return;
        // Days to minutes: 0.125 day gives 180. The minimum is compared with the unrounded
        // duration.
        const double duree = (etape.passage.Fin - etape.passage.Debut) * 1440;
        if (duree <= 0 || duree < c.dureeMinimale)
            return;
        // Has its own NaN mark because it is computed later than the stretch, and only for objects
        // long enough to be shown.
        if (std::isnan(etape.separationLune)) {
            const astro::TPassage& p = etape.passage;
            if (corps) {
                double vers[3];
                // A body moves during the night, so its direction is taken at the middle of its
                // stretch; a fixed object has one direction for the night.
                ciel_.Topocentrique(corps_[i], (p.Debut + p.Fin) / 2, vers);
                etape.separationLune = o.Corps == astro::TCorps::Lune ? 0 : ciel_.SeparationLune(vers, p.Debut, p.Fin);
            } else
                etape.separationLune = ciel_.SeparationLune(places_[i].Vers, p.Debut, p.Fin);
        }
        // The distance counts only if the Moon is up during some part of the stretch.
        if (etape.minutesLune > 0 && etape.separationLune < c.distanceLune)
            return;
        // The 0 holds the place of the whole minutes, filled in before the sort that needs them.
        const TLigne ligne{&o, etape.passage, duree, 0, magnitude, etape.separationLune, etape.minutesLune};
        lignes.push_back(ligne);
    };
    // Which thread takes which block may vary from run to run, so the order within parFil means
    // nothing.
    platform::EnParallele(Blocs(objets.size()), fils, [&](unsigned t, std::size_t k) {
        for (std::size_t i = k * Bloc; i < std::min(objets.size(), (k + 1) * Bloc); ++i)
            objet(i, parFil[t]);
    });
    std::vector<TLigne> lignes;
    for (const std::vector<TLigne>& l : parFil)
        lignes.insert(lignes.end(), l.begin(), l.end());
    // Whole minutes, as shown, then the magnitude.
    for (TLigne& l : lignes)
        l.minutes = std::lround(l.duree);
    // Longest first, then brightest. Durations of 180.4 and 179.6 both count as 180, so the
    // magnitude decides between them. Rows without a magnitude follow those with one and never
    // reach the comparison of magnitudes, as NaN would break the ordering std::sort requires.
    std::sort(lignes.begin(), lignes.end(), [](const TLigne& a, const TLigne& b) {
        if (a.minutes != b.minutes)
            return a.minutes > b.minutes;
        const bool ma = !std::isnan(a.magnitude), mb = !std::isnan(b.magnitude);
        if (ma != mb)
            return ma;
        if (ma && a.magnitude != b.magnitude)
            return a.magnitude < b.magnitude;
        if (a.objet->Nom != b.objet->Nom)
            return a.objet->Nom < b.objet->Nom;
        return a.objet < b.objet;  // the catalogue's order
    });
    return lignes;
}

std::string TNuit::Titre() const
{
    const astro::TInstantLegal soir = astro::EnHeureLegale(ciel_.Debut(), demande_.heure);
    const astro::TInstantLegal matin = astro::EnHeureLegale(ciel_.Fin(), demande_.heure);
    return "Nuit du " + Date(soir) + " au " + Date(matin);
}

std::string TNuit::Heure(double jj) const
{
    const astro::TInstantLegal soir = astro::EnHeureLegale(ciel_.Debut(), demande_.heure);
    const astro::TInstantLegal i = astro::EnHeureLegale(jj, demande_.heure);
    // A time on the evening's own date stands alone; one after midnight is followed by its date in
    // brackets.
    const bool memeDate = i.Jour == soir.Jour && i.Mois == soir.Mois && i.Annee == soir.Annee;
    std::string texte = HeureMinute(i);
    // When clocks go back, the same reading comes twice in the night; the offset tells the two
    // apart.
    if (!std::isnan(changement_))
        texte.append(" ").append(astro::TexteDecalage(DecalageMinutes(demande_.heure, jj)));
    if (!memeDate)
        texte.append(" (").append(Date(i)).append(")");
    return texte;
}

std::string TNuit::TextePhenomenes(std::vector<TPhenomeneDuSoir> phenomenes) const
{
    // Sorts the method's own copy; phenomena at the same instant keep the order they were given
    // in.
    std::stable_sort(phenomenes.begin(), phenomenes.end(),
                     [](const TPhenomeneDuSoir& a, const TPhenomeneDuSoir& b) { return a.jj < b.jj; });
    std::string texte;
    for (const TPhenomeneDuSoir& p : phenomenes)
        texte.append(texte.empty() ? "" : " ; ").append(p.texte).append(" \xC3\xA0 ").append(Heure(p.jj));
    return texte;
}

std::vector<std::pair<std::string, std::string>> TNuit::Resume(const std::vector<TPhenomeneDuSoir>& phenomenes) const
{
    // A NaN instant means the event does not happen that night, and the sentence given takes its
    // place.
    const auto heureOu = [this](double jj, const char* sinon) { return std::isnan(jj) ? std::string(sinon) : Heure(jj); };
    std::vector<std::pair<std::string, std::string>> r;
    // The clock's reading at the change, before and after: "03:00 (TU+2)
    // devient 02:00 (TU+1)".
    if (!std::isnan(changement_)) {
        // Writes the one instant of the change under a fixed offset, hence two readings of it.
        // Dividing by 60.0 keeps the half hours: 330 gives 5.5.
        const auto horloge = [this](int decalage) {
            return HeureMinute(astro::EnHeureLegale(changement_, astro::THeureLegale(decalage / 60.0))) + " ("
                   + astro::TexteDecalage(decalage) + ")";
        };
        r.emplace_back("Changement d'heure", horloge(avant_) + " devient " + horloge(apres_));
    }
    // Neither sunset nor sunrise: one line, which says whether the Sun
    // stays up (midnight sun) or down (polar night) the whole night.
    const bool niCoucherNiLever = std::isnan(ciel_.CoucherSoleil) && std::isnan(ciel_.LeverSoleil);
    const char* const resteLeve = "le Soleil ne se couche pas";
    const char* const resteCouche = "le Soleil ne se l\xC3\xA8ve pas";
    // With no crossing of the horizon all night, the Sun's height at the start settles it for the
    // whole night.
    if (niCoucherNiLever)
        r.emplace_back("Soleil", ciel_.HauteurSoleil(ciel_.Debut()) > astro::HauteurCoucherSoleil ? resteLeve
                                                                                                   : resteCouche);
    else
        r.emplace_back("Coucher du Soleil", heureOu(ciel_.CoucherSoleil, resteLeve));
    r.emplace_back("Fin du cr\xC3\xA9puscule astronomique",
                   heureOu(ciel_.FinCrepuscule, "le Soleil ne descend pas \xC3\xA0 -18\xC2\xB0"));
    r.emplace_back("D\xC3\xA9" "but du cr\xC3\xA9puscule astronomique",
                   heureOu(ciel_.DebutCrepuscule, "le Soleil ne remonte pas \xC3\xA0 -18\xC2\xB0"));
    // The single "Soleil" line above already covers this case.
    if (!niCoucherNiLever)
        r.emplace_back("Lever du Soleil", heureOu(ciel_.LeverSoleil, resteCouche));

    std::string lune;
    for (const astro::TEvenementNuit& e : ciel_.EvenementsLune)
        lune.append(lune.empty() ? "" : ", ")
            .append(e.Evenement == astro::TEvenementLune::Lever ? "lever " : "coucher ")
            .append(Heure(e.JJ));
    // No rising or setting leaves the Moon on one side of the horizon all night; the empty or
    // filled LuneLevee tells which.
    if (lune.empty())
        lune = ciel_.LuneLevee.empty() ? "couch\xC3\xA9" "e toute la nuit" : "lev\xC3\xA9" "e toute la nuit";
    lune.append(ageLune_.Croissante ? ", croissante" : ", d\xC3\xA9" "croissante")
        .append(", \xC3\xA2g\xC3\xA9" "e de ")
        .append(TexteAge(ageLune_.Age));
    // A fraction from 0 to 1 becomes a whole percentage: 0.456 gives 46.
    lune += ", \xC3\xA9" "clair\xC3\xA9" "e \xC3\xA0 " + std::to_string(int(std::lround(ciel_.FractionEclairee * 100))) + " %";
    r.emplace_back("Lune", lune);

    std::string noire;
    // Several dark stretches are joined in one text: "de A à B et de C à D".
    for (const astro::TIntervalle& i : ciel_.ObscuriteSansLune)
        noire.append(noire.empty() ? "de " : " et de ").append(Heure(i.Debut)).append(" \xC3\xA0 ").append(Heure(i.Fin));
    r.emplace_back("Nuit noire sans Lune", noire.empty() ? "aucune" : noire);
    if (!phenomenes.empty())
        r.emplace_back("Ph\xC3\xA9" "nom\xC3\xA8" "nes", TextePhenomenes(phenomenes));
    // A site without a zone name keeps one offset all year, summer hour
    // included or not: its times may not be the clocks' there.
    if (demande_.heure.Fuseau.empty())
        r.emplace_back("Heure l\xC3\xA9gale", astro::TexteDecalage(DecalageMinutes(demande_.heure, ciel_.Debut()))
                                                  + ", lieu sans fuseau horaire");
    return r;
}

std::span<const char* const> Colonnes()
{
    return NomsDesColonnes;
}

std::vector<std::string> Textes(const TNuit& nuit, const TLigne& l, char separateur, bool decalages)
{
    const astro::TObjet& o = *l.objet;
    const astro::THeureLegale& heure = nuit.Demande().heure;
    // The offset is added only on a night when it changes; on other nights the times are plain
    // even if it was asked for.
    const bool avecDecalage = decalages && !std::isnan(nuit.Changement());
    const auto temps = [&](double jj) {
        std::string texte = HeureMinute(astro::EnHeureLegale(jj, heure));
        if (avecDecalage)
            texte.append(" ").append(astro::TexteDecalage(DecalageMinutes(heure, jj)));
        return texte;
    };
    // Without a culmination its three columns stay empty rather than show a NaN.
    const bool passage = !std::isnan(l.passage.Culmination);
    // The small tolerance absorbs rounding when the Moon is up for the entire stretch. Over a
    // stretch of 180 minutes, 75 with the Moon give "en partie".
    const std::string lune = l.minutesLune <= 0                      ? "non"
                             : l.minutesLune >= l.duree - 1e-9 ? "oui"
                                                                     : "en partie";
    return {std::string(o.Nom),
            std::string(astro::DesignationPrincipale(o)),
            std::string(o.Genre),
            std::string(o.Constellation),
            std::isnan(l.magnitude) ? "" : Decimal(l.magnitude, 2, separateur),
            objets::TexteTaille(o.GrandAxe, o.PetitAxe, separateur),
            temps(l.passage.Debut),
            temps(l.passage.Fin),
            std::to_string(l.minutes),
            passage ? temps(l.passage.Culmination) : "",
            passage ? Decimal(l.passage.HauteurCulmination, 1, separateur) : "",
            passage ? (l.passage.CulminationDeNuit ? "oui" : "non") : "",
            Decimal(l.separationLune, 1, separateur),
            lune,
            Date(astro::EnHeureLegale(l.passage.Debut, heure))};
}

// Rounds once to an integer and cuts the digits from it: -3.456 with two decimals gives -346, then
// "-3.46". The sign comes from the rounded value, so -0.004 gives "0.0". It needs at least one
// decimal, or the padding length below would wrap around, and a finite x whose scaled value fits a
// long long.
std::string Decimal(double x, int decimales, char separateur)
{
    long long echelle = 1;
    for (int i = 0; i < decimales; ++i)
        echelle *= 10;
    const long long n = std::llround(x * double(echelle));
    std::string s = n < 0 ? "-" : "";
    // Negated as unsigned, which is defined even for the lowest long long.
    const unsigned long long a = n < 0 ? 0ull - (unsigned long long)n : (unsigned long long)n;
    s += std::to_string(a / (unsigned long long)echelle);
    s += separateur;
    std::string fraction = std::to_string(a % (unsigned long long)echelle);
    // Restores the zeros the remainder lost: 5.03 leaves 3, padded to "03".
    s.append(std::size_t(decimales) - fraction.size(), '0').append(fraction);
    // Trailing zeros go, but one digit stays after the separator: "4.50" becomes "4.5" and "4.00"
    // becomes "4.0".
    while (s.back() == '0' && s[s.size() - 2] != separateur)
        s.pop_back();
    return s;
}

void NuitDeLInstant(double maintenant, const astro::TSiteNuit& site, const astro::THeureLegale& heure, int& annee,
                    int& mois, int& jour)
{
    // The night that holds the instant starts at 12:00 civil time on the
    // date of the instant there, or on the day before in the morning. A
    // day from one noon lands on the next day's date whatever the change
    // of civil time between.
    const astro::TInstantLegal ici = astro::EnHeureLegale(maintenant, heure);
    double debut = astro::DebutDeNuit(ici.Annee, ici.Mois, ici.Jour, heure);
    // Brings an instant back to the 12:00 of its civil date. After a step of one day across a
    // change of an hour, it may stand at 11:00 or 13:00, still on the right date.
    const auto soir = [&heure](double jj) {
        const astro::TInstantLegal date = astro::EnHeureLegale(jj, heure);
        return astro::DebutDeNuit(date.Annee, date.Mois, date.Jour, heure);
    };
    if (debut > maintenant)
        debut = soir(debut - 1);
    // Once the Sun has risen the night is over and the coming one is taken: at 09:00 the step back
    // led to yesterday's noon, and this returns to today's. Without a sunrise, the night lasts
    // until noon.
    if (const double lever = astro::TCielNuit(site, debut).LeverSoleil; !std::isnan(lever) && maintenant >= lever)
        debut = soir(debut + 1);
    const astro::TInstantLegal date = astro::EnHeureLegale(debut, heure);
    annee = date.Annee;
    mois = date.Mois;
    jour = date.Jour;
}

void CetteNuit(const astro::TLieu& lieu, int heureEte, int& annee, int& mois, int& jour)
{
    const platform::Instant tu = platform::MaintenantTU();
    // Noon less half a day is 0h, to which the time of day is added as a fraction: 18:30 gives
    // 18.5 / 24.
    const double maintenant = astro::DebutDeNuit(tu.annee, tu.mois, tu.jour, {}) - 0.5
                              + (tu.heure + (tu.minute + tu.seconde / 60.0) / 60) / 24;
    // Only the site and the civil time of this request are used; its date is the TU one and may
    // differ from the date at the place.
    const TDemande demande = DemandeDuLieu(tu.annee, tu.mois, tu.jour, lieu, heureEte);
    NuitDeLInstant(maintenant, demande.site, demande.heure, annee, mois, jour);
}

TDemande DemandeDuLieu(int annee, int mois, int jour, const astro::TLieu& lieu, int heureEte)
{
    TDemande demande;
    demande.annee = annee;
    demande.mois = mois;
    demande.jour = jour;
    demande.site = {double(lieu.Latitude), double(lieu.Longitude), lieu.Altitude, lieu.Horizon};
    // Both terms are in hours: a zone of 1 with a summer hour of 1 gives 2.
    demande.heure = astro::THeureLegale(lieu.Zone + heureEte, lieu.Fuseau);
    return demande;
}

} // namespace calculs::nuit
