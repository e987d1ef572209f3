// What several layout tests share: Ce soir opened on a fixed night, its
// table's columns by name, and WCAG's contrast between two colours.
#pragma once

#include "tests/layout/Programme.h"

#include "calculations/Nuit.h"
#include "windows/FormSoir.h"
#include "windows/Registre.h"

#include <QColor>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace essais {

// Opens Ce soir on the night of 25-12-2026, its night computed; a fatal
// failure when it does not open (wrap in ASSERT_NO_FATAL_FAILURE).
inline void OuvrirCeSoir(QMdiSubWindow*& cadre, TFormSoir*& soir)
{
    cadre = Programme().Ouvrir(DescriptionDuType(&TFormSoir::staticMetaObject)->numero);
    ASSERT_NE(cadre, nullptr);
    soir = static_cast<TFormSoir*>(cadre->widget());
    soir->DateEdit->setText(QStringLiteral("25-12-2026"));
    ASSERT_NE(soir->Nuit(), nullptr);
}

// The index of the planner's column `nom`; a failure, and 0, when none.
inline int Colonne(const char* nom)
{
    const auto colonnes = calculs::nuit::Colonnes();
    for (std::size_t i = 0; i < colonnes.size(); ++i)
        if (std::strcmp(colonnes[i], nom) == 0)
            return int(i);
    ADD_FAILURE() << nom;
    return 0;
}

// WCAG's relative luminance and contrast ratio.
inline double Luminance(QColor c)
{
    const auto lineaire = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineaire(c.redF()) + 0.7152 * lineaire(c.greenF()) + 0.0722 * lineaire(c.blueF());
}

inline double Contraste(QColor a, QColor b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace essais
