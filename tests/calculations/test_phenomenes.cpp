// The calendar of phenomena's texts, visibility and iCalendar form, from
// events made for the test: the finders are tested in tests/astro.
#include "calculations/Phenomenes.h"
#include "ObjetsCommis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace calculs::phenomenes;
using astro::TGenrePhenomene;
using G = TGenrePhenomene;

// Checks how astronomical events are turned into texts, a visibility flag and exported forms for
// one site. Each test builds an event with Evenement, at an instant from Jj, and pairs it with a
// request from Paris that it may alter. Phenomene combines the two, and its result is checked
// directly or passed on to Textes for the columns or EnICalendar for the calendar, whose folded
// lines Deplier joins again. Phenomenes is the exception, as it takes a date range and the
// catalogue and finds the events itself. The tests share the catalogue, from which events hold
// pointers to objects.
constexpr double Degre = M_PI / 180;

// The UTC Julian Day of a Gregorian date and time.
double Jj(int annee, int mois, int jour, int heure, int minute, int seconde)
{
    // Counts the year from March, so that a leap day falls at its end: January and February give a
    // = 1 and belong to the year before, as months 10 and 11.
    const int a = (14 - mois) / 12, y = annee + 4800 - a, m = mois + 12 * a - 3;
    // Integer divisions throughout, each dropping its remainder. For 1 March 2026, y = 6826 and m
    // = 0, which gives 1 + 0 + 2491490 + 1706 - 68 + 17 - 32045 = 2461101.
    const long jdn = jour + (153 * m + 2) / 5 + 365L * y + y / 4 - y / 100 + y / 400 - 32045;
    // A Julian Day begins at noon, so half a day is taken off to reach 0 h: 1 March 2026 at 22:00
    // is 2461100.5 + 22/24, about 2461101.4167. The divisor 60.0 keeps the seconds from being lost
    // to integer division.
    return double(jdn) - 0.5 + (heure + (minute + seconde / 60.0) / 60) / 24;
}

TDemande Paris(std::string fuseau = "Europe/Paris")
{
    // The site's angles are in radians with longitude positive to the west, hence the minus sign
    // for Paris. An event's Latitude and Longitude are instead in degrees, positive to the east.
    TDemande d;
    d.lieu.Nom = "Paris";
    d.lieu.Latitude = 48.8566 * Degre;
    d.lieu.Longitude = -2.3522 * Degre;
    d.lieu.Altitude = 35;
    d.lieu.Zone = 1;
    d.lieu.Fuseau = std::move(fuseau);
    return d;
}

// The body's enum value serves as its index, which holds only while the catalogue lists the bodies
// first, in the order of TCorps.
const astro::TObjet& Corps(astro::TCorps corps) { return essais::Catalogue().Objets()[std::size_t(corps)]; }

// Fields not set here keep their defaults, so a test fills in just those its kind of event needs.
// A body left out stays null, which Phenomene must accept.
astro::TEvenement Evenement(G genre, double jj, const astro::TObjet* premier = nullptr,
                            const astro::TObjet* second = nullptr)
{
    astro::TEvenement e;
    e.Genre = genre;
    e.JJUtc = jj;
    e.Objets[0] = premier;
    e.Objets[1] = second;
    return e;
}

TEST(Phenomenes, LegalTimeAcrossTheChangesOfSummerTime)
{
    // Paris changes its clocks at 01:00 UT. In March 00:30 UT is therefore still 01:30 legal time,
    // while an hour later it is 03:30, the hour from 02:00 being skipped.
    struct TCas {
        double jj;
        const char *tu, *date, *heure, *decalage;
    } const cas[] = {
        {Jj(2026, 3, 29, 0, 30, 0), "2026-03-29T00:30:00Z", "29-03-2026", "01:30", "TU+1"},
        {Jj(2026, 3, 29, 1, 30, 0), "2026-03-29T01:30:00Z", "29-03-2026", "03:30", "TU+2"},
        // The same legal time twice in October, told apart by the offset.
        {Jj(2026, 10, 25, 0, 30, 0), "2026-10-25T00:30:00Z", "25-10-2026", "02:30", "TU+2"},
        {Jj(2026, 10, 25, 1, 30, 0), "2026-10-25T01:30:00Z", "25-10-2026", "02:30", "TU+1"},
        // Rounded to the minute, across midnight and the year's end.
        {Jj(2026, 12, 31, 22, 59, 31), "2026-12-31T22:59:31Z", "01-01-2027", "00:00", "TU+1"},
        {Jj(2026, 8, 12, 17, 46, 3), "2026-08-12T17:46:03Z", "12-08-2026", "19:46", "TU+2"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.tu);
        const TPhenomene p = Phenomene(Evenement(G::PleineLune, c.jj), Paris());
        // The UT text keeps its seconds while the legal time is rounded: 22:59:31 UT is 23:59:31
        // in Paris, which becomes 00:00 and must carry the date into 2027 with it.
        EXPECT_EQ(p.tu, c.tu);
        EXPECT_EQ(p.date, c.date);
        EXPECT_EQ(p.heure, c.heure);
        EXPECT_EQ(p.decalage, c.decalage);
    }
    // A site without a zone name keeps its fixed zone and the summer hour.
    TDemande fixe = Paris("");
    // The summer hour is added even in January when no zone name decides: 10:02 + 1 + 1 gives
    // 12:02, where Europe/Paris would give 11:02.
    fixe.heureEte = 1;
    const TPhenomene p = Phenomene(Evenement(G::PleineLune, Jj(2026, 1, 3, 10, 2, 0)), fixe);
    EXPECT_EQ(p.heure, "12:02");
    EXPECT_EQ(p.decalage, "TU+2");
}

// Regulus from Paris at 22:00 UT on 1 March 2026 and the Moon at 04:13 UT
// on 28 August 2026, topocentric without refraction: PyEphem 4.1.4.
struct TPlace {
    // Altitude and azimuth are in degrees, the azimuth from north through east: Regulus at 148° is
    // in the south-east, the Moon at 245° in the south-west.
    const astro::TObjet* objet;
    double jj, hauteur, azimut;
};

TEST(Phenomenes, VisibleAboveTheSitesHorizonProfileInTheDark)
{
    const TPlace places[] = {
        {&essais::Objet("Regulus"), Jj(2026, 3, 1, 22, 0, 0), 49.2997, 148.4932},
        {&Corps(astro::TCorps::Lune), Jj(2026, 8, 28, 4, 13, 0), 7.5710, 245.2094},
    };
    for (const TPlace& place : places) {
        SCOPED_TRACE(std::string(place.objet->Nom));
        // The same object fills both places of the close approach, so the result rests on a single
        // position whichever of the two is counted.
        const astro::TEvenement e = Evenement(G::Rapprochement, place.jj, place.objet, place.objet);
        TDemande d = Paris();
        TPhenomene p = Phenomene(e, d);
        EXPECT_NEAR(p.hauteur, place.hauteur, 0.02);
        EXPECT_TRUE(p.visible);
        // A level horizon just below and just above it.
        d.lieu.Horizon.Points = {{0, place.hauteur - 0.2}};
        // A profile of one point holds its altitude at every azimuth, so the azimuth 0 given to it
        // does not matter. The 0.2° margin is ten times the tolerance allowed on the altitude
        // above.
        EXPECT_TRUE(Phenomene(e, d).visible);
        d.lieu.Horizon.Points = {{0, place.hauteur + 0.2}};
        EXPECT_FALSE(Phenomene(e, d).visible);
        // A hill in its direction hides it; the same hill behind the
        // observer does not.
        const double a = place.azimut;
        // The hill peaks 5° above the object and falls to 0 at 20° on either side. Adding 340
        // rather than subtracting 20 keeps the azimuth from going negative before fmod: for
        // Regulus the points lie near 128.5°, 148.5° and 168.5°.
        d.lieu.Horizon.Points = {{std::fmod(a + 340, 360), 0}, {a, place.hauteur + 5}, {std::fmod(a + 20, 360), 0}};
        // Keeps the profile in order of azimuth even for a hill across the north: an azimuth of
        // 10° would give 350, 10 and 30.
        std::ranges::sort(d.lieu.Horizon.Points, {}, &astro::TPointHorizon::Azimut);
        EXPECT_FALSE(Phenomene(e, d).visible);
        for (auto& point : d.lieu.Horizon.Points)
            point.Azimut = std::fmod(point.Azimut + 180, 360);
        // Turning by 180° can carry some of the points past 360 and not others, so the order is
        // restored before the profile is used again.
        std::ranges::sort(d.lieu.Horizon.Points, {}, &astro::TPointHorizon::Azimut);
        EXPECT_TRUE(Phenomene(e, d).visible);
    }
    // In the daytime a star is not visible, the Sun of a solar eclipse is;
    // an eclipse the site does not see never is.
    const TDemande d = Paris();
    EXPECT_FALSE(Phenomene(Evenement(G::Rapprochement, Jj(2026, 3, 1, 10, 0, 0), places[0].objet), d).visible);
    const astro::TObjet* soleil = &Corps(astro::TCorps::Soleil);
    // The Sun stands 12.65° up, so the darkness asked of a star cannot be asked here.
    const TPhenomene maximum =
        Phenomene(Evenement(G::EclipseSolaireMaximum, Jj(2026, 8, 12, 17, 46, 0), soleil), d);
    EXPECT_TRUE(maximum.visible);
    EXPECT_NEAR(maximum.hauteur, 12.6507, 0.02);
    // Same instant and same Sun as the maximum just above: the kind of event alone makes it not
    // visible.
    EXPECT_FALSE(Phenomene(Evenement(G::EclipseSolaire, Jj(2026, 8, 12, 17, 46, 0), soleil), d).visible);
    // A solar eclipse counts the Sun alone, whichever body comes first.
    const astro::TObjet* lune = &Corps(astro::TCorps::Lune);
    const TPhenomene lunaire = Phenomene(Evenement(G::EclipseSolaireDebut, Jj(2026, 8, 12, 17, 46, 0), lune, soleil), d);
    EXPECT_TRUE(lunaire.visible);
    EXPECT_GT(lunaire.hauteur, 11);
    // An event without a body counts the one its kind concerns: the Moon
    // of a full moon; none for a close approach, never visible.
    const TPhenomene pleine = Phenomene(Evenement(G::PleineLune, places[1].jj), d);
    // No body was given, yet the altitude must be that of the Moon in the table, 7.571°.
    EXPECT_NEAR(pleine.hauteur, places[1].hauteur, 0.02);
    EXPECT_TRUE(pleine.visible);
    const TPhenomene midi = Phenomene(Evenement(G::Solstice, Jj(2026, 6, 21, 11, 50, 0)), d);
    // Near noon at the June solstice the Sun reaches about 90 - 48.86 + 23.44 = 64.6° in Paris, so
    // 60 leaves room for the minutes away from its highest point.
    EXPECT_GT(midi.hauteur, 60);
    EXPECT_TRUE(midi.visible);
    EXPECT_FALSE(Phenomene(Evenement(G::Rapprochement, places[0].jj), d).visible);
}

// The calendar from its finders: the kinds asked for alone, in time order,
// the visible ones alone when asked (the meteor showers here, whose finder
// this program holds).
TEST(Phenomenes, KindsAskedForInTimeOrderAndTheVisibleOnes)
{
    TDemande d = Paris();
    d.debut = Jj(2026, 1, 1, 0, 0, 0);
    d.fin = Jj(2027, 1, 1, 0, 0, 0);
    d.types = {G::Essaim};
    const std::vector<TPhenomene> essaims = Phenomenes(d, essais::Catalogue());
    // Stops here on an empty list, which would otherwise pass the loop below without a single
    // check.
    ASSERT_FALSE(essaims.empty());
    for (std::size_t i = 0; i < essaims.size(); ++i) {
        EXPECT_EQ(essaims[i].type, "essaim");
        EXPECT_GE(essaims[i].evenement.JJUtc, d.debut);
        // The period includes its start and excludes its end, so two calendars of successive years
        // share no event.
        EXPECT_LT(essaims[i].evenement.JJUtc, d.fin);
        if (i > 0) {
            // Equal instants are accepted: the order is by time and says nothing of ties.
            EXPECT_LE(essaims[i - 1].evenement.JJUtc, essaims[i].evenement.JJUtc);
        }
    }
    d.visiblesSeulement = true;
    const std::vector<TPhenomene> visibles = Phenomenes(d, essais::Catalogue());
    // The filter must drop the hidden events and lose none of the others, so its size is compared
    // with the count of visible ones in the unfiltered list.
    EXPECT_EQ(std::size_t(std::ranges::count(essaims, true, &TPhenomene::visible)), visibles.size());
    EXPECT_TRUE(std::ranges::all_of(visibles, &TPhenomene::visible));
    // The Alpha-Centaurids' radiant, 59° south, never rises at Paris.
    EXPECT_FALSE(std::ranges::any_of(visibles, [](const TPhenomene& p) { return p.objets == "Alpha-Centaurides"; }));
    d.types = {G::PleineLune};
    // The request still keeps the visible events alone. An empty list passes, since the check is
    // that no other kind gets through.
    for (const TPhenomene& p : Phenomenes(d, essais::Catalogue()))
        EXPECT_EQ(p.type, "pleine_lune");
}

TEST(Phenomenes, DetailsInPlainFrench)
{
    const astro::TObjet* lune = &Corps(astro::TCorps::Lune);
    const astro::TObjet* soleil = &Corps(astro::TCorps::Soleil);
    const astro::TObjet* mars = &Corps(astro::TCorps::Mars);
    // Builds an event at a fixed instant, then lets the caller's function set the fields that its
    // text depends on, which keeps each case of the table to one expression.
    const auto e = [](G genre, const astro::TObjet* objet, auto&& remplir) {
        astro::TEvenement ev = Evenement(genre, Jj(2026, 8, 12, 17, 46, 3), objet);
        remplir(ev);
        return ev;
    };
    using E = astro::TEvenement&;
    // Precision depends on the quantity: a separation of 1.23456 gives 1,235, a planet's magnitude
    // of -2.54 gives -2,5, a position angle of 87.6 gives 88, and a fraction of 0.12 becomes 12 %.
    // The sign of a longitude becomes a letter, -25.2 being written 25,2° O.
    struct TCas {
        astro::TEvenement evenement;
        const char* details;
    } const cas[] = {
        {e(G::NouvelleLune, lune, [](E x) { x.Variante = 1284; }), "lunaison 1284"},
        {e(G::Perigee, lune, [](E x) { x.Valeur = 356512.4; }), "distance 356 512 km"},
        {e(G::Equinoxe, soleil, [](E x) { x.Variante = 0; }), "équinoxe de printemps"},
        {e(G::Solstice, soleil, [](E x) { x.Variante = 3; }), "solstice d'hiver"},
        {e(G::Opposition, mars, [](E x) { x.Magnitude = -2.54; x.Diametre = 14.63; }),
         "magnitude -2,5, diamètre 14,6″"},
        {e(G::Conjonction, mars, [](E x) { x.Variante = 0; }), "supérieure"},
        {e(G::ElongationMax, mars, [](E x) { x.Variante = 0; x.Valeur = 45.94; }), "élongation est de 45,9°"},
        {e(G::ElongationMax, mars, [](E x) { x.Variante = 1; x.Valeur = 18.0; }), "élongation ouest de 18,0°"},
        {e(G::Rapprochement, lune, [](E x) { x.Separation = 1.23456; }), "séparation 1,235°"},
        {e(G::OccultationDebut, lune, [](E x) { x.AngleDePosition = 87.6; }),
         "disparition, angle de position 88°"},
        {e(G::EclipseSolaireMaximum, soleil,
           [](E x) { x.Variante = int(astro::TSorteEclipse::Totale); x.Magnitude = 1.0123; x.Obscuration = 1; }),
         "éclipse totale ici, magnitude 1,012, obscuration 100 %"},
        {e(G::EclipseSolaire, soleil,
           [](E x) { x.Variante = int(astro::TSorteEclipse::Partielle); x.Latitude = 65.2; x.Longitude = -25.2; }),
         "partielle, visible au plus fort depuis 65,2° N 25,2° O"},
        {e(G::EclipseLunaireMaximum, lune,
           [](E x) { x.Variante = int(astro::TSorteEclipse::Penombre); x.Magnitude = -0.3; x.MagnitudePenombre = 0.962; }),
         "éclipse par la pénombre, magnitude pénombrale 0,962"},
        {e(G::Essaim, nullptr,
           [](E x) { x.Valeur = 100; x.AscDroite = 48; x.Declinaison = 58; x.FractionLune = 0.12; x.HauteurRadiant = 61.6; }),
         "ZHR 100, radiant 48,0° +58,0°, Lune éclairée à 12 %, radiant à 62° au plus haut de la nuit"},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(Phenomene(c.evenement, Paris()).details, c.details);
}

TEST(Phenomenes, AnEclipseNotSeenHereNamesTheNearestPlaceToItsGreatest)
{
    // The request holds this list by pointer, so it must outlive the calls to Phenomene below.
    const astro::TLocalites localites(ORVALIS_LIEUX, "FR");
    astro::TEvenement e = Evenement(G::EclipseSolaire, Jj(2026, 8, 12, 17, 46, 0), &Corps(astro::TCorps::Soleil));
    e.Variante = int(astro::TSorteEclipse::Totale);
    // Reykjavik itself: no distance to speak of.
    e.Latitude = 64.1355;
    e.Longitude = -21.8954;
    TDemande d = Paris();
    d.localites = &localites;
    const std::string details = Phenomene(e, d).details;
    // The text is checked in pieces, leaving free the distance and the place's name, which come
    // from the list.
    EXPECT_TRUE(details.starts_with("totale, visible au plus fort depuis 64,1° N 21,9° O, à ")) << details;
    EXPECT_NE(details.find(" km de "), std::string::npos) << details;
    EXPECT_TRUE(details.ends_with("(Islande)")) << details;
    // Without the list, the coordinates alone.
    d.localites = nullptr;
    EXPECT_EQ(Phenomene(e, d).details, "totale, visible au plus fort depuis 64,1° N 21,9° O");
}

TEST(Phenomenes, CsvRowsColumnsAndNumbersWithAPoint)
{
    const std::vector<std::string> colonnes(Colonnes().begin(), Colonnes().end());
    // Fixes the order of the columns, on which the numeric indexes used below depend.
    EXPECT_EQ(colonnes, (std::vector<std::string>{"tu", "date", "heure", "decalage", "type", "objets", "details",
                                                  "visible", "hauteur", "separation", "magnitude"}));
    astro::TEvenement e = Evenement(G::Rapprochement, Jj(2026, 3, 1, 22, 0, 0), &essais::Objet("Regulus"),
                                    &Corps(astro::TCorps::Lune));
    e.Separation = 1.23456;
    const auto textes = Textes(Phenomene(e, Paris()));
    // Must stop the test on a mismatch, as the lines below index the row without checking.
    ASSERT_EQ(textes.size(), colonnes.size());
    EXPECT_EQ(textes[0], "2026-03-01T22:00:00Z");
    EXPECT_EQ(textes[1], "01-03-2026");
    EXPECT_EQ(textes[2], "23:00");
    EXPECT_EQ(textes[3], "TU+1");
    EXPECT_EQ(textes[4], "rapprochement");
    EXPECT_EQ(textes[5], "Regulus – Lune");
    EXPECT_EQ(textes[6], "séparation 1,235°");
    EXPECT_EQ(textes[8], "49.3");
    // The same separation appears twice in the row, with a comma in the French details and with a
    // point in its own column.
    EXPECT_EQ(textes[9], "1.235");
    EXPECT_EQ(textes[10], "1.4");  // Regulus's catalogue magnitude
    // An eclipse: its own magnitude to three decimals, no separation.
    astro::TEvenement eclipse = Evenement(G::EclipseSolaireMaximum, Jj(2026, 8, 12, 17, 46, 0),
                                          &Corps(astro::TCorps::Soleil), &Corps(astro::TCorps::Lune));
    eclipse.Magnitude = 0.9123;
    const auto ligne = Textes(Phenomene(eclipse, Paris()));
    EXPECT_EQ(ligne[4], "eclipse_solaire_maximum");
    EXPECT_EQ(ligne[7], "oui");
    EXPECT_EQ(ligne[9], "");
    EXPECT_EQ(ligne[10], "0.912");
}

TEST(Phenomenes, KindsNamedInTheEventsOrder)
{
    const auto types = NomsDesTypes();
    // Takes Essaim as the last kind: naming another after it would change this count.
    ASSERT_EQ(types.size(), std::size_t(G::Essaim) + 1);
    for (std::size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(types[i].genre, G(i));
        // A round trip: the name at each position must lead back to the kind of that number, so
        // two kinds cannot share a name.
        EXPECT_EQ(TypeNomme(types[i].nom), G(i));
    }
    EXPECT_FALSE(TypeNomme("comete"));
    EXPECT_FALSE(TypeNomme(""));
}

// Unfolds an iCalendar text's lines (RFC 5545, 3.1).
std::vector<std::string> Deplier(const std::string& texte)
{
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        const std::size_t fin = texte.find("\r\n", debut);
        EXPECT_NE(fin, std::string::npos) << "a line without CR LF";
        // EXPECT_NE records the failure without leaving the function, and ASSERT cannot be used in
        // one that returns a value. Without this break, npos + 2 would wrap to 1 and the scan
        // would start again near the beginning.
        if (fin == std::string::npos)
            break;
        const std::string ligne = texte.substr(debut, fin - debut);
        // The limit counts octets, not letters, and leaves out the CR LF: an é counts for two.
        EXPECT_LE(ligne.size(), 75u) << ligne;
        EXPECT_EQ(ligne.find('\n'), std::string::npos);
        // A leading space marks the continuation of the line before. Only that one space is
        // removed, so a space belonging to the text survives. The text's first line must not begin
        // with one, having nothing to join.
        if (!ligne.empty() && ligne[0] == ' ')
            lignes.back() += ligne.substr(1);
        else
            lignes.push_back(ligne);
        debut = fin + 2;
    }
    return lignes;
}

TEST(Phenomenes, ICalendarEscapedFoldedOnCharactersAndStable)
{
    astro::TEvenement e = Evenement(G::EclipseSolaire, Jj(2026, 8, 12, 17, 46, 3), &Corps(astro::TCorps::Soleil));
    e.Variante = int(astro::TSorteEclipse::Totale);
    e.Latitude = 65.2;
    e.Longitude = -25.2;
    TPhenomene p = Phenomene(e, Paris());
    // Accented letters all along, so that a fold falls inside one unless
    // it is kept whole; the characters RFC 5545 escapes.
    p.details = "éééééééééééééééééééééééééééééééééééééééé; a\\b, c\nd";
    // The label DESCRIPTION: takes 12 octets and each é two, so 31 letters reach 74 and the next
    // would straddle the limit of 75. The same phenomenon is passed twice to see how duplicates
    // are identified.
    const std::string ics = EnICalendar({p, p}, Paris().lieu);
    const std::vector<std::string> lignes = Deplier(ics);
    ASSERT_GE(lignes.size(), 4u);
    EXPECT_EQ(lignes.front(), "BEGIN:VCALENDAR");
    EXPECT_EQ(lignes.back(), "END:VCALENDAR");
    std::vector<std::string> uids, descriptions;
    for (const std::string& l : lignes) {
        if (l.starts_with("UID:"))
            uids.push_back(l);
        if (l.starts_with("DESCRIPTION:"))
            descriptions.push_back(l);
        // Runs on every line, so it fails only for a DTSTART other than the expected one, which is
        // in UTC and keeps the seconds.
        EXPECT_FALSE(l.starts_with("DTSTART:") && l != "DTSTART:20260812T174603Z") << l;
    }
    ASSERT_EQ(uids.size(), 2u);
    EXPECT_EQ(uids[0], "UID:eclipse_solaire-20260812T1746Z-Soleil@orvalis");
    // Kind, minute and body are the same for both events, so the export must tell the second
    // identifier apart by something more.
    EXPECT_NE(uids[0], uids[1]);
    ASSERT_EQ(descriptions.size(), 2u);
    // Each backslash is doubled again by C++: the text a\b is expected as a\\b, and the real line
    // break as a backslash and an n. The last \n shows that more text follows the details.
    EXPECT_TRUE(descriptions[0].starts_with("DESCRIPTION:éééééééééééééééééééééééééééééééééééééééé\\; a\\\\b\\, c\\nd\\n"))
        << descriptions[0];
    // Each folded piece is whole UTF-8: no line starts or ends inside a character.
    std::istringstream flux(ics);
    for (std::string ligne; std::getline(flux, ligne);) {
        ASSERT_FALSE(ligne.empty());
        // getline cuts at the LF and leaves the CR, and the assertion before makes sure there is a
        // character to remove.
        ligne.pop_back();  // CR
        const std::string corps = !ligne.empty() && ligne[0] == ' ' ? ligne.substr(1) : ligne;
        if (!corps.empty()) {
            // Octets of the form 10xxxxxx continue a UTF-8 character: é is C3 A9, and A9 & C0 is
            // 80. Checking the starts covers the ends too, because a line cut inside a character
            // would leave such an octet to open the next.
            EXPECT_NE(static_cast<unsigned char>(corps[0]) & 0xC0, 0x80) << ligne;
        }
    }
    // A second export must match octet for octet, including the identifiers given to the
    // duplicates.
    EXPECT_EQ(EnICalendar({p, p}, Paris().lieu), ics);
}

} // namespace
