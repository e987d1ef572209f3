/*
 * Gathers the faults in what a window shows at one moment, reading its line edits, labels and
 * drawing surfaces in turn. Each of the three passes works out the width of a text and the room
 * for it in its own way, then hands both to VerifierTexte, which alone decides what is a fault and
 * appends it to the shared list. Only the pass over the edits looks at the recorded inputs; labels
 * and surfaces count as output throughout.
 */
#include "tests/random/Sorties.h"

#include "platform/Controles.h"
#include "platform/Form.h"
#include "platform/Surface.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStyleOptionFrame>

#include <algorithm>
#include <climits>

namespace {

constexpr int Tolerance = 1;

// The lookbehind wants no letter just before, so "-nan" and "2inf" are caught while "finance" is
// not.
bool NonNombre(const QString& texte)
{
    static const QRegularExpression motNonNombre(QStringLiteral("(?<![[:alpha:]])(nan|inf)"),
                                                 QRegularExpression::CaseInsensitiveOption);
    return motNonNombre.match(texte).hasMatch();
}

int Largeur(const QFontMetrics& metriques, const QString& texte)
{
    int largeur = 0;
    for (const QString& ligne : texte.split(u'\n'))
        largeur = std::max(largeur, metriques.horizontalAdvance(ligne));
    return largeur;
}

// The room a line edit leaves to its text, as QLineEdit lays it out.
int Place(const QLineEdit* edit)
{
    // Taken off at both ends: a contents rectangle 100 px wide without text margins leaves 96 px.
    constexpr int MargeLigne = 2;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contenu = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins marges = edit->textMargins();
    return contenu.width() - marges.left() - marges.right() - 2 * MargeLigne;
}

// Reports at most one fault per text, a non-number hiding an excess width. With a room of 46 px, a
// width of 47 passes and 48 is reported.
void VerifierTexte(const QWidget* controle, const QString& texte, int largeur, int place,
                   std::vector<DefautSortie>& defauts)
{
    const QString cite = QStringLiteral("'%1'").arg(texte);
    if (NonNombre(texte))
        defauts.push_back({controle->objectName(), QStringLiteral("not a number"), cite});
    else if (largeur > place + Tolerance)
        defauts.push_back({controle->objectName(), QStringLiteral("too wide"),
                           cite + QStringLiteral(" %1 px in %2 px").arg(largeur).arg(place)});
}

// An input counts as such only while the field still shows it: once the program has replaced the
// text, it is checked as an output.
bool Saisi(const QWidget* controle, const QString& texte, const Saisies& saisies)
{
    const auto saisie = saisies.find(controle);
    return saisie != saisies.end() && saisie->second == texte;
}

void VerifierEdits(const platform::Form* fenetre, const Saisies& saisies, std::vector<DefautSortie>& defauts)
{
    for (const QLineEdit* edit : fenetre->findChildren<QLineEdit*>()) {
        if (!edit->isVisibleTo(fenetre) || Saisi(edit, edit->text(), saisies))
            continue;
        const QWidget* controle = edit;
        // The search also finds the edit inside an editable combo box. An input may be recorded
        // under the combo, so that key is tried too, and a fault carries the combo's name.
        if (auto* combo = qobject_cast<const QComboBox*>(edit->parentWidget())) {
            if (Saisi(combo, edit->text(), saisies))
                continue;
            controle = combo;
        }
        VerifierTexte(controle, edit->text(), edit->fontMetrics().horizontalAdvance(edit->text().trimmed()),
                      Place(edit), defauts);
    }
}

void VerifierLabels(const platform::Form* fenetre, std::vector<DefautSortie>& defauts)
{
    for (const QLabel* label : fenetre->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(fenetre))
            continue;
        // A wrapped label gets a room no text reaches, so only the non-number check counts; half
        // of INT_MAX keeps the sum with the tolerance from overflowing. Otherwise the label's own
        // margin, which contentsRect does not deduct, comes off both sides.
        const int place = label->wordWrap() ? INT_MAX / 2 : label->contentsRect().width() - 2 * label->margin();
        // A caption tied to its field draws its "&" as the key's underline.
        QString texte = label->text();
        // "&Date" is measured as "Date", and "&&" as the single "&" it draws.
        if (label->buddy()) texte.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        VerifierTexte(label, texte, Largeur(label->fontMetrics(), texte.trimmed()), place, defauts);
    }
}

QFont PoliceDe(const platform::Police& police)
{
    QFont font(police.nom);
    // Sized in pixels, so that the advances compare directly with the surface's width.
    font.setPixelSize(police.pixels);
    font.setBold(police.gras);
    font.setUnderline(police.souligne);
    return font;
}

// The font a text was drawn with is not recorded: the surface's current
// font is the one the windows use for all their texts.
void VerifierSurfaces(const platform::Form* fenetre, std::vector<DefautSortie>& defauts)
{
    for (const platform::Surface* surface : fenetre->findChildren<platform::Surface*>()) {
        const QFontMetrics metriques(PoliceDe(surface->police));
        // The width starts from the surface's left edge: a text at x = 90 with an advance of 32 px
        // counts as 122, too wide for a surface of 120.
        for (const auto& [coin, texte] : surface->Textes())
            VerifierTexte(surface, texte, coin.first + metriques.horizontalAdvance(texte.trimmed()), surface->width(),
                          defauts);
    }
}

} // namespace

std::vector<DefautSortie> DefautsSorties(const platform::Form* fenetre, const Saisies& saisies)
{
    std::vector<DefautSortie> defauts;
    VerifierEdits(fenetre, saisies, defauts);
    VerifierLabels(fenetre, defauts);
    VerifierSurfaces(fenetre, defauts);
    return defauts;
}
