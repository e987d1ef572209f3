/*
 * Shows one object's year as a picture beside a table of its months, and prints or saves that
 * picture. Ouvrir runs the calculation and builds the window from its result; a refusal ends
 * there, before a window exists. The constructor composes the title and the text description
 * first, because the picture, the screen reader, the printing and the SVG file draw on them. The
 * drawing is then made once and kept in Grille: the screen, the printer and the saved image all
 * read it from there, each painting it at its own scale.
 */
#include "windows/FormAnnee.h"

#include "platform/FichierAtomique.h"
#include "platform/MessageDlg.h"
#include "windows/Impression.h"

#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTableWidget>

#include <cmath>

namespace a = calculs::annee;

namespace annee {

TGrilleAnnee::TGrilleAnnee(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void TGrilleAnnee::Montrer(TDessin dessin)
{
    dessin_ = std::move(dessin);
    // The size hint comes from the drawing, so the layout must be told of a new one as well as the
    // screen.
    updateGeometry();
    update();
}

QSize TGrilleAnnee::sizeHint() const
{
    // Rounded up so that a fractional size loses no edge: 640.2 by 400 asks for 641 by 400. It is
    // the minimum size too, since the picture is painted unscaled and would be cut in a smaller
    // widget.
    return QSize(int(std::ceil(dessin_.largeur)), int(std::ceil(dessin_.hauteur)));
}

void TGrilleAnnee::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), Qt::white);
    peintre.setRenderHint(QPainter::Antialiasing);
    Peindre(peintre, dessin_);
    if (hasFocus()) {
        QStyleOptionFocusRect cadre;
        cadre.initFrom(this);
        cadre.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &cadre, &peintre, this);
    }
}

TFormAnnee* Ouvrir(QWidget* parent, const astro::TObjet& objet, const astro::TSiteNuit& site,
                   const astro::THeureLegale& heure, int annee, double minimum, const QString& lieu)
{
    const a::TResultatAnnee r = a::Calculer(objet, site, heure, annee, minimum);
    if (!r.refus.empty()) {
        platform::MessageDlg(platform::TypeMessage::Erreur, r.refus);
        return nullptr;
    }
    auto* fenetre = new TFormAnnee(parent, objet, r.annee, minimum, lieu);
    // The returned pointer is good only while the window is open: closing it destroys it.
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
    return fenetre;
}

} // namespace annee

TFormAnnee::TFormAnnee(QWidget* parent, const astro::TObjet& objet, const a::TAnnee& annee, double minimum,
                       const QString& lieu)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAnnee"));
    // QString::number writes a point whatever the locale, hence the French comma put in its place:
    // 7.5 gives "7,5" and 30 stays "30".
    const QString hauteur = QString::number(minimum).replace(QLatin1Char('.'), QLatin1Char(','));
    titre_ = QStringLiteral("%1 – %2 – %3 – hauteur minimale %4°")
                 .arg(QString::fromUtf8(objet.Nom.data(), qsizetype(objet.Nom.size())), lieu,
                      QString::number(annee.annee), hauteur);
    if (annee.horizonLocal)
        titre_ += QStringLiteral(" et horizon local");
    setWindowTitle(QStringLiteral("Visibilité dans l'année – ") + titre_);

    QStringList lignes{QString::fromUtf8(annee.phrase)};
    for (const std::string& ligne : a::LignesDesMois(annee))
        lignes << QString::fromUtf8(ligne);
    description_ = lignes.join(QStringLiteral(" ; "));

    // The parameter annee hides the namespace of the same name, except before "::", where
    // variables are ignored in the lookup.
    Grille = new annee::TGrilleAnnee(this);
    Grille->setObjectName(QStringLiteral("Grille"));
    Grille->Montrer(annee::Dessiner(annee, titre_));
    Grille->setAccessibleName(titre_);
    Grille->setAccessibleDescription(description_);
    impression::AjouterImprimer(this, titre_, [this] {
        // Fetched when printing is asked, then copied into the page's function, which needs
        // nothing more from the window.
        const annee::TDessin dessin = Grille->Dessin();
        return impression::UnePage(titre_, dessin.hauteur / dessin.largeur, [dessin](QPainter& peintre, const QRectF& cadre) {
            peintre.save();
            peintre.translate(cadre.topLeft());
            // The width gives the factor of both axes, so proportions are kept, and the height
            // follows from the ratio passed to UnePage. A drawing of 800 by 600 has the ratio
            // 0.75; in a frame 1600 wide it is doubled and takes 1200 in height.
            peintre.scale(cadre.width() / dessin.largeur, cadre.width() / dessin.largeur);
            annee::Peindre(peintre, dessin);
            peintre.restore();
        });
    });

    auto* titreMois = new QLabel(QStringLiteral("&Heures par mois :"), this);
    titreMois->setObjectName(QStringLiteral("MoisLibelle"));
    Mois = new QTableWidget(12, 4, this);
    Mois->setObjectName(QStringLiteral("Mois"));
    Mois->setAccessibleName(QStringLiteral("Heures par mois"));
    titreMois->setBuddy(Mois);
    Mois->setHorizontalHeaderLabels(
        {QStringLiteral("Mois"), QStringLiteral("En tout"), QStringLiteral("Par nuit"), QStringLiteral("Parmi les meilleurs")});
    Mois->verticalHeader()->hide();
    Mois->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table (the arrows move in it) for the buttons.
    Mois->setTabKeyNavigation(false);
    Mois->setSelectionBehavior(QAbstractItemView::SelectRows);
    Mois->setCornerButtonEnabled(false);
    for (int m = 0; m < 12; ++m) {
        const std::size_t i = std::size_t(m);
        // The arrays count the months from 0 and NomDuMois from 1: row 0 takes NomDuMois(1) and
        // totaux[0].
        const QString textes[] = {QString::fromUtf8(a::NomDuMois(m + 1)), QString::fromUtf8(a::HeuresMinutes(annee.totaux[i])),
                                  QString::fromUtf8(a::HeuresMinutes(annee.moyennes[i])),
                                  annee.meilleurs[i] ? QStringLiteral("oui") : QStringLiteral("non")};
        for (int c = 0; c < 4; ++c) {
            auto* cellule = new QTableWidgetItem(textes[c]);
            if (c == 1 || c == 2)
                cellule->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Mois->setItem(m, c, cellule);
        }
    }
    // Fitted after the cells are filled and before the sizes are added up below; the other way
    // round, the sums would miss the texts.
    Mois->resizeColumnsToContents();
    Mois->resizeRowsToContents();
    // The whole table without a scroll bar.
    int largeur = 2 * Mois->frameWidth();
    for (int c = 0; c < 4; ++c)
        largeur += Mois->columnWidth(c);
    // The header's hint is used because the window has not been laid out yet, so its actual height
    // is not settled.
    int hauteurTable = 2 * Mois->frameWidth() + Mois->horizontalHeader()->sizeHint().height();
    for (int m = 0; m < 12; ++m)
        hauteurTable += Mois->rowHeight(m);
    Mois->setMinimumSize(largeur, hauteurTable);
    Mois->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Mois->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    EnregistrerBtn = new QPushButton(QStringLiteral("&Enregistrer l'image…"), this);
    EnregistrerBtn->setObjectName(QStringLiteral("EnregistrerBtn"));
    connect(EnregistrerBtn, &QPushButton::clicked, this, [this] { EnregistrerBtnClick(); });
    FermerBtn = new QPushButton(QStringLiteral("Fermer"), this);
    FermerBtn->setObjectName(QStringLiteral("FermerBtn"));
    connect(FermerBtn, &QPushButton::clicked, this, &QDialog::close);

    auto* grille = new QGridLayout(this);
    // The picture spans three rows beside the caption and the table; the empty third one takes the
    // spare height, which keeps the table right under its caption.
    grille->addWidget(Grille, 0, 0, 3, 1);
    grille->addWidget(titreMois, 0, 1);
    grille->addWidget(Mois, 1, 1, Qt::AlignTop);
    grille->setRowStretch(2, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(EnregistrerBtn);
    boutons->addWidget(FermerBtn);
    grille->addLayout(boutons, 3, 0, 1, 2);
    setTabOrder(Grille, Mois);
    setTabOrder(Mois, EnregistrerBtn);
    setTabOrder(EnregistrerBtn, FermerBtn);
    Grille->setFocus();
}

QByteArray TFormAnnee::Image(bool svg) const
{
    const annee::TDessin& dessin = Grille->Dessin();
    if (svg)
        return annee::EnSvg(dessin, titre_, description_);
    // Twice the pixels, for a sharp print.
    QImage image(int(std::ceil(dessin.largeur)) * 2, int(std::ceil(dessin.hauteur)) * 2, QImage::Format_RGB32);
    // With this ratio the painter still counts in the drawing's own units, so Peindre needs no
    // scaling: 640.2 by 400 fills 1282 by 800 pixels.
    image.setDevicePixelRatio(2);
    {
        // The block ends the painter before the image is saved.
        QPainter peintre(&image);
        peintre.setRenderHint(QPainter::Antialiasing);
        annee::Peindre(peintre, dessin);
    }
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    return image.save(&png, "PNG") ? png.data() : QByteArray();
}

bool TFormAnnee::Enregistrer(const QString& fichier)
{
    // The name alone decides the format: "annee.SVG" gives SVG, "annee" gives PNG. The file is
    // made whole in memory first, so an image that cannot be produced leaves the disk untouched.
    const QByteArray image = Image(fichier.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive));
    std::string echec;
    if (image.isEmpty())
        echec = "Ne peut écrire dans " + fichier.toStdString() + " : image impossible à produire";
    else if (const int erreur = platform::EcrireFichier(QFile::encodeName(fichier).toStdString(), image.toStdString()))
        echec = platform::MessageEcriture(fichier.toStdString(), erreur);
    if (!echec.empty())
        platform::MessageDlg(platform::TypeMessage::Erreur, echec);
    return echec.empty();
}

void TFormAnnee::EnregistrerBtnClick()
{
    const QString fichier = QFileDialog::getSaveFileName(this, QStringLiteral("Enregistrer l'image"),
                                                         QStringLiteral("annee.png"),
                                                         QStringLiteral("Image PNG (*.png);;Image SVG (*.svg)"));
    // The name is empty when the dialog is cancelled. The result of Enregistrer can be dropped, as
    // it has already shown any failure.
    if (!fichier.isEmpty())
        Enregistrer(fichier);
}
