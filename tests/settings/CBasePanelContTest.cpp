// The generic settings form on its own: the naming pass, the dialog buttons
// and the basic group's rows for the flags this module does not use.
#include "CBasePanelCont.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Adds nothing to TPanel, so that only its exact type differs: a container the naming pass must
// rename but not enter.
class DerivedPanel : public TPanel {
public:
    using TPanel::TPanel;
};

// A form without the two optional rows, and an owner for the controls the tests put on it.
struct BaseForm : ::testing::Test {
    // The control belongs to the fixture's owner, while the parent only contains it. With the
    // default empty name it counts as unnamed for the naming pass.
    template <class T>
    T* make(TWinControl* parent, const char* name = "") {
        auto* c = new T(&owner);
        c->Name = name;
        c->Parent = parent;
        return c;
    }
    static std::string name(const TComponent* c) { return c->GetName().c_str(); }

    // Declared before the form, so the form is destroyed first, while the controls that make()
    // placed on it still exist.
    TComponent owner{nullptr};
    // The two false flags leave out the replay row and the minimum-tasks row; the test of both
    // rows passes true for them.
    CBasePanelCont form{nullptr, false, false, true, true, true, true, true};
};

TEST_F(BaseForm, NamingPassPrefixesNumbersAndDescendsIntoExactContainersOnly) {
    auto* outer = make<TPanel>(&form, "Outer");
    auto* inner = make<TPanel>(outer);
    auto* shape = make<TShape>(inner);
    auto* label = make<TLabel>(inner);
    auto* box = make<TCheckBox>(inner, "CkA");
    // The unnamed panel, shape and label take the numbers 0, 1 and 2. The check box has a name, so
    // it gains the prefix and uses up no number.
    form.prefixControlNames(outer, "P");
    EXPECT_EQ((std::vector<std::string>{name(inner), name(shape), name(label), name(box)}),
              (std::vector<std::string>{"P0", "P1", "P2", "PCkA"}));
    // The pass renames the children, not the parent.
    EXPECT_EQ(name(outer), "Outer");

    auto* second = make<TPanel>(&form);
    auto* derived = make<DerivedPanel>(second);
    auto* hidden = make<TCheckBox>(derived, "X");
    auto* group = make<TGroupBox>(second);
    auto* inGroup = make<TRadioButton>(group, "Y");
    auto* unnamedInGroup = make<TEdit>(group);
    form.prefixControlNames(second, "P");
    // The counter goes on from the first pass.
    EXPECT_EQ(name(derived), "P3");
    // The derived panel was renamed as a child of the second panel, but its own contents were not
    // visited.
    EXPECT_EQ(name(hidden), "X");
    EXPECT_EQ(name(group), "P4");
    EXPECT_EQ(name(inGroup), "PY");
    EXPECT_EQ(name(unnamedInGroup), "P5");
    // Three numbers from the first pass and three from the second, for the derived panel, the
    // group and the unnamed edit.
    EXPECT_EQ(form.nameCounter, 6);
}

TEST_F(BaseForm, DialogButtonsBelowThePanelAndOnlyOnePair) {
    auto* panel = make<TPanel>(&form);
    panel->SetBounds(10, 20, 300, 100);
    form.createDialogButtons(panel, &form);
    // The repeated call must find the first pair and add nothing, or the count below would be 4.
    form.createDialogButtons(panel, &form);

    std::vector<TButton*> buttons;
    for (int i = 0; i < form.ControlCount; ++i)
        if (auto* b = dynamic_cast<TButton*>(form.Controls[i])) buttons.push_back(b);
    EXPECT_EQ(buttons.size(), 2u);
    // The panel's right edge is at 10 + 300 = 310 and its bottom at 20 + 100 = 120. This button
    // ends at that edge, 230 + 80, and starts 8 below the bottom; the other ends at 142 + 80 =
    // 222, which leaves 8 between the two.
    EXPECT_EQ((std::vector<int>{form.BZastosuj->Left, form.BZastosuj->Top, form.BZastosuj->Width}),
              (std::vector<int>{230, 128, 80}));
    EXPECT_EQ((std::vector<int>{form.BAnuluj->Left, form.BAnuluj->Top, form.BAnuluj->Width}),
              (std::vector<int>{142, 128, 80}));
    EXPECT_EQ(panel->BevelInner(), bvLowered);
    EXPECT_EQ(panel->BevelOuter(), bvNone);
}

TEST_F(BaseForm, DialogButtonsNeedBothPanelAndForm) {
    auto* panel = make<TPanel>(&form);
    // With either argument null the call must change nothing at all: no button is made, and the
    // border and bevel keep the values they had.
    form.createDialogButtons(nullptr, &form);
    form.createDialogButtons(panel, nullptr);
    EXPECT_EQ(form.BZastosuj, nullptr);
    EXPECT_EQ(form.BAnuluj, nullptr);
    EXPECT_EQ(form.BorderStyle(), bsSizeable);
    EXPECT_EQ(panel->BevelOuter(), bvRaised);
}

// The rows the module leaves out: the replay row, the minimum-tasks row,
// with every box shown.
TEST_F(BaseForm, BasicGroupWithBothOptionalRows) {
    CBasePanelCont full(nullptr, true, true, true, true, true, true, true);
    auto* panel = make<TPanel>(&full);
    panel->SetBounds(0, 0, 608, 385);
    // With -1 for both height and row step the form uses its own, here 227 and 24. The check box
    // of row n stands at 5 + 24 * n: corrections in row 4 at 101, replay in row 6 at 149.
    full.createBasicGroup(panel, &owner, clWhite, -1, -1);
    EXPECT_EQ(full.PUstawieniaPodstawowe->Height(), 227);
    EXPECT_EQ(full.CkLiczbaPoprawek->Top(), 101);
    EXPECT_EQ(full.LMinLiczbaZadan->Top(), 125);
    EXPECT_EQ(full.LMinLiczbaZadan->Width(), 160);
    EXPECT_EQ(full.CkLiczbaPowtPrez->Top(), 149);
    EXPECT_EQ(full.LInformacja->Top(), 174);
    EXPECT_EQ(full.LSzybkosc->Top(), 198);
    EXPECT_EQ(full.CBSzybkosc->Top(), 196);
    EXPECT_EQ(full.ShapeDol->Top(), 157);

    EXPECT_EQ(full.EMinLiczbaZadan->GetText(), "1");
    // The edit is centred on its label's height, whatever height the edit itself has.
    EXPECT_EQ(full.EMinLiczbaZadan->Top(),
              full.LMinLiczbaZadan->Top + (full.LMinLiczbaZadan->Height - full.EMinLiczbaZadan->Height) / 2);
    EXPECT_EQ(full.UDMinLiczbaZadan->Associate(), full.EMinLiczbaZadan);
    EXPECT_TRUE(static_cast<bool>(full.EMinLiczbaZadan->OnExit));
    // The replay count changes only through its up-down.
    EXPECT_EQ(full.ELiczbaPowtPrez->GetText(), "2");
    EXPECT_TRUE(full.ELiczbaPowtPrez->ReadOnly());
    EXPECT_FALSE(static_cast<bool>(full.ELiczbaPowtPrez->OnEnter));
    EXPECT_FALSE(static_cast<bool>(full.ELiczbaPowtPrez->OnExit));
    // The position has to agree with the text "2" checked above, since the two show the same
    // count.
    EXPECT_EQ(
        (std::vector<int>{full.UDLiczbaPowtPrez->Min, full.UDLiczbaPowtPrez->Max, full.UDLiczbaPowtPrez->Position}),
        (std::vector<int>{0, 4, 2}));
    // Unticking the box must disable the edit and its up-down together, or the count could still
    // be changed.
    full.CkLiczbaPowtPrez->Checked = false;
    EXPECT_FALSE(full.ELiczbaPowtPrez->Enabled());
    EXPECT_FALSE(full.UDLiczbaPowtPrez->Enabled());
}

TEST_F(BaseForm, BasicGroupTakesTheGivenHeightAndRowStep) {
    auto* panel = make<TPanel>(&form);
    form.createBasicGroup(panel, &owner, clWhite, 250, 30);
    EXPECT_EQ(form.PUstawieniaPodstawowe->Height(), 250);
    // The same rule with a step of 30: the level is row 1, at 5 + 30, and the corrections are row
    // 4, at 5 + 120.
    EXPECT_EQ(form.CkPoziom->Top(), 35);
    EXPECT_EQ(form.CkLiczbaPoprawek->Top(), 125);
    // Without the optional rows the information label moves up to row 5, at 6 + 5 * 30; with both
    // of them it was row 7, at 6 + 7 * 24 = 174.
    EXPECT_EQ(form.LInformacja->Top(), 156);
    EXPECT_EQ(form.ShapeSrodek->Height(), 187);
    EXPECT_EQ(form.ShapeSrodek->Top(), 50);
    // No optional row asked for: their members stay empty.
    EXPECT_EQ(form.CkLiczbaPowtPrez, nullptr);
    EXPECT_EQ(form.EMinLiczbaZadan, nullptr);
    // Every box shown, every stand-in label hidden.
    for (TCheckBox* b : {form.CkPoziom, form.CkCzasTreningu, form.CkCzasReakcji, form.CkLiczbaPoprawek})
        EXPECT_TRUE(b->Visible());
    for (TLabel* l : {form.LPoziom, form.LCzasTreningu, form.LCzasReakcji, form.LLiczbaPoprawek})
        EXPECT_FALSE(l->Visible());
}

}  // namespace
