/*
 * Keeps the user's telescopes, eyepieces, cameras and multipliers in numbered sections of an ini
 * file. Reading goes through Lire, which sorts the sections into those understood and those
 * refused, LectureSection keeping the first reason of each refusal. A change reads the file again
 * under a lock, lets the caller alter a copy of the lists, then replaces the understood sections
 * by freshly numbered ones and leaves the refused ones alone. LireMesure and TexteMesure are the
 * two directions of the same number format, so that a value written reads back equal.
 */
#include "state/Instruments.h"

#include "platform/Ansi.h"
#include "platform/IniFile.h"
#include "platform/MessageDlg.h"
#include "platform/Verrou.h"
#include "state/Parametres.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <set>
#include <utility>

namespace {

// Each instrument is a section "[instrument N]" whose key "genre" says its
// kind; the names of sections and keys are ASCII, so that the file's
// letter-case rule (Windows-1252) never meets the UTF-8 of the values.
constexpr std::string_view PrefixeSection = "instrument ";
// These keys and the kinds below serve both reading and writing: changing one makes the sections
// already in users' files unreadable.
constexpr const char* CleGenre = "genre";
constexpr const char* CleNom = "nom";

constexpr const char* GenreTelescope = "telescope";
constexpr const char* GenreOculaire = "oculaire";
constexpr const char* GenreCamera = "camera";
constexpr const char* GenreMultiplicateur = "multiplicateur";

// The number of a section "[instrument N]", 0 for any other section.
int NumeroSection(const std::string& section)
{
    // "instrument 3" gives 3; "instrument", "instrument 0", "instrument 3b" and a number too large
    // for an int all give 0, and the section is then treated as foreign to the instruments.
    if (section.size() <= PrefixeSection.size() || !section.starts_with(PrefixeSection)) return 0;
    int numero = 0;
    const char* debut = section.data() + PrefixeSection.size();
    const char* fin = section.data() + section.size();
    const auto [fini, erreur] = std::from_chars(debut, fin, numero);
    return erreur == std::errc() && fini == fin && numero > 0 ? numero : 0;
}

std::string Section(int numero) { return std::string(PrefixeSection) + std::to_string(numero); }

// A bound as the messages write it: a decimal comma, thousands apart.
std::string TexteFrancais(double valeur)
{
    std::string texte = TexteMesure(valeur);
    // Whole values are written again from their digits, since the shortest form may be an exponent
    // (100000 comes out as 1e+05). A space goes in wherever the digits left are a multiple of
    // three: 12000 has three left at k = 2 and gives "12 000". Other values only change their
    // point: 0.5 gives "0,5".
    if (valeur == std::floor(valeur)) {
        const std::string chiffres = std::to_string(static_cast<long long>(valeur));
        texte.clear();
        for (std::size_t k = 0; k < chiffres.size(); ++k) {
            if (k > 0 && (chiffres.size() - k) % 3 == 0) texte += ' ';
            texte += chiffres[k];
        }
    }
    for (char& c : texte)
        if (c == '.') c = ',';
    return texte;
}

// One section of the file being read: its values, and the first refusal.
class LectureSection {
public:
    LectureSection(const platform::IniFile& fichier, std::string section)
        : fichier_(fichier), section_(std::move(section))
    {
    }

    std::string Texte(const char* cle) const { return fichier_.LireValeurComplete(section_, cle, ""); }

    double Mesure(const char* cle, const TMesure& mesure)
    {
        double valeur = 0;
        // Once something is refused, later measures are not read and come back as 0; the caller
        // must look at Refus() before it uses any of them.
        if (refus_.empty()) {
            const std::string texte = Texte(cle);
            const std::string refus = LireMesure(texte, mesure, valeur);
            if (!refus.empty()) refus_ = "clé « " + std::string(cle) + " » : " + refus;
        }
        return valeur;
    }

    std::string Nom()
    {
        std::string nom = Texte(CleNom);
        if (const std::string refus = RefusNomInstrument(nom); !refus.empty() && refus_.empty())
            refus_ = "clé « nom » : " + refus;
        return nom;
    }

    void Refuser(std::string refus)
    {
        if (refus_.empty()) refus_ = std::move(refus);
    }
    const std::string& Refus() const { return refus_; }

private:
    // A reference: the file must outlive this object.
    const platform::IniFile& fichier_;
    std::string section_;
    std::string refus_;
};

// Reads the section into its list; false with the reason when refused.
bool LireSection(LectureSection& lu, TInstruments& instruments)
{
    const std::string genre = lu.Texte(CleGenre);
    if (genre == GenreTelescope) {
        // Braces evaluate their elements from left to right, so the reason kept is that of the
        // first bad key in this order, the name before the measures. The instrument is built even
        // when refused, hence the test before it joins the list.
        TTelescope t{lu.Nom(), lu.Mesure("focale", MesureFocale), lu.Mesure("diametre", MesureDiametre)};
        if (lu.Refus().empty()) instruments.telescopes.push_back(std::move(t));
    } else if (genre == GenreOculaire) {
        TOculaire o{lu.Nom(), lu.Mesure("focale", MesureFocaleOculaire), lu.Mesure("champ", MesureChampApparent)};
        if (lu.Refus().empty()) instruments.oculaires.push_back(std::move(o));
    } else if (genre == GenreCamera) {
        TCamera c{lu.Nom(),
                  lu.Mesure("largeur", MesureCapteur),
                  lu.Mesure("hauteur", MesureCapteur),
                  lu.Mesure("pixel", MesurePixel),
                  static_cast<int>(lu.Mesure("pixels_largeur", MesurePixels)),
                  static_cast<int>(lu.Mesure("pixels_hauteur", MesurePixels))};
        if (lu.Refus().empty()) instruments.cameras.push_back(std::move(c));
    } else if (genre == GenreMultiplicateur) {
        TMultiplicateur m{lu.Nom(), lu.Mesure("facteur", MesureFacteur)};
        if (lu.Refus().empty()) instruments.multiplicateurs.push_back(std::move(m));
    } else {
        lu.Refuser("genre « " + genre + " » inconnu (telescope, oculaire, camera ou multiplicateur attendu).");
    }
    return lu.Refus().empty();
}

// The file read whole: the instruments and the numbers of the sections it
// refused, which a write keeps as they are for the user to mend.
struct Contenu {
    TInstruments instruments;
    // The numbers read are the ones a write deletes; the numbers refused are the ones it must not
    // reuse.
    std::set<int> lues, refusees;
};

Contenu Lire(const platform::IniFile& fichier, std::vector<std::string>* avertissements)
{
    Contenu contenu;
    for (const std::string& section : fichier.Sections()) {
        const int numero = NumeroSection(section);
        // Other sections enter neither set, so a write neither deletes nor reports them.
        if (numero == 0) continue;
        LectureSection lu(fichier, section);
        if (LireSection(lu, contenu.instruments)) {
            contenu.lues.insert(numero);
            continue;
        }
        contenu.refusees.insert(numero);
        // Without a list for the warnings, the refusals are still recorded in the set, which is
        // what a write needs.
        if (avertissements)
            avertissements->push_back(platform::AnsiEnUtf8(std::filesystem::path(fichier.FileName()).filename().string())
                                      + ", section [" + section + "], " + lu.Refus()
                                      + " Cet instrument est ignoré.");
    }
    return contenu;
}

using Changements = std::vector<platform::IniFile::Changement>;

// Writes the instruments into sections numbered from 1, skipping the
// numbers of the refused sections.
class Ecriture {
public:
    Ecriture(const std::set<int>& refusees) : refusees_(refusees) {}

    void Instrument(const char* genre, const std::string& nom)
    {
        // With section 2 refused, three instruments go to sections 1, 3 and 4.
        do ++numero_;
        while (refusees_.count(numero_));
        Cle(CleGenre, genre);
        Cle(CleNom, nom);
    }
    void Cle(const char* cle, const std::string& valeur)
    {
        // Goes to the section of the current number, so Instrument must come before the keys of
        // each instrument.
        changements_.push_back(platform::IniFile::EcrireComplete(Section(numero_), cle, valeur));
    }
    void Mesure(const char* cle, double valeur) { Cle(cle, TexteMesure(valeur)); }

    // Empties the object, which is why it can only be called on an rvalue.
    Changements Resultat() && { return std::move(changements_); }

private:
    const std::set<int>& refusees_;
    int numero_ = 0;
    Changements changements_;
};

Changements ChangementsEcriture(const Contenu& ancien, const TInstruments& instruments)
{
    Changements changements;
    // The deletions come before the writes because numbering starts again at 1: with 1 and 3 read,
    // 2 refused and one instrument left, 1 and 3 are deleted and 1 is written anew. A deletion
    // placed after would take the new section with it.
    for (const int numero : ancien.lues) changements.push_back(platform::IniFile::SupprimerSection(Section(numero)));
    Ecriture e(ancien.refusees);
    for (const TTelescope& t : instruments.telescopes) {
        e.Instrument(GenreTelescope, t.nom);
        e.Mesure("focale", t.focale);
        e.Mesure("diametre", t.diametre);
    }
    for (const TOculaire& o : instruments.oculaires) {
        e.Instrument(GenreOculaire, o.nom);
        e.Mesure("focale", o.focale);
        e.Mesure("champ", o.champApparent);
    }
    for (const TCamera& c : instruments.cameras) {
        e.Instrument(GenreCamera, c.nom);
        e.Mesure("largeur", c.largeur);
        e.Mesure("hauteur", c.hauteur);
        e.Mesure("pixel", c.pixel);
        e.Mesure("pixels_largeur", c.pixelsLargeur);
        e.Mesure("pixels_hauteur", c.pixelsHauteur);
    }
    for (const TMultiplicateur& m : instruments.multiplicateurs) {
        e.Instrument(GenreMultiplicateur, m.nom);
        e.Mesure("facteur", m.facteur);
    }
    Changements ecritures = std::move(e).Resultat();
    changements.insert(changements.end(), ecritures.begin(), ecritures.end());
    return changements;
}

// Why an instrument about to be written would not read back, "" when it would.
std::string RefusEcriture(const TInstruments& instruments)
{
    std::vector<std::string> noms;
    for (const auto& t : instruments.telescopes) noms.push_back(t.nom);
    for (const auto& o : instruments.oculaires) noms.push_back(o.nom);
    for (const auto& c : instruments.cameras) noms.push_back(c.nom);
    for (const auto& m : instruments.multiplicateurs) noms.push_back(m.nom);
    // The same rule as in reading, so that a name accepted here is not refused at the next
    // reading.
    for (const std::string& nom : noms)
        if (std::string refus = RefusNomInstrument(nom); !refus.empty()) return refus;
    return "";
}

template <class T>
std::optional<T> Nomme(const std::vector<T>& liste, const std::string& nom)
{
    // The comparison is exact, letter case included; of two instruments with one name the first is
    // given, as a copy.
    for (const T& instrument : liste)
        if (instrument.nom == nom) return instrument;
    return std::nullopt;
}

} // namespace

std::string TexteMesure(double valeur)
{
    // The shortest text that reads back as the same double, with a point whatever the locale; 32
    // characters are enough for any double.
    char tampon[32];
    const auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, valeur);
    return erreur == std::errc() ? std::string(tampon, fin) : std::string();
}

std::string CheminInstruments()
{
    // Beside the settings file in use; if that has no folder in its name, the result is relative
    // too.
    const std::filesystem::path ini(NomFichierIni);
    return (ini.parent_path() / "instruments.ini").string();
}

std::string LireMesure(const std::string& texte, const TMesure& mesure, double& valeur)
{
    std::string nombre = texte;
    const auto debut = nombre.find_first_not_of(" \t");
    nombre = debut == std::string::npos ? std::string() : nombre.substr(debut, nombre.find_last_not_of(" \t") - debut + 1);
    // Both decimal signs are accepted: "12,5" reads as 12.5. Thousands separators are not:
    // "1,234.5" becomes "1.234.5", whose reading stops before the end and is refused.
    for (char& c : nombre)
        if (c == ',') c = '.';
    double lu = 0;
    const auto [fin, erreur] = std::from_chars(nombre.data(), nombre.data() + nombre.size(), lu);
    const std::string unite = *mesure.unite ? std::string(" ") + mesure.unite : std::string();
    const std::string attendu = std::string(mesure.entier ? "un nombre entier" : "un nombre") + " de "
                                + TexteFrancais(mesure.min) + " à " + TexteFrancais(mesure.max) + unite;
    std::string nomMesure = mesure.nom;
    if (nombre.empty()) return "il manque " + nomMesure + " (" + attendu + ").";
    // Changes a single byte, so the measure's name must begin with an ASCII letter.
    nomMesure[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(nomMesure[0])));
    // The whole text must be consumed, which refuses "50mm"; the finite test is needed because
    // from_chars accepts "inf" and "nan".
    if (erreur != std::errc() || fin != nombre.data() + nombre.size() || !std::isfinite(lu))
        return nomMesure + " « " + texte + " » n'est pas un nombre (" + attendu + ").";
    if (!(lu >= mesure.min && lu <= mesure.max) || (mesure.entier && lu != std::floor(lu)))
        return nomMesure + " « " + texte + " » est hors des limites : " + attendu + " est attendu.";
    // Set only on success: LectureSection::Mesure counts on it to return its 0 after a refusal.
    valeur = lu;
    return "";
}

std::string RefusNomInstrument(const std::string& nom)
{
    if (nom.empty()) return "il manque le nom de l'instrument.";
    // The cast matters where char is signed: the bytes of an accented UTF-8 letter would be
    // negative there, below 0x20, and the name would be refused.
    for (const char c : nom)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return "le nom d'un instrument ne peut contenir ni saut de ligne, ni tabulation, ni autre caractère de "
                   "contrôle.";
    if (nom.front() == ' ' || nom.back() == ' ') return "le nom d'un instrument ne peut ni commencer ni finir par un espace.";
    return "";
}

TInstruments LireInstruments(std::vector<std::string>* avertissements)
{
    return Lire(platform::IniFile(CheminInstruments()), avertissements).instruments;
}

std::string ModifierInstruments(const std::function<void(TInstruments&)>& changer)
{
    const std::string chemin = CheminInstruments();
    // Taken before the file is read and held until the return, so that reading, changing and
    // writing form one step for whoever takes the same lock.
    const platform::Verrou verrou(platform::AnsiEnUtf8(chemin));
    platform::IniFile fichier(chemin);
    const Contenu ancien = Lire(fichier, nullptr);
    TInstruments instruments = ancien.instruments;
    // Works on a copy: ancien must still say which sections the file held when the changes are
    // drawn up.
    changer(instruments);
    // A refused name ends the change before anything is written.
    if (std::string refus = RefusEcriture(instruments); !refus.empty()) {
        refus[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(refus[0])));
        return refus;
    }
    // The file's refusal is the caller's to show: taken from the box here.
    std::string refus;
    // The lambda writes into the local refus, so the previous display must be put back before this
    // function returns.
    auto afficheur = platform::DefinirAfficheurMessage(
        [&](platform::TypeMessage, const std::string& texte, platform::Boutons) {
            refus = texte;
            return platform::Bouton::OK;
        });
    const bool ecrit = fichier.Appliquer(ChangementsEcriture(ancien, instruments));
    platform::DefinirAfficheurMessage(std::move(afficheur));
    if (ecrit) return "";
    if (refus.empty()) refus = "Ne peut écrire dans " + platform::AnsiEnUtf8(chemin);
    // Closes the reason with a full stop only if it lacks one, so that the two sentences join
    // properly.
    return refus + (refus.ends_with('.') ? " " : ". ") + "Les instruments n'ont pas été enregistrés.";
}

std::optional<TTelescope> TelescopeNomme(const TInstruments& instruments, const std::string& nom)
{
    return Nomme(instruments.telescopes, nom);
}

std::optional<TOculaire> OculaireNomme(const TInstruments& instruments, const std::string& nom)
{
    return Nomme(instruments.oculaires, nom);
}

std::optional<TCamera> CameraNommee(const TInstruments& instruments, const std::string& nom)
{
    return Nomme(instruments.cameras, nom);
}

std::optional<TMultiplicateur> MultiplicateurNomme(const TInstruments& instruments, const std::string& nom)
{
    return Nomme(instruments.multiplicateurs, nom);
}
