/*
 * Turns what is typed in a search field into a short list of places and hands the chosen one to
 * OnChoix. Each change of the text runs Proposer, which refills the visible list and trouves_
 * together, so that a row number of one is an index into the other. Enter in the field, Enter in
 * the list and a click all end in ChoisirLigne, which relies on that match. The event filter adds
 * the passage between field and list by the arrow keys.
 */
#include "sites/RechercheLieu.h"

#include "platform/Form.h"

#include <QKeyEvent>
#include <QListWidget>

#include <cmath>

namespace {

// As many lines as the list shows without scrolling.
constexpr std::size_t Propositions = 6;

// "Grenoble, France — Auvergne-Rhône-Alpes, 212 m": what tells two places
// of one name apart, the country beside the name so that a line cut at the
// list's edge (QListWidget elides the end) still shows it.
QString Ligne(const astro::TLocalite& localite)
{
    QString ligne = QString::fromStdString(localite.Nom);
    if (!localite.Pays.empty())
        ligne += QStringLiteral(", ") + QString::fromStdString(localite.Pays);
    // An empty region and an altitude of exactly 0 are left out, and with neither the dash goes
    // too: a place with only a name and a country gives "Name, Country".
    QStringList details;
    if (!localite.Region.empty())
        details << QString::fromStdString(localite.Region);
    if (localite.Altitude != 0)
        details << QStringLiteral("%1 m").arg(std::lround(localite.Altitude));
    if (!details.isEmpty())
        ligne += QStringLiteral(" — ") + details.join(QStringLiteral(", "));
    return ligne;
}

} // namespace

RechercheLieu::RechercheLieu(QWidget* form)
    : QObject(form)
    , LabelRecherche(new platform::Label(form, "LabelRecherche", QStringLiteral("&Rechercher un lieu :")))
    , EditRecherche(new platform::Edit(form, "EditRecherche"))
    , ListeLocalites(new QListWidget(form))
    , LabelAucun(new platform::Label(form, "LabelAucun", QString()))
{
    ListeLocalites->setObjectName(QStringLiteral("ListeLocalites"));
    ListeLocalites->setTextElideMode(Qt::ElideRight);
    LabelRecherche->setBuddy(EditRecherche);
    LabelRecherche->OnClick = [this] {
        if (platform::Form* f = platform::FormDe(EditRecherche)) f->FocusControl(EditRecherche);
    };
    EditRecherche->setPlaceholderText(QStringLiteral("nom d'une ville, puis Bas et Entrée"));
    EditRecherche->setAccessibleName(QStringLiteral("Rechercher un lieu dans la liste des lieux"));
    EditRecherche->setAccessibleDescription(
        QStringLiteral("Tapez le début du nom, Bas pour parcourir les lieux trouvés, Entrée pour choisir"));
    ListeLocalites->setAccessibleName(QStringLiteral("Lieux trouvés"));
    // Room for the lines it shows, fixed, so that nothing moves as it fills.
    const int hauteurLigne = ListeLocalites->fontMetrics().height() + 2;
    // With a font 16 pixels high and a frame of 1, this gives 6 * 18 + 2 + 4 = 114 pixels.
    ListeLocalites->setFixedHeight(int(Propositions) * hauteurLigne + 2 * ListeLocalites->frameWidth() + 4);
    LabelAucun->Passager();
    LabelAucun->ReserverPlace({QStringLiteral("Aucun lieu ne correspond à « Saint-Rémy-de-Provence »")});
    LabelAucun->setWordWrap(false);
    LabelAucun->hide();

    EditRecherche->OnChange = [this] { Proposer(); };
    EditRecherche->OnToucheEntree = [this] { ChoisirLigne(ListeLocalites->currentRow()); };
    EditRecherche->installEventFilter(this);
    ListeLocalites->installEventFilter(this);
    connect(ListeLocalites, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ChoisirLigne(ListeLocalites->row(item)); });
}

void RechercheLieu::Vider()
{
    EditRecherche->clear();
    // Called directly, so that the list and the note are emptied even if clearing an already empty
    // field signals no change.
    Proposer();
}

void RechercheLieu::Proposer()
{
    // Spaces alone count as an empty field: the list is cleared and no note appears.
    const QString requete = EditRecherche->text().trimmed();
    ListeLocalites->clear();
    trouves_.clear();
    LabelAucun->hide();
    if (requete.isEmpty())
        return;
    const astro::TLocalites& localites = ListeDesLocalites();
    // The pointers outlive this call: they are read again when a row is chosen, which works
    // because the list of places is kept to the end of the run.
    trouves_ = localites.Chercher(requete.toStdString(), Propositions);
    for (const astro::TLocalite* localite : trouves_) {
        ListeLocalites->addItem(Ligne(*localite));
        // The whole line, where the list cuts it.
        ListeLocalites->item(ListeLocalites->count() - 1)->setToolTip(Ligne(*localite));
    }
    if (!trouves_.empty()) {
        // The first line is made current at once, so that Enter in the field chooses it without
        // going down to the list.
        ListeLocalites->setCurrentRow(0);
        return;
    }
    // An error of the list of places takes the place of the "no match" note, which would otherwise
    // blame the user's text.
    LabelAucun->setText(localites.Erreur().empty()
                            ? QStringLiteral("Aucun lieu ne correspond à « %1 »").arg(requete)
                            : QString::fromStdString(localites.Erreur()));
    LabelAucun->show();
}

void RechercheLieu::ChoisirLigne(int ligne)
{
    // The row is -1 when the list has no current line, as after Enter on an empty list.
    if (ligne < 0 || ligne >= int(trouves_.size()))
        return;
    if (OnChoix)
        OnChoix(astro::LieuDeLocalite(*trouves_[std::size_t(ligne)]));
}

// Down and Up between the field and the list; Enter in the list chooses
// (the list would pass it on to the dialog's default button).
bool RechercheLieu::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() != QEvent::KeyPress)
        return false;
    // The cast holds only because other event types have already returned.
    const int touche = static_cast<QKeyEvent*>(evenement)->key();
    if (objet == EditRecherche && touche == Qt::Key_Down && ListeLocalites->count() > 0) {
        ListeLocalites->setFocus(Qt::TabFocusReason);
        if (ListeLocalites->currentRow() < 0) ListeLocalites->setCurrentRow(0);
        return true;
    }
    if (objet == ListeLocalites) {
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            ChoisirLigne(ListeLocalites->currentRow());
            return true;
        }
        // Only the first line, or no line at all, sends Up back to the field; from a lower line
        // the key goes on to the list, which moves its own selection.
        if (touche == Qt::Key_Up && ListeLocalites->currentRow() <= 0) {
            if (platform::Form* f = platform::FormDe(EditRecherche)) f->FocusControl(EditRecherche, true);
            return true;
        }
    }
    return false;
}
