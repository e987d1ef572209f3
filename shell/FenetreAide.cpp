#include "shell/FenetreAide.h"

#include "platform/Controles.h"
#include "shell/TexteEtFermer.h"
#include "windows/Registre.h"

#include <QTextBrowser>

TFenetreAide::TFenetreAide(const PageAide& page)
    : Texte(new QTextBrowser(this)), FermerBtn(new platform::Button(this, "FermerBtn", QStringLiteral("&Fermer")))
{
    setObjectName(QStringLiteral("FenetreAide"));
    const QString titre = QString::fromUtf8(page.titre);
    setWindowTitle(QStringLiteral("Aide – ") + titre);
    setWindowFlags(Qt::Dialog);
    Texte->setObjectName(QStringLiteral("Texte"));
    Texte->setAccessibleName(titre);
    Texte->setHtml(QString::fromUtf8(page.texte));
    // Tab leaves the text for the button; the arrows move in it.
    Texte->setTabChangesFocus(true);
    Texte->setOpenLinks(false);
    // About 70 characters by 20 lines: a page is read without scrolling.
    Texte->setMinimumSize(Texte->fontMetrics().averageCharWidth() * 72, Texte->fontMetrics().lineSpacing() * 20);
    DisposerTexteEtFermer(*this, Texte, FermerBtn);
    setFocusProxy(Texte);
    Texte->setFocus();
}
