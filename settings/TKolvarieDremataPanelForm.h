// The module's settings form: the panel Panel_KolvarieDremata, which the host
// embeds in its own settings dialog, filled with every settings control.
#pragma once

#include "CThisPanelCont.h"

class TKolvarieDremataPanelForm : public CThisPanelCont {
public:
    // The form has no owner of its own, so only the module's finalisation
    // destroys it; every settings control is owned by AOwner (the host's
    // application) and dies with the form, its parent.
    explicit TKolvarieDremataPanelForm(TComponent* AOwner);

    TPanel* Panel_KolvarieDremata = nullptr;
};

// The module's settings form while the host has it initialised, else null.
// The engine reads and writes the settings through it (CSettingsPanelLink).
// The host finds it under the data symbol "_KolvarieDremataPanelForm".
__attribute__((visibility("default"))) extern TKolvarieDremataPanelForm* KolvarieDremataPanelForm __asm__(
    "_KolvarieDremataPanelForm");
