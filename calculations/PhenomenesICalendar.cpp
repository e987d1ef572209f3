// The calendar of phenomena as an iCalendar file (RFC 5545).
#include "calculations/Phenomenes.h"
#include "calculations/PhenomenesDetails.h"
#include "platform/Ansi.h"
#include "platform/Version.h"

#include <cctype>
#include <cmath>
#include <set>

namespace calculs::phenomenes {

namespace {

constexpr std::size_t OctetsParLigne = 75;

// A TEXT value escaped (RFC 5545, 3.3.11): backslash, semicolon, comma and
// line end.
std::string Echapper(std::string_view texte)
{
    std::string s;
    for (const char c : texte) {
        if (c == '\\' || c == ';' || c == ',')
            s.append(1, '\\').append(1, c);
        else if (c == '\n')
            s += "\\n";
        else if (c != '\r')
            s += c;
    }
    return s;
}

// One content line folded at 75 octets (RFC 5545, 3.1): each further piece
// after CR LF and a space, never inside a UTF-8 character.
void Ligne(std::string& sortie, std::string_view ligne)
{
    std::size_t largeur = OctetsParLigne;
    while (ligne.size() > largeur) {
        std::size_t coupe = largeur;
        while (coupe > 0 && (static_cast<unsigned char>(ligne[coupe]) & 0xC0) == 0x80)
            --coupe;
        sortie.append(ligne.substr(0, coupe)).append("\r\n ");
        ligne.remove_prefix(coupe);
        largeur = OctetsParLigne - 1;  // the leading space counts
    }
    sortie.append(ligne).append("\r\n");
}

// "20260812T174603Z" from the CSV's "2026-08-12T17:46:03Z".
std::string DateTime(const std::string& tu)
{
    std::string s;
    for (const char c : tu)
        if (c != '-' && c != ':')
            s += c;
    return s;
}

// The bodies as a UID takes them: letters and digits kept (UTF-8 ones
// too), blanks, punctuation and the names' dash one hyphen.
std::string Etiquette(std::string_view objets)
{
    constexpr std::string_view Tiret = "\xE2\x80\x93";  // U+2013, between the names
    std::string s;
    for (std::size_t i = 0; i < objets.size(); ++i) {
        const auto c = static_cast<unsigned char>(objets[i]);
        if (objets.substr(i, Tiret.size()) == Tiret)
            i += Tiret.size() - 1;
        else if (std::isalnum(c) || c >= 0x80) {
            s += char(c);
            continue;
        }
        if (!s.empty() && s.back() != '-')
            s += '-';
    }
    while (!s.empty() && s.back() == '-')
        s.pop_back();
    return s;
}

std::string Resume(const TPhenomene& p)
{
    const std::string libelle = NomsDesTypes()[std::size_t(p.evenement.Genre)].libelle;
    return p.objets.empty() ? libelle : libelle + " : " + p.objets;
}

std::string Description(const TPhenomene& p, const std::string& lieu)
{
    std::string texte = p.details.empty() ? std::string() : p.details + "\n";
    texte += "Heure légale : " + p.date + " " + p.heure + " (" + p.decalage + ")\n";
    texte += std::string(p.visible ? "Visible" : "Invisible") + " depuis " + lieu;
    if (std::isfinite(p.hauteur))
        texte += ", hauteur " + NombreFrancais(p.hauteur, 1) + "°";
    return texte;
}

} // namespace

std::string EnICalendar(const std::vector<TPhenomene>& phenomenes, const astro::TLieu& lieu)
{
    const std::string nomDuLieu = platform::AnsiEnUtf8(lieu.Nom);
    std::string s;
    Ligne(s, "BEGIN:VCALENDAR");
    Ligne(s, "VERSION:2.0");
    Ligne(s, std::string("PRODID:-//Orvalis//Orvalis ") + platform::Version + "//FR");
    Ligne(s, "CALSCALE:GREGORIAN");
    Ligne(s, "X-WR-CALNAME:" + Echapper("Phénomènes, " + nomDuLieu));
    std::set<std::string> uids;
    for (const TPhenomene& p : phenomenes) {
        const std::string debut = DateTime(p.tu);
        std::string base = p.type + "-" + debut.substr(0, 13) + "Z";
        if (const std::string etiquette = Etiquette(p.objets); !etiquette.empty())
            base += "-" + etiquette;
        // Two events of one kind in the same minute with the same bodies
        // keep apart by their order.
        std::string uid = base;
        for (int rang = 2; !uids.insert(uid).second; ++rang)
            uid = base + "-" + std::to_string(rang);
        Ligne(s, "BEGIN:VEVENT");
        Ligne(s, "UID:" + Echapper(uid) + "@orvalis");
        // The event's own instant, so that the file is the same each run.
        Ligne(s, "DTSTAMP:" + debut);
        Ligne(s, "DTSTART:" + debut);
        Ligne(s, "SUMMARY:" + Echapper(Resume(p)));
        Ligne(s, "DESCRIPTION:" + Echapper(Description(p, nomDuLieu)));
        if (!nomDuLieu.empty())
            Ligne(s, "LOCATION:" + Echapper(nomDuLieu));
        Ligne(s, "TRANSP:TRANSPARENT");
        Ligne(s, "END:VEVENT");
    }
    Ligne(s, "END:VCALENDAR");
    return s;
}

} // namespace calculs::phenomenes
