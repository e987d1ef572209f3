// Program entry: the six windows that live for the whole run, created in
// this order: Principale (whose creation reads the settings), FormSomm
// (the first child, shown), then hidden FormCons, FormDap, ChangeLieu and
// NouLieu. All but the first two are declared beside their classes.
#pragma once

#include "sites/ChangeLieu.h"
#include "sites/NouLieu.h"
#include "windows/FormCons.h"
#include "windows/FormDap.h"

class TPrincipale;
class TFormSomm;

extern TPrincipale* Principale;
extern TFormSomm* FormSomm;

// Creates the long-lived windows; the caller then runs the message loop.
void Demarrer();

// Destroys them (end of the run).
void Terminer();
