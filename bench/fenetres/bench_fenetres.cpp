// orvalis-bench-fenetres [RUNS [CLASS]]: for each calculator window (or the
// one of class CLASS alone, e.g. TFormSoir, for a profiler), the time from
// its menu command to the window painted with its first results, the
// window being closed between runs; then the time from a click on the local
// coordinates window's "Courbe…" to the night curve painted. The first
// opening in the process is shown apart: it pays for what Qt loads once
// (fonts, style, icons; for the curve, its module and Qt Charts).
// Run it on a real display (Xvfb and the xcb platform) for real painting.
#include "platform/Actions.h"
#include "platform/Form.h"
#include "tools/session/Seance.h"
#include "windows/FormAzt.h"
#include "windows/FormCourbe.h"
#include "windows/Registre.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMdiSubWindow>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr double CibleMs = 20;
constexpr double CibleCourbeMs = 50;

// Notes the first paint of the window of a class, wherever it comes from.
class GuetteurPeinture : public QObject {
public:
    explicit GuetteurPeinture(const char* classe) : classe_(QLatin1String(classe)) {}
    bool peinte = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->objectName() == classe_ && qobject_cast<platform::Form*>(o))
            peinte = true;
        return false;
    }

private:
    QString classe_;
};

// One opening from the menu, in milliseconds (-1 when the window was not
// painted within 2 s); the window is closed after.
double Ouverture(Seance& seance, int n)
{
    GuetteurPeinture guetteur(DescriptionDe(n)->Classe());
    qApp->installEventFilter(&guetteur);
    QElapsedTimer chrono;
    chrono.start();
    CommandeMenu(n)->trigger();
    while (!guetteur.peinte && chrono.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = chrono.nsecsElapsed() / 1e6;
    qApp->removeEventFilter(&guetteur);
    if (QMdiSubWindow* cadre = CadreDe(n))
        seance.Fermer(cadre);
    return guetteur.peinte ? ms : -1;
}

// Notes the first paint of the curve's drawing (a widget inside "Courbe").
class GuetteurCourbe : public QObject {
public:
    bool peinte = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            for (QObject* p = o; p; p = p->parent())
                if (p->objectName() == QLatin1String("Courbe"))
                    peinte = true;
        return false;
    }
};

// One click on "Courbe…" in the open local coordinates window, in
// milliseconds to the painted curve (-1 when not painted within 2 s); the
// curve is closed after.
double OuvertureCourbe(Seance& seance, TFormAzt* azt)
{
    GuetteurCourbe guetteur;
    qApp->installEventFilter(&guetteur);
    QElapsedTimer chrono;
    chrono.start();
    platform::CliquerSouris(azt->CourbeBtn);
    while (!guetteur.peinte && chrono.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = chrono.nsecsElapsed() / 1e6;
    qApp->removeEventFilter(&guetteur);
    if (QMdiSubWindow* cadre = CadreDe(NumeroDe<TFormCourbe>()))
        seance.Fermer(cadre);
    return guetteur.peinte ? ms : -1;
}

double Mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    const QLatin1String seule(argc > 2 ? argv[2] : "");
    const auto mesuree = [&seule](int n) { return seule.isEmpty() || seule == DescriptionDe(n)->Classe(); };
    Seance seance(ORVALIS_INI_DEFAUT);
    std::printf("platform %s, %d runs each, target %.0f ms\n", qPrintable(QApplication::platformName()), runs,
                CibleMs);
    std::printf("%-3s %-12s %10s %10s %10s\n", "n", "window", "first ms", "median ms", "max ms");
    bool dansLaCible = true;
    const auto afficher = [&](int n, const std::function<double()>& ouvrir, double cible) {
        const double premiere = ouvrir();
        std::vector<double> mesures;
        for (int i = 0; i < runs; ++i)
            mesures.push_back(ouvrir());
        const double mediane = Mediane(mesures);
        const double pire = *std::max_element(mesures.begin(), mesures.end());
        const bool peinte = premiere >= 0 && *std::min_element(mesures.begin(), mesures.end()) >= 0;
        const bool ok = peinte && mediane < cible;
        dansLaCible = dansLaCible && ok;
        std::printf("%-3d %-12s %10.2f %10.2f %10.2f%s\n", n, DescriptionDe(n)->Classe(), premiere, mediane, pire,
                    !peinte ? "  not painted" : ok ? "" : "  over target");
    };
    for (int n : NumerosFenetres())
        if (mesuree(n))
            afficher(n, [&seance, n] { return Ouverture(seance, n); }, CibleMs);
    // The curve, from the button of an open local coordinates window.
    QMdiSubWindow* azt = mesuree(NumeroDe<TFormCourbe>()) ? seance.Ouvrir(NumeroDe<TFormAzt>()) : nullptr;
    if (azt) {
        std::printf("from Courbe… to the painted curve, target %.0f ms\n", CibleCourbeMs);
        auto* fenetre = static_cast<TFormAzt*>(azt->widget());
        afficher(NumeroDe<TFormCourbe>(), [&seance, fenetre] { return OuvertureCourbe(seance, fenetre); },
                 CibleCourbeMs);
        seance.Fermer(azt);
    }
    return dansLaCible ? 0 : 1;
}
