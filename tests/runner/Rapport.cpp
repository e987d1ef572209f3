/*
 * Packs and unpacks the records that go through the pipe. Envoyer and Decoder must agree on the
 * layout; the length is copied in the machine's own byte order, which suits a parent and its
 * forked child.
 */
#include "tests/runner/Rapport.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <unistd.h>

namespace {

constexpr std::size_t TailleEntete = 1 + sizeof(std::uint32_t);

void EcrireTout(int descripteur, std::string_view octets)
{
    // write may take only part of the bytes, so the rest is sent again until none is left.
    while (!octets.empty()) {
        const ssize_t ecrits = write(descripteur, octets.data(), octets.size());
        if (ecrits < 0 && errno == EINTR)
            continue;
        if (ecrits <= 0)
            return; // the runner is gone: nobody to tell
        octets.remove_prefix(std::size_t(ecrits));
    }
}

} // namespace

void Envoyer(int descripteur, TypeRecord type, std::string_view octets)
{
    // Fills all five header bytes with the type, then the length replaces the last four. A Sortie
    // of "ok" makes 7 bytes: 'O', the length 2, then the text.
    std::string record(TailleEntete, char(type));
    const auto longueur = std::uint32_t(octets.size());
    std::memcpy(record.data() + 1, &longueur, sizeof longueur);
    record += octets;
    EcrireTout(descripteur, record);
}

Releve Decoder(std::string_view recu)
{
    Releve releve;
    while (recu.size() >= TailleEntete) {
        std::uint32_t longueur = 0;
        std::memcpy(&longueur, recu.data() + 1, sizeof longueur);
        if (recu.size() < TailleEntete + longueur)
            break;
        const std::string_view octets = recu.substr(TailleEntete, longueur);
        // Texts of Sortie add up, while a later Commande or verdict replaces the earlier one. An
        // unknown letter matches no case and its record is skipped by its length.
        switch (TypeRecord(recu[0])) {
        case TypeRecord::Sortie: releve.sortie += octets; break;
        case TypeRecord::Commande: releve.derniereCommande = octets; break;
        case TypeRecord::Reussite: releve.reussi = true; break;
        case TypeRecord::Echec:
            releve.reussi = false;
            releve.message = octets;
            break;
        }
        recu.remove_prefix(TailleEntete + longueur);
    }
    return releve;
}
