/*
 * Ties Qt's events to the handlers that the windows assign to their controls. Handlers are looked
 * up when the event comes, so they may be set or changed after construction. Focus takes a path of
 * its own: each focusInEvent lets Qt react first, then goes through NoterFocus to the enclosing
 * form, which decides whether OnEnter runs. The size hints enlarge Qt's own answer to fit the
 * reserved texts, measured in the current font at each call, so a reservation only has to be
 * stored and announced to the layout.
 */
#include "platform/Controles.h"

#include "platform/Accessibilite.h"
#include "platform/Actions.h"
#include "platform/Form.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QAbstractItemView>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <algorithm>

namespace platform {

namespace {

// A control outside any form has nobody to tell, and its focus passes silently. Only the mouse is
// told apart from the other reasons, because the form selects an edit's whole text for those.
void NoterFocus(QWidget* w, QFocusEvent* e)
{
    if (Form* form = FormDe(w))
        form->NoteFocus(w, e->reason() == Qt::MouseFocusReason);
}

// Changes only the Window role in a copy of the palette, so the text and other colours stay. The
// automatic fill is needed too: without it a child widget lets its parent's background show
// through.
void PeindreFond(QWidget* w, const QColor& couleur)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, couleur);
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

} // namespace

void Nommer(QWidget* w, const char* nom, bool tabStop)
{
    w->setObjectName(QString::fromUtf8(nom));
    // A Tab stop keeps the policy its Qt class gave it, so a plain label named here still takes no
    // focus.
    if (!tabStop)
        w->setFocusPolicy(Qt::ClickFocus);
}

void NommerPourLecteur(std::initializer_list<std::pair<QWidget*, QString>> noms)
{
    for (const auto& [controle, nom] : noms) {
        controle->setAccessibleName(nom);
        const auto* bouton = qobject_cast<QPushButton*>(controle);
        if (bouton && bouton->text().isEmpty())
            controle->setToolTip(nom);
        if (auto* combo = qobject_cast<QComboBox*>(controle)) {
            // The combo's parent owns this label. A second call for the same combo would add
            // another one.
            auto* legende = new QLabel(nom, combo->parentWidget());
            legende->setObjectName(combo->objectName() + QStringLiteral("Legende"));
            legende->hide();
            legende->setBuddy(combo);
            // Only an editable combo has a line edit; the list view exists for both kinds.
            if (combo->lineEdit())
                combo->lineEdit()->setAccessibleName(nom);
            combo->view()->setAccessibleName(nom);
        }
    }
}

// Starts from W and replaces it only by a strictly wider character. If W is the widest and n is 3,
// the result is "WWW"; an n of 0 gives an empty text, which the size hints take as no reservation.
QString TexteLePlusLarge(const QFont& police, int n)
{
    const QFontMetrics mesure(police);
    QChar plusLarge = QLatin1Char('W');
    for (const char* groupe : {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz", "0123456789"})
        for (const char* c = groupe; *c; ++c)
            if (mesure.horizontalAdvance(QLatin1Char(*c)) > mesure.horizontalAdvance(plusLarge))
                plusLarge = QLatin1Char(*c);
    return QString(n, plusLarge);
}

Edit::Edit(QWidget* parent, const char* nom, const QString& texte) : QLineEdit(texte, parent)
{
    Nommer(this, nom);
    // The initial text went to the base class before this connection, so it runs no OnChange.
    connect(this, &QLineEdit::textChanged, this, [this] { Lancer(OnChange); });
}

void Edit::ReserverPlace(const QString& texteLePlusLarge)
{
    texteLePlusLarge_ = texteLePlusLarge;
    // Makes the layout ask for the size hints again, since storing the text alone changes nothing
    // on screen.
    updateGeometry();
}

// Measured in the current font, as the edit lays its text out: two pixels
// of margin each side of the text and one for the cursor, inside the
// frame.
QSize Edit::minimumSizeHint() const
{
    const QSize minimum = QLineEdit::minimumSizeHint();
    if (texteLePlusLarge_.isEmpty())
        return minimum;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QMargins marges = textMargins();
    // The 5 is twice the two-pixel margin plus the cursor: a text 80 pixels wide, with no text
    // margins, asks for 85 before the style adds its frame.
    const int texte = fontMetrics().horizontalAdvance(texteLePlusLarge_) + 5 + marges.left() + marges.right();
    const QSize place = style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(texte, minimum.height()), this);
    // Only the width can grow, and the result is never narrower than Qt's own minimum.
    return minimum.expandedTo(QSize(place.width(), minimum.height()));
}

void Edit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    NoterFocus(this, e);
}

void Edit::mouseReleaseEvent(QMouseEvent* e)
{
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton)
        Lancer(OnClick);
}

Label::Label(QWidget* parent, const char* nom, const QString& texte) : QLabel(texte, parent)
{
    Nommer(this, nom);
}

void Label::CouleurFond(const QColor& couleur)
{
    PeindreFond(this, couleur);
}

void Label::Passager()
{
    // The policy is copied, changed and put back, so that its horizontal and vertical settings are
    // kept.
    QSizePolicy politique = sizePolicy();
    politique.setRetainSizeWhenHidden(true);
    setSizePolicy(politique);
}

void Label::ReserverPlace(const QStringList& textes)
{
    textesReserves_ = textes;
    updateGeometry();
}

// Plain one-line texts, laid out as the label lays out its own.
QSize Label::AvecPlaceReservee(QSize taille) const
{
    // Width and height are separate maxima: texts of 60 by 15 and 40 by 30 reserve 60 by 30,
    // before the margins are added.
    QSize place;
    for (const QString& texte : textesReserves_)
        place = place.expandedTo(fontMetrics().size(0, texte));
    if (textesReserves_.isEmpty())
        return taille;
    return taille.expandedTo(place.grownBy(contentsMargins()) + QSize(2 * margin(), 2 * margin()));
}

QSize Label::sizeHint() const
{
    return AvecPlaceReservee(QLabel::sizeHint());
}

QSize Label::minimumSizeHint() const
{
    return AvecPlaceReservee(QLabel::minimumSizeHint());
}

void Label::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && OnClick)
        OnClick();
}

LabelActif::LabelActif(QWidget* parent, const char* nom, const QString& texte) : Label(parent, nom, texte)
{
    PreparerAccessibilite();
    // A label takes no focus by default; this policy lets both Tab and a click give it.
    setFocusPolicy(Qt::StrongFocus);
}

void LabelActif::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on the numeric pad carries KeypadModifier and must count as a plain key. Returning
        // here consumes the key, so it does not also reach the form and click the default button.
        // With Ctrl or Shift it goes on to the base class.
        if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
            CliquerSouris(this);
            return;
        }
        break;
    default:
        break;
    }
    Label::keyPressEvent(e);
}

void LabelActif::focusInEvent(QFocusEvent* e)
{
    Label::focusInEvent(e);
    NoterFocus(this, e);
}

void LabelActif::paintEvent(QPaintEvent* e)
{
    // The text comes first, so that the focus frame is drawn over it and not under.
    Label::paintEvent(e);
    if (!hasFocus())
        return;
    QStylePainter peintre(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect().adjusted(2, 2, -2, -2);
    peintre.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

Button::Button(QWidget* parent, const char* nom, const QString& texte, bool tabStop)
    : QPushButton(texte, parent)
{
    Nommer(this, nom, tabStop);
    // With auto-default on, a focused button would take Enter as its own click; without it the key
    // can go up to the form and its default button.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { ActiverBouton(this); });
}

void Button::focusInEvent(QFocusEvent* e)
{
    QPushButton::focusInEvent(e);
    NoterFocus(this, e);
}

// A blank picture of the same size holds the place meanwhile, so that the
// button's size does not change when the real one comes.
void Button::Image(QStyle::StandardPixmap image)
{
    // Kept until showEvent, which loads the real picture, so call this before the button is shown.
    image_ = image;
    QPixmap vide(iconSize());
    vide.fill(Qt::transparent);
    setIcon(QIcon(vide));
}

void Button::showEvent(QShowEvent* e)
{
    if (image_) {
        setIcon(style()->standardIcon(*image_));
        // Emptied so that later shows do not look the picture up again.
        image_.reset();
    }
    QPushButton::showEvent(e);
}

RadioButton::RadioButton(QWidget* parent, const char* nom, const QString& texte, bool tabStop)
    : QRadioButton(texte, parent)
{
    Nommer(this, nom, tabStop);
    // Qt emits clicked for the user or for click(), not for setChecked(), so a choice made that
    // way runs no handler.
    connect(this, &QRadioButton::clicked, this, [this] { Lancer(OnClick); });
}

void RadioButton::focusInEvent(QFocusEvent* e)
{
    QRadioButton::focusInEvent(e);
    NoterFocus(this, e);
}

void RadioButton::mouseReleaseEvent(QMouseEvent* e)
{
    // The base class emits clicked from here, so OnClick runs before OnMouseUp. A release outside
    // the button runs OnMouseUp alone.
    QRadioButton::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton)
        Lancer(OnMouseUp);
}

CheckBox::CheckBox(QWidget* parent, const char* nom, const QString& texte, bool tabStop)
    : QCheckBox(texte, parent)
{
    Nommer(this, nom, tabStop);
    // Qt has already switched the box when clicked arrives, so the handler reads the new state.
    connect(this, &QCheckBox::clicked, this, [this] { Lancer(OnClick); });
}

void CheckBox::focusInEvent(QFocusEvent* e)
{
    QCheckBox::focusInEvent(e);
    NoterFocus(this, e);
}

ComboBox::ComboBox(QWidget* parent, const char* nom, bool editable, bool trie)
    : QComboBox(parent), trie_(trie)
{
    Nommer(this, nom);
    setEditable(editable);
    // Keeps Qt from adding the typed text to the list when Enter is pressed.
    setInsertPolicy(QComboBox::NoInsert);
    // textEdited stays silent when the program sets the text, unlike the textChanged that Edit
    // listens to.
    if (editable)
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] { Lancer(OnChange); });
    connect(this, &QComboBox::activated, this, [this] { Lancer(OnChange); });
}

void ComboBox::SetTexte(const QString& texte)
{
    if (isEditable()) {
        setEditText(texte);
        return;
    }
    // A text missing from the list gives index -1, which leaves nothing selected.
    setCurrentIndex(findText(texte, Qt::MatchExactly));
}

void ComboBox::AjouterElement(const QString& element)
{
    // Inserting into an empty box makes Qt select the new item and write it in the edit part, so
    // the user's text is saved here and put back below.
    const QString texte = currentText();
    int position = count();
    if (trie_) {
        position = 0;
        // Equal texts are passed over, so a duplicate goes after those already there. With "Alpha"
        // and "delta" in the list, "Beta" stops at position 1. The search relies on the list being
        // in this order already.
        while (position < count() && QString::compare(itemText(position), element, Qt::CaseInsensitive) <= 0)
            ++position;
    }
    insertItem(position, element);
    if (isEditable())
        setEditText(texte);
}

void ComboBox::ReserverPlace(const QString& texteLePlusLarge)
{
    texteLePlusLarge_ = texteLePlusLarge;
    updateGeometry();
}

// The box's frame and arrow around the text, as the style draws them.
QSize ComboBox::AvecPlaceReservee(QSize taille) const
{
    if (texteLePlusLarge_.isEmpty())
        return taille;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize texte(fontMetrics().horizontalAdvance(texteLePlusLarge_) + 5, fontMetrics().height());
    // Only the width can grow; the height stays the one Qt asked for.
    taille.setWidth(std::max(taille.width(), style()->sizeFromContents(QStyle::CT_ComboBox, &option, texte, this).width()));
    return taille;
}

QSize ComboBox::sizeHint() const
{
    return AvecPlaceReservee(QComboBox::sizeHint());
}

QSize ComboBox::minimumSizeHint() const
{
    return AvecPlaceReservee(QComboBox::minimumSizeHint());
}

void ComboBox::focusInEvent(QFocusEvent* e)
{
    QComboBox::focusInEvent(e);
    NoterFocus(this, e);
}

Panel::Panel(QWidget* parent, const char* nom, const QString& texte) : QFrame(parent), texte_(texte)
{
    Nommer(this, nom);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
}

void Panel::CouleurFond(const QColor& couleur)
{
    PeindreFond(this, couleur);
}

} // namespace platform
