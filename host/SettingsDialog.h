// The host's settings dialog: a form of the host's own framework with the
// module's settings panel embedded at (8, 8) and a close button. The panel
// stays the module's: its controls are the training's settings until the
// module is finalised, so the dialog must not outlive FinalizeScriptForms
// holding the panel, and is deleted only after it.
#pragma once

#include "ExtCtrls.h"
#include "Forms.h"

#include <string>

class TButton;

// One control of the module's settings panel by its name without the module
// prefix ("CkKlawiatura"): an edit's text, a check box's or radio button's
// state ("1"/"0"), an up-down's position, a combo box's item by its text.
// False, with `error`, when there is no such control or value.
bool applySetting(TWinControl* panel, const std::string& name, const std::string& value, std::string& error);
// A control's value as the settings snapshot writes it ("1"/"0" for a check
// box); empty when there is no such control.
std::string settingValue(TWinControl* panel, const std::string& name);

class SettingsDialog : public TForm {
public:
    explicit SettingsDialog(TPanel* panel);

    TPanel* panel() const { return panel_; }
    TButton* closeButton = nullptr;

private:
    TPanel* panel_;
};
