// What a calculation gives back to its window or to the command line: the
// texts written so far, in the order the window writes them (some windows
// write results before they refuse a later field), and possibly a refusal
// at the end. Texts and messages are Windows-1252.
#pragma once

#include "astro/LectureChamps.h"

#include <optional>
#include <string>
#include <vector>

namespace calculs {

// How a refusal shows the faulty input: a part of its text selected, the
// focus on it, or the focus left where it was.
enum class Marque { Partie, Focus, Rien };

struct TRefus {
    int champ = 0;          // the input's number in its calculation
    Marque marque = Marque::Focus;
    int debut = 0;          // 0-based, with Marque::Partie
    int longueur = 0;
    std::string message;
};

struct TEcrit {
    int sortie;             // the result's number in its calculation
    std::string texte;
};

struct TResultat {
    std::vector<TEcrit> ecrits;
    std::optional<TRefus> refus;

    void Ecrire(int sortie, std::string texte)
    {
        if (ecrits.empty())
            ecrits.reserve(8); // most calculations write no more: one allocation
        ecrits.push_back({sortie, std::move(texte)});
    }
    // The last text written to a result; empty when none was.
    const std::string& Texte(int sortie) const;
    // Ends the calculation with a refusal; returns the result for a return.
    TResultat& Refuser(TRefus r)
    {
        refus = std::move(r);
        return *this;
    }
};

// The refusal of a "JJ-MM-AAAA" date input: its refused field selected.
TRefus RefusDate(int champ, astro::ChampDate refuse, const char* message);
// The refusal of a "JJ-MM-AAAA" date text longer than its form: its year and
// all that follows selected, so that typing replaces both.
TRefus RefusDateTropLongue(int champ, const std::string& texte, const char* message);

// The inputs of a calculation, as texts numbered like its inputs.
using TTextes = std::vector<std::string>;

} // namespace calculs
