// The new site dialog: collects a site's name, latitude, longitude and time
// zone, and checks them; on success it closes with the result 1000 and the
// caller reads the four edits.
#pragma once

#include "platform/Controles.h"
#include "platform/Form.h"

inline constexpr int mrValide = 1000;

class TNouLieu : public platform::Form {
    Q_OBJECT
public:
    TNouLieu();
    void FormActivate() override;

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
    platform::Button* BitBtn1;
    platform::Button* BitBtn2;

private:
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void BitBtn1Click();
    void Disposer();
};

// The new-site dialog, created hidden at start-up by the shell.
extern TNouLieu* NouLieu;
