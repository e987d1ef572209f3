// A fresh temporary folder for one test, removed with everything in it.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <unistd.h>

class DossierTemporaire {
public:
    DossierTemporaire()
    {
        std::string modele = (std::filesystem::temp_directory_path() / "orvalis-fautes-XXXXXX").string();
        // mkdtemp writes the final name over the X's, hence the modifiable string. On failure the
        // path stays empty, which the tests check first.
        if (mkdtemp(modele.data())) chemin_ = modele;
    }
    ~DossierTemporaire()
    {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignore;
        std::filesystem::remove_all(chemin_, ignore);
    }
    // A copy would remove the folder while the other object still uses it.
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    const std::filesystem::path& Chemin() const { return chemin_; }

private:
    std::filesystem::path chemin_;
};

inline std::string Contenu(const std::filesystem::path& chemin)
{
    // Binary keeps each "\r\n" as it is; a file that cannot be opened gives an empty string.
    std::ifstream flux(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

inline void Ecrire(const std::filesystem::path& chemin, const std::string& octets)
{
    std::ofstream(chemin, std::ios::binary | std::ios::trunc) << octets;
}
