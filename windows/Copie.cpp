/*
 * Turns the texts a calculator window shows into one clipboard object holding three forms of the
 * same content. CopieNommee pairs the calculator's names with the window's texts in a TCopie, and
 * DonneesDeCopie renders that as plain lines, HTML and tab-separated values. The HTML and the
 * tab-separated form share one table, so their cells agree. The perime flag travels with the copy,
 * and the lines and the table each apply it in their own way.
 */
#include "windows/Copie.h"

#include "calculations/Tableur.h"
#include "platform/Systeme.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QStringList>

namespace {

// For stale results a single notice replaces the whole result block, whereas the table keeps its
// result columns and empties them.
QString Lignes(const TCopie& c)
{
    QStringList lignes{c.titre};
    for (const auto& [nom, texte] : c.entrees)
        lignes << nom + " : " + texte;
    if (c.perime)
        lignes << CalculNonEffectue;
    else
        for (const auto& [nom, texte] : c.resultats)
            lignes << nom + " : " + texte;
    return lignes.join('\n') + '\n';
}

// The table functions of calculs::tableur work on std::string, so texts go through UTF-8 and come
// back by DepuisUtf8.
std::vector<std::string> Utf8(const QStringList& textes)
{
    std::vector<std::string> utf8;
    for (const QString& texte : textes)
        utf8.push_back(texte.toStdString());
    return utf8;
}

QStringList DepuisUtf8(const std::vector<std::string>& textes)
{
    QStringList liste;
    for (const std::string& texte : textes)
        liste << QString::fromStdString(texte);
    return liste;
}

// The header and the row of the table flavours, each cell once: inputs,
// results, error; stale results empty.
std::pair<QStringList, QStringList> Tableau(const TCopie& c)
{
    QStringList noms, textes;
    for (const auto& [nom, texte] : c.entrees) {
        noms << nom;
        textes << texte;
    }
    for (const auto& [nom, texte] : c.resultats) {
        noms << nom;
        // A stale result still takes its place, so noms and textes stay the same length and each
        // text stays under its name.
        textes << (c.perime ? QString() : texte);
    }
    std::vector<std::string> cellules;
    calculs::tableur::Ligne(Utf8(noms), Utf8(textes), platform::SeparateurDecimal(), cellules);
    QStringList entete = DepuisUtf8(calculs::tableur::Entete(Utf8(noms)));
    QStringList ligne = DepuisUtf8(cellules);
    // The error column is added to both lists together, which keeps header and row aligned; its
    // cell is empty unless the copy is stale.
    entete << QStringLiteral("erreur");
    ligne << (c.perime ? CalculNonEffectue : QString());
    return {entete, ligne};
}

// A tab or a line break inside a cell would split it.
QString CelluleTsv(QString texte)
{
    return texte.replace('\t', ' ').replace('\n', ' ').replace('\r', ' ');
}

QString Tsv(const std::pair<QStringList, QStringList>& t)
{
    QStringList lignes;
    for (const QStringList& cellules : {t.first, t.second}) {
        QStringList propres;
        for (const QString& c : cellules)
            propres << CelluleTsv(c);
        lignes << propres.join('\t');
    }
    return lignes.join('\n') + '\n';
}

// The blanks of a text are kept as they are shown: they align the windows'
// texts and belong to the result.
QString Html(const QString& titre, const std::pair<QStringList, QStringList>& t)
{
    auto rangee = [](const QStringList& cellules, const char* balise) {
        QString r = QStringLiteral("<tr>");
        // Both placeholders are filled in one call, so a cell that itself contains "%1" or "%2" is
        // copied literally.
        for (const QString& c : cellules)
            r += QStringLiteral("<%1 style=\"white-space:pre\">%2</%1>").arg(balise, c.toHtmlEscaped());
        return r + QStringLiteral("</tr>");
    };
    return QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head><body><table>")
               .arg(titre.toHtmlEscaped())
           + rangee(t.first, "th") + rangee(t.second, "td") + QStringLiteral("</table></body></html>");
}

} // namespace

// The loops follow the calculator's lists, not the texts: with three inputs and two texts, the
// third name gets an empty text, and surplus texts are ignored.
TCopie CopieNommee(const calculs::TCalculateur& calcul, const QString& titre, const std::vector<QString>& entrees,
                   const std::vector<QString>& sorties, bool perime)
{
    TCopie copie{titre, {}, {}, perime};
    for (std::size_t i = 0; i < calcul.entrees.size(); ++i)
        copie.entrees.emplace_back(QString::fromUtf8(calcul.entrees[i]), i < entrees.size() ? entrees[i] : QString());
    for (const calculs::TColonneResultat& colonne : calcul.resultats) {
        // The text is chosen by the column's sortie, not by its position in resultats.
        QString texte = std::size_t(colonne.sortie) < sorties.size() ? sorties[colonne.sortie] : QString();
        // Trailing spaces go one by one, so "12.5  " becomes "12.5"; a text of spaces alone ends
        // up empty, which stops the loop.
        while (colonne.sansBlancsFinaux && texte.endsWith(' '))
            texte.chop(1);
        copie.resultats.emplace_back(QString::fromUtf8(colonne.nom), texte);
    }
    return copie;
}

// The caller owns the returned object until it hands it on.
QMimeData* DonneesDeCopie(const TCopie& copie)
{
    auto* donnees = new QMimeData;
    const auto tableau = Tableau(copie);
    donnees->setText(Lignes(copie));
    donnees->setHtml(Html(copie.titre, tableau));
    donnees->setData(QStringLiteral("text/tab-separated-values"), Tsv(tableau).toUtf8());
    return donnees;
}

void Copier(const TCopie& copie)
{
    // The clipboard takes ownership of the data, so nothing is deleted here.
    QApplication::clipboard()->setMimeData(DonneesDeCopie(copie));
}

// The action belongs to parent; its triggered signal is left for the caller to connect.
QAction* CreerCommandeCopier(QObject* parent)
{
    auto* commande = new QAction(QStringLiteral("Copier les résultats"), parent);
    commande->setObjectName(QStringLiteral("copierResultats"));
    commande->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    return commande;
}
