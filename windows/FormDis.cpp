#include "windows/FormDis.h"

#include "astro/Champ.h"
#include "astro/Lecture.h"
#include "astro/TexteNombre.h"
#include "platform/Ansi.h"

#include <QGridLayout>

#include <algorithm>
#include <cmath>

std::uint8_t ChampSaisieDis = 0;

namespace {

using astro::Etendu;
using astro::Reel;

// Field numbers, also the values of ChampSaisieDis.
enum NumeroChamp { AL = 1, JL, HL, ML, SL, UA, Mkm };
constexpr int NombreChamps = 7;

constexpr float JoursParAn = 365.25f;
constexpr float HeuresParJour = 24.0f;
constexpr float Soixante = 60.0f;
constexpr float MinutesParJour = 1440.0f;
constexpr float SecondesParJour = 86400.0f;
constexpr float SecondesParHeure = 3600.0f;
constexpr Etendu UAParAL = 63241.08L;
constexpr float MkmParAL = 9460730.0f;

const Reel LimiteDistance = 1000;
const Reel LimiteTemps = 9999;
constexpr Etendu PlancherTemps = 0.001L;
constexpr float UnDistance = 1.0f;

const char* const MarqueTropGrand = ">>>>>>>>";
const char* const MarqueTropPetit = "<<<<<<<<";
// A distance beyond the range of a real (an overflowed product).
const char* const MarqueHorsLimites = "Hors limites";
// From this magnitude on, a distance is written in exponent form with 12
// significant digits, the precision of a real; the fixed text would only
// add meaningless digits.
constexpr Etendu DebutExposant = 1e36L;
constexpr int ChiffresReel = 12;

std::string SepareMilliers(const std::string& texte)
{
    const std::string chiffres = texte.substr(std::min(texte.size(), texte.find_first_not_of(' ')));
    std::string groupe;
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
        if (i > 0 && (chiffres.size() - i) % 3 == 0)
            groupe += ' ';
        groupe += chiffres[i];
    }
    return groupe;
}

std::string FormatDistance(Etendu x, Etendu limite, int largeur, int decimales)
{
    if (astro::HorsLimites(x))
        return MarqueHorsLimites;
    if (std::fabs(x) >= DebutExposant)
        return astro::TexteFixe(x, ChiffresReel, 0);
    if (x < limite)
        return astro::Champ(x, largeur, x >= UnDistance ? 4 : decimales);
    return SepareMilliers(astro::Champ(x, largeur, 0));
}

std::string FormatTempsLumiere(Etendu x, Etendu limite, int largeur, int decimales)
{
    if (x > limite)
        return MarqueTropGrand;
    if (x < PlancherTemps)
        return MarqueTropPetit;
    return astro::Champ(x, largeur, decimales);
}

// The seven quantities (index = field number) from the input field's value,
// each stored as a real before the next is derived from it.
std::array<Reel, NombreChamps + 1> Convertir(int entree, Reel x)
{
    std::array<Reel, NombreChamps + 1> v{};
    v[entree] = x;
    switch (entree) {
    case AL: v[JL] = v[AL] * JoursParAn; break;
    case JL: v[AL] = v[JL] / JoursParAn; break;
    case HL:
        v[AL] = v[HL] / JoursParAn / HeuresParJour;
        v[JL] = v[HL] / HeuresParJour;
        break;
    case ML:
        v[AL] = v[ML] / JoursParAn / MinutesParJour;
        v[JL] = v[ML] / MinutesParJour;
        v[HL] = v[ML] / Soixante;
        break;
    case SL:
        v[AL] = v[SL] / JoursParAn / SecondesParJour;
        v[JL] = v[SL] / SecondesParJour;
        v[HL] = v[SL] / SecondesParHeure;
        v[ML] = v[SL] / Soixante;
        break;
    case UA:
        v[AL] = v[UA] / UAParAL;
        v[JL] = v[AL] * JoursParAn;
        break;
    case Mkm:
        v[AL] = v[Mkm] / MkmParAL;
        v[JL] = v[AL] * JoursParAn;
        break;
    }
    // The light-times below the input run down the chain from light-days.
    if (entree != HL && entree != ML && entree != SL)
        v[HL] = v[JL] * HeuresParJour;
    if (entree != ML && entree != SL)
        v[ML] = v[HL] * Soixante;
    if (entree != SL)
        v[SL] = v[ML] * Soixante;
    if (entree != UA)
        v[UA] = v[AL] * UAParAL;
    if (entree != Mkm)
        v[Mkm] = v[AL] * MkmParAL;
    return v;
}

} // namespace

TFormDis::TFormDis() : FenetreCalcul(3, "TFormDis", "Distances en Astronomie")
{
    RBtnAL = new platform::RadioButton(this, "RBtnAL", "Années-Lumière (AL):");
    EditAL = new platform::Edit(this, "EditAL", "1");
    RBtnJL = new platform::RadioButton(this, "RBtnJL", "Jours L. :");
    EditJL = new platform::Edit(this, "EditJL");
    RbtnHL = new platform::RadioButton(this, "RbtnHL", "Heures L. :");
    EditHL = new platform::Edit(this, "EditHL");
    RBtnML = new platform::RadioButton(this, "RBtnML", "Minutes L. :");
    EditML = new platform::Edit(this, "EditML");
    RBtnSL = new platform::RadioButton(this, "RBtnSL", "Secondes L. :");
    EditSL = new platform::Edit(this, "EditSL");
    RBtnUA = new platform::RadioButton(this, "RBtnUA", "Unités Astronomiques (UA) :");
    EditUA = new platform::Edit(this, "EditUA");
    RBtnMkm = new platform::RadioButton(this, "RBtnMkm", "Millions de kms (Mkm) :");
    EditMkm = new platform::Edit(this, "EditMkm");
    CalculBtn = new platform::Button(this, "CalculBtn", "Calcul", false);
    Label5 = CreerLabelPerime("Label5", "Calcul non effectué", false);
    Label6 = new platform::Label(this, "Label6", "  >>>>>>>> = > 9 999     /      <<<<<<<< = < 0.001");
    Label1 = new platform::Label(this, "Label1", "ou");
    Label2 = new platform::Label(this, "Label2", "ou");
    Label3 = new platform::Label(this, "Label3", "ou");
    Label4 = new platform::Label(this, "Label4", "ou");
    Panel1 = new platform::Panel(this, "Panel1");
    Panel2 = new platform::Panel(this, "Panel2");
    Panel3 = new platform::Panel(this, "Panel3");
    RBtnAL->setChecked(true);
    selecteurs_ = {RBtnAL, RBtnJL, RbtnHL, RBtnML, RBtnSL, RBtnUA, RBtnMkm};
    champs_ = {EditAL, EditJL, EditHL, EditML, EditSL, EditUA, EditMkm};
    Disposer();
    Relier();
}

void TFormDis::Disposer()
{
    auto* grille = new QGridLayout(this);
    platform::Label* ou[] = {Label1, Label2, Label3, Label4};
    for (int i = 0; i < 5; ++i) {
        grille->addWidget(selecteurs_[i], i, 0);
        grille->addWidget(champs_[i], i, 1);
        if (i < 4)
            grille->addWidget(ou[i], i, 2);
    }
    grille->addWidget(Panel1, 5, 0, 1, 3);
    grille->addWidget(RBtnUA, 6, 0);
    grille->addWidget(EditUA, 6, 1);
    grille->addWidget(Panel2, 7, 0, 1, 3);
    grille->addWidget(RBtnMkm, 8, 0);
    grille->addWidget(EditMkm, 8, 1);
    grille->addWidget(Panel3, 9, 0, 1, 3);
    grille->addWidget(CalculBtn, 10, 0);
    grille->addWidget(Label5, 10, 1);
    grille->addWidget(Label6, 11, 0, 1, 3);
    for (platform::Panel* p : {Panel1, Panel2, Panel3})
        p->setFixedHeight(3);
    for (int c : {AL, UA, Mkm})
        champs_[c - 1]->ReserverPlace(platform::DepuisAnsi(TexteLePlusLarge(c)));
}

// Below the exponent form a negative distance keeps all its integer digits
// and its decimals: the most negative one is the widest text of the field.
std::string TFormDis::TexteLePlusLarge(int champ)
{
    return TexteChamp(champ, -std::nextafter(DebutExposant, Etendu(0)), champ);
}

void TFormDis::Relier()
{
    using Handler = void (TFormDis::*)();
    const Handler mouseUp[] = {&TFormDis::RBtnALMouseUp, &TFormDis::RBtnJLMouseUp,
                               &TFormDis::RbtnHLMouseUp, &TFormDis::RBtnMLMouseUp,
                               &TFormDis::RBtnSLMouseUp, &TFormDis::RBtnUAMouseUp,
                               &TFormDis::RBtnMkmMouseUp};
    const Handler enter[] = {&TFormDis::EditALEnter, &TFormDis::EditJLEnter, &TFormDis::EditHLEnter,
                             &TFormDis::EditMLEnter, &TFormDis::EditSLEnter, &TFormDis::EditUAEnter,
                             &TFormDis::EditMkmEnter};
    for (int i = 0; i < NombreChamps; ++i) {
        const Handler up = mouseUp[i];
        const Handler entre = enter[i];
        selecteurs_[i]->OnMouseUp = [this, up] { (this->*up)(); };
        selecteurs_[i]->OnClick = [this] { RBtnClick(); };
        champs_[i]->OnEnter = [this, entre] { (this->*entre)(); };
        champs_[i]->OnChange = [this] { EditChange(); };
    }
    CalculBtn->OnClick = [this] { CalculBtnClick(); };
}

void TFormDis::FormActivate()
{
    ChampSaisieDis = AL;
    FocusControl(EditAL);
    CalculBtnClick();
}

void TFormDis::CalculBtnClick()
{
    if (ChampSaisieDis >= AL && ChampSaisieDis <= Mkm) {
        const int k = ChampSaisieDis;
        platform::Edit* entree = champs_[k - 1];
        // Light-days alone are read as typed: a grouped text there is refused.
        std::string texte = TexteDe(entree);
        if (k != JL)
            texte = astro::OteEspaces(texte);
        // A value beyond the range of a real cannot be converted at all;
        // LireNombre refuses it with the texts that are not numbers.
        Reel lu;
        if (!LireNombre(texte, lu)) {
            Erreur("Données incorrectes");
            FocusControl(entree);
            return;
        }
        const auto v = Convertir(k, lu);
        if (k > JL)
            Ecrire(entree, TexteChamp(k, v[k], k));
        for (int c = AL; c <= Mkm; ++c)
            if (c != k)
                Ecrire(champs_[c - 1], TexteChamp(c, v[c], k));
        FocusControl(entree);
        selecteurs_[k - 1]->setChecked(true);
    }
    Label5->hide();
}

std::string TFormDis::TexteChamp(int champ, Etendu x, int entree)
{
    switch (champ) {
    case AL: return FormatDistance(x, LimiteDistance, 15, 10);
    case JL: return FormatTempsLumiere(x, LimiteTemps, 8, entree == AL ? 3 : 2);
    case HL:
    case ML:
    case SL: return FormatTempsLumiere(x, LimiteTemps, 8, 2);
    case UA: return FormatDistance(x, LimiteDistance, 17, 14);
    default: return FormatDistance(x, LimiteDistance, 19, 10);
    }
}

void TFormDis::ChoisirParBouton(int champ)
{
    ChampSaisieDis = static_cast<std::uint8_t>(champ);
    FocusControl(champs_[champ - 1]);
}

void TFormDis::ChoisirParEdit(int champ)
{
    selecteurs_[champ - 1]->setChecked(true);
    ChampSaisieDis = static_cast<std::uint8_t>(champ);
}

void TFormDis::RBtnALMouseUp() { ChoisirParBouton(AL); }
void TFormDis::RBtnJLMouseUp() { ChoisirParBouton(JL); }
void TFormDis::RbtnHLMouseUp() { ChoisirParBouton(HL); }
void TFormDis::RBtnMLMouseUp() { ChoisirParBouton(ML); }
void TFormDis::RBtnSLMouseUp() { ChoisirParBouton(SL); }
void TFormDis::RBtnUAMouseUp() { ChoisirParBouton(UA); }
void TFormDis::RBtnMkmMouseUp() { ChoisirParBouton(Mkm); }

void TFormDis::EditALEnter() { ChoisirParEdit(AL); }
void TFormDis::EditJLEnter() { ChoisirParEdit(JL); }
void TFormDis::EditHLEnter() { ChoisirParEdit(HL); }
void TFormDis::EditMLEnter() { ChoisirParEdit(ML); }
void TFormDis::EditSLEnter() { ChoisirParEdit(SL); }
void TFormDis::EditUAEnter() { ChoisirParEdit(UA); }
void TFormDis::EditMkmEnter() { ChoisirParEdit(Mkm); }

void TFormDis::RBtnClick()
{
    Label5->show();
}

void TFormDis::EditChange()
{
    Label5->show();
}
