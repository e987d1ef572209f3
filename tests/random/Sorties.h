// Checks of what a window shows: no output text may hold a non-number
// ("nan", "inf" as a word, any case) or be wider than the field that shows
// it.
//
// Width rule: a text fits when its advance in the control's font, blanks
// at either end left out (the fixed-width formats pad with blanks, and an
// edit scrolls them out of sight), is within the room the control gives it (an edit's contents rectangle less the
// line edit's 2-pixel margins, a label's contents rectangle, the width of
// a drawing surface from the text's left end), with one pixel of slack for
// rounding. Multi-line and word-wrapped labels are measured line by line
// only when they do not wrap.
#pragma once

#include <QString>
#include <QWidget>

#include <map>
#include <vector>

namespace platform { class Form; }

// The texts the user put into the fields; those are not outputs.
using Saisies = std::map<const QWidget*, QString>;

struct DefautSortie {
    QString controle;
    QString genre;   // "not a number" or "too wide"
    QString detail;  // the text shown, and its width against the room
};

std::vector<DefautSortie> DefautsSorties(const platform::Form* fenetre, const Saisies& saisies);
