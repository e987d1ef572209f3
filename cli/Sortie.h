// The output file, written whole or not at all: the text goes to a new file
// beside it, which replaces it only once complete and takes the permissions
// of the file it replaces.
#pragma once

#include <fstream>
#include <string>

namespace cli {

class SortieAtomique {
public:
    explicit SortieAtomique(std::string chemin);
    ~SortieAtomique(); // removes the new file unless it was put in place

    // False when the new file could not be created.
    bool Ouverte() const { return flux_.is_open(); }
    std::ostream& Flux() { return flux_; }
    // Flushes and renames over the destination; false on a write failure.
    bool Remplacer();

private:
    std::string chemin_;
    std::string temporaire_;
    std::ofstream flux_;
    bool remplace_ = false;
};

} // namespace cli
