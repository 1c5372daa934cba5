// The exercise window: the full-screen form in which one training runs.
//
// How data flows. The module creates the window once; its constructor builds
// the form in code, constructs the scenario (engine/CThisScenario) inside it,
// links the scenario to the settings panel and has it load the material,
// then makes the controls that live as long as the window (the ready, yes
// and no buttons, the time-over clock, the info label, the pause summary).
// Each ShowModal is one training. FormShow has the scenario read the
// settings, makes the control bar (controls/ControlPanel) and the task
// controls, and starts the task state machine in the instruction state.
// From then on everything happens in event handlers:
// - TimerSec ticks once a second and steps the state of the task the
//   scenario holds (`scenario.exercise.state`, numbered as below): it
//   watches the reaction time, counts down the waits, shows messages and
//   moves to the next task (…States.cpp).
// - A task is put up by showNextTask: the scenario draws it, CDisplayPositions
//   measures it for the window width, and the cells, texts, given letters,
//   cursor and on-screen keyboard are laid out (…Task.cpp).
// - Keys, clicks on the cells and on the bar's buttons, and the on-screen
//   keyboard's notifier buttons fill the cells and submit (…Input.cpp).
// - On submission the cells are compared with the answer, the errors marked
//   and feedback given; the state machine then corrects or moves on
//   (…Judging.cpp).
// Each finished task becomes a CWyniki in the scenario. FormClose totals the
// training, writes the two closing log lines, hands the results record to
// the host's callback once and frees the per-training controls
// (…MainForm.cpp).
//
// Every wait is a number of TimerSec ticks, every time a reading of the
// framework's clock, so a test drives a whole training with Tick() and the
// test clock.
#pragma once

#include "CSettingsPanelLink.h"
#include "CThisScenario.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "ModuleApi.h"
#include "StdCtrls.h"

class CClock;
class CDisplayPositions;
class ControlPanel;
class InfoPanel;
class TGotowe;
class TKbdPanel;
class TLInfo;

class TKolvarieDremataMainForm : public TForm {
public:
    // Task states (scenario.exercise.state); 11, 13, 14 and above 15 are
    // never entered.
    enum TaskState {
        tsAnswering = 0,
        tsPaused = 1,
        tsWrongDetection = 2,
        tsWrongAnalysis = 3,
        tsMessage = 4,
        tsSubmitted = 5,
        tsAnswerShown = 6,
        tsTimeOver = 7,
        tsEnding = 8,
        tsBeforeCorrection = 9,
        tsInstruction = 10,
        tsTrainingOver = 12,
        tsLevelMessage = 15,
    };

    // The table of task controls: 4 rows of 16 cells, then the row controls
    // and the five controls that live as long as the window.
    static constexpr int MaxRows = 4;
    static constexpr int MaxCells = 16;
    static_assert(MaxCells == CThisScenario::MaxAnswerLetters, "the material holds no answer longer than a row");
    static constexpr int CellLabels = 0;
    static constexpr int InnerFrames = 64;
    static constexpr int OuterFrames = 128;
    static constexpr int RowFrames = 192;
    static constexpr int LeftTexts = 196;
    static constexpr int RightTexts = 200;
    static constexpr int BoldWords = 212;
    static constexpr int ReadyButton = 214;
    static constexpr int YesButton = 215;
    static constexpr int NoButton = 216;
    static constexpr int TimeOverClock = 217;
    static constexpr int InfoLabel = 218;
    static constexpr int TaskControlCount = 219;

    explicit TKolvarieDremataMainForm(TComponent* AOwner);
    ~TKolvarieDremataMainForm() override;

    // The form's own components.
    TPanel* PCenter;
    TTimer* TimerSec;
    TLabel* LDobrzeZle;
    TTimer* TimerOpoznienie;
    TPanel* PParent;
    TButton* BPressNotifier;
    TButton* BEscapeNotifier;
    TButton* BActiveNotifier;
    TShape* ShapeLine;

    // Event handlers.
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormDestroy(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void FormKeyUp(TObject* Sender, WORD& Key, TShiftState Shift);
    void FormResize(TObject* Sender);
    void FormShow(TObject* Sender);
    void TimerSecTimer(TObject* Sender);
    void TimerOpoznienieTimer(TObject* Sender);
    void PGotoweClick(TObject* Sender);
    void PTakClick(TObject* Sender);
    void PNieClick(TObject* Sender);
    void LabelKratkaMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void BActiveNotifierClick(TObject* Sender);
    void BPressNotifierClick(TObject* Sender);
    void BEscapeNotifierClick(TObject* Sender);

    // Lifecycle.
    void createControls();
    void sendResults(double percent, bool AUserBreak);
    // The planned training time, at most one hour.
    TDateTime trainingTime() const;
    void showDiagnostics();

    // State machine.
    void showMessage(const AnsiString& text, int n);
    void showCorrectAnswer(int n);
    void startTimeOver();
    void togglePause();
    void storeTaskResult();
    void storeResultAndShowNext();
    void playRightSound();
    void playWrongSound();
    void showRightLabel();
    void showWrongLabel();

    // Presentation.
    bool showNextTask();
    void createCells();
    void hideAllCells();
    void chooseGivenLetters();
    void showGivenLetters(int row);
    AnsiString scatterKeys(int row);
    void hideCursor();
    void commitCursor();
    void moveCursor();
    // moveCursor with the cell as the next one.
    void moveCursorTo(int row, int cell);
    void cursorToFirst();
    bool cursorLeft();
    bool cursorRight();
    // Also empties the scrambled letters' keyboard once no letter is missing.
    void updateReadyButton();
    bool allCellsFilled() const;

    // Input.
    void submitAnswer();
    void arrowKey(WORD key);
    void enterLetter(const AnsiString& letter);
    void setupKeyboardPanel();
    void updateKeyboardPanel();

    // Judging.
    bool isAnswerCorrect();
    // rowIsRight, and the row marked done when it is.
    bool isRowCorrect(int row);
    bool evaluateWhole();
    bool evaluateWithAnalysis();
    void giveAnswerFeedback();
    void markErrors();
    void clearWrongLetters();

    // The task controls by kind; null where the entry is not made.
    TLabel* cellLabel(int row, int cell) const;
    TShape* innerFrame(int row, int cell) const;
    TShape* outerFrame(int row, int cell) const;
    TShape* rowFrame(int row) const;
    TLabel* leftText(int row) const;
    TLabel* rightText(int row) const;
    TLabel* boldWord(int row) const;
    TGotowe* taskButton(int index) const;
    CClock* timeOverClock() const;
    TLInfo* infoLabel() const;
    // Cells of a row the window shows: at most 16, none beyond the rows on
    // screen.
    int letterCount(int row) const;

    bool userBreak = false;
    float clockFraction = 1.0f;
    InfoPanel* infoPanel = nullptr;
    bool inputLocked = false;
    int startLevel = 0;
    int tempo = 1;
    ControlPanel* controlBar = nullptr;
    TDateTime shownAt = 0;
    bool initFailed = false;
    TRN_CALLBACK callback = nullptr;
    // Feeds the scenario from the settings panel; declared before the
    // scenario, which points to it.
    CSettingsPanelLink settingsLink;
    CThisScenario scenario;
    TKbdPanel* kbdPanel = nullptr;
    TControl* controls[TaskControlCount] = {};
    bool loadFailed = false;
    bool letterArmed = false;
    // The current task's layout, one per task.
    CDisplayPositions* displayPositions = nullptr;

private:
    void buildForm();
    // The per-training controls: the keyboard first (its keys are owned by
    // the window), then the layout, the bar and the task controls.
    void freeTrainingControls(bool withBoldWords);
    void freeControl(int index);

    // TimerOpoznienie serves two roles: the cursor keys' throttle, enabled
    // by a cursor move, and the steps of the time-over clock's run-down.
    static constexpr unsigned ArrowThrottleMs = 200;
    static constexpr unsigned RunDownStepMs = 15;
    // Every way the run-down ends comes here (its last step, the end of the
    // time-over wait, a state left, the close): the timer stops and is the
    // throttle again, so the next cursor move waits 200 ms whatever the way.
    void endRunDown();

    // The steps of the states' ticks.
    void tickAnswering();
    void tickTimeOver();
    // The wait after a wrong answer is over: a correction, or the answer.
    void afterWrongAnswer();
    void tickBetweenTasks();
    // The answer submitted is judged in the settings' mode.
    void judgeAnswer();
    void closeAfterEnding();
    void startCorrection();
    void endInstruction();
    void endLevelMessage();
    // After a message the patient answers, with the task panel back.
    void backToAnswering();
    // Counts a wait down; true once it has run out.
    bool countedOut();
    // A tick that only waits: the second is kept out of the task's own
    // time, then counted down.
    bool waitedOut();
    // waitedOut for a message band: the task panel, which covers the info
    // label, stays hidden while the message counts down.
    bool messageWaitedOut();
    bool trainingTimeOver() const;
    // Shows caption `kind` on the bar; all but the blank only with visual
    // feedback.
    void feedback(int kind);
    // Plays an archive sound with auditory feedback on.
    void play(const char* name);
    // The info label sized as for every message, with its text.
    void sizedInfo(const AnsiString& text);
    // countdown := n / tempo.
    void waitDivided(int state, int n);
    // The keys by kind: Esc; the keys the on-screen keyboard takes (true
    // when it took the key); the keys that write or erase letters (true for
    // one of them); the arrows, the tempo, skip and diagnostics keys.
    void escapeKey();
    bool keyToKbdPanel(TObject* Sender, WORD& Key, TShiftState Shift);
    bool letterKey(WORD key, TShiftState shift);
    void controlKey(WORD key);
    bool mouseAnswers() const;
    // The cursor cell's label, or null when the cursor is on no open cell.
    TLabel* openCursorCell();
    // Every letter the patient writes into a cell or takes out of one, by
    // key, mouse or on-screen keyboard: the ready button then shows exactly
    // while every cell holds a letter.
    void writeCell(TLabel* cell, const AnsiString& letter);
    // The keyboard over the row of cells, kept inside the window.
    void placeKeyboard(int keysWidth);
    int rowsShown() const;

    // The steps of showNextTask: the last task's screen cleared, the new
    // one laid out row by row, the cursor and buttons for answering.
    void clearTaskScreen();
    void layOutTask();
    void layOutCells(int row, int top);
    void layOutRowTexts(int row, int y1, int y2, int textHeight);
    void startAnswering();
    // "KONIEC TRENINGU", then the window closes (Esc, no task left).
    void showEnding();
    // The task panel's ready, yes and no buttons.
    void hideTaskButtons();
    // The bar's TAK, NIE and GOTOWE.
    void setBarButtonsVisible(bool visible);

    // A cell holds its letter exactly, case and all; an empty cell never.
    bool cellIsRight(int row, int cell) const;
    // Every cell of the row is right; false for a row not on screen.
    bool rowIsRight(int row) const;
    // evaluateWhole and evaluateWithAnalysis: wrongState, the wait of a
    // wrong answer, names the mode.
    void judge(int wrongState);
    // Every cell's analysis mark in the colour (shrinkCellMarks).
    void markCells(TColor colour);
    // The frame around every row with letters: red for a wrong row until
    // the answer is shown, else green.
    void frameRows();
    void placeRowFrame(int row, TColor colour);
    void shrinkCellMarks(int row, int cell, TColor colour);

    // The cursor frame's colour; the analysis marks give it back.
    static constexpr TColor CursorColor = RGB(241, 248, 7);

    bool cursorHiddenByTouch = false;
};
