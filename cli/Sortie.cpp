/*
 * Gathers the stream's text in a fixed buffer, hands it to the atomic writer block by block, and
 * puts the file in place only once the last block is accepted.
 */
#include "cli/Sortie.h"

namespace cli {

SortieAtomique::Tampon::Tampon(platform::FichierAtomique& fichier) : fichier_(fichier)
{
    setp(octets_.data(), octets_.data() + octets_.size());
}

bool SortieAtomique::Tampon::Vider()
{
    const std::string_view plein(pbase(), std::size_t(pptr() - pbase()));
    // Reset even if the write then fails: a refused block is dropped, not tried again.
    setp(octets_.data(), octets_.data() + octets_.size());
    return plein.empty() || fichier_.Ecrire(plein);
}

SortieAtomique::Tampon::int_type SortieAtomique::Tampon::overflow(int_type c)
{
    if (!Vider())
        return traits_type::eof();
    // The buffer is empty again, so sputc has room and cannot come back here.
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

int SortieAtomique::Tampon::sync()
{
    return Vider() ? 0 : -1;
}

SortieAtomique::SortieAtomique(std::string chemin) : fichier_(std::move(chemin)), tampon_(fichier_), flux_(&tampon_) {}

bool SortieAtomique::Remplacer()
{
    // The flush sends the last partial block; if it fails, or the stream had already failed,
    // Terminer is not called.
    return flux_.flush() && fichier_.Terminer() == 0;
}

std::string SortieAtomique::Echec() const
{
    if (!fichier_.Erreur())
        return fichier_.Chemin();
    return fichier_.Chemin() + " : " + platform::RaisonEcriture(fichier_.Erreur());
}

} // namespace cli
