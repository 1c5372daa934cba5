// The up-down control and its associated edit.
#include "ComCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

#include <gtest/gtest.h>
#include <QTest>
#include <QWindow>

namespace {

// The form owns the controls made with its address, so it is declared first and constructed before
// them. The handlers append to log, which lets a test compare the order of focus, mouse and click
// events.
struct UpDown : ::testing::Test {
    TForm form{nullptr};
    TEdit* other = new TEdit(&form);
    TEdit* edit = new TEdit(&form);
    TUpDown* upDown = new TUpDown(&form);
    std::vector<std::string> log;

    void SetUp() override {
        form.SetBounds(0, 0, 300, 200);
        for (TEdit* e : {other, edit}) e->Parent = &form;
        upDown->Parent = &form;
        edit->SetBounds(137, 93, 25, 21);
        upDown->Min = 1;
        upDown->Max = 100;
        upDown->Position = 30;
        upDown->Increment = 5;
        // Associating comes after Position is set: it writes the 30 into the edit, and a later
        // change of Position alone leaves the text as it is.
        upDown->Associate = edit;
        other->OnExit = [this](TObject*) { log.push_back("other exit"); };
        edit->OnEnter = [this](TObject*) { log.push_back("edit enter"); };
        upDown->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
            // Logs Position as it stands before the step, so the entry shows that mouse down comes
            // first.
            log.push_back("down " + std::to_string(upDown->Position()));
        };
        upDown->OnClick = [this](TObject*, TUDBtnType b) {
            log.push_back(std::string(b == btNext ? "next " : "prev ") + edit->Text().c_str());
        };
        form.Show();  // the first edit has the focus now
        log.clear();
    }
};

}  // namespace

TEST_F(UpDown, AssociatingWritesThePositionAndSitsAgainstTheEdit) {
    EXPECT_EQ(edit->Text(), "30");
    // The edit's right edge: 137 + 25 = 162.
    EXPECT_EQ(upDown->Left(), 162);
    EXPECT_EQ(upDown->Top(), 93);
    EXPECT_EQ(upDown->Height(), edit->Height());
}

TEST_F(UpDown, AClickFocusesTheEditThenRaisesMouseDownThenStepsFromTheEditsNumber) {
    ASSERT_TRUE(other->Focused());
    edit->Text = "42";  // the number shown, not Position, is stepped
    // The point is in window coordinates, 8 right of the control's left edge (162) and 3 below its
    // top (93), so it falls in the upper half of the 21 pixels, on the next button.
    QTest::mouseClick(upDown->Widget()->window()->windowHandle(), Qt::LeftButton, {}, QPoint(170, 96));
    EXPECT_EQ(log, (std::vector<std::string>{"other exit", "edit enter", "down 30", "next 47"}));
    EXPECT_EQ(upDown->Position(), 47);
    EXPECT_TRUE(edit->Focused());
}

TEST_F(UpDown, StepsStopAtTheLimitsAndStillRaiseOnClick) {
    // With an increment of 5, 98 gives 103, held to 100, and 3 gives -2, held to 1.
    struct {
        const char* text;
        TUDBtnType button;
        const char* result;
    } cases[] = {
        {"98", btNext, "100"},         {"100", btNext, "100"},       {"3", btPrev, "1"}, {"1", btPrev, "1"},
        {"  7", btNext, "12"},                                        // blanks before a number
        {"x", btNext, "35"},                                          // no number shown: from Position (30)
        {"2147483647", btNext, "100"}, {"-2147483648", btPrev, "1"},  // no overflow past the int range
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.text);
        // Reset for each case, since the press before changed it and the case without a number
        // steps from it: 30 + 5 = 35.
        upDown->Position = 30;
        edit->Text = c.text;
        log.clear();
        upDown->Press(c.button);
        EXPECT_EQ(edit->Text(), c.result);
        EXPECT_EQ(IntToStr(upDown->Position), c.result);
        // Only the last entry is compared, as the press also logs the mouse down before it.
        EXPECT_EQ(log.back(), std::string(c.button == btNext ? "next " : "prev ") + c.result);
    }
}

TEST_F(UpDown, PositionIsKeptApartFromTheEditAndIsSixteenBit) {
    edit->Text = "5";
    EXPECT_EQ(upDown->Position(), 30);
    upDown->Position = 3;
    EXPECT_EQ(edit->Text(), "5");
    upDown->Max = 0;  // below Min, and Position outside the range: both kept
    upDown->Position = 0;
    EXPECT_EQ(upDown->Max(), 0);
    EXPECT_EQ(upDown->Position(), 0);
    upDown->Max = 70000;
    // A 16-bit short keeps 70000 - 65536 = 4464.
    EXPECT_EQ(upDown->Max(), static_cast<short>(70000));
}

TEST_F(UpDown, ARightClickRaisesMouseDownWithoutAStep) {
    log.clear();
    upDown->Press(btNext, mbRight);
    EXPECT_EQ(log, (std::vector<std::string>{"other exit", "edit enter", "down 30"}));
    EXPECT_EQ(edit->Text(), "30");
}

TEST_F(UpDown, TheEditMayGoFirst) {
    delete edit;
    upDown->OnClick = nullptr;  // the fixture's handler reads the edit
    upDown->Press(btNext);      // no edit to read or write any more
    // Without an edit the step starts from Position: 30 + 5.
    EXPECT_EQ(upDown->Position(), 35);
    EXPECT_EQ(upDown->Associate(), nullptr);
}
