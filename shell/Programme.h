// Program entry: the six windows that live for the whole run, created in
// this order: Principale (whose creation reads the settings), FormSomm
// (the first child, shown), then hidden FormCons, FormDap, ChangeLieu and
// NouLieu.
#pragma once

class TPrincipale;
class TFormSomm;
class TFormCons;
class TFormDap;
class TChangeLieu;
class TNouLieu;

extern TPrincipale* Principale;
extern TFormSomm* FormSomm;
extern TFormCons* FormCons;
extern TFormDap* FormDap;
extern TChangeLieu* ChangeLieu;
extern TNouLieu* NouLieu;

// Creates the long-lived windows; the caller then runs the message loop.
void Demarrer();

// Destroys them (end of the run).
void Terminer();
