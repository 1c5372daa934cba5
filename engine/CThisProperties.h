// The settings of one training: the family's shared settings plus this
// module's helps, hints and material choice.
#pragma once

#include "CBaseProperties.h"

class CThisProperties : public CBaseProperties {
public:
    CThisProperties() {
        CBaseProperties::setDefaults();
        setDefaults();
    }

    // The module's own helps and missing share only; the shared settings and
    // the fields without a default keep their values.
    void setDefaults();
    // An on-screen keyboard is wanted: a device needs it or a help shows it.
    bool needsKbdPanel() const {
        return CBaseProperties::needsKbdPanel() || missingVowels || scrambledLetters || lettersOnScreen;
    }

    bool missingLetters;
    bool missingVowels;
    bool scrambledLetters;
    bool firstLetter;
    bool lettersOnScreen = false;
    bool materialMode = false;  // the level counts within one material
    int category = 0;           // 0 the sentence material, 1 the pairs material
    int materialLevel = 0;      // 0-based level within the chosen material
    int rowsOnScreen = 0;
    bool smoothDelete = false;
    int missingPercent;
    int absoluteLevel;  // start level over both materials, for the log only
};
