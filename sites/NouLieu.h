// The new site dialog: collects a site's name, latitude, longitude and time
// zone, and its time zone name and elevation, and checks them; on success it
// closes with the result 1000 and the caller reads Fiche(). A place chosen
// in the list of places fills them all. It also edits a listed site:
// Modifier fills it with the site's texts first. A site without a time
// zone name is offered the zone of the nearest place of the list, written
// in its field with a note that says where it comes from: the user keeps,
// changes or clears it before validating.
#pragma once

#include "platform/Controles.h"
#include "platform/Form.h"
#include "sites/RechercheLieu.h"
#include "state/Parametres.h"

#include <optional>

inline constexpr int mrValide = 1000;

class TNouLieu : public platform::Form {
    Q_OBJECT
public:
    TNouLieu();
    void FormActivate() override;

    // The next showing registers a new site (empty fields), or edits the
    // listed site of the fiche (its fields filled, its name the one it had).
    void Nouveau();
    void Modifier(const FicheLieu& fiche);
    // The fields' texts in the file's code page, the elevation written as
    // the file keeps it ("" for none).
    FicheLieu Fiche() const;

    platform::Label* Label1;
    platform::Edit* Edit1;
    platform::Label* Label5;
    platform::Label* Label2;
    platform::Edit* Edit2;
    platform::Label* Label6;
    platform::Label* Label3;
    platform::Edit* Edit3;
    platform::Label* Label7;
    platform::Label* Label4;
    platform::Edit* Edit4;
    platform::Label* LabelFuseau;
    platform::Edit* EditFuseau;
    platform::Label* LabelFuseauPropose;
    platform::Label* LabelAltitude;
    platform::Edit* EditAltitude;
    RechercheLieu* Recherche;
    platform::Button* BitBtn1;
    platform::Button* BitBtn2;

private:
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void BitBtn1Click();
    void Disposer();
    void Remplir(const astro::TLieu& lieu);
    bool ChampsNouveauxValables();
    // Writes the zone of the place nearest to the coordinates typed into
    // the zone field while it holds the last zone offered (at first none).
    void ProposerFuseau();
    // The fields all filled: a zone is offered again if the field is empty.
    void ReprendreProposition();
    void MontrerProposition();

    std::optional<FicheLieu> modifie_; // the site being edited, as it was
    QString fuseauPropose_;            // the zone last offered, "" for none
};

// The new-site dialog, created hidden at start-up by the shell.
extern TNouLieu* NouLieu;
