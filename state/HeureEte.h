// The summer hour of the run (HeureEte, state/Parametres.h) as the site
// dialog's box sets it: a change takes effect at once, and the windows that
// show civil times are told, so that they compute them again. The file
// still receives the box's state only at exit, with the other options.
#pragma once

#include <functional>

// HeureEte := 1 when ete, else 0; when that changes it, every function
// registered below runs, in the order of registration.
void ChangerHeureEte(bool ete);

// A function run after each change of HeureEte for as long as the object
// lives (a window holds one). Neither copied nor moved: the list keeps its
// address.
class TSuiviHeureEte {
public:
    explicit TSuiviHeureEte(std::function<void()> changement);
    ~TSuiviHeureEte();
    TSuiviHeureEte(const TSuiviHeureEte&) = delete;
    TSuiviHeureEte& operator=(const TSuiviHeureEte&) = delete;

private:
    friend void ChangerHeureEte(bool ete);
    std::function<void()> changement_;
};
