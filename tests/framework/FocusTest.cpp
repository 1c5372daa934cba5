// Focus moves within a form: exit before enter, Tab order, and message boxes
// opened from an exit handler.
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

struct FocusMoves : ::testing::Test {
    TForm form{nullptr};
    TEdit* edits[3];
    std::vector<std::string> log;

    void SetUp() override {
        form.SetBounds(0, 0, 300, 200);
        for (int i = 0; i < 3; ++i) {
            edits[i] = new TEdit(&form);
            edits[i]->Parent = &form;
            edits[i]->SetBounds(10, 10 + 30 * i, 80, 21);
            std::string n = std::to_string(i);
            edits[i]->OnEnter = [this, n](TObject*) { log.push_back("enter " + n); };
            edits[i]->OnExit = [this, n](TObject*) { log.push_back("exit " + n); };
        }
        form.Show();
        QApplication::setActiveWindow(form.Widget());
    }

    void clickEdit(int i) {
        QTest::mouseClick(form.Widget()->windowHandle(), Qt::LeftButton, {}, QPoint(20, 15 + 30 * i));
    }
    void pressTab(Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    }
};

}  // namespace

TEST_F(FocusMoves, TheFirstControlGetsTheFocusOnShowAndMovesRaiseExitThenEnter) {
    EXPECT_EQ(log, (std::vector<std::string>{"enter 0"}));
    EXPECT_EQ(QApplication::focusWidget(), edits[0]->Widget());
    log.clear();
    clickEdit(2);  // by the mouse
    pressTab();    // along the focus order, wrapping
    pressTab(Qt::ShiftModifier);
    edits[1]->SetFocus();  // by the program
    edits[1]->SetFocus();  // already there: nothing
    EXPECT_EQ(log, (std::vector<std::string>{"exit 0", "enter 2", "exit 2", "enter 0", "exit 0", "enter 2", "exit 2",
                                             "enter 1"}));
    EXPECT_EQ(form.ActiveControl(), edits[1]);
}

TEST_F(FocusMoves, TabFollowsTabOrderAndSkipsWhatCannotTakeTheFocus) {
    edits[2]->TabOrder = 0;  // focus order now 2, 0, 1
    edits[1]->Enabled = false;
    log.clear();
    edits[2]->SetFocus();
    pressTab();
    pressTab();  // past the disabled one, round to the start
    EXPECT_EQ(log, (std::vector<std::string>{"exit 0", "enter 2", "exit 2", "enter 0", "exit 0", "enter 2"}));
}

TEST_F(FocusMoves, AMessageBoxFromAnExitHandlerCausesNoFurtherMoves) {
    // As the numeric edit check does: a box, then the text put back.
    edits[0]->Text = "4a";
    edits[0]->OnExit = [this](TObject*) {
        log.push_back("exit 0");
        MessageDlg("Nieprawidłowa wartość: 4a.", mtError, TMsgDlgButtons() << mbCancel, 0);
        edits[0]->Text = "7";
    };
    // A real box, closed as a user would.
    QTimer::singleShot(0, [] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    log.clear();
    clickEdit(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"exit 0", "enter 1"}));
    EXPECT_EQ(edits[0]->Text(), "7");
    EXPECT_TRUE(edits[1]->Focused());
    // The window's focus comes back with its activation, raising nothing.
    QApplication::setActiveWindow(form.Widget());
    EXPECT_EQ(QApplication::focusWidget(), edits[1]->Widget());
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(FocusMoves, LosingTheWindowsActivationIsNoFocusMove) {
    TForm other(nullptr);
    auto* edit = new TEdit(&other);
    edit->Parent = &other;
    log.clear();
    other.Show();
    QApplication::setActiveWindow(other.Widget());
    QApplication::setActiveWindow(form.Widget());
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(edits[0]->Focused());
}

TEST(Focus, AFocusedControlMovedToAnotherWindowLeavesTheOldOnesFocus) {
    // As when a panel is handed to the host's window: the edit that had the
    // focus goes with it, and later focus moves in the old window must not
    // raise its OnExit after it is gone.
    TForm first(nullptr), second(nullptr);
    auto* panel = new TPanel(nullptr);
    panel->Parent = &first;
    auto* edit = new TEdit(panel);
    edit->Parent = panel;
    first.Show();
    ASSERT_TRUE(edit->Focused());
    panel->Parent = &second;
    EXPECT_EQ(first.ActiveControl(), nullptr);
    delete panel;
    auto* other = new TEdit(&first);
    other->Parent = &first;
    int enters = 0;
    other->OnEnter = [&](TObject*) { ++enters; };
    other->SetFocus();
    EXPECT_EQ(enters, 1);
}
