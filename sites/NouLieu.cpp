#include "sites/NouLieu.h"

#include "astro/Lecture.h"
#include "astro/Lieu.h"
#include "platform/Ansi.h"
#include "platform/MessageDlg.h"
#include "state/Parametres.h"

#include <QGridLayout>
#include <QHBoxLayout>


TNouLieu* NouLieu = nullptr;

namespace {

platform::Label* Avertissement(QWidget* parent, const char* nom, const QString& texte)
{
    auto* label = new platform::Label(parent, nom, texte);
    label->CouleurFond(Qt::yellow);
    label->Passager();
    label->hide();
    return label;
}

} // namespace

TNouLieu::TNouLieu()
    : Label1(new platform::Label(this, "Label1", QStringLiteral("Nom du Lieu ( 20 car. maxi ) :")))
    , Edit1(new platform::Edit(this, "Edit1"))
    , Label5(Avertissement(this, "Label5", QStringLiteral("Plus de 20 car.")))
    , Label2(new platform::Label(this, "Label2", QStringLiteral("Latitude ( +/- DD:MM) :")))
    , Edit2(new platform::Edit(this, "Edit2"))
    , Label6(Avertissement(this, "Label6", QStringLiteral("Format non valable")))
    , Label3(new platform::Label(this, "Label3", QStringLiteral("Longitude ( +/- DDD:MM) :")))
    , Edit3(new platform::Edit(this, "Edit3"))
    , Label7(Avertissement(this, "Label7", QStringLiteral("Format non valable")))
    , Label4(new platform::Label(this, "Label4", QStringLiteral("Zone Heure  (  +/- 0..12)  : ")))
    , Edit4(new platform::Edit(this, "Edit4"))
    , BitBtn1(new platform::Button(this, "BitBtn1", QStringLiteral("Valider")))
    , BitBtn2(new platform::Button(this, "BitBtn2", QStringLiteral("Annuler")))
{
    setObjectName(QStringLiteral("NouLieu"));
    setWindowTitle(QStringLiteral("Nouveau Lieu d'Observation"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    BitBtn1->Image(QStyle::SP_DialogApplyButton);
    BitBtn2->Image(QStyle::SP_DialogCancelButton);
    BitBtn2->ResultatModal = platform::mrCancel;
    BoutonDefaut = BitBtn1;
    BoutonAnnuler = BitBtn2;
    // The name box shows a name of the longest length allowed whole.
    Edit1->ReserverPlace(platform::TexteLePlusLarge(Edit1->font(), 20));
    Disposer();
    platform::NommerPourLecteur({
        {Edit1, QStringLiteral("Nom du lieu (20 caractères au plus)")},
        {Edit2, QStringLiteral("Latitude (+/- DD:MM)")},
        {Edit3, QStringLiteral("Longitude (+/- DDD:MM)")},
        {Edit4, QStringLiteral("Zone horaire (-12 à +12)")},
    });

    const std::pair<platform::Label*, platform::Edit*> libelles[] = {
        {Label1, Edit1}, {Label2, Edit2}, {Label3, Edit3}, {Label4, Edit4}};
    for (auto [label, edit] : libelles) {
        label->OnClick = [this, edit = edit] { FocusControl(edit); }; // selects the whole text too
        label->setBuddy(edit);
    }
    Edit1->OnChange = [this] { Edit1Change(); };
    Edit2->OnChange = [this] { Edit2Change(); };
    Edit3->OnChange = [this] { Edit3Change(); };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

void TNouLieu::Disposer()
{
    auto* grille = new QGridLayout(this);
    grille->addWidget(Label1, 0, 0);
    grille->addWidget(Edit1, 0, 1);
    grille->addWidget(Label5, 0, 2);
    grille->addWidget(Label2, 1, 0);
    grille->addWidget(Edit2, 1, 1);
    grille->addWidget(Label6, 1, 2);
    grille->addWidget(Label3, 2, 0);
    grille->addWidget(Edit3, 2, 1);
    grille->addWidget(Label7, 2, 2);
    grille->addWidget(Label4, 3, 0);
    grille->addWidget(Edit4, 3, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(BitBtn1);
    boutons->addWidget(BitBtn2);
    grille->addLayout(boutons, 4, 0, 1, 3);
}

void TNouLieu::FormActivate()
{
    FocusControl(Edit1);
    for (platform::Edit* edit : {Edit1, Edit2, Edit3, Edit4})
        edit->clear();
    Label5->hide();
    Label6->hide();
    Label7->hide();
}

void TNouLieu::Edit1Change()
{
    Label5->setVisible(Edit1->text().size() > 20);
}

void TNouLieu::Edit2Change()
{
    Label6->setVisible(Edit2->text().size() != 6);
}

void TNouLieu::Edit3Change()
{
    Label7->setVisible(Edit3->text().size() != 7);
}

void TNouLieu::BitBtn1Click()
{
    if (const std::string refus = RefusNomLieu(platform::VersAnsi(Edit1->text())); !refus.empty()) {
        platform::MessageDlg(platform::TypeMessage::Erreur, refus);
        FocusControl(Edit1);
        return;
    }
    // A fractional zone is refused: the current site's zone is read back as
    // an integer, so 5.5 would silently become zone 0.
    std::int16_t zone = 0;
    if (!astro::LireZone(platform::VersAnsi(Edit4->text()), zone)) {
        platform::MessageDlg(platform::TypeMessage::Erreur,
                             "Données incorectes\n\rLa zone d'heure doit être\n\rentre - 12 et + 12 !!");
        return;
    }
    astro::Reel latitude, longitude;
    if (astro::LireCoordLieu(platform::VersAnsi(Edit2->text()), platform::VersAnsi(Edit3->text()), true, latitude,
                             longitude)
        != astro::ChampLieu::Aucun) {
        platform::MessageDlg(platform::TypeMessage::Erreur, astro::MessageCoordLieu);
        return;
    }
    SetModalResult(mrValide);
}
