#include "platform/MessageQt.h"

#include "platform/MessageDlg.h"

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

Bouton Afficher(TypeMessage type, const std::string& texte, Boutons boutons)
{
    // LF CR pairs, which some messages use, are shown as one line break.
    QString lignes = QString::fromStdString(texte);
    lignes.replace(QStringLiteral("\n\r"), QStringLiteral("\n")).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox boite(Icone(type), QString::fromUtf8(TitreMessage(type)), lignes, QMessageBox::NoButton,
                      QApplication::activeWindow());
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
