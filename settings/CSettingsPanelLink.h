// The scenario's link to the module's settings form, the one the exported
// KolvarieDremataPanelForm designates: the settings intake at the start of a
// training, the level counts while the material loads, and the level
// reached after every draw, all through the form's public members. While no
// form is there it does nothing, and the scenario keeps what it has.
#pragma once

#include "CSettingsLink.h"

class CSettingsPanelLink final : public CSettingsLink {
public:
    // Reads the nine numeric edits in one guarded block, each number within
    // its up-down's range (CBasePanelCont::numberInRange): the first text
    // that is no number ends the block with a message box, and the fields
    // from it on keep their values. Logs the settings.
    void readProperties(CThisProperties& properties, const int levelCounts[3]) override;
    void levelCountRead(int index, int count) override;
    void levelReached(const CThisProperties& properties) override;
};
