// A control that is disabled, or whose parent is, takes no mouse or key
// input, whatever its kind: clicks and keys given through the window reach
// none of its handlers.
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

#include <gtest/gtest.h>
#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

namespace {

// A control derived straight from TWinControl, with the framework's widget.
class BareControl : public TWinControl {
public:
    using TWinControl::TWinControl;
};

struct DisabledInput : ::testing::Test {
    TForm form{nullptr};
    TPanel* holder = new TPanel(&form);  // the parent of everything below
    TEdit* edit = new TEdit(&form);
    TUpDown* upDown = new TUpDown(&form);
    TButton* button = new TButton(&form);
    TCheckBox* check = new TCheckBox(&form);
    TPanel* panel = new TPanel(&form);
    BareControl* bare = new BareControl(&form);
    std::vector<std::string> log;

    void SetUp() override {
        form.SetBounds(0, 0, 400, 200);
        holder->Parent = &form;
        holder->SetBounds(0, 0, 400, 200);
        holder->BevelOuter = bvNone;
        for (TWinControl* c : std::initializer_list<TWinControl*>{edit, upDown, button, check, panel, bare})
            c->Parent = holder;
        edit->SetBounds(10, 10, 40, 21);
        upDown->Max = 100;
        upDown->Position = 30;
        upDown->Associate = edit;
        button->SetBounds(10, 50, 75, 25);
        check->SetBounds(10, 90, 97, 17);
        panel->SetBounds(150, 10, 60, 40);
        bare->SetBounds(150, 60, 60, 40);
        upDown->OnClick = [this](TObject*, TUDBtnType) { log.push_back("up-down step"); };
        for (TWinControl* c : std::initializer_list<TWinControl*>{edit, upDown, button, check, panel, bare}) {
            std::string name = c->ClassName().c_str();
            c->OnMouseDown = [this, name](TObject*, TMouseButton, TShiftState, int, int) {
                log.push_back(name + " down");
            };
            c->OnKeyDown = [this, name](TObject*, WORD&, TShiftState) { log.push_back(name + " key"); };
            if (c != upDown) c->OnClick = [this, name](TObject*) { log.push_back(name + " click"); };
        }
        form.Show();
    }

    // A click through the window near each control's left edge (on a check
    // box's box, on an up-down's upper arrow), and a key
    // given to each control's widget, as the platform delivers them.
    void giveInput() {
        for (TWinControl* c : std::initializer_list<TWinControl*>{edit, upDown, button, check, panel, bare}) {
            QPoint at(c->Left() + 6, c->Top() + c->Height() / 3);
            QTest::mouseClick(form.Widget()->windowHandle(), Qt::LeftButton, {}, at);
            QTest::keyClick(c->Widget(), Qt::Key_A);
        }
    }
};

}  // namespace

TEST_F(DisabledInput, EnabledControlsTakeTheInput) {
    giveInput();
    for (const char* expected : {"TEdit down", "TEdit key", "TUpDown down", "up-down step", "TButton down",
                                 "TButton click", "TCheckBox click", "TPanel click", "BareControl click"})
        EXPECT_NE(std::find(log.begin(), log.end(), expected), log.end()) << expected;
    EXPECT_EQ(upDown->Position(), 31);
    EXPECT_TRUE(check->Checked());
}

TEST_F(DisabledInput, ADisabledControlTakesNone) {
    for (TWinControl* c : std::initializer_list<TWinControl*>{edit, upDown, button, check, panel, bare})
        c->Enabled = false;
    giveInput();
    EXPECT_EQ(log, std::vector<std::string>{});
    EXPECT_EQ(std::string(edit->Text().c_str()), "30");
    EXPECT_EQ(upDown->Position(), 30);
    EXPECT_FALSE(check->Checked());
}

TEST_F(DisabledInput, AControlInADisabledParentTakesNone) {
    holder->Enabled = false;
    giveInput();
    EXPECT_EQ(log, std::vector<std::string>{});
    EXPECT_EQ(std::string(edit->Text().c_str()), "30");
    EXPECT_EQ(upDown->Position(), 30);
}
