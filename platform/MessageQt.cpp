#include "platform/MessageQt.h"

#include "platform/MessageDlg.h"
#include "platform/Placement.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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

// A message box centred over the window that raised it.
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
        if (origine_)
            CentrerSur(this, origine_);
    }

private:
    QWidget* origine_;
};

Bouton Afficher(TypeMessage type, const std::string& texte, Boutons boutons)
{
    // LF CR pairs, which some messages use, are shown as one line break.
    QString lignes = QString::fromStdString(texte);
    lignes.replace(QStringLiteral("\n\r"), QStringLiteral("\n")).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    BoiteCentree boite(Icone(type), QString::fromUtf8(TitreMessage(type)), lignes, FenetreOrigine());
    const bool question = boutons == Boutons::OuiNon;
    QPushButton* ok = boite.addButton(question ? QStringLiteral("&Oui") : QStringLiteral("&OK"),
                                      QMessageBox::AcceptRole);
    QPushButton* autre = boutons == Boutons::OK ? nullptr
                         : boite.addButton(question ? QStringLiteral("&Non") : QStringLiteral("&Annuler"),
                                           QMessageBox::RejectRole);
    // A question asks before something that cannot be undone: Enter says no.
    boite.setDefaultButton(question ? autre : ok);
    boite.exec();
    if (question)
        return boite.clickedButton() == ok ? Bouton::Oui : Bouton::Non;
    return boite.clickedButton() == ok ? Bouton::OK : Bouton::Annuler;
}

} // namespace

void InstallerMessagesQt()
{
    DefinirAfficheurMessage(Afficher);
}

} // namespace platform
