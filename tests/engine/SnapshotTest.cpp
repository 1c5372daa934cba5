/*
 * Checks the text snapshot of a settings panel, written as "name=value; " for each control that
 * counts. The tests build a small tree of controls, let getControlValues collect name and value
 * pairs, and turn these into text with parListToString. Pairs come out in the order of their
 * names, not of creation. The last test takes the same path through closeTraining, which stores
 * the text in the training's props.
 */
#include "CBaseScenario.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "PARAM.h"
#include "StdCtrls.h"

#include <gtest/gtest.h>

namespace {

template <class Control>
Control* make(TWinControl* parent, const char* name) {
    // The parent is owner as well, so the controls go when the panel on the test's stack is
    // destroyed and no test deletes them.
    auto* c = new Control(parent);
    c->Parent = parent;
    c->Name = name;
    return c;
}

// These two add nothing but a class name of their own, to show that a control is picked by its
// exact class and not by what it derives from.
class TOwnEdit : public TEdit {
public:
    using TEdit::TEdit;
};
class TOwnPanel : public TPanel {
public:
    using TPanel::TPanel;
};

AnsiString snapshotOf(TWinControl* panel) {
    // The list starts with a leftover entry, which must not turn up in the text: getControlValues
    // replaces the contents instead of adding to them.
    PARAMLIST list{{"stale", "x"}};
    getControlValues(panel, list);
    AnsiString text;
    parListToString(list, text);
    return text;
}

TEST(Snapshot, AnEditAndACheckBox) {
    TPanel panel(nullptr);
    make<TEdit>(&panel, "X")->Text = "5";
    make<TCheckBox>(&panel, "A")->Checked = true;
    EXPECT_EQ(snapshotOf(&panel), "A=1; X=5; ");
}

TEST(Snapshot, EveryListedKindWithItsValue) {
    TPanel panel(nullptr);
    auto* upDown = make<TUpDown>(&panel, "UDPoziom");
    // The maximum is raised first, so that a position of 200 is within the range when it is set.
    upDown->Max = 300;
    upDown->Position = 200;
    auto* combo = make<TComboBox>(&panel, "CBSzybkosc");
    combo->Style = csDropDownList;
    for (const char* item : {"wolno", "normalnie", "szybko"}) combo->Items->Add(item);
    combo->ItemIndex = 1;
    make<TCheckBox>(&panel, "CkMysz");
    make<TRadioButton>(&panel, "RBPary")->Checked = true;
    make<TRadioGroup>(&panel, "RGNic");
    make<TLabel>(&panel, "LPoziom")->Caption = "Poziom";
    make<TButton>(&panel, "BOk");
    // A combo box gives the chosen text, not its index; a radio group gives the index, -1 with
    // nothing chosen. Label and button are left out.
    EXPECT_EQ(snapshotOf(&panel), "CBSzybkosc=normalnie; CkMysz=0; RBPary=1; RGNic=-1; UDPoziom=200; ");
}

TEST(Snapshot, OnlyGroupBoxesAndPanelsAreWalked) {
    TPanel panel(nullptr);
    auto* group = make<TGroupBox>(make<TPanel>(&panel, "PInner"), "GBMaterial");
    make<TRadioButton>(group, "RBZdania")->Checked = true;
    make<TCheckBox>(make<TButton>(&panel, "BHolder"), "CkInButton");
    make<TCheckBox>(make<TOwnPanel>(&panel, "POwn"), "CkInOwnPanel");
    make<TOwnEdit>(&panel, "EOwn")->Text = "7";
    auto* radioGroup = make<TRadioGroup>(&panel, "RGWybor");
    radioGroup->ItemIndex = 2;
    make<TCheckBox>(radioGroup, "CkInRadioGroup");
    // The radio button is found two containers down, and the containers themselves leave no entry.
    // A radio group gives its own value, but the check box inside it is not reached.
    EXPECT_EQ(snapshotOf(&panel), "RBZdania=1; RGWybor=2; ");
}

TEST(Snapshot, APanelWithNothingListedGivesTheEmptyText) {
    TPanel panel(nullptr);
    make<TLabel>(&panel, "LTytul");
    EXPECT_EQ(snapshotOf(&panel), "");
}

TEST(Snapshot, TheTrainingsPropsComeFromTheSettingsPanel) {
    TPanel panel(nullptr);
    make<TEdit>(&panel, "KolvarieDremataEPoziom")->Text = "3";
    make<TCheckBox>(&panel, "KolvarieDremataCkPoziom")->Checked = true;
    CBaseScenario scenario;
    scenario.beginTraining();
    // The panel is set after beginTraining and still counts, as its values are read when the
    // training closes.
    scenario.settingsPanel = &panel;
    scenario.closeTraining();
    EXPECT_EQ(scenario.trainingResults.props, "KolvarieDremataCkPoziom=1; KolvarieDremataEPoziom=3; ");
}

}  // namespace
