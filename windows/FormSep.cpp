#include "windows/FormSep.h"

#include "astro/Champ.h"
#include "astro/LectureChamps.h"
#include "astro/TexteNombre.h"
#include "platform/Systeme.h"

#include <QGridLayout>

#include <algorithm>
#include <cmath>

namespace {

using astro::Etendu;
using astro::Pi;
using astro::Reel;

// Above this cosine the separation (below about 0.18 degree) is taken from
// the flat-sky form, which keeps its digits where the arc cosine loses them.
constexpr Etendu CosinusPetitAngle = 0.999995L;
constexpr Etendu LimiteDecimale = 9999;
const char* const MarqueTropGrand = ">>>>>";
// Decimal outputs: 7 significant digits, 5 decimals.
constexpr int Chiffres = 7;
constexpr int Decimales = 5;

std::string TexteDecimal(Etendu x)
{
    if (x > LimiteDecimale)
        return MarqueTropGrand;
    return astro::TexteFixe(x, Chiffres, Decimales, platform::SeparateurDecimal());
}

// Degrees as the separation of two points on the sphere, from their
// coordinates (radians).
Reel Separation(Reel a1, Reel d1, Reel a2, Reel d2)
{
    const Reel c = std::sin(d1) * std::sin(d2) + std::cos(d1) * std::cos(d2) * std::cos(a1 - a2);
    if (c > CosinusPetitAngle) {
        Etendu da = a1 - a2;
        if (da > Pi)
            da -= astro::DeuxPi;
        else if (da < -Pi)
            da += astro::DeuxPi;
        const Reel A = da * da;
        const Reel dm = (d1 + d2) / 2;
        const Reel B = (d1 - d2) * (d1 - d2);
        return std::sqrt(B + A * std::cos(dm) * std::cos(dm));
    }
    // A cosine rounded just past -1 must not take the root of a negative.
    Reel d = std::atan(std::sqrt(std::max<Etendu>(0, 1 - c * c)) / c);
    if (c < 0)
        d = d + Pi;
    return d;
}

} // namespace

std::string SepEnDMS(Reel d)
{
    const Reel x = d * 180 / Pi;
    const Etendu degres = astro::Int(x);
    const Reel y = astro::Frac(x) * 60;
    const Etendu minutes = astro::Int(y);
    const Etendu secondes = astro::Int(astro::Frac(y) * 60);
    return astro::Champ(degres, 3, 0) + "\xB0 " + astro::BlancEnZero(astro::Champ(minutes, 2, 0))
           + "' " + astro::BlancEnZero(astro::Champ(secondes, 2, 0)) + '"';
}

TFormSep::TFormSep() : FenetreCalcul(8, "TFormSep", "Séparation de deux astres")
{
    EditAD1 = new platform::Edit(this, "EditAD1", "07:34:32.2");
    EditDE1 = new platform::Edit(this, "EditDE1", "+31:53:27");
    EditAD2 = new platform::Edit(this, "EditAD2", "07:45:15.3");
    EditDE2 = new platform::Edit(this, "EditDE2", "+28:01:43");
    Label1 = new platform::Label(this, "Label1", "Astre 1");
    Label2 = CreerLibelle("Label2", "Asc.droite (HH:MM:SS.S) : ", EditAD1);
    Label3 = CreerLibelle("Label3", "Déclinaison (±DD:MM:SS) :", EditDE1);
    Label4 = new platform::Label(this, "Label4", "Astre 2");
    Label5 = CreerLibelle("Label5", "Asc.droite (HH:MM:SS.S) : ", EditAD2);
    Label6 = CreerLibelle("Label6", "Déclinaison (±DD:MM:SS) :", EditDE2);
    CalculBtn = new platform::Button(this, "CalculBtn", "Calcul");
    Label12 = CreerLabelPerime("Label12", "Calcul non effectué", true);
    Label7 = new platform::Label(this, "Label7", "Séparation ");
    EditSep = new platform::Edit(this, "EditSep");
    Label8 = new platform::Label(this, "Label8", "Degrés :");
    EditDeg = new platform::Edit(this, "EditDeg");
    Label9 = new platform::Label(this, "Label9", "Minutes :");
    EditMin = new platform::Edit(this, "EditMin");
    Label10 = new platform::Label(this, "Label10", "Secondes :");
    EditSec = new platform::Edit(this, "EditSec");
    Label11 = new platform::Label(this, "Label11", "ou");
    Label13 = new platform::Label(this, "Label13", "ou");
    Label14 = new platform::Label(this, "Label14", "ou");
    Label15 = new platform::Label(this, "Label15", "(>>>>> = > 9999)");
    Panel1 = new platform::Panel(this, "Panel1");
    Panel2 = new platform::Panel(this, "Panel2");
    Panel3 = new platform::Panel(this, "Panel3");
    Disposer();
    for (platform::Edit* e : {EditAD1, EditDE1, EditAD2, EditDE2})
        e->OnChange = [this] { EditChange(); };
    CalculBtn->OnClick = [this] { CalculBtnClick(); };
}

void TFormSep::Disposer()
{
    auto* grille = new QGridLayout(this);
    grille->addWidget(Label1, 0, 0);
    grille->addWidget(Label2, 1, 0);
    grille->addWidget(EditAD1, 1, 1);
    grille->addWidget(Label3, 2, 0);
    grille->addWidget(EditDE1, 2, 1);
    grille->addWidget(Panel1, 3, 0, 1, 4);
    grille->addWidget(Label4, 4, 0);
    grille->addWidget(Label5, 5, 0);
    grille->addWidget(EditAD2, 5, 1);
    grille->addWidget(Label6, 6, 0);
    grille->addWidget(EditDE2, 6, 1);
    grille->addWidget(Panel2, 7, 0, 1, 4);
    grille->addWidget(CalculBtn, 8, 0);
    grille->addWidget(Label12, 8, 1);
    grille->addWidget(Label7, 9, 0);
    grille->addWidget(EditSep, 9, 1);
    grille->addWidget(Label11, 9, 2);
    grille->addWidget(Label8, 10, 0);
    grille->addWidget(EditDeg, 10, 1);
    grille->addWidget(Label13, 10, 2);
    grille->addWidget(Label9, 11, 0);
    grille->addWidget(EditMin, 11, 1);
    grille->addWidget(Label14, 11, 2);
    grille->addWidget(Label10, 12, 0);
    grille->addWidget(EditSec, 12, 1);
    grille->addWidget(Panel3, 13, 0, 1, 4);
    grille->addWidget(Label15, 14, 0, 1, 2);
    for (platform::Panel* p : {Panel1, Panel2, Panel3})
        p->setFixedHeight(3);
}

void TFormSep::FormActivate()
{
    Label12->show();
    FocusControl(EditAD1);
    CalculBtnClick();
}

void TFormSep::EditChange()
{
    Label12->show();
}

void TFormSep::Refuser(platform::Edit* edit)
{
    Erreur("Données incorrectes");
    FocusControl(edit);
}

// "HH:MM:SS.S" (astro::LireAscensionDroite), in radians.
bool TFormSep::LireAD(platform::Edit* edit, Reel& alpha)
{
    astro::AscensionDroiteSaisie ad;
    if (astro::LireAscensionDroite(TexteDe(edit), ad) != astro::ChampAscensionDroite::Aucun) {
        Refuser(edit);
        return false;
    }
    alpha = (ad.secondes / 3600 + (ad.heures + ad.minutes / Etendu(60))) * Pi / 12;
    return true;
}

// "+DD:MM:SS" (astro::LireDeclinaison), in radians.
bool TFormSep::LireDE(platform::Edit* edit, Reel& delta)
{
    astro::DeclinaisonSaisie de;
    if (astro::LireDeclinaison(TexteDe(edit), de) != astro::ChampDeclinaison::Aucun) {
        Refuser(edit);
        return false;
    }
    delta = de.signe * ((de.degres + de.minutes / Etendu(60)) + de.secondes / Etendu(3600)) * Pi / 180;
    return true;
}

void TFormSep::CalculBtnClick()
{
    Reel a1, d1, a2, d2;
    if (!LireAD(EditAD1, a1) || !LireDE(EditDE1, d1) || !LireAD(EditAD2, a2) || !LireDE(EditDE2, d2))
        return;
    const Reel d = Separation(a1, d1, a2, d2);
    const Reel deg = d * 180 / Pi;
    const Reel min = deg * 60;
    const Reel sec = min * 60;
    Ecrire(EditSep, SepEnDMS(d));
    Ecrire(EditDeg, TexteDecimal(deg));
    Ecrire(EditMin, TexteDecimal(min));
    Ecrire(EditSec, TexteDecimal(sec));
    Label12->hide();
    FocusControl(EditAD1);
}
