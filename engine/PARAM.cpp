/*
 * Turns the setting controls under a parent into name and value pairs, then into one sorted text.
 * getControlValues tries each child against the listed classes, walks into group boxes and panels
 * and skips everything else; parListToString then orders and joins the list it filled. Until that
 * step the pairs stand in child order.
 */
#include "PARAM.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"

#include <algorithm>

namespace {

AnsiString flag(bool on) { return on ? "1" : "0"; }

// The value text of a control of the listed classes; false for any other.
template <class Control, class Value>
bool valueOf(TControl* control, const char* className, Value value, AnsiString& text) {
    // The exact name is compared first, because the cast alone would also accept derived classes.
    if (control->ClassName() != className) return false;
    auto* c = dynamic_cast<Control*>(control);
    if (c) text = value(*c);
    return c != nullptr;
}

bool listedValue(TControl* c, AnsiString& text) {
    // The chain stops at the first class that matches, so the text is set at most once.
    return valueOf<TEdit>(
               c, "TEdit", [](TEdit& e) { return e.GetText(); }, text) ||
           valueOf<TUpDown>(
               c, "TUpDown", [](TUpDown& u) { return IntToStr(u.GetPosition()); }, text) ||
           valueOf<TComboBox>(
               c, "TComboBox", [](TComboBox& b) { return b.GetText(); }, text) ||
           valueOf<TCheckBox>(
               c, "TCheckBox", [](TCheckBox& b) { return flag(b.GetChecked()); }, text) ||
           valueOf<TRadioButton>(
               c, "TRadioButton", [](TRadioButton& b) { return flag(b.GetChecked()); }, text) ||
           valueOf<TRadioGroup>(
               c, "TRadioGroup", [](TRadioGroup& g) { return IntToStr(g.ItemIndex); }, text);
}

bool isWalked(TControl* c) { return c->ClassName() == "TGroupBox" || c->ClassName() == "TPanel"; }

}  // namespace

void getControlValues(TWinControl* parent, PARAMLIST& list) {
    list.clear();
    for (int i = 0; i < parent->GetControlCount(); ++i) {
        TControl* control = parent->GetControls(i);
        AnsiString value;
        if (listedValue(control, value)) {
            list.emplace_back(control->GetName(), value);
        } else if (auto* box = dynamic_cast<TWinControl*>(control); box && isWalked(control)) {
            // The nested call clears the list it is given, so it needs one of its own; passing the
            // outer list would lose the pairs gathered so far.
            PARAMLIST inner;
            getControlValues(box, inner);
            list.insert(list.end(), inner.begin(), inner.end());
        }
    }
}

void parListToString(PARAMLIST& list, AnsiString& text) {
    // std::sort does not keep the order of equal elements, so pairs sharing a name may come out
    // either way round.
    std::sort(list.begin(), list.end(), [](const PARAM& a, const PARAM& b) { return compare(a.first, b.first) < 0; });
    text = "";
    for (const PARAM& p : list) text += p.first + "=" + p.second + "; ";
}
