/*
 * Runs random steps on one window and gathers what goes wrong. The constructor sorts the window's
 * controls into fields, lists and actions, and keeps the fields' texts as defaults. Each step of
 * Calculer may restore those defaults or use another control, then types into the fields, clicks
 * the calculation button and checks the outputs. Message boxes arrive through the static Afficher,
 * which reaches the running session through a file-level pointer. When no session runs they wait
 * in a queue for the next Calculer, whichever session it belongs to.
 */
#include "tests/random/SeanceAleatoire.h"

#include "platform/Actions.h"
#include "platform/Controles.h"
#include "platform/Form.h"
#include "shell/FormSomm.h"
#include "shell/Principale.h"
#include "shell/Programme.h"
#include "tests/random/Attendus.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {

constexpr int ExemplesParFaute = 3;
constexpr int PasEntreDefauts = 10;

// Not owned, and null whenever no Calculer is under way.
SeanceAleatoire* courante = nullptr;
struct MessageEnAttente {
    platform::TypeMessage type;
    std::string texte;
};
std::vector<MessageEnAttente> enAttente;
// Kept at file level so that the bytes outlive the step. The pointer given by Contexte holds only
// until the next step assigns a new text.
QByteArray contexte;

template <class T>
bool Utilisable(const T* controle, const platform::Form* fenetre)
{
    // isVisibleTo tells whether the control would show if the window did, so a window that is
    // itself hidden does not rule out its controls.
    return controle->isEnabled() && controle->isVisibleTo(fenetre);
}

QString SansEsperluette(QString texte)
{
    return texte.remove(u'&');
}

QString TexteDe(const QWidget* champ)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(champ))
        return edit->text();
    // The cast is unchecked: the widget must be a QLineEdit or a QComboBox, the two kinds that
    // champs_ holds.
    return static_cast<const QComboBox*>(champ)->currentText();
}

void TraiterEvenements()
{
    // processEvents leaves out the deletions asked for with deleteLater, so they are sent apart.
    // Otherwise closed objects would pile up over thousands of steps.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

SeanceAleatoire::SeanceAleatoire(platform::Form* fenetre, QString classe, unsigned graine)
    : fenetre_(fenetre), classe_(std::move(classe)), alea_(graine)
{
    for (auto* bouton : fenetre->findChildren<platform::Button*>()) {
        // The mnemonic mark is dropped first, so "&Calcul" matches. If several buttons match, the
        // last one found is used. Other buttons join the random clicks only when they carry no
        // modal result.
        if (SansEsperluette(bouton->text()) == QLatin1String("Calcul") || bouton->objectName().contains("Calcul"))
            calcul_ = bouton;
        else if (bouton->ResultatModal == platform::mrNone)
            actions_.push_back(bouton);
    }
    // The choice is made once: an edit that is disabled, hidden or read-only at this moment is
    // never typed into later.
    for (auto* edit : fenetre->findChildren<platform::Edit*>())
        if (Utilisable(edit, fenetre) && !edit->isReadOnly())
            champs_.push_back(edit);
    for (auto* combo : fenetre->findChildren<platform::ComboBox*>())
        if (Utilisable(combo, fenetre))
            combo->isEditable() ? champs_.push_back(combo) : listes_.push_back(combo);
    for (auto* radio : fenetre->findChildren<platform::RadioButton*>())
        actions_.push_back(radio);
    for (auto* boite : fenetre->findChildren<platform::CheckBox*>())
        actions_.push_back(boite);
    for (auto* label : fenetre->findChildren<platform::Label*>()) {
        if (label->OnClick)
            actions_.push_back(label);
        // The label is recognised by its text at construction. If none matches, perime_ stays null
        // and Verifier skips the check that uses it.
        if (label->text().contains(QLatin1String("Calcul non")))
            perime_ = label;
    }
    for (QWidget* champ : champs_)
        defauts_[champ] = TexteDe(champ);
    // calcul_ then stays null and Calculer runs no step, so this fault is what reveals the missing
    // button.
    if (!calcul_)
        NoterFaute(QStringLiteral("no \"Calcul\" button"), classe_);
    derniereAction_ = QStringLiteral("the opening");
}

const char* SeanceAleatoire::Contexte()
{
    return contexte.constData();
}

void SeanceAleatoire::Calculer(long n)
{
    // Sessions can nest, when a click in one window opens a dialog that has its own session. The
    // outer one is put back at the end, so later messages go to it again.
    SeanceAleatoire* precedente = courante;
    courante = this;
    // Waiting messages are noted before the first step, so they are not taken for the answer to a
    // calculation.
    for (const MessageEnAttente& message : enAttente)
        NoterMessage(message.type, message.texte);
    enAttente.clear();
    // The target starts from the running total, so calls add up: after 3000 calculations,
    // Calculer(1) stops at 3001.
    for (long fin = chiffres_.calculs + n; calcul_ && chiffres_.calculs < fin;)
        Pas();
    courante = precedente;
}

void SeanceAleatoire::Pas()
{
    // Steps 0, 10, 20 and so on start from the default texts.
    if (pas_++ % PasEntreDefauts == 0)
        RemettreDefauts();
    if (Tirage(alea_, 3) == 0)
        AutreAction();
    Saisir();
    // Written before the click, so that a crash during the calculation is reported with the texts
    // that led to it.
    contexte = (classe_ + QStringLiteral(" after ") + derniereAction_ + QStringLiteral(", fields ")
                + EtatDesChamps()).toUtf8();
    // Counted after the other action and the typing, so that only messages from the calculation
    // itself are compared in Verifier.
    const long messagesAvant = chiffres_.messages;
    platform::CliquerSouris(calcul_);
    ++chiffres_.calculs;
    TraiterEvenements();
    Verifier(messagesAvant);
}

// Back to the texts of the opening, so that the random texts do not pile
// up into a window that refuses everything.
void SeanceAleatoire::RemettreDefauts()
{
    for (QWidget* champ : champs_)
        if (champ->isEnabled()) {
            platform::Remplacer(champ, defauts_[champ]);
            // Read back from the field, which may have altered what it was given. Verifier
            // compares this text with the one displayed.
            saisies_[champ] = TexteDe(champ);
        }
}

// Another control pressed, a choice in a list, or (for a child window of
// the frame) the window sent behind the summary page and brought back,
// which runs its activation.
void SeanceAleatoire::AutreAction()
{
    // The extra value stands for the activation. With 5 actions and 2 lists the draw goes from 0
    // to 7: 0 to 4 click, 5 and 6 choose in a list, and 7 activates.
    const int choix = Tirage(alea_, int(actions_.size() + listes_.size()) + 1);
    if (choix < int(actions_.size())) {
        QWidget* controle = actions_[choix];
        derniereAction_ = QStringLiteral("a click on ") + controle->objectName();
        if (controle->isEnabled() && controle->isVisibleTo(fenetre_))
            platform::CliquerSouris(controle);
    } else if (choix < int(actions_.size() + listes_.size())) {
        platform::ComboBox* liste = listes_[choix - actions_.size()];
        if (liste->count() > 0) {
            const QString element = liste->itemText(Tirage(alea_, liste->count()));
            derniereAction_ = QStringLiteral("choosing '%1' in %2").arg(element, liste->objectName());
            platform::Choisir(liste, element);
        }
    } else if (!fenetre_->EnModal()) {
        derniereAction_ = QStringLiteral("an activation");
        Principale->ActiverEnfant(FormSomm);
        Principale->ActiverEnfant(fenetre_);
    }
    TraiterEvenements();
}

void SeanceAleatoire::Saisir()
{
    // One time in four there are two tries. Both may fall on the same field, and a field that
    // can't be used costs a try without any typing.
    for (int n = Tirage(alea_, 4) == 0 ? 2 : 1; n > 0 && !champs_.empty(); --n) {
        QWidget* champ = champs_[Tirage(alea_, int(champs_.size()))];
        if (!champ->isEnabled() || !champ->isVisibleTo(fenetre_))
            continue;
        platform::Remplacer(champ, TexteAleatoire(alea_, defauts_[champ]));
        saisies_[champ] = TexteDe(champ);
        ++chiffres_.saisies;
    }
}

void SeanceAleatoire::Verifier(long messagesAvant)
{
    const bool sansMessage = chiffres_.messages == messagesAvant;
    if (sansMessage)
        ++chiffres_.resultats;
    // This label still showing after a calculation that gave no message means that the calculation
    // ended without a result or an explanation.
    if (sansMessage && perime_ && perime_->isVisibleTo(fenetre_))
        NoterFaute(QStringLiteral("calculation stopped without a message"), QString());
    for (const DefautSortie& defaut : DefautsSorties(fenetre_, saisies_))
        NoterFaute(defaut.controle + QStringLiteral(": ") + defaut.genre, defaut.detail);
}

void SeanceAleatoire::NoterFaute(const QString& cle, const QString& exemple)
{
    // The first fault of a kind creates its entry. The count goes on after the third example, but
    // no further example is kept.
    Faute& faute = fautes_[cle];
    if (++faute.nombre <= ExemplesParFaute)
        faute.exemples.push_back(exemple + QStringLiteral(" after ") + derniereAction_
                                 + QStringLiteral(", fields ") + EtatDesChamps());
}

QString SeanceAleatoire::EtatDesChamps() const
{
    QString etat;
    for (const QWidget* champ : champs_)
        etat += QStringLiteral("%1='%2' ").arg(champ->objectName(), TexteDe(champ));
    return etat.trimmed();
}

void SeanceAleatoire::NoterMessage(platform::TypeMessage type, const std::string& texte)
{
    ++chiffres_.messages;
    if (!MessageAttendu(classe_, type, texte))
        NoterFaute(QStringLiteral("unexpected message"), QStringLiteral("%1 box '%2'")
                                                              .arg(platform::TitreMessage(type))
                                                              .arg(QString::fromStdString(texte)));
}

platform::Bouton SeanceAleatoire::Afficher(platform::TypeMessage type, const std::string& texte)
{
    if (courante)
        courante->NoterMessage(type, texte);
    else
        enAttente.push_back({type, texte});
    // Each box is answered with OK at once, so no box holds up the run.
    return platform::Bouton::OK;
}
