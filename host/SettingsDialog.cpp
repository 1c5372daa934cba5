/*
 * Reads and writes the controls of a settings panel by name, and shows that panel in a modal form.
 * Both settingValue and applySetting go through find, which puts the prefix before the name and
 * searches the panel's tree of controls. Reading goes by the control's dynamic type, writing by
 * its exact class name, with a refusal explained in error. The dialog takes the panel over as its
 * child and sizes itself around it.
 */
#include "SettingsDialog.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"

#include <cstdlib>

namespace {

// Depth first: a control is compared before its children, and the first match ends the search. A
// control that is no TWinControl has no children to search.
TControl* findByName(TWinControl* parent, const AnsiString& name) {
    for (int i = 0; i < parent->ControlCount; ++i) {
        TControl* control = parent->Controls[i];
        if (control->Name == name) return control;
        if (auto inner = dynamic_cast<TWinControl*>(control))
            if (TControl* found = findByName(inner, name)) return found;
    }
    return nullptr;
}

bool toInt(const std::string& text, int& out) {
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    // The empty text needs its own test, since strtol would leave end at the terminator and it
    // would pass as 0. "12x" stops at the x and is refused; out is then left as it was.
    if (text.empty() || *end) return false;
    out = static_cast<int>(value);
    return true;
}

TControl* find(TWinControl* panel, const std::string& name) {
    return panel ? findByName(panel, AnsiString(std::string_view("KolvarieDremata" + name))) : nullptr;
}

}  // namespace

std::string settingValue(TWinControl* panel, const std::string& name) {
    TControl* control = find(panel, name);
    if (!control) return {};
    if (auto box = dynamic_cast<TCheckedButton*>(control)) return box->Checked ? "1" : "0";
    if (auto upDown = dynamic_cast<TUpDown*>(control)) return std::to_string(upDown->Position);
    AnsiString text = control->Text;
    return std::string(text.c_str(), text.Length());
}

bool applySetting(TWinControl* panel, const std::string& name, const std::string& value, std::string& error) {
    TControl* control = find(panel, name);
    if (!control) {
        error = "no setting " + name;
        return false;
    }
    AnsiString text{std::string_view(value)};
    AnsiString kind = control->ClassName();
    int number = 0;
    // The class name must match exactly, so a derived class ends in the last branch with an error.
    if (kind == "TEdit") {
        control->Text = text;
    } else if (kind == "TCheckBox" || kind == "TRadioButton") {
        if (value != "0" && value != "1") {
            error = name + " takes 0 or 1";
            return false;
        }
        static_cast<TCheckedButton*>(control)->Checked = value == "1";
    } else if (kind == "TUpDown" && toInt(value, number)) {
        // A text that is not a number never gets here: it falls through to the last branch, which
        // names the class and the value.
        static_cast<TUpDown*>(control)->Position = number;
    } else if (kind == "TComboBox") {
        auto combo = static_cast<TComboBox*>(control);
        int index = -1;
        for (int i = 0; i < combo->Items->Count; ++i)
            if (combo->Items->Strings[i] == text) index = i;
        // Nothing is selected unless the item exists, so a refused value leaves the combo box
        // unchanged.
        if (index < 0) {
            error = name + " has no item " + value;
            return false;
        }
        combo->ItemIndex = index;
    } else {
        error = name + " (" + std::string(kind.c_str()) + ") takes no value " + value;
        return false;
    }
    return true;
}

SettingsDialog::SettingsDialog(TPanel* panel) : TForm(Forms::Application), panel_(panel) {
    Caption = "Ustawienia ćwiczenia Kolvarie - Dremata";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    // Without a panel the form still gets a size, as if one of 608 by 385 were there.
    int panelWidth = panel ? panel->Width : 608;
    int panelHeight = panel ? panel->Height : 385;
    ClientWidth = panelWidth + 16;
    // 52 is the margin of 8 above the panel, the gap of 8, the button's 28 and 8 below it. A panel
    // of 608 by 385 gives a client area of 624 by 437 and the button at (520, 401).
    ClientHeight = panelHeight + 52;
    if (panel) {
        panel->Parent = this;
        panel->SetBounds(8, 8, panelWidth, panelHeight);
    }
    closeButton = new TButton(this);
    closeButton->Parent = this;
    closeButton->Caption = "&Zamknij";
    // A modal result ends ShowModal; Default and Cancel let Enter and Esc do the same.
    closeButton->ModalResult = mrOk;
    closeButton->Default = true;
    closeButton->Cancel = true;
    closeButton->SetBounds(ClientWidth - 8 - 96, panelHeight + 16, 96, 28);
}
