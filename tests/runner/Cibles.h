// Finding what a command names. A window is a form (calculator windows by
// class name, long-lived windows by object name) or the main window
// Principale. A control is "WINDOW.CONTROL", or a name in the current window:
// the one named by `in`, else the modal dialog on top, else the active child.
#pragma once

#include <QString>

#include <vector>

class Appel;
class QWidget;
namespace platform {
class Form;
class Surface;
}

// Every existing window of that name (a class may have several instances).
std::vector<QWidget*> FenetresDuNom(const QString& nom);
bool PorteLeNom(QWidget* fenetre, const QString& nom);
QString NomDeFenetre(QWidget* fenetre);
// The window that holds a control: its form, or Principale.
QWidget* FenetreDe(QWidget* controle);

// These fail the command when nothing fits; i is the argument's index.
QWidget* Fenetre(const Appel& appel, std::size_t i);
platform::Form* Formulaire(const Appel& appel, std::size_t i);
QWidget* Controle(const Appel& appel, std::size_t i);
// A control, or else a window of that name (visibility checks).
QWidget* ControleOuFenetre(const Appel& appel, std::size_t i);
// An image control, or a window's own surface.
platform::Surface* Surface(const Appel& appel, std::size_t i);

// The window that a key press reaches: the modal dialog, else the active child.
platform::Form* FenetreAuPremierPlan(const Appel& appel);

// What a user action needs: the program running, the window on screen and
// not behind a modal dialog; for a control, the control shown (and enabled
// when typing into it).
void ExigerProgramme(const Appel& appel);
void ExigerAccessible(const Appel& appel, QWidget* fenetre);
void ExigerVisible(const Appel& appel, QWidget* controle);
void ExigerSaisissable(const Appel& appel, QWidget* controle);

QString NomDeControle(QWidget* controle); // "WINDOW.CONTROL"
