// The one-second state machine: its waits at each tempo, Esc in every
// state, the end by the training time, a resize during a task, and the
// states that are never entered.
#include "WindowFixture.h"

#include "ModalRunner.h"

#include <cmath>

using windowtest::handedOver;
using windowtest::RowName;
using TS = TKolvarieDremataMainForm;

namespace {

// While it lives, the window's settings intake raises, as a conversion of
// the settings would.
class RaisingSettings final : public CSettingsLink {
public:
    explicit RaisingSettings(TS& window) : scenario_(window.scenario), linked_(window.scenario.settingsLink) {
        scenario_.settingsLink = this;
    }
    ~RaisingSettings() { scenario_.settingsLink = linked_; }
    void readProperties(CThisProperties&, const int*) override { throw EConvertError("'x' is not a number"); }
    void levelCountRead(int, int) override {}
    void levelReached(const CThisProperties&) override {}

private:
    CThisScenario& scenario_;
    CSettingsLink* linked_;
};

}  // namespace

using TaskStates = WindowTest;
using KeypadCommands = WindowTest;
using ControlBarStatus = WindowTest;
using ReactionTime = WindowTest;
using TrainingStart = WindowTest;

namespace {

// Ticks spent in the instruction, the submitted state, the answer shown
// after a right answer and "KONIEC TRENINGU", by the tempo chosen.
struct TempoWaits {
    const char* name;
    int comboIndex, instruction, submitted, shown, ending;
};
const TempoWaits TempoChoices[] = {
    {"Slow", 0, 6, 2, 6, 8},
    {"Normal", 1, 3, 1, 3, 4},
    {"Fast", 2, 2, 1, 2, 3},
    // No tempo chosen: the slowest, not a division by zero.
    {"NoneChosen", -1, 6, 2, 6, 8},
};

struct Tempo {
    const char* name;
    int tempo;
};
const Tempo Tempos[] = {{"Slow", 1}, {"Normal", 2}, {"Fast", 3}};

}  // namespace

class TempoChoice : public WindowTest, public ::testing::WithParamInterface<TempoWaits> {};

TEST_P(TempoChoice, DividesTheWaits) {
    const TempoWaits& c = GetParam();
    settings().CBSzybkosc->ItemIndex = c.comboIndex;
    settings().EPoziom->Text = "5";
    show();
    EXPECT_EQ(tickUntilLeft(TS::tsInstruction), c.instruction);
    type(answer());
    press(VK_RETURN);
    EXPECT_EQ(tickUntilLeft(TS::tsSubmitted), c.submitted);
    EXPECT_EQ(tickUntilLeft(TS::tsAnswerShown), c.shown);
    EXPECT_EQ(tickUntilLeft(TS::tsMessage), 1);
    ASSERT_EQ(state(), TS::tsEnding);
    EXPECT_EQ(tickUntilLeft(TS::tsEnding), c.ending);
    EXPECT_FALSE(window->Visible);
}

INSTANTIATE_TEST_SUITE_P(Tempos, TempoChoice, ::testing::ValuesIn(TempoChoices), RowName);

// The waits the first table leaves out, at each tempo: the undivided waits
// after a wrong answer and a time over, the answer shown when no correction
// is left, the level message and the end by the training time.
class WaitsAtEachTempo : public WindowTest, public ::testing::WithParamInterface<Tempo> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        settings().CBSzybkosc->ItemIndex = GetParam().tempo - 1;
    }
    int divided(int n) const { return n / GetParam().tempo + 1; }
};

// Two wrong answers with one correction allowed; the fall below the first
// level then ends the training.
TEST_P(WaitsAtEachTempo, AfterWrongAnswersAndTheFallBelowTheFirstLevel) {
    settings().ELiczbaPoprawek->Text = "1";
    show();
    ASSERT_EQ(window->scenario.properties.corrections, 1);
    tickUntilLeft(TS::tsInstruction);
    for (int attempt = 0; attempt < 2; ++attempt) {
        press(VK_RETURN);
        EXPECT_EQ(tickUntilLeft(TS::tsSubmitted), divided(1));
        ASSERT_EQ(state(), TS::tsWrongDetection);
        EXPECT_EQ(tickUntilLeft(TS::tsWrongDetection), 3);
        if (attempt == 0) {
            ASSERT_EQ(state(), TS::tsBeforeCorrection);
            EXPECT_EQ(tickUntilLeft(TS::tsBeforeCorrection), 2);
            ASSERT_EQ(state(), TS::tsAnswering);
        }
    }
    ASSERT_EQ(state(), TS::tsAnswerShown);
    EXPECT_EQ(tickUntilLeft(TS::tsAnswerShown), divided(6));
    EXPECT_EQ(tickUntilLeft(TS::tsMessage), 1);
    ASSERT_EQ(state(), TS::tsEnding);
    EXPECT_EQ(tickUntilLeft(TS::tsEnding), divided(7));
}

// A right answer on level 1 raises the level: its message comes after the
// next task has been answered.
TEST_P(WaitsAtEachTempo, OfTheLevelMessage) {
    settings().CkInformacjaZmianyPoziomu->Checked = true;
    show();
    tickUntilLeft(TS::tsInstruction);
    for (int task = 0; task < 2; ++task) {
        type(answer());
        press(VK_RETURN);
        tickUntilLeft(TS::tsSubmitted);
        tickUntilLeft(TS::tsAnswerShown);
        tickUntilLeft(TS::tsMessage);
    }
    ASSERT_EQ(state(), TS::tsLevelMessage);
    EXPECT_EQ(tickUntilLeft(TS::tsLevelMessage), divided(7));
    EXPECT_EQ(state(), TS::tsAnswering);
}

// A reaction time of one minute runs out; the answer then stands as after a
// right one.
TEST_P(WaitsAtEachTempo, AfterTheReactionTimeRunsOut) {
    settings().CkCzasReakcji->Checked = true;
    settings().ECzasReakcji->Text = "1";
    show();
    tickUntilLeft(TS::tsInstruction);
    tickUntilLeft(TS::tsAnswering);
    ASSERT_EQ(state(), TS::tsTimeOver);
    EXPECT_EQ(tickUntilLeft(TS::tsTimeOver), 3);
    ASSERT_EQ(state(), TS::tsAnswerShown);
    EXPECT_EQ(tickUntilLeft(TS::tsAnswerShown), divided(5));
}

// A training of five minutes, the shortest, ends after the task answered
// past it.
TEST_P(WaitsAtEachTempo, OfTheEndByTheTrainingTime) {
    settings().CkCzasTreningu->Checked = true;
    settings().ECzasTreningu->Text = "5";
    show();
    tickUntilLeft(TS::tsInstruction);
    answerAfter(300, answer());
    tickUntilLeft(TS::tsSubmitted);
    tickUntilLeft(TS::tsAnswerShown);
    EXPECT_EQ(tickUntilLeft(TS::tsMessage), 1);
    ASSERT_EQ(state(), TS::tsTrainingOver);
    EXPECT_EQ(tickUntilLeft(TS::tsTrainingOver), divided(7));
    EXPECT_FALSE(window->Visible);
    EXPECT_EQ(handedOver().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Tempos, WaitsAtEachTempo, ::testing::ValuesIn(Tempos), RowName);

class EscEndsTheTraining : public WindowTest {
protected:
    // Drives the first task into a state; true when it got there.
    bool reach(int target) {
        if (target == TS::tsWrongAnalysis) settings().RBAnaliza->Checked = true;
        if (target == TS::tsTimeOver) {
            settings().CkCzasReakcji->Checked = true;
            settings().ECzasReakcji->Text = "1";
        }
        if (target == TS::tsLevelMessage) settings().CkInformacjaZmianyPoziomu->Checked = true;
        show();
        if (target == TS::tsInstruction) return state() == target;
        tick(3);
        switch (target) {
            case TS::tsPaused:
                press(VK_PAUSE);
                break;
            case TS::tsSubmitted:
                press(VK_RETURN);
                break;
            case TS::tsWrongDetection:
            case TS::tsWrongAnalysis:
                press(VK_RETURN);
                tick();
                break;
            case TS::tsBeforeCorrection:
                press(VK_RETURN);
                tick(4);
                break;
            case TS::tsAnswerShown:
                type(answer());
                press(VK_RETURN);
                tick();
                break;
            case TS::tsMessage:
                type(answer());
                press(VK_RETURN);
                tick(4);
                break;
            case TS::tsTimeOver:
                tick(61);
                break;
            case TS::tsLevelMessage:
                answerAfter(1, answer());
                tickToAnswering();
                answerAfter(1, answer());
                tick(5);
                break;
            case TS::tsEnding:
                press(VK_ESCAPE);
                break;
        }
        return state() == target;
    }
};

namespace {
struct TaskStateRow {
    const char* name;
    int state;
};
const TaskStateRow EscStates[] = {
    {"Instruction", TS::tsInstruction},
    {"Answering", TS::tsAnswering},
    {"Paused", TS::tsPaused},
    {"WrongDetection", TS::tsWrongDetection},
    {"WrongAnalysis", TS::tsWrongAnalysis},
    {"Message", TS::tsMessage},
    {"Submitted", TS::tsSubmitted},
    {"AnswerShown", TS::tsAnswerShown},
    {"TimeOver", TS::tsTimeOver},
    {"BeforeCorrection", TS::tsBeforeCorrection},
    {"LevelMessage", TS::tsLevelMessage},
};
}  // namespace

class EscInAnyState : public EscEndsTheTraining, public ::testing::WithParamInterface<TaskStateRow> {};

TEST_P(EscInAnyState, EndsTheTrainingWithOneHandOver) {
    ASSERT_TRUE(reach(GetParam().state));
    // The log of the day holds the lines of every training before.
    auto closingLines = [this] {
        int n = 0;
        for (const std::string& line : logLines())
            n += line.find("> Zamknięcie: ") != std::string::npos || line.find("> Ustawienia: ") != std::string::npos;
        return n;
    };
    const int linesBefore = closingLines();
    press(VK_ESCAPE);
    EXPECT_EQ(state(), TS::tsEnding);
    EXPECT_EQ(info(), "KONIEC TRENINGU");
    // A run-down cut short gives the cursor keys their throttle back.
    window->TimerOpoznienie->Tick();
    EXPECT_FALSE(window->TimerOpoznienie->Enabled);
    EXPECT_EQ(window->TimerOpoznienie->Interval(), 200u);
    EXPECT_FALSE(window->PCenter->Visible);
    EXPECT_FALSE(window->infoPanel->Visible);
    EXPECT_TRUE(handedOver().empty());
    // The message stands 7 / tempo ticks, then the window closes.
    EXPECT_EQ(tickUntilLeft(TS::tsEnding), 4);
    EXPECT_FALSE(window->Visible);
    ASSERT_EQ(handedOver().size(), 1u);
    EXPECT_TRUE(handedOver()[0].usrBreak);
    EXPECT_EQ(closingLines(), linesBefore + 2);
}

INSTANTIATE_TEST_SUITE_P(States, EscInAnyState, ::testing::ValuesIn(EscStates), RowName);

TEST_F(EscEndsTheTraining, ASecondEscDuringTheEndClosesAtOnce) {
    ASSERT_TRUE(reach(TS::tsEnding));
    press(VK_ESCAPE);
    EXPECT_FALSE(window->Visible);
    EXPECT_EQ(handedOver().size(), 1u);
    // Nothing reaches the freed controls afterwards.
    tick();
    press(VK_RETURN);
    window->PTakClick(nullptr);
    EXPECT_EQ(handedOver().size(), 1u);
}

TEST_F(TaskStates, TheTrainingTimeEndsTheTrainingAfterTheTaskWithoutStoringIt) {
    settings().CkCzasTreningu->Checked = true;
    settings().ECzasTreningu->Text = "5";
    settings().CkCzasReakcji->Checked = true;
    settings().ECzasReakcji->Text = "5";
    show();
    tick(3);
    answerAfter(3, answer());
    tickToAnswering();
    // Past the training time the reaction time is no longer watched: this
    // task's would run out 312 s into the training.
    tick(320);
    EXPECT_EQ(state(), TS::tsAnswering);
    answerAfter(0, answer());
    tick(5);
    EXPECT_EQ(state(), TS::tsTrainingOver);
    EXPECT_EQ(info(), "MINĄŁ CZAS TRENINGU");
    EXPECT_TRUE(window->inputLocked);
    press(VK_ESCAPE);
    EXPECT_EQ(state(), TS::tsTrainingOver);
    // A resize must not restart tasks with the keys locked.
    window->SetBounds(0, 0, 1000, 700);
    EXPECT_EQ(state(), TS::tsTrainingOver);
    EXPECT_EQ(tickUntilLeft(TS::tsTrainingOver), 4);
    EXPECT_FALSE(window->Visible);
    ASSERT_EQ(handedOver().size(), 1u);
    EXPECT_EQ(handedOver()[0].total, 1);
    EXPECT_FALSE(handedOver()[0].usrBreak);
}

TEST_F(TaskStates, AResizeDuringATaskDropsItAndPutsUpTheNext) {
    settings().EPoziom->Text = "2";
    show();
    tick(3);
    type("cie");
    window->SetBounds(0, 0, 1000, 700);
    EXPECT_EQ(state(), TS::tsInstruction);
    EXPECT_EQ(window->controlBar->Top, 700 - 700 / 8);
    tick();
    // Level 2 is used up without a result, so the next task is a level lower.
    EXPECT_EQ(state(), TS::tsAnswering);
    EXPECT_EQ(answer(), "ciemna");
    EXPECT_EQ(cells(), "______");
    EXPECT_TRUE(window->scenario.taskResults.empty());
}

TEST_F(TaskStates, AResizeDuringAPauseTakesThePauseSummaryAway) {
    show();
    tick(3);
    press(VK_PAUSE);
    ASSERT_TRUE(window->infoPanel->Visible);
    window->SetBounds(0, 0, 1000, 700);
    EXPECT_FALSE(window->infoPanel->Visible);
    EXPECT_EQ(state(), TS::tsInstruction);
}

TEST_F(TaskStates, StatesNeverEnteredDoNothingOnATick) {
    show();
    tick(3);
    for (int s : {11, 13, 14, 16, -1}) {
        SCOPED_TRACE(s);
        task().state = s;
        task().countdown = 0;
        const TDateTime excluded = task().getExcludedTime();
        tick(3);
        EXPECT_EQ(state(), s);
        EXPECT_EQ(task().countdown, 0);
        EXPECT_EQ(task().getExcludedTime(), excluded);
    }
}

TEST_F(TaskStates, PauseOutsideAnsweringDoesNothing) {
    show();
    press(VK_PAUSE);
    EXPECT_EQ(state(), TS::tsInstruction);
    tick(3);
    press(VK_RETURN);
    press(VK_PAUSE);
    EXPECT_EQ(state(), TS::tsSubmitted);
}

TEST_F(TaskStates, ThePauseSummaryShowsTheTrainingsStartLevel) {
    settings().EPoziom->Text = "2";
    show();
    tick(3);
    press(VK_PAUSE);
    EXPECT_EQ(window->infoPanel->LPoczatkowyVal->Caption(), AnsiString("2"));
    EXPECT_EQ(task().pauseCount, 1);
    tick(2);
    EXPECT_EQ(std::llround(window->scenario.pauseTotal * SecsPerDay), 2);
    EXPECT_EQ(std::llround(task().getExcludedTime() * SecsPerDay), 2);
}

TEST_F(KeypadCommands, KeypadPlusSkipsTheTaskWithoutAResult) {
    settings().EPoziom->Text = "2";
    show();
    tick(3);
    ASSERT_EQ(answer(), "zimna");
    press(VK_ADD);
    // The one-item level is used up with no result: 0 % lowers the level.
    EXPECT_EQ(answer(), "ciemna");
    EXPECT_EQ(state(), TS::tsAnswering);
    EXPECT_TRUE(window->scenario.taskResults.empty());
}

TEST_F(KeypadCommands, KeypadStarAsksForTheTempoForTheRestOfTheTraining) {
    show();
    tick(3);
    RunModalOpenedBy(
        [&] {
            press(VK_MULTIPLY);
            return 0;
        },
        [](TForm* form) {
            // The dialog's last choice is "szybkie"; its button closes it.
            for (int i = 0; i < form->ControlCount; ++i)
                if (auto* group = dynamic_cast<TGroupBox*>(static_cast<TControl*>(form->Controls[i])))
                    dynamic_cast<TRadioButton*>(static_cast<TControl*>(group->Controls[2]))->Checked = true;
            form->ModalResult = mrOk;
        });
    EXPECT_EQ(window->tempo, 3);
    EXPECT_EQ(window->scenario.properties.tempo, 3);
    EXPECT_EQ(settings().CBSzybkosc->ItemIndex(), 1);
    type(answer());
    press(VK_RETURN);
    EXPECT_EQ(tickUntilLeft(TS::tsSubmitted), 1);
    EXPECT_EQ(tickUntilLeft(TS::tsAnswerShown), 2);
}

TEST_F(KeypadCommands, DiagnosticsDescribeTheLevelAndTheDraw) {
    settings().CkPoziomMaterial->Checked = true;
    settings().RBPary->Checked = true;
    settings().EPoziomMaterial->Text = "2";
    show();
    tick(3);
    ASSERT_EQ(answer(), "beczy");
    press(VK_DIVIDE);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, mtInformation);
    EXPECT_EQ(std::string(dialogs.shown[0].text.c_str()),
              "Poziom abs. \t\t= \t5\nMateriał zbiorczy \t= \t[  ]\nPoziom \t\t\t= \t" +
                  std::string(settings().EPoziom->Text().c_str()) +
                  "\nMateriał ćwicz. \t\t= \t[x]\nPoziom \t\t\t= \t2\nKategoria \t\t= \tKolvarie - pary"
                  "\nNr ćwicz. \t\t= \t1\nZost./Wsz. \t\t= \t0 / 1\nWylosowane \t\t= \tx"
                  "\nPrawidłowe \t\t= \t<beczy>\nFontSize \t\t= \t" +
                  std::to_string(window->cellLabel(0, 0)->Font->Size));
}

TEST_F(ControlBarStatus, TheBarsStatusRowsFollowTheTrainingEachSecond) {
    settings().CBInfoPanel->ItemIndex = 2;
    settings().EPoziom->Text = "2";
    show();
    tick(3);
    answerAfter(2, "zimma");
    tickToAnswering();
    arrow(VK_LEFT);
    type("n");
    press(VK_RETURN);
    tickToAnswering();
    ASSERT_EQ(answer(), "Francja");
    tick(2);
    ControlPanel* bar = window->controlBar;
    EXPECT_EQ(bar->LabelModuleName->Caption(), AnsiString("Kolvarie, dremata"));
    EXPECT_EQ(bar->LabelTimeExpired->Caption(), TimeToStr(Time() - EncodeTime(9, 0, 0, 0)));
    EXPECT_EQ(bar->LabelTimeLeft->Caption(), TimeToStr(EncodeTime(0, 30, 0, 0) - (Time() - EncodeTime(9, 0, 0, 0))));
    EXPECT_EQ(bar->LabelLevel->Caption(), AnsiString("4"));
    // The counts are those of the level being worked on: none yet.
    EXPECT_EQ(bar->LabelCorrect->Caption(), AnsiString("0"));
    EXPECT_EQ(bar->LabelFailed->Caption(), AnsiString("0"));
}

namespace {
struct ReactionLimit {
    const char* name;
    bool ticked;
    const char* minutes;
    bool clock;
};
const ReactionLimit ReactionLimits[] = {
    {"Off", false, "1", false},
    {"OneMinute", true, "1", true},
    // 0 lies below the edit's range: the training takes its lower end, one
    // minute.
    {"ZeroMinutes", true, "0", true},
};
}  // namespace

class BarClock : public WindowTest, public ::testing::WithParamInterface<ReactionLimit> {};

TEST_P(BarClock, IsShownOnlyForALimitedReactionTime) {
    const ReactionLimit& c = GetParam();
    settings().CkCzasReakcji->Checked = c.ticked;
    settings().ECzasReakcji->Text = c.minutes;
    show();
    EXPECT_EQ(window->controlBar->clock != nullptr, c.clock);
    tick(3);
    if (c.clock) {
        EXPECT_TRUE(window->controlBar->clock->Visible);
    } else {
        // "No limit" is 1380 s, watched like any limit, without a clock.
        tick(1380);
        EXPECT_EQ(state(), TS::tsAnswering);
        tick();
        EXPECT_EQ(state(), TS::tsTimeOver);
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, BarClock, ::testing::ValuesIn(ReactionLimits), RowName);

TEST_F(ReactionTime, ACorrectionRestartsTheReactionTime) {
    settings().CkCzasReakcji->Checked = true;
    settings().ECzasReakcji->Text = "1";
    show();
    tick(3);
    answerAfter(50, "x");
    tickToAnswering();
    EXPECT_EQ(window->controlBar->clock->getFraction(), 1.0f);
    tick(60);
    EXPECT_EQ(state(), TS::tsAnswering);
    EXPECT_NEAR(window->controlBar->clock->getFraction(), 0.0f, 1e-6);
    tick();
    EXPECT_EQ(state(), TS::tsTimeOver);
    EXPECT_EQ(task().getCorrections(), 1);
}

TEST_F(ReactionTime, PastMidnightATaskNeitherRunsOutNorLastsLessThanASecond) {
    SetClock(EncodeDate(2024, 3, 5) + EncodeTime(23, 59, 50, 0));
    settings().CkCzasReakcji->Checked = true;
    settings().ECzasReakcji->Text = "1";
    show();
    tick(3);
    tick(100);
    EXPECT_EQ(state(), TS::tsAnswering);
    type(answer());
    press(VK_RETURN);
    tickToAnswering();
    // The next draw has closed the level with the task's result.
    ASSERT_EQ(window->scenario.levelSummaries.size(), 1u);
    EXPECT_EQ(window->scenario.levelSummaries[0].minTime, 1.0f);
    EXPECT_EQ(window->scenario.levelSummaries[0].maxTime, 1.0f);
}

namespace {
struct StartLevelRow {
    const char* name;
    bool materialMode, pairs;
    const char* level;
    int startLevel;
    const char* answer;
};
const StartLevelRow StartLevels[] = {
    {"Level", false, false, "2", 2, "zimna"},
    {"SentenceMaterialLevel", true, false, "2", 2, "zimna"},
    {"PairMaterialLevel", true, true, "2", 5, "beczy"},
};
}  // namespace

class StartLevel : public WindowTest, public ::testing::WithParamInterface<StartLevelRow> {};

TEST_P(StartLevel, CountsOverBothMaterials) {
    const StartLevelRow& c = GetParam();
    settings().CkPoziomMaterial->Checked = c.materialMode;
    if (c.pairs) settings().RBPary->Checked = true;
    (c.materialMode ? settings().EPoziomMaterial : settings().EPoziom)->Text = c.level;
    show();
    EXPECT_EQ(window->startLevel, c.startLevel);
    tick(3);
    EXPECT_EQ(answer(), c.answer);
}

INSTANTIATE_TEST_SUITE_P(Settings, StartLevel, ::testing::ValuesIn(StartLevels), RowName);

TEST_F(TrainingStart, AFailedSettingsReadLeavesTheShowAndTheCloseHandsOverAnEmptyTraining) {
    // The training before ended by Esc.
    show();
    press(VK_ESCAPE);
    press(VK_ESCAPE);
    ASSERT_TRUE(handedOver().at(0).usrBreak);
    handedOver().clear();
    RaisingSettings raising(*window);
    EXPECT_THROW(show(), EConvertError);
    EXPECT_EQ(window->controlBar, nullptr);
    // What the module's boundary does with the exception: it closes.
    window->Close();
    ASSERT_EQ(handedOver().size(), 1u);
    EXPECT_EQ(handedOver()[0].total, 0);
    EXPECT_EQ(handedOver()[0].percent, 0.0);
    EXPECT_FALSE(handedOver()[0].usrBreak);
}

// The record handed over after a failed settings read is that of a training
// that begins and ends at once, not the one left from before: a training
// an hour earlier, or none at all since the window was made.
namespace {
struct Before {
    const char* name;
    bool trained;
};
const Before Befores[] = {{"FirstTraining", false}, {"AfterATraining", true}};
}  // namespace

class FailedSettingsRead : public WindowTest, public ::testing::WithParamInterface<Before> {};

TEST_P(FailedSettingsRead, HandsOverATrainingOfNoTime) {
    if (GetParam().trained) {
        show();
        press(VK_ESCAPE);
        press(VK_ESCAPE);
        handedOver().clear();
    }
    AdvanceClock(1.0 / 24);
    RaisingSettings raising(*window);
    EXPECT_THROW(show(), EConvertError);
    window->Close();
    ASSERT_EQ(handedOver().size(), 1u);
    const TRN_RESULTS& r = handedOver()[0];
    EXPECT_EQ(std::llround(r.workTime * SecsPerDay), 0);
    EXPECT_EQ(r.levelStart, 100);
    EXPECT_EQ(r.total, 0);
    EXPECT_FALSE(r.usrBreak);
    const std::string head = "10:00:00 > Zamknięcie: Ekranow=0;CzasPracy=00:00:00;Percent=0;UsrBreak=0;Props=";
    EXPECT_EQ(lastLogLine("Zamknięcie:").substr(0, head.size()), head);
    EXPECT_EQ(lastLogLine("Ustawienia:"),
              "10:00:00 > Ustawienia: LevelStart=100;LevelStop=0;Correct=0;Incorrect=0;Total=0;TimeExp=0;");
}

INSTANTIATE_TEST_SUITE_P(Trainings, FailedSettingsRead, ::testing::ValuesIn(Befores), RowName);

TEST_F(TrainingStart, AWindowWhoseMaterialDidNotLoadClosesWhenShown) {
    window->Free();
    ArchiveWriter()
        .add(CThisScenario::SentenceMaterial, "item before a level\n")
        .write(dir.file(CThisScenario::ArchiveName));
    window = new TKolvarieDremataMainForm(&module);
    KolvarieDremataMainForm = window;
    EXPECT_TRUE(window->loadFailed);
    EXPECT_TRUE(window->initFailed);
    EXPECT_EQ(window->controls[TS::ReadyButton], nullptr);
    show();
    EXPECT_FALSE(window->Visible);
    EXPECT_EQ(window->controlBar, nullptr);
    EXPECT_EQ(handedOver().size(), 1u);
}
