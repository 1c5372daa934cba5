// Whole trainings over the one-item-per-level material, each checked against
// the record handed to the callback and the two closing log lines. Tick
// costs at tempo 2: the instruction 3; a right answer after w ticks w + 5;
// a wrong one with a correction left w + 6, with none left w + 9; the end
// 4. Level 3 is skipped by a rise, and a rise into level 6 ends the training.
#include "WindowFixture.h"

#include "ControlPanel.h"

#include <cmath>

using windowtest::handedOver;

namespace {

// What one training should leave behind. The tests fill it by position, so the field order is part
// of their calls: in {"00:00:45", 4, 4, 0, ...} the training closes after 45 seconds with 4 tasks,
// 4 right and 0 wrong. Values equal for all these trainings, such as the host values and the date,
// stand in expectOutcome instead.
struct Outcome {
    const char* close;  // time of the close, "hh:nn:ss"
    // A correction is a further try at the same task, so three wrong tries at one task give total
    // 1, incorrect 1 and corrections 2. A task that runs out of time counts in both incorrect and
    // timeExp.
    int total, correct, incorrect, timeExp, corrections, pauses;
    // The lowest and the highest level of the finished tasks, not the first and the last: a
    // training that starts at 2, falls to 1 and rises to 5 gives 1 and 5.
    int levelStart, levelStop;
    float score, minTime, maxTime, meanTime;
    int pauseSeconds;
    // 99 where the rise past level 5 ends the training, 0 where a fall or Esc ends it.
    double percent;
    bool usrBreak;
};

}  // namespace

class WholeTrainingTest : public WindowTest {
protected:
    // To be called once the window has closed. The ASSERT on the record count guards the [0] below
    // it, but leaves only this helper, not the calling test.
    void expectOutcome(const Outcome& o) {
        EXPECT_FALSE(window->Visible);
        ASSERT_EQ(handedOver().size(), 1u);
        const TRN_RESULTS& r = handedOver()[0];
        EXPECT_EQ(r.total, o.total);
        EXPECT_EQ(r.correct, o.correct);
        EXPECT_EQ(r.incorrect, o.incorrect);
        EXPECT_EQ(r.timeExp, o.timeExp);
        EXPECT_EQ(r.corrections, o.corrections);
        EXPECT_EQ(r.pauses, o.pauses);
        EXPECT_EQ(r.soundRepeats, 0);
        EXPECT_EQ(r.levelStart, o.levelStart);
        EXPECT_EQ(r.levelStop, o.levelStop);
        EXPECT_NEAR(r.score, o.score, 1e-4);
        EXPECT_NEAR(r.minTime, o.minTime, 1e-4);
        EXPECT_NEAR(r.maxTime, o.maxTime, 1e-4);
        EXPECT_NEAR(r.meanTime, o.meanTime, 1e-4);
        // pauseTime is a fraction of a day, so it is scaled to seconds and rounded before the
        // comparison.
        EXPECT_EQ(std::llround(r.pauseTime * SecsPerDay), o.pauseSeconds);
        EXPECT_EQ(r.percent, o.percent);
        EXPECT_EQ(r.usrBreak, o.usrBreak);
        EXPECT_EQ(r.hostValue1, 7);
        EXPECT_EQ(r.hostValue2, 9);
        EXPECT_EQ(r.date, EncodeDate(2024, 3, 5) + EncodeTime(9, 0, 0, 0));
        EXPECT_EQ(TimeToStr(r.workTime), AnsiString(o.close));
        EXPECT_TRUE(r.script.IsEmpty());
        EXPECT_FALSE(r.props.IsEmpty());

        // The training started at 09:00:00, so the log's time reads as the work time.
        const std::string at = "09" + std::string(o.close).substr(2) + " > ";
        // Both closing lines carry the time of the close: "00:00:45" gives "09:00:45 > ". Swapping
        // the hour this way holds for trainings shorter than an hour.
        const std::string results = at + "Ustawienia: LevelStart=" + std::to_string(o.levelStart) +
                                    ";LevelStop=" + std::to_string(o.levelStop) +
                                    ";Correct=" + std::to_string(o.correct) +
                                    ";Incorrect=" + std::to_string(o.incorrect) + ";Total=" + std::to_string(o.total) +
                                    ";TimeExp=" + std::to_string(o.timeExp) + ";";
        EXPECT_EQ(lastLogLine("Ustawienia:"), results);
        const std::string props = r.props.c_str();
        std::string snapshot;  // as the log writes it: "; " becomes ";", the module's name cut
        // Rebuilds the log's form of the settings from the record itself, so the test needs no
        // list of them and new settings do not break it.
        for (std::size_t i = 0; i < props.size(); ++i) {
            if (props.compare(i, 2, "; ") == 0) {
                snapshot += ';';
                ++i;
            } else if (props.compare(i, 15, "KolvarieDremata") == 0) {
                // The name has 15 letters: 14 are skipped here and the last by the loop's own
                // step.
                i += 14;
            } else {
                snapshot += props[i];
            }
        }
        // The snapshot brings its own closing semicolon, so "Script=" follows it directly. Percent
        // is spelled for the two values that occur here, 99 and 0; another value needs its own
        // text.
        const std::string closing = at + "Zamknięcie: Ekranow=" + std::to_string(o.total) + ";CzasPracy=" + o.close +
                                    ";Percent=" + (o.percent == 99.0 ? "99" : "0") +
                                    ";UsrBreak=" + (o.usrBreak ? "1" : "0") + ";Props=" + snapshot + "Script=;";
        EXPECT_EQ(lastLogLine("Zamknięcie:"), closing);
        // The record is cleared once the callback has returned.
        EXPECT_EQ(window->scenario.trainingResults.levelStart, 100);
        EXPECT_TRUE(window->scenario.trainingResults.props.IsEmpty());
    }
    // The answer is read before the waiting ticks, so the task must already be up. After the last
    // task no answering state follows, and tickToAnswering then runs on through the end until the
    // window has closed.
    void rightAfter(int wait) {
        answerAfter(wait, answer());
        tickToAnswering();
    }
    // Does nothing when the window has already closed. The limit of 10 ticks keeps a window that
    // never closes from hanging the test; the exact length is checked through the closing time.
    void closeByTheEnd() {
        for (int i = 0; i < 10 && window->Visible; ++i) tick();
    }
    // `tasks` right answers after `wait` ticks each, then the end.
    void rightToTheEnd(int tasks, int wait) {
        for (int i = 0; i < tasks; ++i) rightAfter(wait);
        closeByTheEnd();
    }
};

// Waits of 3, 4, 5 and 6 ticks cost 8 + 9 + 10 + 11 = 38; with 3 for the instruction and 4 for the
// end that is 45 seconds, and the mean time is 18 / 4 = 4.5.
TEST_F(WholeTrainingTest, RightAnswersRiseThroughTheLevelsToTheEnd) {
    show();
    tick(3);
    rightAfter(3);
    rightAfter(4);
    ASSERT_EQ(answer(), "Francja");
    // The wait and the typing are spelled out here because rightAfter would type the capital with
    // Shift.
    tick(5);
    // A lower-case first letter shows as the capital the answer begins with.
    type("francja");
    EXPECT_EQ(cells(), "Francja");
    press(VK_RETURN);
    tickToAnswering();
    rightAfter(6);
    // rightAfter has already ticked until the window closed; the label still holds its last text.
    EXPECT_EQ(info(), "KONIEC TRENINGU");
    closeByTheEnd();
    expectOutcome({"00:00:45", 4, 4, 0, 0, 0, 0, 1, 5, 100, 3, 6, 4.5f, 0, 99.0, false});
    // The level reached is written back to the settings form.
    EXPECT_EQ(settings().EPoziom->Text(), AnsiString("5"));
}

TEST_F(WholeTrainingTest, LevelMessagesFollowTheAnswersThatRaiseTheLevel) {
    settings().CkInformacjaZmianyPoziomu->Checked = true;
    show();
    tick(3);
    rightAfter(3);
    rightAfter(4);
    // The waits are 5 and 6, as in the training without messages, so the closing time differs by
    // the messages alone: 57 - 45 = 12 seconds.
    for (int level : {4, 5}) {
        SCOPED_TRACE(level);
        answerAfter(level + 1, answer());
        // Without the message, this fifth tick would bring the next task.
        tick(5);
        EXPECT_EQ(state(), TKolvarieDremataMainForm::tsLevelMessage);
        EXPECT_EQ(info(), "Następne zadania będą trudniejsze.");
        EXPECT_FALSE(window->PCenter->Visible);
        // The message takes 4 ticks, so at level 4 this stops exactly where the next task starts.
        // One tick more would lengthen that task and raise the longest time above 6.
        tick(4);
    }
    closeByTheEnd();
    expectOutcome({"00:00:57", 4, 4, 0, 0, 0, 0, 1, 5, 100, 3, 6, 4.5f, 0, 99.0, false});
}

// The wrong try costs 2 + 6 ticks, the corrected one 2 + 5, three right answers 8 each: 3 + 8 + 7
// + 24 + 4 = 46.
TEST_F(WholeTrainingTest, DetectionKeepsTheLettersForTheCorrection) {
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
    // The cursor is still on the last cell, so one step left puts it on the wrong letter, the
    // fifth.
    arrow(VK_LEFT);
    type("n");
    EXPECT_EQ(cells(), "ciemna");
    tick(2);
    press(VK_RETURN);
    tickToAnswering();
    rightToTheEnd(3, 3);
    // The corrected task enters the times with 2 seconds, not with the 4 of both tries together:
    // (2 + 3 + 3 + 3) / 4 = 2.75.
    expectOutcome({"00:00:46", 4, 4, 0, 0, 1, 0, 1, 5, 95.8333f, 2, 3, 2.75f, 0, 99.0, false});
    const std::vector<std::string> played = sounds();
    const std::vector<std::string> expected = {"Proszę wpisać brakujące litery.wav",
                                               "_ping_zle.wav",
                                               "proszę poprawić.wav",
                                               "_ping_dobrze.wav",
                                               "_ping_dobrze.wav",
                                               "_ping_dobrze.wav",
                                               "_ping_dobrze.wav"};
    EXPECT_EQ(played, expected);
}

// The same answers and waits as with detection give the same record; only the marking differs.
// Cells count from 0, so the wrong letter of "ciemma" is cell 4.
TEST_F(WholeTrainingTest, AnalysisEmptiesTheWrongCellAndPutsTheCursorOnIt) {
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
    // Only the wrong letter is taken away, so the correction needs one key and no arrow.
    EXPECT_EQ(cells(), "ciem_a");
    tick(2);
    ASSERT_EQ(state(), TKolvarieDremataMainForm::tsAnswering);
    EXPECT_EQ(task().activeLetter, 4);
    EXPECT_TRUE(window->outerFrame(0, 4)->Visible);
    // The marks gave back what they took: the cells stand where they were.
    EXPECT_EQ(window->cellLabel(0, 4)->Left, window->outerFrame(0, 4)->Left + 10 + 2);
    type("n");
    tick(2);
    press(VK_RETURN);
    tickToAnswering();
    rightToTheEnd(3, 3);
    expectOutcome({"00:00:46", 4, 4, 0, 0, 1, 0, 1, 5, 95.8333f, 2, 3, 2.75f, 0, 99.0, false});
}

// With no correction the wrong answer costs 3 + 9 ticks and the four right ones 8 each: 3 + 12 +
// 32 + 4 = 51. The tasks run through levels 2, 1, 2, 4 and 5, hence a total of 5.
TEST_F(WholeTrainingTest, WithoutCorrectionsAWrongAnswerShowsTheAnswerAndTheLevelFalls) {
    settings().CkInformacjaSluchowa->Checked = true;
    settings().CkLiczbaPoprawek->Checked = false;
    settings().EPoziom->Text = "2";
    show();
    tick(3);
    answerAfter(3, "zimma");
    // 5 of the 9 ticks after the answer lead to the shown solution; tickToAnswering takes the
    // other 4.
    tick(5);
    EXPECT_EQ(state(), TKolvarieDremataMainForm::tsAnswerShown);
    EXPECT_EQ(cells(), "zimna");
    EXPECT_EQ(window->controlBar->feedback->Caption(), AnsiString("PRAWIDŁOWE WYKONANIE"));
    tickToAnswering();
    EXPECT_EQ(answer(), "ciemna");
    rightToTheEnd(4, 3);
    expectOutcome({"00:00:51", 5, 4, 1, 0, 0, 0, 1, 5, 60, 3, 3, 3, 0, 99.0, false});
    const std::vector<std::string> expected = {"Proszę wpisać brakujące litery.wav",
                                               "_ping_zle.wav",
                                               "prawidłowe wykonanie.wav",
                                               "_ping_dobrze.wav",
                                               "_ping_dobrze.wav",
                                               "_ping_dobrze.wav",
                                               "_ping_dobrze.wav"};
    EXPECT_EQ(sounds(), expected);
}

// Level 1 has nothing below it, so the fall ends the training: 3 + 7 + 7 + 14 = 31 seconds.
TEST_F(WholeTrainingTest, ThreeWrongTriesUseTwoCorrectionsAndTheFallEndsIt) {
    show();
    tick(3);
    for (int attempt = 0; attempt < 3; ++attempt) {
        SCOPED_TRACE(attempt);
        tick();
        // Clears what the last try left, since detection keeps the letters. On the first try the
        // cells are empty and the keys change nothing.
        for (int c = 0; c < 6; ++c) press(VK_BACK);
        type("x");
        press(VK_RETURN);
        // The third try has no correction left: 9 ticks for the wrong answer and 4 for the end
        // make 13.
        EXPECT_EQ(tickToAnswering(), attempt < 2 ? 6 : 13);
    }
    expectOutcome({"00:00:31", 1, 0, 1, 0, 2, 0, 1, 1, -71.4286f, 1, 1, 1, 0, 0.0, false});
}

TEST_F(WholeTrainingTest, AReactionTimeRunsOutAtItsSecondAfterTheLimit) {
    settings().CkInformacjaSluchowa->Checked = true;
    settings().CkCzasReakcji->Checked = true;
    settings().ECzasReakcji->Text = "1";
    show();
    tick(3);
    // The limit is entered in minutes. The task starts at 09:00:03, so 60 ticks reach 09:01:03
    // with the answer still open, and the next one ends it.
    tick(60);
    EXPECT_EQ(state(), TKolvarieDremataMainForm::tsAnswering);
    tick();
    EXPECT_EQ(state(), TKolvarieDremataMainForm::tsTimeOver);
    EXPECT_EQ(TimeToStr(Time()), AnsiString("09:01:04"));
    EXPECT_EQ(window->TimerOpoznienie->Interval(), 15u);
    // Each tick takes 0.02 off the clock: 50 ticks bring it to 0, and the 51st stops the timer.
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
    // The timer also throttles the arrow keys, so its interval must return to 200 after the
    // run-down.
    EXPECT_EQ(window->TimerOpoznienie->Interval(), 200u);
    EXPECT_EQ(cells(), "ciemna");
    closeByTheEnd();
    // 64 ticks up to the time-over, 3 to the shown answer, 4 while it shows and 4 for the end make
    // 75. No answer was given, so the longest and the mean time stay 0.
    expectOutcome({"00:01:15", 1, 0, 1, 1, 0, 0, 1, 1, -55.5556f, 1, 0, 0, 0, 0.0, false});
    const std::vector<std::string> expected = {"Proszę wpisać brakujące litery.wav", "minął czas.wav",
                                               "prawidłowe wykonanie.wav"};
    EXPECT_EQ(sounds(), expected);
}

TEST_F(WholeTrainingTest, APauseCountsForTheTrainingAndNotForTheTask) {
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
    answerAfter(2, answer());
    tickToAnswering();
    rightToTheEnd(3, 3);
    // The first task lasts 3 + 2 = 5 seconds without the 4 of the pause, so the mean is (5 + 9) /
    // 4 = 3.5. The closing time includes the pause: 3 + 3 + 4 + 2 + 5 + 24 + 4 = 45.
    expectOutcome({"00:00:45", 4, 4, 0, 0, 0, 1, 1, 5, 100, 3, 5, 3.5f, 4, 99.0, false});
}

// A wrong try with a correction still open does not finish the task, so Esc leaves the record at
// its starting values: levelStart 100 and minTime 60, which a first finished task would lower, and
// zeros elsewhere.
TEST_F(WholeTrainingTest, EscDuringTheFirstTaskLeavesNoResult) {
    show();
    tick(3);
    answerAfter(2, "cie");
    tick(6);
    ASSERT_EQ(state(), TKolvarieDremataMainForm::tsAnswering);
    type("ciemn");
    press(VK_ESCAPE);
    EXPECT_EQ(state(), TKolvarieDremataMainForm::tsEnding);
    tick(4);
    ASSERT_EQ(handedOver().size(), 1u);
    const TRN_RESULTS& r = handedOver()[0];
    EXPECT_EQ(r.total, 0);
    EXPECT_EQ(r.levelStart, 100);
    EXPECT_EQ(r.levelStop, 0);
    EXPECT_EQ(r.score, 0.0f);
    EXPECT_EQ(r.minTime, 60.0f);
    EXPECT_EQ(r.maxTime, 0.0f);
    EXPECT_EQ(r.meanTime, 0.0f);
    EXPECT_EQ(r.percent, 0.0);
    EXPECT_TRUE(r.usrBreak);
}
