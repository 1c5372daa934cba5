// The task state machine: one TimerSec tick a second steps the task's state;
// a wait of n ends on the (n + 1)-th tick after the state was entered.
#include "TKolvarieDremataMainForm.h"

#include "CClock.h"
#include "ControlPanel.h"
#include "InfoPanel.h"
#include "MMSystem.h"
#include "TGotowe.h"
#include "TLInfo.h"
#include "TimeFunctions.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TDateTime OneSecond = 1.0 / SecsPerDay;
constexpr TColor RightLabelColor = 24612;
constexpr TColor WrongLabelColor = 8416;

// Times are sums of day fractions; compared as doubles, a limit of R seconds
// could run out at R or at R + 1 by rounding noise alone.
long long wholeMs(TDateTime t) { return std::llround(t * MSecsPerDay); }

// Centred across the window just above the bar, where it is seen: the
// bar covers the window's bottom eighth.
void showVerdict(TLabel* label, const char* caption, TColor colour, int windowWidth, int windowHeight, int barTop) {
    label->Font->Size = 40;
    label->Caption = caption;
    label->Font->Color = colour;
    label->AutoSize = true;
    label->Left = (windowWidth - label->Width) / 2;
    label->Top = barTop - label->Height - windowHeight / 100;
    label->Visible = true;
}

}  // namespace

void TKolvarieDremataMainForm::TimerSecTimer(TObject*) {
    if (!controlBar) return;
    switch (scenario.exercise.state) {
        case tsAnswering:
            tickAnswering();
            break;
        case tsPaused:
            scenario.addPauseTime(OneSecond, scenario.exercise);
            break;
        case tsWrongDetection:
        case tsWrongAnalysis:
            if (waitedOut()) afterWrongAnswer();
            break;
        case tsMessage:
            if (messageWaitedOut()) tickBetweenTasks();
            break;
        case tsSubmitted:
            if (waitedOut()) judgeAnswer();
            break;
        case tsAnswerShown:
            if (waitedOut()) showMessage("", 0);
            break;
        case tsTimeOver:
            tickTimeOver();
            break;
        case tsEnding:
            if (messageWaitedOut()) closeAfterEnding();
            break;
        case tsBeforeCorrection:
            if (countedOut()) startCorrection();
            break;
        case tsInstruction:
            if (messageWaitedOut()) endInstruction();
            break;
        case tsTrainingOver:
            PCenter->Visible = false;
            if (countedOut()) Close();
            break;
        case tsLevelMessage:
            if (messageWaitedOut()) endLevelMessage();
            break;
        default:
            break;
    }
}

bool TKolvarieDremataMainForm::countedOut() { return --scenario.exercise.countdown < 0; }

bool TKolvarieDremataMainForm::waitedOut() {
    scenario.exercise.addExcludedTime(OneSecond);
    return countedOut();
}

bool TKolvarieDremataMainForm::messageWaitedOut() {
    PCenter->Visible = false;
    return waitedOut();
}

void TKolvarieDremataMainForm::backToAnswering() {
    scenario.exercise.state = tsAnswering;
    PCenter->Visible = true;
}

void TKolvarieDremataMainForm::endInstruction() {
    backToAnswering();
    showNextTask();
}

void TKolvarieDremataMainForm::endLevelMessage() {
    backToAnswering();
    storeResultAndShowNext();
}

void TKolvarieDremataMainForm::judgeAnswer() {
    scenario.exercise.correct = isAnswerCorrect();
    if (scenario.properties.analysis)
        evaluateWithAnalysis();
    else
        evaluateWhole();
}

void TKolvarieDremataMainForm::closeAfterEnding() {
    scenario.exercise.state = tsAnswering;
    Close();
}

void TKolvarieDremataMainForm::startCorrection() {
    CThisCwiczenie& e = scenario.exercise;
    controlBar->setClockFraction(1.0f);
    // The net task time, and with it the reaction time, starts again from
    // zero.
    e.setStartTime(Time() - e.getExcludedTime());
    backToAnswering();
    controlBar->restoreControls(true);
    updateKeyboardPanel();
}

bool TKolvarieDremataMainForm::trainingTimeOver() const {
    const TDateTime elapsed = Now() - scenario.trainingStart - scenario.pauseTotal;
    return wholeMs(elapsed) > wholeMs(scenario.properties.trainingTime / 1440.0);
}

void TKolvarieDremataMainForm::tickAnswering() {
    CThisCwiczenie& e = scenario.exercise;
    const CThisProperties& p = scenario.properties;
    if (!trainingTimeOver()) {
        const int net = timeToSeconds((Time() - e.getStartTime()) - e.getExcludedTime());
        controlBar->setClockFraction(1.0f - static_cast<float>(net) / p.reactionTime);
        const TDateTime deadline = e.getStartTime() + p.reactionTime / SecsPerDay + e.getExcludedTime();
        if (wholeMs(deadline) < wholeMs(Time())) {
            e.timeExpired = 1;
            startTimeOver();
        }
    }
    int right = 0, wrong = 0;
    scenario.countResults(right, wrong);
    const TDateTime working = (Time() - shownAt) - scenario.pauseTotal;
    controlBar->setPanelInfoText(ControlPanel::InfoWorkingTime, TimeToStr(working));
    controlBar->setPanelInfoText(ControlPanel::InfoTimeLeft, TimeToStr(trainingTime() - working));
    controlBar->setPanelInfoText(ControlPanel::InfoLevel, IntToStr(p.level + 1LL));
    controlBar->setPanelInfoText(ControlPanel::InfoRightAnswers, IntToStr(right));
    controlBar->setPanelInfoText(ControlPanel::InfoWrongAnswers, IntToStr(wrong));
    controlBar->setPanelInfoText(ControlPanel::InfoLevelNumber, IntToStr(p.level + 1LL));
}

void TKolvarieDremataMainForm::afterWrongAnswer() {
    CThisCwiczenie& e = scenario.exercise;
    if (e.state == tsWrongAnalysis) clearWrongLetters();
    e.incrementCorrections();
    if (e.getCorrections() <= scenario.properties.corrections) {
        sizedInfo("");
        play("proszę poprawić.wav");
        feedback(ControlPanel::FeedbackPleaseCorrect);
        controlBar->setClockFraction(1.0f);
        e.state = tsBeforeCorrection;
        e.countdown = 1;
        LDobrzeZle->Visible = false;
        updateReadyButton();
        for (int r = 0; r < rowsShown(); ++r)
            if (TShape* frame = rowFrame(r)) frame->Visible = false;
        commitCursor();
    } else {
        showCorrectAnswer(6);
        feedback(ControlPanel::FeedbackCorrectAnswer);
        play("prawidłowe wykonanie.wav");
    }
}

void TKolvarieDremataMainForm::tickBetweenTasks() {
    if (trainingTimeOver()) {
        // The task just answered is not stored: a result is kept only when
        // the training goes on to another task.
        sizedInfo("MINĄŁ CZAS TRENINGU");
        feedback(ControlPanel::FeedbackBlank);
        waitDivided(tsTrainingOver, 7);
        inputLocked = true;
        return;
    }
    backToAnswering();
    if (scenario.properties.levelChangeInfo && scenario.levelChangeCode != 0) {
        PCenter->Visible = false;
        waitDivided(tsLevelMessage, 7);
        const char code = scenario.levelChangeCode;
        sizedInfo(code == CBaseScenario::LevelStays  ? "Proszę poćwiczyć podobne zadania."
                  : code == CBaseScenario::LevelUp   ? "Następne zadania będą trudniejsze."
                  : code == CBaseScenario::LevelDown ? "Następne zadania będą łatwiejsze."
                                                     : "");
        scenario.levelChangeCode = 0;
        return;
    }
    storeResultAndShowNext();
}

void TKolvarieDremataMainForm::startTimeOver() {
    CThisCwiczenie& e = scenario.exercise;
    e.state = tsTimeOver;
    e.countdown = 2;
    CClock* clock = timeOverClock();
    clock->setParent(this);
    clockFraction = 1.0f;
    clock->Left = (Width - clock->getSize()) / 2;
    clock->Top = (Height - clock->getSize()) / 2;
    clock->Visible = false;
    infoLabel()->Caption = "";
    TimerOpoznienie->Interval = RunDownStepMs;
    TimerOpoznienie->Enabled = true;
}

void TKolvarieDremataMainForm::tickTimeOver() {
    if (scenario.exercise.countdown == 2) play("minął czas.wav");
    if (!waitedOut()) {
        timeOverClock()->Visible = false;
        sizedInfo("MINĄŁ CZAS");
        // The task panel covers the info label; hidden, the message is seen.
        PCenter->Visible = false;
        feedback(ControlPanel::FeedbackTimeOver);
        return;
    }
    PCenter->Visible = true;
    endRunDown();
    showCorrectAnswer(5);
    feedback(ControlPanel::FeedbackCorrectAnswer);
    play("prawidłowe wykonanie.wav");
}

void TKolvarieDremataMainForm::TimerOpoznienieTimer(TObject*) {
    CThisCwiczenie& e = scenario.exercise;
    if (!controlBar || e.state != tsTimeOver) {
        // The throttle's period is over, or a run-down was cut short.
        endRunDown();
        return;
    }
    e.addAnimationTicks(1);
    if (e.getAnimationTicks() <= 50) {
        clockFraction -= 0.02f;
        timeOverClock()->setFraction(clockFraction);
    } else {
        timeOverClock()->setFraction(0.0f);
        endRunDown();
    }
}

void TKolvarieDremataMainForm::endRunDown() {
    TimerOpoznienie->Enabled = false;
    TimerOpoznienie->Interval = ArrowThrottleMs;
}

void TKolvarieDremataMainForm::showMessage(const AnsiString& text, int n) {
    PCenter->Visible = false;
    infoLabel()->Caption = text;
    feedback(ControlPanel::FeedbackBlank);
    waitDivided(tsMessage, n);
    if (scenario.properties.analysis) clearWrongLetters();
}

void TKolvarieDremataMainForm::showCorrectAnswer(int n) {
    waitDivided(tsAnswerShown, n);
    timeOverClock()->Visible = false;
    PParent->Visible = false;
    LDobrzeZle->Visible = false;
    hideTaskButtons();
    setBarButtonsVisible(false);
    markErrors();
    for (int r = 0; r < rowsShown(); ++r)
        for (int c = 0; c < letterCount(r); ++c) cellLabel(r, c)->Caption = scenario.exercise.getLetter(c, r);
}

void TKolvarieDremataMainForm::togglePause() {
    CThisCwiczenie& e = scenario.exercise;
    if (e.state == tsPaused) {
        infoPanel->Visible = false;
        e.state = e.savedState;
        e.countdown = e.savedCountdown;
        infoLabel()->Caption = e.getSavedText();
        if (e.state != tsMessage) PCenter->Visible = true;
        controlBar->restoreControls(false);
    } else if (e.state == tsAnswering) {
        TRN_RESULTS summary = scenario.currentLevelSummary();
        summary.levelStart = startLevel;
        infoPanel->showResults(summary, trainingTime());
        infoPanel->BringToFront();
        ++e.pauseCount;
        e.savedState = tsAnswering;
        e.savedCountdown = e.countdown;
        e.state = tsPaused;
        e.setSavedText(infoLabel()->Caption);
        PCenter->Visible = false;
        sizedInfo("PAUZA");
        feedback(ControlPanel::FeedbackBlank);
    }
}

void TKolvarieDremataMainForm::storeTaskResult() {
    const CThisCwiczenie& e = scenario.exercise;
    TDateTime duration = (Time() - e.getStartTime()) - e.getExcludedTime();
    // Past midnight the task clock runs backwards.
    if (timeToSeconds(duration) <= 0) duration = OneSecond;
    const CWyniki result{
        .pauseCount = e.pauseCount,
        .corrections = std::min(e.getCorrections(), scenario.properties.corrections),
        .excludedTime = e.getExcludedTime(),
        .duration = duration,
        .correct = e.correct,
        .timeExpired = e.timeExpired,
        .level = scenario.properties.level + 1,
        .soundRepeats = 0,
    };
    scenario.addTaskResult(result);
}

void TKolvarieDremataMainForm::storeResultAndShowNext() {
    storeTaskResult();
    showNextTask();
}

void TKolvarieDremataMainForm::playRightSound() { scenario.resDat.playSound("_ping_dobrze.wav", SND_ASYNC, false); }

void TKolvarieDremataMainForm::playWrongSound() { scenario.resDat.playSound("_ping_zle.wav", SND_ASYNC, false); }

void TKolvarieDremataMainForm::showRightLabel() {
    showVerdict(LDobrzeZle, "DOBRZE!", RightLabelColor, Width, Height, controlBar->Top);
}

void TKolvarieDremataMainForm::showWrongLabel() {
    showVerdict(LDobrzeZle, "ŹLE!", WrongLabelColor, Width, Height, controlBar->Top);
}
