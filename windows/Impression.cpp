/*
 * Looks up the chart module's functions by name and builds the page closures handed to them. A
 * carte::TPages made here paints the page of a given number into a given rectangle and returns
 * whether another page follows. UnePage and PagesDeTableau only build such closures, and nothing
 * is painted until the module calls them. Imprimer and EnPdf pass a closure on with its title, and
 * AjouterImprimer ties Imprimer to a window's shortcut.
 */
#include "windows/Impression.h"

#include "calculations/DossierNuit.h"
#include "platform/MessageDlg.h"
#include "platform/Module.h"

#include <QAction>
#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace impression {

namespace {

template <class Entree>
Entree Symbole(const char* nom)
{
    // The cast is unchecked: Entree must be the exact pointer type of the function named nom, or
    // the call through it is undefined. A null symbol stays a null pointer, which the callers
    // test.
    return reinterpret_cast<Entree>(platform::SymboleDuModule(calculs::dossier::ModuleCarte, nom));
}

// Writes a title at the page's top (or only measures it); the height it
// takes.
double Titre(QPainter& peintre, const QRectF& cadre, const QString& titre, bool ecrire = true)
{
    QFont police(QStringLiteral("Liberation Sans"));
    // A fortieth of the width, at least 8 pixels: a frame 1000 wide gives 25. The painter keeps
    // this font and the black pen afterwards, even when only measuring, so a caller must set its
    // own font before drawing text.
    police.setPixelSize(std::max(8, int(cadre.width() / 40)));
    police.setBold(true);
    peintre.setFont(police);
    peintre.setPen(Qt::black);
    const QRectF prise = peintre.boundingRect(cadre, Qt::TextWordWrap, titre);
    if (ecrire)
        peintre.drawText(cadre, Qt::TextWordWrap, titre);
    // The extra 40 % is the gap between the title and what follows it.
    return prise.height() * 1.4;
}

} // namespace

carte::DessinerCarte Dessin()
{
    // Looked up once for the whole run; a null result is kept too, so a later call does not try
    // again.
    static const carte::DessinerCarte dessin = Symbole<carte::DessinerCarte>(carte::EntreeDessiner);
    return dessin;
}

bool Imprimer(QWidget* parent, const QString& titre, const carte::TPages& pages)
{
    const auto imprimer = Symbole<carte::Imprimer>(carte::EntreeImprimer);
    if (!imprimer) {
        platform::MessageDlg(platform::TypeMessage::Erreur, std::string("L'impression est impossible : le module ")
                                                                + calculs::dossier::ModuleCarte + " est introuvable");
        return false;
    }
    imprimer(parent, titre, pages);
    // True means that the module was called, not that something was printed: its outcome is not
    // reported here.
    return true;
}

QByteArray EnPdf(const QString& titre, const carte::TPages& pages)
{
    const auto pdf = Symbole<carte::Pdf>(carte::EntreePdf);
    return pdf ? pdf(titre, pages) : QByteArray();
}

QAction* AjouterImprimer(QWidget* fenetre, const QString& titre, std::function<carte::TPages()> pages)
{
    auto* action = new QAction(QStringLiteral("Imprimer…"), fenetre);
    action->setObjectName(QStringLiteral("ImprimerAction"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    fenetre->addAction(action);
    // pages() runs at each trigger, so the preview shows the window's state at that moment and not
    // the one at connection. With fenetre as context, the connection ends with the window it
    // captures.
    QObject::connect(action, &QAction::triggered, fenetre,
                     [fenetre, titre, pages = std::move(pages)] { Imprimer(fenetre, titre, pages()); });
    return action;
}

carte::TPages UnePage(const QString& titre, double hauteurSurLargeur,
                      std::function<void(QPainter&, const QRectF&)> dessiner)
{
    return [titre, hauteurSurLargeur, dessiner = std::move(dessiner)](QPainter& peintre, const QRectF& cadre, int) {
        const double haut = Titre(peintre, cadre, titre);
        const double place = cadre.height() - haut;
        // Full width unless the height would overflow. With 1000 by 1350 left and a ratio of 2,
        // the width is min(1000, 675) = 675 and the height 1350. The ratio must be above zero.
        const double largeur = std::min(cadre.width(), place / hauteurSurLargeur);
        dessiner(peintre, QRectF(cadre.left(), cadre.top() + haut, largeur, largeur * hauteurSurLargeur));
        return false;
    };
}

carte::TPages PagesDeTableau(const QString& titre, const QStringList& lignes, std::vector<QStringList> rangees)
{
    // Each column as wide as its widest text at the page's font, all of
    // them shrunk together when they do not fit; measured at the first
    // page, for the next ones.
    auto largeurs = std::make_shared<std::vector<double>>();
    // Shared pointers let the closure, whose captures are const, fill these in, and make its
    // copies use the same measurements.
    auto taille = std::make_shared<double>(0);
    return [titre, lignes, rangees = std::move(rangees), largeurs, taille](QPainter& peintre, const QRectF& cadre,
                                                                           int page) {
        QFont police(QStringLiteral("Liberation Sans"));
        if (largeurs->empty()) {
            *taille = std::max(6.0, cadre.width() / 95);
            police.setPixelSize(int(*taille));
            // Every cell is measured in bold, the header's weight; adding the font size to each
            // width keeps neighbouring columns apart.
            police.setBold(true);
            const QFontMetricsF mesure(police, peintre.device());
            for (const QStringList& cellules : rangees)
                for (int k = 0; k < cellules.size(); ++k) {
                    // Rows may differ in length: a longer one adds columns as it is met.
                    if (std::size_t(k) >= largeurs->size())
                        largeurs->push_back(0);
                    (*largeurs)[std::size_t(k)] =
                        std::max((*largeurs)[std::size_t(k)], mesure.horizontalAdvance(cellules[k]) + *taille);
                }
            double total = 0;
            for (const double l : *largeurs)
                total += l;
            if (total > cadre.width()) {
                // For a frame 950 wide the size starts at 10; columns totalling 1900 give a
                // reduction of 0.5, hence size 5 and halved widths.
                const double reduction = cadre.width() / total;
                *taille = std::max(4.0, *taille * reduction);
                for (double& l : *largeurs)
                    l *= reduction;
            }
        }
        police.setPixelSize(int(*taille));
        police.setBold(false);
        const double pas = *taille * 1.5;
        // The first page's rows start below the title and the lines, on
        // every page's reckoning alike.
        const double entete = Titre(peintre, cadre, titre, false) + pas * (double(lignes.size()) + 0.5);
        double y = cadre.top();
        if (page == 0) {
            Titre(peintre, cadre, titre);
            // Taking the lines' share back out of entete leaves the title's height alone.
            y += entete - pas * (double(lignes.size()) + 0.5);
            peintre.setFont(police);
            for (const QString& ligne : lignes) {
                peintre.drawText(QRectF(cadre.left(), y, cadre.width(), pas), Qt::AlignVCenter, ligne);
                y += pas;
            }
            // This is the half row counted in entete, so y ends exactly where the row count below
            // assumes the table starts.
            y += pas / 2;
        }
        // Each page repeats the header; the first takes fewer rows.
        const int parPage = int(cadre.height() / pas) - 1;
        // One row at least, so that a tall heading cannot leave the first page without progress.
        const int premiere = std::max(1, int((cadre.height() - entete) / pas) - 1);
        // Row 0 is the header, so data starts at 1. With premiere 20 and parPage 30, page 0 takes
        // rows 1 to 20, page 1 rows 21 to 50, and page 2 starts at 51. The range comes from the
        // page number alone, not from pages drawn before.
        const std::size_t debut = page == 0 ? 1 : std::size_t(premiere + (page - 1) * parPage) + 1;
        const std::size_t fin = std::min(rangees.size(), debut + std::size_t(page == 0 ? premiere : parPage));
        const auto rangee = [&](const QStringList& cellules, bool gras) {
            police.setBold(gras);
            peintre.setFont(police);
            double x = cadre.left();
            for (int k = 0; k < cellules.size(); ++k) {
                const double l = (*largeurs)[std::size_t(k)];
                peintre.drawText(QRectF(x, y, l, pas), Qt::AlignVCenter | Qt::AlignLeft, cellules[k]);
                x += l;
            }
            y += pas;
        };
        peintre.setPen(Qt::black);
        if (!rangees.empty())
            rangee(rangees.front(), true);
        for (std::size_t i = debut; i < fin; ++i)
            rangee(rangees[i], false);
        // With no rows, or a page past the end, the loop draws nothing and this is false, which
        // ends the document.
        return fin < rangees.size();
    };
}

} // namespace impression
