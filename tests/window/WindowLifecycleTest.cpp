// Showing, resizing and closing the window: the start of a training, the
// hand-over of its results and the two closing log lines.
#include "WindowFixture.h"

#include "ControlPanel.h"
#include "InfoPanel.h"
#include "LiveAllocations.h"
#include "ModalRunner.h"
#include "TGotowe.h"
#include "TLInfo.h"

#include <QApplication>

#include <algorithm>
#include <cmath>

using windowtest::handedOver;
using windowtest::RowName;

using WindowLifecycle = WindowTest;

TEST_F(WindowLifecycle, ShowStartsTheInstructionWithTheBarAlongTheBottom) {
    show();
    EXPECT_EQ(state(), TKolvarieDremataMainForm::tsInstruction);
    // Integer division gives 2. The state lasts one tick longer than its countdown, which is why
    // the tests tick 3 times to reach the first task.
    EXPECT_EQ(task().countdown, 5 / 2);
    EXPECT_EQ(info(), "Proszę wpisać brakujące litery.");
    EXPECT_EQ(window->infoLabel()->Font->Size, 32);
    EXPECT_EQ(window->infoLabel()->Top, 256);
    ASSERT_NE(window->controlBar, nullptr);
    EXPECT_EQ(window->controlBar->Width, 1024);
    EXPECT_EQ(window->controlBar->Height, 96);
    // 672 + 96 = 768, so the bar ends at the lower edge of a window 768 high.
    EXPECT_EQ(window->controlBar->Top, 672);
    EXPECT_EQ(window->Font->Size, 38);
    EXPECT_FALSE(window->PCenter->Visible);
    EXPECT_TRUE(window->TimerSec->Enabled);
    EXPECT_EQ(window->WindowState(), wsMaximized);
    EXPECT_EQ(window->BorderStyle(), bsNone);
}

// The first Esc starts the end and the second closes the window without waiting for it. The single
// tick before them gives the work time of one second.
TEST_F(WindowLifecycle, EscDuringTheInstructionHandsOverAnEmptyTrainingOnce) {
    show();
    tick();
    press(VK_ESCAPE);
    EXPECT_EQ(state(), TKolvarieDremataMainForm::tsEnding);
    EXPECT_EQ(info(), "KONIEC TRENINGU");
    press(VK_ESCAPE);
    ASSERT_EQ(handedOver().size(), 1u);
    const TRN_RESULTS& r = handedOver()[0];
    EXPECT_EQ(r.total, 0);
    EXPECT_TRUE(r.usrBreak);
    EXPECT_EQ(r.percent, 0.0);
    EXPECT_EQ(r.hostValue1, 7);
    EXPECT_EQ(r.hostValue2, 9);
    // 100 and 0 are the starting values of the lowest and the highest level; no finished task has
    // replaced them.
    EXPECT_EQ(lastLogLine("Ustawienia:"),
              "09:00:01 > Ustawienia: LevelStart=100;LevelStop=0;Correct=0;Incorrect=0;Total=0;TimeExp=0;");
    const std::string close = lastLogLine("Zamknięcie:");
    const std::string head = "09:00:01 > Zamknięcie: Ekranow=0;CzasPracy=00:00:01;Percent=0;UsrBreak=1;Props=";
    // The settings between head and tail are left unchecked here, so only the fixed start and the
    // last 9 characters are compared.
    EXPECT_EQ(close.substr(0, head.size()), head);
    EXPECT_EQ(close.substr(close.size() - 9), ";Script=;");
    EXPECT_EQ(window->controlBar, nullptr);
}

// The first cell frame cannot be made: the box names the place, the window
// closes, and the empty training is logged and handed over once, with and
// without the modal loop of a real training.
namespace {
// One row of the parameterised test; the name becomes the suffix of the test's name.
struct Loop {
    const char* name;
    bool modal;
};
const Loop Loops[] = {{"Modal", true}, {"Modeless", false}};
}  // namespace

class FailedCellCreation : public WindowTest, public ::testing::WithParamInterface<Loop> {};

TEST_P(FailedCellCreation, ClosesAndHandsOverAnEmptyTrainingOnce) {
    const bool modal = GetParam().modal;
    // Answers the error box with OK and records it, in place of the fixture's responder, which
    // would cancel.
    DialogResponder boxes{mrOk};
    prepare();
    // Armed only now, because it hits the next allocation of this size: the window is already
    // built, so the first cell frame made while showing is the one that fails. Where a sanitizer
    // owns operator new this cannot be arranged, and the test is skipped.
    if (!failNextAllocationOf(sizeof(TShape))) GTEST_SKIP() << "operator new is the sanitizer's";
    // The modal loop must end by itself with mrCancel; its step only keeps the clock going.
    if (modal)
        EXPECT_EQ(RunModal(window, [this] { tick(); }), mrCancel);
    else
        window->Show();
    EXPECT_FALSE(window->Visible);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(std::string(boxes.shown[0].text.c_str()),
              "Błąd alokacji pamieci.\nModuł: zol_KolvarieDremata:MainForm:FormShow.");
    ASSERT_EQ(handedOver().size(), 1u);
    EXPECT_EQ(handedOver()[0].total, 0);
    // The failure closed the window, not the user, so usrBreak stays false, unlike after Esc.
    EXPECT_FALSE(handedOver()[0].usrBreak);
    // The time is still 09:00:00 in both rows: the window closes while it is being shown, before a
    // tick.
    EXPECT_EQ(lastLogLine("Ustawienia:"),
              "09:00:00 > Ustawienia: LevelStart=100;LevelStop=0;Correct=0;Incorrect=0;Total=0;TimeExp=0;");
    const std::string head = "09:00:00 > Zamknięcie: Ekranow=0;CzasPracy=00:00:00;Percent=0;UsrBreak=0;Props=";
    EXPECT_EQ(lastLogLine("Zamknięcie:").substr(0, head.size()), head);
    EXPECT_EQ(window->controlBar, nullptr);
    // Nothing reaches the freed controls afterwards.
    tick();
    press(VK_ESCAPE);
    EXPECT_EQ(handedOver().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Loops, FailedCellCreation, ::testing::ValuesIn(Loops), RowName);

TEST_F(WindowLifecycle, WithTheTouchScreenThePointerIsHiddenForTheTrainingOnly) {
    settings().CkEkran->Checked = true;
    show();
    EXPECT_EQ(Screen->Cursor(), crNone);
    // One Esc would only reach the end message; the second closes the window, and that gives the
    // pointer back.
    press(VK_ESCAPE);
    press(VK_ESCAPE);
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

// The limit bites only above 60 minutes: 45 minutes stay 2700 seconds, while 1380 minutes, 23
// hours, are cut to 3600.
TEST_F(WindowLifecycle, TrainingTimeIsAtMostOneHour) {
    const struct {
        int minutes;
        int seconds;
    } cases[] = {{45, 45 * 60}, {60, 3600}, {1380, 3600}};
    for (const auto& c : cases) {
        window->scenario.properties.trainingTime = c.minutes;
        // The method returns a fraction of a day. An hour is 1/24, which has no exact binary form,
        // hence the rounding.
        EXPECT_EQ(std::llround(window->trainingTime() * SecsPerDay), c.seconds) << c.minutes;
    }
}
