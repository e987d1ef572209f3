// The settings file from arbitrary bytes: the start-up, dialog and site
// reads take whatever the file holds without failing, and registering a new
// site never loses one: every name listed before is still listed, in the
// same order, and the new name comes last. Blanks around a name are not part
// of it (the file format trims them); a name is one line of an edit field.
#include "Exiger.h"
#include "Messages.h"
#include "astro/Lecture.h"
#include "astro/Lieu.h"
#include "platform/IniFile.h"
#include "state/Parametres.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One folder per fuzzing process, removed at exit.
struct Dossier {
    fs::path chemin;
    Dossier()
    {
        std::string modele = (fs::temp_directory_path() / "orvalis-fuzz-XXXXXX").string();
        EXIGER(mkdtemp(modele.data()) != nullptr);
        chemin = modele;
    }
    ~Dossier() { fs::remove_all(chemin); }
};

// The text of one line of an edit field, as the new site dialog passes it.
std::string TexteSaisi(FuzzedDataProvider& donnees, std::size_t longueurMax)
{
    std::string texte = donnees.ConsumeRandomLengthString(longueurMax);
    std::erase_if(texte, [](char c) { return c == '\0' || c == '\r' || c == '\n'; });
    return texte;
}

std::string SansBlancsAutour(const std::string& texte)
{
    const auto debut = texte.find_first_not_of(" \t");
    if (debut == std::string::npos) return {};
    return texte.substr(debut, texte.find_last_not_of(" \t") - debut + 1);
}

void VerifierLectureDuLieu(const std::string& nom)
{
    LireLieu(nom);
    EXIGER(LieuCourant.Nom == nom);
    EXIGER(LieuCourant.Zone == astro::ValeurEntiere(LieuCourant.ZoneTexte));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille)
{
    static const Dossier dossier;
    NomFichierIni = (dossier.chemin / "orvalis.ini").string();
    FuzzedDataProvider donnees(octets, taille);
    const std::string nom = TexteSaisi(donnees, 30);
    const std::string lat = TexteSaisi(donnees, 10);
    const std::string lon = TexteSaisi(donnees, 10);
    const std::string zone = TexteSaisi(donnees, 10);
    std::ofstream(NomFichierIni, std::ios::binary | std::ios::trunc) << donnees.ConsumeRemainingBytesAsString();

    MessagesVus messages;
    LireParametresDemarrage();
    const std::vector<std::string> avant = LireOptionsLieux().Lieux;
    VerifierLectureDuLieu(avant.empty() ? LieuDefaut : avant.back());

    const std::int32_t nombre = platform::IniFile(NomFichierIni).ReadInteger("Liste lieux", "Nombre", 0);
    messages.textes.clear();
    EXIGER(InscrireLieu(nom, lat, lon, zone));
    EXIGER(messages.textes.empty());
    // A count outside the list the dialog reads is the corrupt-count case,
    // bounded on purpose; the list is then not the one to compare.
    if (nombre < 0 || nombre >= NombreMaxLieux) return 0;
    std::vector<std::string> attendu = avant;
    attendu.push_back(SansBlancsAutour(nom).substr(0, 255));
    EXIGER(LireOptionsLieux().Lieux == attendu);
    return 0;
}
