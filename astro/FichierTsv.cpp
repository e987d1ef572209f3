/*
 * Loads a tab-separated text whole, then cuts it into lines and fields without copying them.
 * LireFichierEntier fills the caller's string, ParcourirTsv checks the header and passes each
 * later line to a callback, and CouperTsv splits one such line. Lines and fields are views into
 * the text, which must outlive them unchanged.
 */
#include "astro/FichierTsv.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace astro {

bool LireFichierEntier(const std::string& chemin, std::string& texte)
{
    texte.clear();
    std::FILE* f = std::fopen(chemin.c_str(), "rb");
    if (f == nullptr)
        return false;
    // Room for a regular file's size first: one allocation, not one for
    // each doubling (a pipe or a directory has no size: it grows as read).
    std::error_code erreur;
    if (const std::uintmax_t taille = std::filesystem::file_size(chemin, erreur); !erreur)
        texte.reserve(static_cast<std::size_t>(taille));
    char bloc[65536];
    std::size_t n;
    while ((n = std::fread(bloc, 1, sizeof bloc, f)) > 0)
        texte.append(bloc, n);
    // fread returns 0 both at the end and on an error, so the stream is asked before it closes; a
    // partial text is then discarded.
    const bool lu = !std::ferror(f);
    std::fclose(f);
    if (!lu)
        texte.clear();
    return lu;
}

void ParcourirTsv(std::string_view texte, std::string_view enTete, std::vector<TRefus>& refus,
                  const std::function<void(std::string_view, std::size_t)>& ligne)
{
    if (texte.empty())
        refus.push_back({1, "en-tête inattendu"});
    for (std::size_t numero = 1; !texte.empty(); ++numero) {
        const auto fin = texte.find('\n');
        std::string_view lue = texte.substr(0, fin);
        // A final line feed adds no empty record, but blank lines inside the text are passed on,
        // keeping numbers in step with the file.
        texte.remove_prefix(fin == std::string_view::npos ? texte.size() : fin + 1);
        if (!lue.empty() && lue.back() == '\r')
            lue.remove_suffix(1);
        if (numero == 1) {
            if (lue != enTete) {
                refus.push_back({1, "en-tête inattendu"});
                return;
            }
            continue;
        }
        ligne(lue, numero);
    }
}

const char* CouperTsv(std::string_view ligne, std::span<std::string_view> champs)
{
    std::size_t n = 0;
    for (std::size_t debut = 0;;) {
        const auto tab = ligne.find('\t', debut);
        // Tested before storing, so an extra field never writes past champs. A trailing tab counts
        // as one more, empty field: two champs refuse "a", tab, "b", tab.
        if (n == champs.size())
            return "colonne en trop";
        champs[n++] = ligne.substr(debut, tab == std::string_view::npos ? std::string_view::npos : tab - debut);
        if (tab == std::string_view::npos)
            break;
        debut = tab + 1;
    }
    return n < champs.size() ? "colonne manquante" : nullptr;
}

} // namespace astro
