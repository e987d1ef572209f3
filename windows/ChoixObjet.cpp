#include "windows/ChoixObjet.h"

#include "calculations/Objets.h"
#include "platform/MessageDlg.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// How many objects the list shows: the best matches come first.
constexpr std::size_t Propositions = 12;

// The item's roles: the object's index in the catalogue, and the text shown
// after its name.
constexpr int RoleObjet = Qt::UserRole;
constexpr int RoleDetail = Qt::UserRole + 1;

QString DepuisUtf8(std::string_view texte)
{
    // The length is passed because a string_view need not end with a zero byte.
    return QString::fromUtf8(texte.data(), qsizetype(texte.size()));
}

// "α Lyr · Étoile": the main designation, unless it is the name shown,
// then the type.
QString Detail(const astro::TObjet& objet)
{
    const std::string_view designation = astro::DesignationPrincipale(objet);
    const QString genre = DepuisUtf8(objet.Genre);
    if (designation.empty() || designation == objet.Nom)
        return genre;
    return DepuisUtf8(designation) + QStringLiteral(" · ") + genre;
}

constexpr int Marge = 4;

// The room of a line: its name, two letters, its details, and the margins.
int LargeurLigne(const QFont& police, const QString& nom, const QString& detail)
{
    const QFontMetrics mesure(police);
    return mesure.horizontalAdvance(nom) + 2 * mesure.horizontalAdvance(QLatin1Char('M'))
           + mesure.horizontalAdvance(detail) + 2 * Marge;
}

// A line of the list: the name, then its designation and type in the
// colour of secondary text, aligned on the right.
class LigneObjet : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem vue = option;
        initStyleOption(&vue, index);
        const QString detail = index.data(RoleDetail).toString();
        // initStyleOption put the name in the option. With it cleared, the style draws the line's
        // background and selection but no text, and the two texts are painted by hand below.
        vue.text.clear();
        QStyle* style = vue.widget ? vue.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &vue, peintre, vue.widget);
        const QRect zone = option.rect.adjusted(Marge, 0, -Marge, 0);
        const bool choisie = option.state & QStyle::State_Selected;
        peintre->save();
        peintre->setPen(option.palette.color(choisie ? QPalette::HighlightedText : QPalette::Text));
        peintre->drawText(zone, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
        // On a selected line the detail keeps the highlighted-text colour set for the name.
        if (!choisie)
            peintre->setPen(option.palette.color(QPalette::PlaceholderText));
        peintre->drawText(zone, Qt::AlignRight | Qt::AlignVCenter, detail);
        peintre->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base class supplies the height; its width knows nothing of the detail, so it is
        // replaced.
        QSize taille = QStyledItemDelegate::sizeHint(option, index);
        taille.setWidth(LargeurLigne(option.font, index.data(Qt::DisplayRole).toString(),
                                     index.data(RoleDetail).toString()));
        return taille;
    }
};

} // namespace

ChoixObjet::ChoixObjet(QWidget* parent, const char* nom)
    : platform::ComboBox(parent, nom, true), propositions_(new QStandardItemModel(this)),
      completion_(new QCompleter(propositions_, this))
{
    completion_->setWidget(this);
    // Chercher has already selected and ordered the lines. A completer that filtered them again by
    // prefix would lose an object found by something other than the start of its name.
    completion_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completion_->setMaxVisibleItems(int(Propositions));
    // A view does not own its delegate: the popup is given as parent so that both are deleted
    // together.
    completion_->popup()->setItemDelegate(new LigneObjet(completion_->popup()));
    connect(completion_, qOverload<const QModelIndex&>(&QCompleter::activated), this, [this](const QModelIndex& index) {
        const auto objets = CatalogueDesObjets().Objets();
        // Rows follow the order of the matches, not the catalogue's, so the object is found by the
        // index stored in the line: row 0 may well hold 57.
        const qsizetype rang = index.data(RoleObjet).toLongLong();
        if (rang >= 0 && rang < qsizetype(objets.size()))
            Choisir(objets[std::size_t(rang)]);
    });
    OnChange = [this] { Proposer(); };
    OnToucheEntree = [this] { ChoisirTexte(); };
    // Room for most names: the list itself is as wide as its lines.
    ReserverPlace(QStringLiteral("Galaxie d'Andromède"));
}

QString ChoixObjet::NomObjet() const
{
    return objet_ ? DepuisUtf8(objet_->Nom) : QString();
}

void ChoixObjet::Oublier()
{
    objet_ = nullptr;
    completion_->popup()->hide();
    setEditText(QString());
}

// The list for the text typed so far; the text names no object yet.
void ChoixObjet::Proposer()
{
    objet_ = nullptr;
    // clear() deletes the former items; the model owns each new one from appendRow on.
    propositions_->clear();
    const auto objets = CatalogueDesObjets().Objets();
    for (const astro::TTrouve& trouve : CatalogueDesObjets().Chercher(currentText().toStdString(), Propositions)) {
        auto* ligne = new QStandardItem(DepuisUtf8(trouve.Objet->Nom));
        // The difference of pointers requires Objet to point into the array of objets: the object
        // at data() + 57 gives 57, which the activated handler turns back into objets[57].
        ligne->setData(qlonglong(trouve.Objet - objets.data()), RoleObjet);
        ligne->setData(Detail(*trouve.Objet), RoleDetail);
        ligne->setData(DepuisUtf8(trouve.Objet->Nom) + QStringLiteral(", ") + Detail(*trouve.Objet), Qt::AccessibleTextRole);
        ligne->setEditable(false);
        propositions_->appendRow(ligne);
    }
    QAbstractItemView* liste = completion_->popup();
    if (propositions_->rowCount() == 0) {
        liste->hide();
        return;
    }
    // The list is never narrower than the box. With a box of 180 pixels, a longest line of 240, a
    // frame of 1 and a scroll bar of 16, it gets 240 + 2 + 16 = 258.
    int largeur = width();
    for (int i = 0; i < propositions_->rowCount(); ++i) {
        const QModelIndex ligne = propositions_->index(i, 0);
        largeur = std::max(largeur, LargeurLigne(liste->font(), ligne.data(Qt::DisplayRole).toString(),
                                                 ligne.data(RoleDetail).toString()));
    }
    completion_->complete(
        QRect(0, 0, largeur + 2 * liste->frameWidth() + liste->verticalScrollBar()->sizeHint().width(), height()));
}

// Enter on a typed text: its best match, or the warning that it names none.
void ChoixObjet::ChoisirTexte()
{
    completion_->popup()->hide();
    const QString texte = currentText();
    // Enter on an empty or blank text does nothing, not even warn.
    if (texte.trimmed().isEmpty())
        return;
    const astro::TCatalogue& catalogue = CatalogueDesObjets();
    if (const astro::TObjet* objet = calculs::objets::Choisir(catalogue, texte.toStdString())) {
        Choisir(*objet);
        return;
    }
    std::string message = calculs::objets::MessageInconnu(texte.toStdString());
    // An error of the catalogue itself may be why the name is unknown, so it follows on its own
    // line.
    if (!catalogue.Erreur().empty())
        message += "\r\n" + catalogue.Erreur();
    platform::MessageDlg(platform::TypeMessage::Avertissement, message);
}

void ChoixObjet::Choisir(const astro::TObjet& objet)
{
    completion_->popup()->hide();
    setEditText(DepuisUtf8(objet.Nom));
    // Set after the text, since Proposer nulls objet_ and would undo the choice if the change of
    // text ran it; set before OnChoix, so that the handler can already read Objet() and
    // NomObjet().
    objet_ = &objet;
    if (OnChoix)
        OnChoix(objet);
}

void ChoixObjet::keyPressEvent(QKeyEvent* e)
{
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) {
        platform::ComboBox::keyPressEvent(e);
        return;
    }
    // A line picked in the list: the list chooses it.
    const QAbstractItemView* liste = completion_->popup();
    if (liste->isVisible() && liste->currentIndex().isValid()) {
        // The completer passes the popup's keys to the box first and handles those left ignored:
        // it then emits activated for the current line. Accepting the key here would lose that
        // choice.
        e->ignore();
        return;
    }
    // Accepted, so that Enter does not go on to the parent window as well.
    e->accept();
    Lancer(OnToucheEntree);
}
