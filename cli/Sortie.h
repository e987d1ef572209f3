// The output file of -o, through the program's one writer
// (platform/FichierAtomique.h): written whole or not at all beside the old
// file, a link kept, a FIFO or a device written straight into. The text
// goes through a small buffer into the writer as it is made, so a batch of
// any size takes no more memory.
#pragma once

#include "platform/FichierAtomique.h"

#include <array>
#include <ostream>
#include <streambuf>
#include <string>

namespace cli {

class SortieAtomique {
public:
    explicit SortieAtomique(std::string chemin);

    // False when the writing could not start (Echec says why).
    bool Ouverte() const { return fichier_.Erreur() == 0; }
    std::ostream& Flux() { return flux_; }
    // Flushes and puts the file in place; false on any failure, the old
    // file then left as it was.
    bool Remplacer();
    // The output's path, and why the writing failed when it did
    // ("soir.csv : disque plein").
    std::string Echec() const;

private:
    // Hands the text to the writer in blocks; a refused block makes the
    // stream fail.
    class Tampon : public std::streambuf {
    public:
        explicit Tampon(platform::FichierAtomique& fichier);

    protected:
        int_type overflow(int_type c) override;
        int sync() override;

    private:
        bool Vider();
        platform::FichierAtomique& fichier_;
        std::array<char, 65536> octets_;
    };

    platform::FichierAtomique fichier_;
    Tampon tampon_;
    std::ostream flux_;
};

} // namespace cli
