/*
 * Reads a horizon profile from the settings key or from a horizon file, writes the key back, and
 * answers altitude queries on the profile. Both readers turn text into points through the same
 * field and range checks, then sort them by azimuth and refuse duplicates, and every later
 * computation relies on that order. THorizon interpolates with a plain binary search.
 * TEnveloppeHorizon builds its tables and azimuth grid once in its constructor, and its const
 * queries then locate the vertices of an arc through the grid and combine precomputed runs instead
 * of walking the points. Arcs and segments may cross the north, so widths and offsets are brought
 * back by 360 wherever the index wraps.
 */
#include "astro/Horizon.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <optional>
#include <tuple>

namespace astro {

namespace {

// The grid that finds a vertex: about two cells a point, within bounds.
constexpr std::size_t CasesMinimales = 64, CasesMaximales = 16384;

// std::fmod(x, 360), which a scan asks for at every node: x itself within
// a turn (as fmod gives it, exactly), fmod beyond.
double Reste360(double x)
{
    return std::abs(x) < 360 ? x : std::fmod(x, 360.0);
}

bool EstBlanc(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

std::string_view SansBlancs(std::string_view texte)
{
    while (!texte.empty() && EstBlanc(texte.front())) texte.remove_prefix(1);
    while (!texte.empty() && EstBlanc(texte.back())) texte.remove_suffix(1);
    return texte;
}

// A whole field as a finite number, decimals with a point.
std::optional<double> Nombre(std::string_view texte)
{
    // std::from_chars takes a leading minus but no plus, so one plus is dropped first.
    if (!texte.empty() && texte.front() == '+') texte.remove_prefix(1);
    if (texte.empty() || texte.front() == '+') return std::nullopt;
    double valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    // The end check refuses trailing text such as "12abc"; the finite check refuses "inf" and
    // "nan", which from_chars reads as numbers.
    if (erreur != std::errc() || fin != texte.data() + texte.size() || !std::isfinite(valeur))
        return std::nullopt;
    return valeur;
}

// Nombre only knows the decimal point, so fields that may hold a decimal comma go through here
// first.
std::string AvecPoint(std::string_view texte)
{
    std::string copie(texte);
    std::replace(copie.begin(), copie.end(), ',', '.');
    return copie;
}

// One pair's two fields into a point, or why not.
std::string LirePoint(std::string_view azimut, std::string_view hauteur, TPointHorizon& point)
{
    const auto a = Nombre(azimut);
    const auto h = Nombre(hauteur);
    if (!a) return "azimut illisible « " + std::string(azimut) + " »";
    if (!h) return "hauteur illisible « " + std::string(hauteur) + " »";
    // 360 itself is refused, not folded to 0: each direction has one spelling, which lets Trier
    // find duplicates by plain equality.
    if (*a < 0 || *a >= 360) return "azimut hors de 0 à 360° « " + std::string(azimut) + " »";
    if (*h < -90 || *h > 90) return "hauteur hors de -90 à 90° « " + std::string(hauteur) + " »";
    point = {*a, *h};
    return "";
}

// Sorts the points; an azimuth given twice is refused at the line (or
// pair) that gave it second.
bool Trier(std::vector<std::pair<TPointHorizon, int>>& lus, TLectureHorizon& lecture)
{
    std::stable_sort(lus.begin(), lus.end(),
                     [](const auto& a, const auto& b) { return a.first.Azimut < b.first.Azimut; });
    for (std::size_t i = 1; i < lus.size(); ++i)
        if (lus[i].first.Azimut == lus[i - 1].first.Azimut) {
            const int ligne = std::max(lus[i].second, lus[i - 1].second);
            lecture = {{}, ligne, "azimut donné deux fois"};
            return false;
        }
    // Points are copied only once the whole list has passed, so a refused reading carries an empty
    // profile.
    for (const auto& [point, ligne] : lus) lecture.Horizon.Points.push_back(point);
    return true;
}

// The two fields of a horizon file's line (comment removed, not blank).
std::vector<std::string> ChampsDeLigne(std::string_view ligne)
{
    std::vector<std::string> champs;
    const auto couper = [&](char separateur, bool virguleDecimale) {
        std::size_t debut = 0;
        while (true) {
            const std::size_t fin = ligne.find(separateur, debut);
            // On the last field fin is npos and the length is huge; substr cuts it at the end of
            // the line. Empty fields are kept, so "10;5;" gives three fields and the caller
            // refuses it.
            const auto champ = SansBlancs(ligne.substr(debut, fin - debut));
            champs.push_back(virguleDecimale ? AvecPoint(champ) : std::string(champ));
            if (fin == std::string_view::npos) break;
            debut = fin + 1;
        }
    };
    // The semicolon is tried first because any comma beside it can only be a decimal one:
    // "10,5;3,2" gives 10.5 and 3.2.
    if (ligne.find(';') != std::string_view::npos) {
        couper(';', true);
        return champs;
    }
    if (ligne.find(',') != std::string_view::npos) {
        couper(',', false);
        // A comma counts as the separator only if it leaves exactly two fields with no blank
        // inside. "10, 5" passes once trimmed; "10 5,5" splits into "10 5" and "5", so it falls
        // through to the blank-separated reading and gives 10 and 5.5.
        const bool deuxNombres = champs.size() == 2 && std::none_of(champs.begin(), champs.end(), [](const auto& c) {
            return c.empty() || std::any_of(c.begin(), c.end(), EstBlanc);
        });
        if (deuxNombres) return champs;
        // The fields of the abandoned split would otherwise be counted with those read below.
        champs.clear();
    }
    // Blank-separated; a comma left in a field is a decimal comma.
    std::size_t i = 0;
    while (i < ligne.size()) {
        while (i < ligne.size() && EstBlanc(ligne[i])) ++i;
        const std::size_t debut = i;
        while (i < ligne.size() && !EstBlanc(ligne[i])) ++i;
        if (i > debut) champs.push_back(AvecPoint(ligne.substr(debut, i - debut)));
    }
    return champs;
}

// Without a precision, std::to_chars writes the shortest text that reads back as the same double;
// that takes 24 characters at most, so the buffer suffices.
std::string TexteNombre(double valeur)
{
    char tampon[32];
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur).ptr;
    return std::string(tampon, fin);
}

} // namespace

double THorizon::Hauteur(double Azimut) const
{
    if (Points.empty()) return -90;
    if (Points.size() == 1) return Points.front().Hauteur;
    double a = Reste360(Azimut);
    if (a < 0) a += 360;
    // The search is for a vertex strictly after a, so an azimuth exactly on a vertex has that
    // vertex as p1, a zero ecart, and gets its altitude exactly.
    const auto suivant = std::upper_bound(Points.begin(), Points.end(), a,
                                          [](double x, const TPointHorizon& p) { return x < p.Azimut; });
    // Between the last point and the first, the segment crosses the north.
    const TPointHorizon& p1 = suivant == Points.begin() ? Points.back() : *(suivant - 1);
    const TPointHorizon& p2 = suivant == Points.end() ? Points.front() : *suivant;
    double largeur = p2.Azimut - p1.Azimut;
    double ecart = a - p1.Azimut;
    // Both corrections serve the segment across the north. With points 350 and 10 and a = 5,
    // largeur is -340 + 360 = 20 and ecart is -345 + 360 = 15, three quarters of the way.
    if (largeur <= 0) largeur += 360;
    if (ecart < 0) ecart += 360;
    return p1.Hauteur + (p2.Hauteur - p1.Hauteur) * (ecart / largeur);
}

// Expects points sorted with no azimuth twice: the slopes divide by the gap between neighbours,
// and the grid searches the azimuths as an ordered list. An empty profile returns early, leaving
// the grid and tables empty, so queries must test for that before searching.
TEnveloppeHorizon::TEnveloppeHorizon(const THorizon& Horizon) : horizon_(Horizon)
{
    const std::vector<TPointHorizon>& p = Horizon.Points;
    const std::size_t n = p.size();
    if (n == 0)
        return;
    std::vector<std::pair<double, double>> base(n);
    for (std::size_t i = 0; i < n; ++i) {
        azimuts_.push_back(p[i].Azimut);
        base[i] = {p[i].Hauteur, p[i].Hauteur};
        const std::size_t j = i + 1 < n ? i + 1 : 0;
        // j is 0 only for the last point, whose segment runs to the first across the north: from
        // 270 to 0 the width is 0 + 360 - 270 = 90.
        const double largeur = j ? p[j].Azimut - p[i].Azimut : p[0].Azimut + 360 - p[i].Azimut;
        if (n > 1)
            pente_ = std::max(pente_, std::abs(p[j].Hauteur - p[i].Hauteur) / largeur);
    }
    table_.push_back(std::move(base));
    // Each level joins two neighbouring runs of the level before. Five points give levels of 5, 4
    // and 2 entries, for runs of 1, 2 and 4 vertices; runs do not wrap past the last point.
    for (std::size_t k = 1; (std::size_t(1) << k) <= n; ++k) {
        // This reference points into table_ and is only good until the push_back below, which may
        // move the levels.
        const std::vector<std::pair<double, double>>& avant = table_.back();
        const std::size_t demi = std::size_t(1) << (k - 1);
        std::vector<std::pair<double, double>> niveau(n - 2 * demi + 1);
        for (std::size_t i = 0; i < niveau.size(); ++i)
            niveau[i] = {std::min(avant[i].first, avant[i + demi].first),
                         std::max(avant[i].second, avant[i + demi].second)};
        table_.push_back(std::move(niveau));
    }
    // The change of slope at each vertex, from the segment that ends there
    // to the one that starts there.
    std::vector<double> pentes(n), coudes(n, 0.0);
    for (std::size_t i = 0; n > 1 && i < n; ++i) {
        const std::size_t j = i + 1 < n ? i + 1 : 0;
        const double largeur = j ? p[j].Azimut - p[i].Azimut : p[0].Azimut + 360 - p[i].Azimut;
        pentes[i] = (p[j].Hauteur - p[i].Hauteur) / largeur;
    }
    // The segment ending at vertex 0 is the last one, hence the wrap to n - 1. A single point has
    // no segment and keeps a bend of 0.
    for (std::size_t i = 0; n > 1 && i < n; ++i)
        coudes[i] = std::abs(pentes[i] - pentes[i ? i - 1 : n - 1]);
    coudePartout_ = n > 1 && std::all_of(coudes.begin(), coudes.end(), [](double c) { return c > Coude; });
    coudes_.push_back(std::move(coudes));
    // Same layout as table_, so a run of vertices is looked up with the same indices.
    for (std::size_t k = 1; (std::size_t(1) << k) <= n; ++k) {
        const std::vector<double>& avant = coudes_.back();
        const std::size_t demi = std::size_t(1) << (k - 1);
        std::vector<double> niveau(n - 2 * demi + 1);
        for (std::size_t i = 0; i < niveau.size(); ++i)
            niveau[i] = std::max(avant[i], avant[i + demi]);
        coudes_.push_back(std::move(niveau));
    }
    std::tie(bas_, haut_) = Entre(0, n - 1);
    grille_.resize(std::clamp<std::size_t>(2 * n, CasesMinimales, CasesMaximales));
    for (std::size_t k = 0; k < grille_.size(); ++k)
        grille_[k] = std::size_t(std::lower_bound(azimuts_.begin(), azimuts_.end(), k * 360.0 / grille_.size())
                                 - azimuts_.begin());
}

// The grid only supplies a starting index; the two loops then settle the exact answer. With
// vertices 0, 90, 180, 270 and 64 cells, a = 100 falls in cell 17, which begins at 95.625 and
// stores index 2 (180), already right. Needs a non-empty profile.
std::size_t TEnveloppeHorizon::Chercher(double a, bool apres) const
{
    const std::size_t cases = grille_.size();
    // The bound matters when a tiny negative azimuth plus 360 rounds to 360 itself, which would
    // index one cell past the end.
    std::size_t i = grille_[std::min(cases - 1, std::size_t(a * double(cases) / 360))];
    // The grid's cell may be one off by rounding: step either way.
    const auto avant = [&](double azimut) { return apres ? azimut <= a : azimut < a; };
    while (i > 0 && !avant(azimuts_[i - 1]))
        --i;
    while (i < azimuts_.size() && avant(azimuts_[i]))
        ++i;
    return i;
}

double TEnveloppeHorizon::Hauteur(double Azimut) const
{
    // Interpoler needs two points, so the empty and single-point profiles are left to THorizon.
    if (horizon_.Points.size() < 2) return horizon_.Hauteur(Azimut);
    double a = Reste360(Azimut);
    if (a < 0) a += 360;
    return Interpoler(a, Chercher(a, true));
}

double TEnveloppeHorizon::Interpoler(double a, std::size_t suivant) const
{
    const std::vector<TPointHorizon>& p = horizon_.Points;
    // As THorizon::Hauteur, step for step, for the same rounding.
    const TPointHorizon& p1 = suivant == 0 ? p.back() : p[suivant - 1];
    const TPointHorizon& p2 = suivant == p.size() ? p.front() : p[suivant];
    double largeur = p2.Azimut - p1.Azimut;
    double ecart = a - p1.Azimut;
    if (largeur <= 0) largeur += 360;
    if (ecart < 0) ecart += 360;
    return p1.Hauteur + (p2.Hauteur - p1.Hauteur) * (ecart / largeur);
}

// k is the largest power of two that fits the run, and two such runs, one from each end, cover it.
// For i = 2 and j = 6, five vertices give k = 2 and the runs 2 to 5 and 3 to 6; the overlap does
// not alter a minimum or maximum.
std::pair<double, double> TEnveloppeHorizon::Entre(std::size_t i, std::size_t j) const
{
    const std::size_t k = std::size_t(std::bit_width(j - i + 1) - 1);
    const std::pair<double, double>& a = table_[k][i];
    const std::pair<double, double>& b = table_[k][j + 1 - (std::size_t(1) << k)];
    return {std::min(a.first, b.first), std::max(a.second, b.second)};
}

std::size_t TEnveloppeHorizon::Premier(double Azimut) const
{
    if (Vide()) return 0;
    double a = Reste360(Azimut);
    if (a < 0) a += 360;
    return Chercher(a, false);
}

std::pair<double, double> TEnveloppeHorizon::Extremes(double Debut, double Largeur) const
{
    if (Vide()) return {-90, -90};
    // From a full turn on, the arc would meet itself and a single subtraction of 360 might not
    // reduce its end, so the stored extremes answer.
    if (Largeur >= 360) return {bas_, haut_};
    if (azimuts_.size() < 2) return {haut_, haut_};
    // The vertices in [debut, debut + largeur], the arc possibly across the
    // north. The searches that place the vertices also give the segments
    // the ends are interpolated on (as Hauteur would find them again).
    double a = Reste360(Debut);
    if (a < 0) a += 360;
    const double b = a + Largeur;
    const std::size_t n = azimuts_.size();
    const std::size_t apresDebut = Chercher(a, true);
    // The first vertex at or after a: the one after, or a itself.
    const std::size_t i = apresDebut > 0 && azimuts_[apresDebut - 1] == a ? apresDebut - 1 : apresDebut;
    // The end as Hauteur(debut + largeur) reduces it, searched once when it
    // is the b (or b - 360) the vertices end at.
    double c = Reste360(Debut + Largeur);
    if (c < 0) c += 360;
    const double finVertices = b < 360 ? b : b - 360;
    const std::size_t j = Chercher(finVertices, true);  // after the last at or before it
    // c can differ from finVertices by rounding, as the two are reduced in different orders; it
    // then gets its own search, so that h1 stays the number Hauteur gives.
    const double h0 = Interpoler(a, apresDebut), h1 = Interpoler(c, c == finVertices ? j : Chercher(c, true));
    std::pair<double, double> e{std::min(h0, h1), std::max(h0, h1)};
    const auto ajouter = [&](std::size_t i, std::size_t j) {
        if (i > j) return;
        const std::pair<double, double> v = Entre(i, j);
        e = {std::min(e.first, v.first), std::max(e.second, v.second)};
    };
    if (b < 360) {
        // i equals j when the arc lies between two vertices; the test also keeps j - 1 from
        // wrapping below zero.
        if (i < j) ajouter(i, j - 1);
    } else {
        // Across the north the vertices form two runs, one up to the last point and one from the
        // first. With vertices 0, 90, 180, 270, an arc of 120 from 260 ends at 20 and takes index
        // 3, then index 0; from 300 it ends at 60, i is 4, and only index 0 remains.
        if (i < n) ajouter(i, n - 1);
        if (j > 0) ajouter(0, j - 1);
    }
    return e;
}

bool TEnveloppeHorizon::Droit(double Debut, double Largeur) const
{
    const std::size_t n = azimuts_.size();
    if (n < 2) return true;
    const auto coude = [&](std::size_t i, std::size_t j) {  // the vertices i to j, i <= j < n
        const std::size_t k = std::size_t(std::bit_width(j - i + 1) - 1);
        return std::max(coudes_[k][i], coudes_[k][j + 1 - (std::size_t(1) << k)]);
    };
    if (Largeur >= 360) return coude(0, n - 1) <= Coude;
    // The vertices in [debut, debut + largeur], the arc possibly across the
    // north, as Extremes finds them.
    double a = Reste360(Debut);
    if (a < 0) a += 360;
    const double b = a + Largeur;
    const std::size_t i = Premier(a);
    // An arc that holds no vertex lies within one segment, so it keeps 0 and counts as straight.
    double pire = 0;
    if (b < 360) {
        const std::size_t j = Chercher(b, true);
        if (i < j) pire = coude(i, j - 1);
    } else {
        if (i < n) pire = coude(i, n - 1);
        const std::size_t j = Chercher(b - 360, true);
        if (j > 0) pire = std::max(pire, coude(0, j - 1));
    }
    return pire <= Coude;
}

TLectureHorizon LireCleHorizon(std::string_view Texte)
{
    TLectureHorizon lecture;
    std::vector<std::pair<TPointHorizon, int>> lus;
    std::size_t i = 0;
    while (i < Texte.size()) {
        while (i < Texte.size() && EstBlanc(Texte[i])) ++i;
        const std::size_t debut = i;
        while (i < Texte.size() && !EstBlanc(Texte[i])) ++i;
        // Only trailing blanks were left, so there is no further pair.
        if (i == debut) break;
        const std::string_view paire = Texte.substr(debut, i - debut);
        // The first colon splits the pair; in "0:10:5" the altitude becomes "10:5", which is
        // refused as unreadable.
        const std::size_t deuxPoints = paire.find(':');
        if (deuxPoints == std::string_view::npos)
            return {{}, 1, "paire sans « : » « " + std::string(paire) + " »"};
        TPointHorizon point{};
        const std::string raison = LirePoint(paire.substr(0, deuxPoints), paire.substr(deuxPoints + 1), point);
        if (!raison.empty()) return {{}, 1, raison};
        lus.push_back({point, 1});
    }
    // The returned flag is not needed here: Trier leaves in lecture either the sorted profile or
    // the refusal.
    Trier(lus, lecture);
    return lecture;
}

std::string EcrireCleHorizon(const THorizon& Horizon)
{
    std::string texte;
    for (const TPointHorizon& point : Horizon.Points) {
        if (!texte.empty()) texte += ' ';
        texte += TexteNombre(point.Azimut) + ':' + TexteNombre(point.Hauteur);
    }
    return texte;
}

TLectureHorizon LireFichierHorizon(std::string_view Texte)
{
    TLectureHorizon lecture;
    std::vector<std::pair<TPointHorizon, int>> lus;
    int numero = 0;
    std::size_t debut = 0;
    while (debut < Texte.size()) {
        std::size_t fin = Texte.find_first_of("\r\n", debut);
        if (fin == std::string_view::npos) fin = Texte.size();
        std::string_view ligne = Texte.substr(debut, fin - debut);
        // CR LF counts as one line end, otherwise line numbers would run double. At the end of the
        // text, fin equals the size, which compare accepts as an empty remainder, and debut then
        // moves past the end and stops the loop.
        debut = fin + (Texte.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
        // Counted before comments and blank lines are skipped, so that a reported number matches
        // the line's place in the file.
        ++numero;
        ligne = SansBlancs(ligne.substr(0, ligne.find('#')));
        if (ligne.empty()) continue;
        const auto champs = ChampsDeLigne(ligne);
        if (champs.size() != 2) return {{}, numero, "deux nombres attendus : l'azimut et la hauteur"};
        TPointHorizon point{};
        const std::string raison = LirePoint(champs[0], champs[1], point);
        if (!raison.empty()) return {{}, numero, raison};
        lus.push_back({point, numero});
    }
    if (lus.empty()) return {{}, 1, "aucun point d'horizon"};
    Trier(lus, lecture);
    return lecture;
}

} // namespace astro
