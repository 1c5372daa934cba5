// A training's steps as the patient meets them: the marks and captions of
// a correction in either mode, the reaction time's run-down, a pause, the
// level messages, and a training run in the window's own modal loop. The
// results of whole trainings are checked in TrainingTest.cpp.
#include "WindowFixture.h"

#include "ModalRunner.h"

#include <cmath>

using windowtest::handedOver;
using windowtest::RowName;

using Correction = WindowTest;
using TaskTimes = WindowTest;
using ModalTraining = WindowTest;

TEST_F(Correction, DetectionKeepsTheLettersForTheCorrection) {
    settings().CkInformacjaSluchowa->Checked = true;
    show();
    tick(3);
    answerAfter(2, "ciemma");
    tick();
    EXPECT_EQ(state(), TKolvarieDremataMainForm::tsWrongDetection);
    EXPECT_TRUE(window->rowFrame(0)->Visible);
    EXPECT_EQ(window->rowFrame(0)->Pen->Color, RGB(255, 0, 0));
    EXPECT_TRUE(window->LDobrzeZle->Visible);
    EXPECT_EQ(window->LDobrzeZle->Caption(), AnsiString("ŹLE!"));
    EXPECT_EQ(window->controlBar->feedback->Caption(), AnsiString("ŹLE"));
    tick(3);
    EXPECT_EQ(state(), TKolvarieDremataMainForm::tsBeforeCorrection);
    EXPECT_EQ(window->controlBar->feedback->Caption(), AnsiString("PROSZĘ POPRAWIĆ"));
    tick(2);
    ASSERT_EQ(state(), TKolvarieDremataMainForm::tsAnswering);
    EXPECT_EQ(cells(), "ciemma");
    EXPECT_FALSE(window->rowFrame(0)->Visible);
    arrow(VK_LEFT);
    type("n");
    EXPECT_EQ(cells(), "ciemna");
    tick(2);
    press(VK_RETURN);
    tick();
    EXPECT_EQ(state(), TKolvarieDremataMainForm::tsAnswerShown);
    EXPECT_EQ(window->rowFrame(0)->Pen->Color, RGB(23, 198, 19));
    const std::vector<std::string> expected = {"Proszę wpisać brakujące litery.wav", "_ping_zle.wav",
                                               "proszę poprawić.wav", "_ping_dobrze.wav"};
    EXPECT_EQ(sounds(), expected);
}

TEST_F(Correction, AnalysisEmptiesTheWrongCellAndPutsTheCursorOnIt) {
    settings().RBAnaliza->Checked = true;
    show();
    tick(3);
    answerAfter(2, "ciemma");
    tick();
    EXPECT_EQ(state(), TKolvarieDremataMainForm::tsWrongAnalysis);
    EXPECT_TRUE(window->outerFrame(0, 4)->Visible);
    EXPECT_EQ(window->outerFrame(0, 4)->Pen->Color, RGB(255, 0, 0));
    EXPECT_FALSE(window->outerFrame(0, 3)->Visible);
    tick(3);
    EXPECT_EQ(cells(), "ciem_a");
    tick(2);
    ASSERT_EQ(state(), TKolvarieDremataMainForm::tsAnswering);
    EXPECT_EQ(task().activeLetter, 4);
    EXPECT_TRUE(window->outerFrame(0, 4)->Visible);
    // The marks gave back what they took: the cells stand where they were.
    EXPECT_EQ(window->cellLabel(0, 4)->Left, window->outerFrame(0, 4)->Left + 10 + 2);
    type("n");
    EXPECT_EQ(cells(), "ciemna");
    press(VK_RETURN);
    tick();
    EXPECT_TRUE(task().correct);
}

TEST_F(TaskTimes, AReactionTimeRunsOutAtItsSecondAfterTheLimit) {
    settings().CkInformacjaSluchowa->Checked = true;
    settings().CkCzasReakcji->Checked = true;
    settings().ECzasReakcji->Text = "1";
    show();
    tick(3);
    tick(60);
    EXPECT_EQ(state(), TKolvarieDremataMainForm::tsAnswering);
    tick();
    EXPECT_EQ(state(), TKolvarieDremataMainForm::tsTimeOver);
    EXPECT_EQ(TimeToStr(Time()), AnsiString("09:01:04"));
    EXPECT_EQ(window->TimerOpoznienie->Interval(), 15u);
    for (int k = 1; k <= 51; ++k) {
        ASSERT_TRUE(window->TimerOpoznienie->Enabled) << k;
        window->TimerOpoznienie->Tick();
        if (k <= 50) {
            EXPECT_NEAR(window->clockFraction, 1.0f - 0.02f * k, 1e-5) << k;
        }
    }
    EXPECT_FALSE(window->TimerOpoznienie->Enabled);
    EXPECT_EQ(window->timeOverClock()->getFraction(), 0.0f);
    tick();
    EXPECT_EQ(info(), "MINĄŁ CZAS");
    EXPECT_FALSE(window->PCenter->Visible);
    EXPECT_EQ(window->controlBar->feedback->Caption(), AnsiString("MINĄŁ CZAS"));
    tick(2);
    EXPECT_EQ(state(), TKolvarieDremataMainForm::tsAnswerShown);
    EXPECT_EQ(window->TimerOpoznienie->Interval(), 200u);
    EXPECT_EQ(cells(), "ciemna");
    const std::vector<std::string> expected = {"Proszę wpisać brakujące litery.wav", "minął czas.wav",
                                               "prawidłowe wykonanie.wav"};
    EXPECT_EQ(sounds(), expected);
}

namespace {
// How the time-over wait ends: after so many steps of the clock's run-down,
// by its countdown or by a resize.
struct WayOutOfTheTimeOver {
    const char* name;
    int runDownSteps;  // steps of the run-down before the wait ends
    bool resize;       // the wait ends by a resize, not by its countdown
};
const WayOutOfTheTimeOver WaysOutOfTheTimeOver[] = {
    {"WholeRunDownThenTheWaitRunsOut", 51, false},
    {"WholeRunDownThenAResize", 51, true},
    {"AResizeCutsTheRunDownShort", 10, true},
    {"TheWaitRunsOutBeforeTheRunDown", 0, false},
};
}  // namespace

// The clock's run-down borrows the cursor keys' throttle timer at 15 ms.
// However the time-over wait ends, the next task's cursor keys find it
// back at 200 ms: the cursor moves at most once per 200 ms.
class ArrowThrottle : public WindowTest, public ::testing::WithParamInterface<WayOutOfTheTimeOver> {};

TEST_P(ArrowThrottle, IsBackAt200MsAfterTheTimeOver) {
    const WayOutOfTheTimeOver& c = GetParam();
    settings().EPoziom->Text = "2";
    settings().CkCzasReakcji->Checked = true;
    settings().ECzasReakcji->Text = "1";
    show();
    tick(3);
    tickUntilLeft(TKolvarieDremataMainForm::tsAnswering);
    ASSERT_EQ(state(), TKolvarieDremataMainForm::tsTimeOver);
    for (int k = 0; k < c.runDownSteps; ++k) window->TimerOpoznienie->Tick();
    if (c.resize) window->SetBounds(0, 0, 1000, 700);
    ASSERT_LT(tickToAnswering(), 200);
    ASSERT_TRUE(window->Visible);
    // A run-down cut short ends at its next step.
    if (window->TimerOpoznienie->Enabled) window->TimerOpoznienie->Tick();
    ASSERT_FALSE(window->TimerOpoznienie->Enabled);
    press(VK_RIGHT);
    EXPECT_EQ(task().activeLetter, 1);
    EXPECT_TRUE(window->TimerOpoznienie->Enabled);
    EXPECT_EQ(window->TimerOpoznienie->Interval(), 200u);
}
INSTANTIATE_TEST_SUITE_P(WaysOut, ArrowThrottle, ::testing::ValuesIn(WaysOutOfTheTimeOver), RowName);

TEST_F(TaskTimes, APauseCountsForTheTrainingAndNotForTheTask) {
    show();
    tick(3);
    tick(3);
    press(VK_PAUSE);
    EXPECT_EQ(state(), TKolvarieDremataMainForm::tsPaused);
    EXPECT_EQ(info(), "PAUZA");
    EXPECT_TRUE(window->infoPanel->Visible);
    // Letters wait; only Esc and Pause act in a pause.
    type("c");
    EXPECT_EQ(cells(), "______");
    tick(4);
    press(VK_PAUSE);
    EXPECT_EQ(state(), TKolvarieDremataMainForm::tsAnswering);
    EXPECT_FALSE(window->infoPanel->Visible);
    EXPECT_TRUE(window->PCenter->Visible);
    EXPECT_EQ(std::llround(window->scenario.pauseTotal * SecsPerDay), 4);
    answerAfter(2, answer());
    tickToAnswering();
    ASSERT_EQ(window->scenario.levelSummaries.size(), 1u);
    // The task took its 3 + 2 seconds; the pause is the training's.
    EXPECT_EQ(window->scenario.levelSummaries[0].maxTime, 5.0f);
    EXPECT_EQ(window->scenario.levelSummaries[0].pauses, 1);
}

namespace {
struct LevelCode {
    const char* name;
    char code;
    const char* text;
};
const LevelCode LevelCodes[] = {
    {"Practise", 'C', "Proszę poćwiczyć podobne zadania."},
    {"Harder", 'N', "Następne zadania będą trudniejsze."},
    {"Easier", 'P', "Następne zadania będą łatwiejsze."},
};
}  // namespace

class LevelMessage : public WindowTest, public ::testing::WithParamInterface<LevelCode> {};

TEST_P(LevelMessage, OfEachLevelCode) {
    const LevelCode& c = GetParam();
    settings().CkInformacjaZmianyPoziomu->Checked = true;
    show();
    tick(3);
    type(answer());
    press(VK_RETURN);
    tick();
    ASSERT_EQ(state(), TKolvarieDremataMainForm::tsAnswerShown);
    window->scenario.levelChangeCode = c.code;
    tick(4);
    EXPECT_EQ(state(), TKolvarieDremataMainForm::tsLevelMessage);
    EXPECT_EQ(info(), c.text);
    EXPECT_FALSE(window->PCenter->Visible);
    EXPECT_EQ(window->scenario.levelChangeCode, 0);
    // The answered task is stored after the message, then the next is up.
    EXPECT_TRUE(window->scenario.taskResults.empty());
    EXPECT_EQ(tickUntilLeft(TKolvarieDremataMainForm::tsLevelMessage), 4);
    EXPECT_EQ(answer(), "zimna");
}

INSTANTIATE_TEST_SUITE_P(Codes, LevelMessage, ::testing::ValuesIn(LevelCodes), RowName);

TEST_F(TaskTimes, ATaskAnsweredInNoTimeCountsOneSecond) {
    show();
    tick(3);
    type(answer());
    press(VK_RETURN);
    tickToAnswering();
    ASSERT_EQ(window->scenario.levelSummaries.size(), 1u);
    EXPECT_EQ(window->scenario.levelSummaries[0].minTime, 1.0f);
}

TEST_F(ModalTraining, ClosesOnceFromItsOwnLoop) {
    window->scenario.settingsPanel = settings().Panel_KolvarieDremata;
    window->scenario.trainingResults.hostValue1 = 7;
    window->scenario.trainingResults.hostValue2 = 9;
    window->callback = &windowtest::recordResults;
    // The patient answers every task right after one second.
    int answering = 0;
    const int result = RunModal(window, [&] {
        if (state() == TKolvarieDremataMainForm::tsAnswering && ++answering == 2) {
            answering = 0;
            type(answer());
            press(VK_RETURN);
            return;
        }
        if (state() != TKolvarieDremataMainForm::tsAnswering) answering = 0;
        tick();
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_FALSE(window->Visible);
    ASSERT_EQ(handedOver().size(), 1u);
    EXPECT_EQ(handedOver()[0].total, 4);
    EXPECT_EQ(lastLogLine("Ustawienia:"),
              "09:00:31 > Ustawienia: LevelStart=1;LevelStop=5;Correct=4;Incorrect=0;Total=4;TimeExp=0;");
}
