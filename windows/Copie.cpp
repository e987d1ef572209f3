#include "windows/Copie.h"

#include "platform/Systeme.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QRegularExpression>
#include <QStringList>

namespace {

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

// The degrees of a signed sexagesimal angle ("+48:50", "-002:20:15") or of
// one with its units ("  4° 30' 20\"", " 29 °"), the text's sign applied;
// false for any other text. A time is never signed here: "+" or "-" is what
// tells a declination or a latitude from a right ascension or an hour.
bool LireDegres(const QString& texte, double& degres)
{
    static const QRegularExpression sexagesimal(
        QStringLiteral(R"re(^([+-])(\d+):(\d+)(?::(\d+(?:\.\d+)?))?$)re"));
    static const QRegularExpression unites(
        QStringLiteral(R"re(^([+-]?)(\d+) ?°(?: ?(\d+)')?(?: ?(\d+(?:\.\d+)?)")?$)re"));
    QRegularExpressionMatch m = sexagesimal.match(texte);
    if (!m.hasMatch())
        m = unites.match(texte);
    if (!m.hasMatch())
        return false;
    degres = m.captured(2).toDouble() + m.captured(3).toDouble() / 60 + m.captured(4).toDouble() / 3600;
    if (m.captured(1) == QLatin1String("-"))
        degres = -degres;
    return true;
}

// What a spreadsheet reads as what the window shows, under the regional
// decimal separator: numbers without their digit-group blanks, their unit
// or a decimal mark of the other kind; angles in degrees as decimal
// numbers of degrees (six decimals keep a second of arc), which a
// spreadsheet would otherwise take for hours; hours and times of day as
// they are, with the separator in their seconds. Any other text as shown.
QString CelluleTableur(const QString& texte, QChar separateur)
{
    const QString nu = texte.trimmed();
    static const QRegularExpression nombre(QStringLiteral(R"re(^([+-]?\d{1,3}(?: \d{3})+|[+-]?\d+)(?:[.,](\d+))?(?: ?(?:mm|°))?$)re"));
    static const QRegularExpression heure(QStringLiteral(R"re(^\d+:\d+(?::\d+(?:[.,]\d+)?)?$)re"));
    if (const QRegularExpressionMatch m = nombre.match(nu); m.hasMatch()) {
        const QString marque = nu.mid(m.capturedStart(2) - 1, 1);
        if (!m.captured(2).isEmpty() && marque != QLatin1String(".") && marque != separateur)
            return texte;
        QString entier = m.captured(1);
        entier.remove(' ');
        return m.captured(2).isEmpty() ? entier : entier + separateur + m.captured(2);
    }
    if (double degres = 0; LireDegres(nu, degres))
        return QString::number(degres, 'f', nu.contains(':') || nu.contains('\'') ? 6 : 0).replace('.', separateur);
    if (heure.match(nu).hasMatch())
        return QString(nu).replace('.', separateur).replace(',', separateur);
    return texte;
}

// The day's events as the window draws them, two lines of six slots (a
// 5-character label above its "HH:MM" or "*****"), one column per label
// and per time, an empty slot left empty.
constexpr int Evenements = 6;

void AjouterEvenements(const QString& libelles, const QString& heures, QStringList& entete, QStringList& ligne)
{
    const QStringList temps = heures.split('_');
    for (int k = 0; k < Evenements; ++k) {
        const QString numero = QString::number(k + 1);
        const QString heure = temps.value(k);
        entete << QStringLiteral("evenement_") + numero << QStringLiteral("heure_evenement_") + numero;
        ligne << libelles.mid(6 * k, 5).trimmed() << (heure.contains('*') ? QString() : heure);
    }
}

// The header and the row of the table flavours, each cell once: inputs,
// results, error.
std::pair<QStringList, QStringList> Tableau(const TCopie& c)
{
    const QChar separateur = QLatin1Char(platform::SeparateurDecimal());
    QStringList entete, ligne;
    for (const auto& [nom, texte] : c.entrees) {
        entete << nom;
        ligne << CelluleTableur(texte, separateur);
    }
    for (std::size_t i = 0; i < c.resultats.size(); ++i) {
        const auto& [nom, texte] = c.resultats[i];
        if (nom == QLatin1String("evenements") && i + 1 < c.resultats.size()
            && c.resultats[i + 1].first == QLatin1String("heures")) {
            AjouterEvenements(c.perime ? QString() : texte, c.perime ? QString() : c.resultats[++i].second, entete,
                              ligne);
            continue;
        }
        entete << nom;
        ligne << (c.perime ? QString() : CelluleTableur(texte, separateur));
    }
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
        for (const QString& c : cellules)
            r += QStringLiteral("<%1 style=\"white-space:pre\">%2</%1>").arg(balise, c.toHtmlEscaped());
        return r + QStringLiteral("</tr>");
    };
    return QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head><body><table>")
               .arg(titre.toHtmlEscaped())
           + rangee(t.first, "th") + rangee(t.second, "td") + QStringLiteral("</table></body></html>");
}

} // namespace

TCopie CopieNommee(const calculs::TCalculateur& calcul, const QString& titre, const std::vector<QString>& entrees,
                   const std::vector<QString>& sorties, bool perime)
{
    TCopie copie{titre, {}, {}, perime};
    for (std::size_t i = 0; i < calcul.entrees.size(); ++i)
        copie.entrees.emplace_back(QString::fromUtf8(calcul.entrees[i]), i < entrees.size() ? entrees[i] : QString());
    for (const calculs::TColonneResultat& colonne : calcul.resultats) {
        QString texte = std::size_t(colonne.sortie) < sorties.size() ? sorties[colonne.sortie] : QString();
        while (colonne.sansBlancsFinaux && texte.endsWith(' '))
            texte.chop(1);
        copie.resultats.emplace_back(QString::fromUtf8(colonne.nom), texte);
    }
    return copie;
}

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
    QApplication::clipboard()->setMimeData(DonneesDeCopie(copie));
}

QAction* CreerCommandeCopier(QObject* parent)
{
    auto* commande = new QAction(QStringLiteral("Copier les résultats"), parent);
    commande->setObjectName(QStringLiteral("copierResultats"));
    commande->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    return commande;
}
