#include "platform/MessageQt.h"

#include "platform/Form.h"
#include "platform/MessageDlg.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace platform {

namespace {

QMessageBox::Icon Icone(TypeMessage type)
{
    switch (type) {
    case TypeMessage::Avertissement: return QMessageBox::Warning;
    case TypeMessage::Erreur: return QMessageBox::Critical;
    case TypeMessage::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// The window that raised a message: the form that holds the focus (a
// calculator window inside the frame, or a dialog), seen by its frame.
QWidget* Origine()
{
    if (Form* form = FormDe(QApplication::focusWidget()))
        return form->Cadre();
    return QApplication::activeWindow();
}

// A message box centred over the window that raised it, kept on its screen.
class BoiteCentree : public QMessageBox {
public:
    BoiteCentree(Icon icone, const QString& titre, const QString& texte, QWidget* origine)
        : QMessageBox(icone, titre, texte, NoButton, origine ? origine->window() : nullptr), origine_(origine)
    {
    }

protected:
    // The box has its size here, before it reaches the screen.
    void showEvent(QShowEvent* e) override
    {
        QMessageBox::showEvent(e);
        if (!origine_)
            return;
        const QRect cible(origine_->mapToGlobal(QPoint(0, 0)), origine_->size());
        QRect place(QPoint(0, 0), frameGeometry().size());
        place.moveCenter(cible.center());
        const QRect ecran = origine_->screen()->availableGeometry();
        place.moveLeft(std::max(ecran.left(), std::min(place.left(), ecran.right() + 1 - place.width())));
        place.moveTop(std::max(ecran.top(), std::min(place.top(), ecran.bottom() + 1 - place.height())));
        move(place.topLeft());
    }

private:
    QWidget* origine_;
};

Bouton Afficher(TypeMessage type, const std::string& texte, Boutons boutons)
{
    // LF CR pairs, which some messages use, are shown as one line break.
    QString lignes = QString::fromStdString(texte);
    lignes.replace(QStringLiteral("\n\r"), QStringLiteral("\n")).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    BoiteCentree boite(Icone(type), QString::fromUtf8(TitreMessage(type)), lignes, Origine());
    QPushButton* ok = boite.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
    if (boutons == Boutons::OKAnnuler)
        boite.addButton(QStringLiteral("&Annuler"), QMessageBox::RejectRole);
    boite.setDefaultButton(ok);
    boite.exec();
    return boite.clickedButton() == ok ? Bouton::OK : Bouton::Annuler;
}

} // namespace

void InstallerMessagesQt()
{
    DefinirAfficheurMessage(Afficher);
}

} // namespace platform
