// Random texts for an input field: the nasty kinds a user can type (empty,
// blanks, signs alone, separators anywhere, exponents beyond any range,
// "nan", "inf", non-ASCII, 300 characters) and valid-looking variations of
// the field's own default text, so that the calculations also get deep.
#pragma once

#include <QString>

#include <random>

using Alea = std::mt19937;

QString TexteAleatoire(Alea& alea, const QString& modele);

// A whole number from 0 to n - 1.
int Tirage(Alea& alea, int n);
