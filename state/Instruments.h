// The user's instruments (telescopes and lenses, eyepieces, cameras,
// Barlows and reducers), kept in instruments.ini beside the settings file,
// written by the one writer of files and read back whole, shared under the
// file's lock by two running programs. Texts are UTF-8.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TTelescope {
    std::string nom;
    double focale = 0;    // mm
    double diametre = 0;  // mm, the aperture
    bool operator==(const TTelescope&) const = default;
};

struct TOculaire {
    std::string nom;
    double focale = 0;         // mm
    double champApparent = 0;  // degrees
    bool operator==(const TOculaire&) const = default;
};

struct TCamera {
    std::string nom;
    double largeur = 0, hauteur = 0;  // sensor, mm
    double pixel = 0;                 // µm
    int pixelsLargeur = 0, pixelsHauteur = 0;
    bool operator==(const TCamera&) const = default;
};

struct TMultiplicateur {  // a Barlow (factor > 1) or a reducer (< 1)
    std::string nom;
    double facteur = 1;
    bool operator==(const TMultiplicateur&) const = default;
};

struct TInstruments {
    std::vector<TTelescope> telescopes;
    std::vector<TOculaire> oculaires;
    std::vector<TCamera> cameras;
    std::vector<TMultiplicateur> multiplicateurs;
    bool operator==(const TInstruments&) const = default;
};

// The path of instruments.ini: beside the settings file (NomFichierIni), in
// the same code page as that path.
std::string CheminInstruments();

// A measure of an instrument: its French name (with its article, for the
// messages), its unit and the range it must lie in, bounds included (a
// count of pixels is a whole number). The ranges are those the field
// calculation takes (calculations/ChampInstrument.h).
struct TMesure {
    const char* nom;
    const char* unite;
    double min, max;
    bool entier = false;
};
inline constexpr TMesure MesureFocale{"la focale", "mm", 1, 100000};
inline constexpr TMesure MesureDiametre{"le diamètre", "mm", 1, 10000};
inline constexpr TMesure MesureFocaleOculaire{"la focale de l'oculaire", "mm", 1, 1000};
inline constexpr TMesure MesureChampApparent{"le champ apparent", "°", 1, 179};
inline constexpr TMesure MesureCapteur{"la taille du capteur", "mm", 0.1, 1000};
inline constexpr TMesure MesurePixel{"la taille des pixels", "µm", 0.1, 100};
inline constexpr TMesure MesurePixels{"le nombre de pixels", "", 1, 1000000, true};
inline constexpr TMesure MesureFacteur{"le facteur", "", 0.1, 10};

// Reads a measure typed or read from the file: a decimal number with a
// point or a comma, blanks around it allowed; empty, or the French reason
// of the refusal (valeur then unchanged).
std::string LireMesure(const std::string& texte, const TMesure& mesure, double& valeur);

// A measure as the file and the fields write it: the shortest decimal text
// with a point that reads back as the same number.
std::string TexteMesure(double valeur);

// Why a name cannot be an instrument's, "" when it can: empty, a blank at
// either end, or a line break or another control character in it. UTF-8.
std::string RefusNomInstrument(const std::string& nom);

// The instruments as the file holds them now (empty lists when there is
// no file); the lines refused, if any, as French messages in avertissements.
TInstruments LireInstruments(std::vector<std::string>* avertissements = nullptr);

// Applies changer to the instruments read again under the file's lock and
// writes the result in one replacement of the file; empty, or the French
// reason of a failure (the file is then as it was), shown by no box: the
// caller shows it. The sections the read refused, and any other section,
// are kept as written.
std::string ModifierInstruments(const std::function<void(TInstruments&)>& changer);

// The instrument of that name, if any.
std::optional<TTelescope> TelescopeNomme(const TInstruments& instruments, const std::string& nom);
std::optional<TOculaire> OculaireNomme(const TInstruments& instruments, const std::string& nom);
std::optional<TCamera> CameraNommee(const TInstruments& instruments, const std::string& nom);
std::optional<TMultiplicateur> MultiplicateurNomme(const TInstruments& instruments, const std::string& nom);
