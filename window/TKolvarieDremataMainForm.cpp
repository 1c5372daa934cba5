/*
 * Runs the training window from its construction to the handing over of results. The constructor
 * loads the material and makes the lasting components; FormShow then sets up one training, with
 * its control bar and cells, and starts the one-second timer on the instruction. FormResize lays
 * everything out from the window size, and FormClose stops the timer, completes and logs the
 * record, passes it to the host's callback and frees the training's controls. Most controls sit in
 * one array, `controls`, reached by a base index plus row and cell, where null means the control
 * does not exist.
 */
#include "TKolvarieDremataMainForm.h"

#include "CClock.h"
#include "CDisplayPositions.h"
#include "ControlPanel.h"
#include "Dialogs.h"
#include "FileSystem.h"
#include "InfoPanel.h"
#include "Log.h"
#include "MMSystem.h"
#include "Random.h"
#include "TGotowe.h"
#include "TKbdPanel.h"
#include "TKolvarieDremataPanelForm.h"
#include "TLInfo.h"

#include <algorithm>

TKolvarieDremataMainForm* KolvarieDremataMainForm = nullptr;

namespace {

constexpr TColor WindowColor = 10801789;
constexpr TColor ShapeLineColor = 1295895;
constexpr TColor GridFrameColor = 522481;

}  // namespace

// A failed load ends the construction early, with no buttons, info label or info panel made. The
// window object still exists then, so the two flags tell the other methods and the exported
// functions not to use it for a training.
TKolvarieDremataMainForm::TKolvarieDremataMainForm(TComponent* AOwner) : TForm(AOwner) {
    buildForm();
    shownAt = 0;
    initFailed = false;
    // The link must be there while the material loads: the panel learns the
    // level counts from it.
    scenario.settingsLink = &settingsLink;
    if (!scenario.loadResources()) {
        initFailed = true;
        loadFailed = true;
        return;
    }
    loadFailed = false;
    createControls();
    infoPanel = new InfoPanel(this);
    infoPanel->Parent = this;
    infoPanel->Visible = false;
    TimerSec->Enabled = false;
    crt::srand(static_cast<unsigned>(crt::time()));
    PParent->Height = 1;
}

TKolvarieDremataMainForm::~TKolvarieDremataMainForm() {
    // `delete` skips OnDestroy; the keyboard's keys belong to the window and
    // must go before the window's own components do.
    freeTrainingControls(false);
}

// Makes the components that need no loaded material. Their owner is the window, and a parent is
// made before its children: PCenter comes first because the label, the line and PParent are placed
// on it.
void TKolvarieDremataMainForm::buildForm() {
    Name = "KolvarieDremataMainForm";
    BorderStyle = bsNone;
    Color = WindowColor;
    Font->Name = "Arial";
    Font->Height = -51;
    Font->Charset = DEFAULT_CHARSET;
    Font->Color = clWindowText;
    Position = poScreenCenter;
    OnClose = Closure(this, &TKolvarieDremataMainForm::FormClose);
    OnDestroy = Closure(this, &TKolvarieDremataMainForm::FormDestroy);
    OnKeyDown = Closure(this, &TKolvarieDremataMainForm::FormKeyDown);
    OnKeyUp = Closure(this, &TKolvarieDremataMainForm::FormKeyUp);
    OnResize = Closure(this, &TKolvarieDremataMainForm::FormResize);
    OnShow = Closure(this, &TKolvarieDremataMainForm::FormShow);

    PCenter = new TPanel(this);
    PCenter->Name = "PCenter";
    PCenter->Parent = this;
    PCenter->BevelOuter = bvNone;
    PCenter->Color = WindowColor;
    PCenter->FullRepaint = false;

    // Its font is its own before it has a parent: the label measures itself
    // at each font it takes, and the window's font would be loaded for it.
    LDobrzeZle = new TLabel(this);
    LDobrzeZle->Name = "LDobrzeZle";
    LDobrzeZle->Font->Name = "Arial";
    LDobrzeZle->Font->Height = -45;
    LDobrzeZle->Font->Color = clLime;
    LDobrzeZle->Parent = PCenter;
    LDobrzeZle->Transparent = true;

    ShapeLine = new TShape(this);
    ShapeLine->Name = "ShapeLine";
    ShapeLine->Parent = PCenter;
    ShapeLine->Brush->Color = ShapeLineColor;
    ShapeLine->Pen->Color = ShapeLineColor;
    ShapeLine->Visible = false;

    PParent = new TPanel(this);
    PParent->Name = "PParent";
    PParent->Parent = PCenter;
    PParent->BevelOuter = bvNone;
    PParent->ParentColor = true;

    // The button is hidden and disabled, so the patient can neither see nor press it; what it
    // carries is the OnClick handler.
    auto notifier = [this](TWinControl* parent, const char* name, void (TKolvarieDremataMainForm::*handler)(TObject*)) {
        auto* button = new TButton(this);
        button->Name = name;
        button->Parent = parent;
        button->Enabled = false;
        button->Visible = false;
        button->OnClick = Closure(this, handler);
        return button;
    };
    BActiveNotifier = notifier(PCenter, "BActiveNotifier", &TKolvarieDremataMainForm::BActiveNotifierClick);
    BPressNotifier = notifier(this, "BPressNotifier", &TKolvarieDremataMainForm::BPressNotifierClick);
    BEscapeNotifier = notifier(this, "BEscapeNotifier", &TKolvarieDremataMainForm::BEscapeNotifierClick);

    // Off until FormShow has the state and countdown in place; FormClose turns it off again before
    // anything is freed.
    TimerSec = new TTimer(this);
    TimerSec->Name = "TimerSec";
    TimerSec->Enabled = false;
    TimerSec->Interval = 1000;
    TimerSec->OnTimer = Closure(this, &TKolvarieDremataMainForm::TimerSecTimer);
    TimerOpoznienie = new TTimer(this);
    TimerOpoznienie->Name = "TimerOpoznienie";
    TimerOpoznienie->Enabled = false;
    TimerOpoznienie->Interval = ArrowThrottleMs;
    TimerOpoznienie->OnTimer = Closure(this, &TKolvarieDremataMainForm::TimerOpoznienieTimer);
}

// Called once, by the constructor, and only after the material has loaded, since the clock is
// built from scenario.resDat. The buttons, the clock and the info label are not made anew for each
// training, as the control bar is.
void TKolvarieDremataMainForm::createControls() {
    PCenter->Top = 0;
    PCenter->Left = 0;
    const struct {
        int index;
        const char* caption;
        void (TKolvarieDremataMainForm::*handler)(TObject*);
    } buttons[] = {
        {ReadyButton, "GOTOWE", &TKolvarieDremataMainForm::PGotoweClick},
        {YesButton, "TAK", &TKolvarieDremataMainForm::PTakClick},
        {NoButton, "NIE", &TKolvarieDremataMainForm::PNieClick},
    };
    for (const auto& b : buttons) {
        auto* button = new TGotowe(PCenter);
        button->label->Caption = b.caption;
        button->label->OnClick = Closure(this, b.handler);
        button->setTopFactor(1.7f);
        controls[b.index] = button;
    }
    auto* clock = new CClock(PCenter, scenario.resDat);
    clock->setParent(PCenter);
    controls[TimeOverClock] = clock;
    // rowsShown() takes its count from here, and with it the layout loop in FormResize and
    // letterCount().
    scenario.properties.rowsOnScreen = 2;
    controls[InfoLabel] = new TLInfo(this);
}

// Sets up one training; the order matters. The settings are read first, then the control bar and
// cells are made, then the record is begun and the layout run, and the timer starts last.
void TKolvarieDremataMainForm::FormShow(TObject*) {
    // A neutral divisor until the chosen tempo is read further down, since waitDivided divides by
    // it.
    tempo = 1;
    // The flag belongs to this training: one that ends before its first
    // task must not report the last training's Esc.
    userBreak = false;
    // After a failed load the buttons and labels that the code below works on were not made.
    if (initFailed) {
        Close();
        return;
    }
    CThisProperties& p = scenario.properties;
    try {
        scenario.propertiesFromForm();
    } catch (...) {
        // The close that follows hands over this training, which begins and
        // ends now, not the record and start time of the last one.
        scenario.beginTraining();
        throw;
    }
    // A reaction time of no length is no limit; a limit of 0 seconds would
    // expire every task at once.
    if (p.reactionTime <= 0) p.reactionTime = CBaseProperties::NoLimit;

    // The bar is made anew for each training and deleted at its close, so a non-null pointer also
    // marks an open training: FormResize does nothing without it, and ShowExerForm closes the
    // window if it is still there after the modal loop.
    controlBar = new ControlPanel(GetOwner(), ProgramDirectory() + "/" + CThisScenario::ArchiveName);
    controlBar->Parent = this;
    // Without its cells the training closes once the show has finished, with
    // the training begun, so that an empty training is handed over. Outside
    // a modal loop a close right here would run at once, before that.
    bool cellsFailed = false;
    try {
        createCells();
    } catch (...) {
        ShowMessage("Błąd alokacji pamieci.\nModuł: zol_KolvarieDremata:MainForm:FormShow.");
        cellsFailed = true;
    }
    shownAt = Time();
    scenario.beginTraining();
    PCenter->Visible = true;
    // Setting the state of a window that is already maximized would bring no resize, so the layout
    // is run directly in that case.
    if (WindowState == wsMaximized)
        FormResize(this);
    else
        WindowState = wsMaximized;
    inputLocked = false;

    controlBar->Width = ClientWidth;
    controlBar->Height = ClientHeight / 8;
    controlBar->Top = ClientHeight - controlBar->Height;
    // Hidden while its layout, texts and colours are set, and shown again once they are complete.
    controlBar->Visible = false;
    controlBar->setPanelInfoMode(p.infoBarMode);
    // The clock needs both a ticked box and a real limit. Without a settings form the box counts
    // as ticked, so the limit alone decides.
    const bool reactionTicked = KolvarieDremataPanelForm ? KolvarieDremataPanelForm->CkCzasReakcji->Checked() : true;
    const bool clock = reactionTicked && p.reactionTime != CBaseProperties::NoLimit;
    controlBar->setLayout(ControlPanel::ExerciseLayout, /*speaker*/ false, clock, clock ? 40 : 30,
                          /*boldFeedback*/ true, /*boldButtons*/ true);
    controlBar->setCursorAll(Cursor);
    controlBar->setPanelInfoText(ControlPanel::InfoModule, "Kolvarie, dremata");
    controlBar->setButtonsFontColor(0x0000FF);
    controlBar->setButtonsColor(0xFFFFFF);
    controlBar->setButtonsFrameWidth(3);
    controlBar->setOnClick(ControlPanel::ClickTak, Closure(this, &TKolvarieDremataMainForm::PTakClick));
    controlBar->setOnClick(ControlPanel::ClickNie, Closure(this, &TKolvarieDremataMainForm::PNieClick));
    controlBar->setOnClick(ControlPanel::ClickGotowe, Closure(this, &TKolvarieDremataMainForm::PGotoweClick));
    controlBar->showFeedback(ControlPanel::FeedbackBlank);
    controlBar->Visible = true;

    // No selection in the tempo box gives 0, which would divide every wait
    // by zero.
    tempo = std::clamp(p.tempo, 1, 3);
    // Counted from 1, while p.level and absoluteLevel() count from 0: a p.level of 2 starts at
    // level 3. In material mode the level is converted to its place among all levels first.
    startLevel = p.level + 1;
    if (p.materialMode) startLevel = CThisScenario::absoluteLevel(scenario.levelCounts, p) + 1;

    hideAllCells();
    PCenter->Visible = false;
    sizedInfo("Proszę wpisać brakujące litery.");
    // State and countdown are set before the timer is enabled, so that its first tick finds them
    // ready.
    waitDivided(tsInstruction, 5);
    TimerSec->Enabled = true;
    play("Proszę wpisać brakujące litery.wav");
    // The cursor belongs to the Screen object, which may be the host's, so hiding it would outlast
    // this window. The flag lets FormClose put the cursor back only if it was hidden here.
    if (p.touchScreen) {
        Screen->Cursor = crNone;
        cursorHiddenByTouch = true;
    }
    if (cellsFailed) Close();
}

// Lays out the window from its current size. It can be called before FormShow has made the control
// bar or after a close has deleted it, and returns at once then. Cells may be missing too if their
// creation failed, hence the null tests in the loop.
void TKolvarieDremataMainForm::FormResize(TObject*) {
    if (!Visible) return;
    if (initFailed) {
        Close();
        return;
    }
    if (!controlBar) return;
    const int W = Width, H = Height;
    controlBar->Height = ClientHeight / 8;
    controlBar->Width = ClientWidth;
    controlBar->Top = ClientHeight - controlBar->Height;
    PCenter->Width = W;
    PCenter->Height = H;

    // The buttons stand by their own proportions, which would put them under
    // the bar: they are lifted above it.
    for (int i = ReadyButton; i <= NoButton; ++i) {
        TGotowe* button = taskButton(i);
        button->resize();
        // Only a button whose lower edge would pass the bar's top is moved. With the bar at 945
        // and a button 60 high, the button goes to 945 - 60 - 8 = 877.
        if (button->Top + button->Height > controlBar->Top) button->Top = controlBar->Top - button->Height - 8;
    }
    timeOverClock()->setSize(96);
    infoLabel()->resize();
    // Derived from the ready button's font, so it has to follow the loop that resizes the buttons.
    Font->Size = taskButton(ReadyButton)->label->Font->Size + 16;

    // The side of a cell's outer frame: a window 1920 wide gives 128.
    const int s = W / 15;
    const CThisProperties& p = scenario.properties;
    // Rows stand further apart in these two modes. At a height of 1080 the gap is 90 + 10 = 100
    // instead of 10, so with cells of 128 the row step grows from 148 to 238.
    const int gap = p.missingVowels || p.scrambledLetters ? H / 12 + 10 : 10;
    for (int r = 0; r < rowsShown(); ++r)
        for (int c = 0; c < MaxCells; ++c) {
            TShape* outer = outerFrame(r, c);
            TLabel* label = cellLabel(r, c);
            TShape* inner = innerFrame(r, c);
            if (outer) {
                // Neighbouring outer frames overlap by 20 pixels. With s = 128 the step is 108,
                // which is also the width of a label set 10 pixels inside its frame, so the labels
                // of a row meet edge to edge.
                outer->SetBounds(W / 4 + c * (s - 20), H / 3 + r * (gap + s + 10), s, s);
                outer->Visible = false;
                outer->Pen->Color = GridFrameColor;
                outer->Pen->Width = 8;
                // Outer frames go to the back and labels to the front, so that the overlapping
                // frames do not cover the letters.
                outer->SendToBack();
            }
            if (!label) continue;
            if (outer) label->SetBounds(outer->Left + 10, outer->Top + 10, s - 20, s - 20);
            if (inner) {
                inner->Pen->Width = 2;
                // Placed from the label's bounds, so it must come after the label has been moved;
                // it stands 2 pixels outside it on each side.
                inner->SetBounds(label->Left - 2, label->Top - 2, label->Width + 4, label->Height + 4);
                inner->Pen->Color = clBlack;
                inner->Visible = true;
            }
            label->BringToFront();
        }
    LDobrzeZle->Left = W - W / 4;
    LDobrzeZle->Top = H - H / 4;

    // A task under way is dropped and the next one put up after the
    // instruction's countdown. The ending states must run out as they are:
    // with the keys locked, a restart would never close the window.
    CThisCwiczenie& e = scenario.exercise;
    if (e.state == tsEnding || e.state == tsTrainingOver) return;
    // The pause ends with the resize, so its panel must not stay over the next task.
    if (e.state == tsPaused) infoPanel->Visible = false;
    // Only the state changes; the countdown goes on from the value it holds.
    e.state = tsInstruction;
}

// The order matters: the timer stops first, so that no tick meets controls being freed, and the
// level and training are closed before the record is read. The log line is written before
// sendResults, which clears the record.
void TKolvarieDremataMainForm::FormClose(TObject*, TCloseAction&) {
    TimerSec->Enabled = false;
    endRunDown();
    scenario.closeLevel();
    scenario.closeTraining();
    const TRN_RESULTS& r = scenario.trainingResults;
    // Not a score but a mark of having done enough: a total of 2 gives 0, and 3 or more gives 99.
    const double percent = r.total >= 3 ? 99.0 : 0.0;
    writeLog(CThisScenario::ModuleName, "Zamknięcie: Ekranow=" + IntToStr(r.total) +
                                            ";CzasPracy=" + TimeToStr(r.workTime) + ";Percent=" + FloatToStr(percent) +
                                            ";UsrBreak=" + (userBreak ? "1" : "0") + ";Props=" + r.props +
                                            "Script=" + r.script + ";");
    sendResults(percent, userBreak);
    freeTrainingControls(true);
    if (cursorHiddenByTouch) {
        Screen->Cursor = crDefault;
        cursorHiddenByTouch = false;
    }
}

void TKolvarieDremataMainForm::sendResults(double percent, bool AUserBreak) {
    scenario.closeLevel();
    scenario.closeTraining();
    TRN_RESULTS& r = scenario.trainingResults;
    writeLog(CThisScenario::ModuleName, "Ustawienia: LevelStart=" + IntToStr(r.levelStart) +
                                            ";LevelStop=" + IntToStr(r.levelStop) + ";Correct=" + IntToStr(r.correct) +
                                            ";Incorrect=" + IntToStr(r.incorrect) + ";Total=" + IntToStr(r.total) +
                                            ";TimeExp=" + IntToStr(r.timeExp) + ";");
    // These two fields are filled in just before the record is handed over.
    r.percent = percent;
    r.usrBreak = AUserBreak;
    // What the host's function raises is the host's: let through, it would
    // refuse the close, leave the patient in a window that no key closes and
    // hand the record over again at the next try.
    if (callback) {
        try {
            callback(r);
        } catch (...) {
        }
    }
    // Done also without a callback or after one that threw, so that no result stays behind to be
    // handed over again.
    clearResults(r);
}

void TKolvarieDremataMainForm::FormDestroy(TObject*) { freeTrainingControls(false); }

// The slot is nulled because the callers can run more than once: deleting null does nothing, and
// the accessors then return null, which FormResize tests for.
void TKolvarieDremataMainForm::freeControl(int index) {
    delete controls[index];
    controls[index] = nullptr;
}

// Runs at the close, at OnDestroy and in the destructor, so every pointer is nulled after its
// delete and a repeated call finds nothing left to free. Only the close passes true; the other two
// leave the bold word slots alone.
void TKolvarieDremataMainForm::freeTrainingControls(bool withBoldWords) {
    delete kbdPanel;
    kbdPanel = nullptr;
    delete displayPositions;
    displayPositions = nullptr;
    delete controlBar;
    controlBar = nullptr;
    for (int r = 0; r < MaxRows; ++r)
        for (int c = 0; c < MaxCells; ++c) {
            // The same row by row index as in the accessors: base, plus MaxCells for each row
            // before this one, plus the cell.
            freeControl(OuterFrames + MaxCells * r + c);
            freeControl(InnerFrames + MaxCells * r + c);
            freeControl(CellLabels + MaxCells * r + c);
        }
    for (int r = 0; r < MaxRows; ++r) {
        freeControl(RowFrames + r);
        freeControl(LeftTexts + r);
        freeControl(RightTexts + r);
        freeControl(208 + r);
        freeControl(204 + r);
    }
    if (withBoldWords)
        for (int r = 0; r < 2; ++r) freeControl(BoldWords + r);
}

// The setting is in minutes and TDateTime counts days, of 1440 minutes each. A setting of 30 gives
// 30 / 1440, about 0.021; one of 90 is cut to 60 and gives about 0.042.
TDateTime TKolvarieDremataMainForm::trainingTime() const {
    return std::min(scenario.properties.trainingTime, 60) / 1440.0;
}

// Shows the current level, the settings and the draw state in a message box. It only reads the
// scenario, so the training's data stay as they are.
void TKolvarieDremataMainForm::showDiagnostics() {
    const CThisProperties& p = scenario.properties;
    int level = p.level;
    if (p.materialMode) level = CThisScenario::absoluteLevel(scenario.levelCounts, p);
    // The level may lie outside the loaded ones; the count is then 0 and the list of drawn items
    // stays empty. MaxItems caps the count because it also bounds the loop over usedItems.
    const bool known = level >= 0 && level < static_cast<int>(scenario.levels.size());
    const int count =
        known ? std::min(scenario.levels[static_cast<std::size_t>(level)].size(), CThisScenario::MaxItems) : 0;
    AnsiString drawn;
    int left = 0;
    for (int i = 0; i < count; ++i) {
        // One character per item: with four items of which the first and third are used, the text
        // is "x-x-" and `left` is 2.
        drawn += scenario.usedItems[i] ? "x" : "-";
        if (!scenario.usedItems[i]) ++left;
    }
    const char* category = !p.materialMode ? "---" : p.category == 0 ? "Kolvarie w zdaniu" : "Kolvarie - pary";
    const AnsiString levelEdit = KolvarieDremataPanelForm ? KolvarieDremataPanelForm->EPoziom->Text() : AnsiString();
    const TLabel* firstCell = cellLabel(0, 0);
    // The + 1LL turns indexes counted from 0 into numbers counted from 1, and adds in 64 bits, so
    // that even the largest int cannot overflow.
    const AnsiString text = "Poziom abs. \t\t= \t" + IntToStr(level + 1LL) + "\nMateriał zbiorczy \t= \t" +
                            (p.materialMode ? "[  ]" : "[x]") + "\nPoziom \t\t\t= \t" + levelEdit +
                            "\nMateriał ćwicz. \t\t= \t" + (p.materialMode ? "[x]" : "[  ]") + "\nPoziom \t\t\t= \t" +
                            IntToStr(p.materialLevel + 1LL) + "\nKategoria \t\t= \t" + category +
                            "\nNr ćwicz. \t\t= \t" + IntToStr(scenario.currentItem + 1LL) + "\nZost./Wsz. \t\t= \t" +
                            IntToStr(left) + " / " + IntToStr(count) + "\nWylosowane \t\t= \t" + drawn +
                            "\nPrawidłowe \t\t= \t<" + scenario.exercise.getAnswer(0) + ">" + "\nFontSize \t\t= \t" +
                            IntToStr(firstCell ? firstCell->Font->Size : 0);
    MessageDlg(text, mtInformation, TMsgDlgButtons() << mbCancel, 0);
}

// ---- shared helpers --------------------------------------------------------

TLabel* TKolvarieDremataMainForm::cellLabel(int row, int cell) const {
    // The casts in these accessors are unchecked: they rely on each index range holding one type
    // of control, and an empty slot comes back as null. Row and cell are not checked either, so
    // they must stay below MaxRows and MaxCells.
    return static_cast<TLabel*>(controls[CellLabels + MaxCells * row + cell]);
}
TShape* TKolvarieDremataMainForm::innerFrame(int row, int cell) const {
    return static_cast<TShape*>(controls[InnerFrames + MaxCells * row + cell]);
}
TShape* TKolvarieDremataMainForm::outerFrame(int row, int cell) const {
    return static_cast<TShape*>(controls[OuterFrames + MaxCells * row + cell]);
}
TShape* TKolvarieDremataMainForm::rowFrame(int row) const { return static_cast<TShape*>(controls[RowFrames + row]); }
TLabel* TKolvarieDremataMainForm::leftText(int row) const { return static_cast<TLabel*>(controls[LeftTexts + row]); }
TLabel* TKolvarieDremataMainForm::rightText(int row) const { return static_cast<TLabel*>(controls[RightTexts + row]); }
TLabel* TKolvarieDremataMainForm::boldWord(int row) const { return static_cast<TLabel*>(controls[BoldWords + row]); }
// Only for ReadyButton, YesButton and NoButton; a different index would give a control of another
// type.
TGotowe* TKolvarieDremataMainForm::taskButton(int index) const { return static_cast<TGotowe*>(controls[index]); }
CClock* TKolvarieDremataMainForm::timeOverClock() const { return static_cast<CClock*>(controls[TimeOverClock]); }
TLInfo* TKolvarieDremataMainForm::infoLabel() const { return static_cast<TLInfo*>(controls[InfoLabel]); }

// Clamped because the result bounds loops over the control slots: a setting of -1 gives no rows,
// and one above MaxRows gives MaxRows.
int TKolvarieDremataMainForm::rowsShown() const { return std::clamp(scenario.properties.rowsOnScreen, 0, MaxRows); }

// A row that is not shown has no letters, and a longer word is cut to the cells a row has, so the
// result can serve as a cell bound.
int TKolvarieDremataMainForm::letterCount(int row) const {
    if (row < 0 || row >= rowsShown()) return 0;
    return std::min(scenario.exercise.getLetterCount(row), MaxCells);
}

// The blank goes through even with visual feedback switched off, so that the bar can be cleared at
// any time. It needs the control bar, which exists only during a training.
void TKolvarieDremataMainForm::feedback(int kind) {
    if (kind == ControlPanel::FeedbackBlank || scenario.properties.visualFeedback) controlBar->showFeedback(kind);
}

// SND_ASYNC asks for playback in the background, so the caller goes on without waiting for the
// sound to end.
void TKolvarieDremataMainForm::play(const char* name) {
    if (scenario.properties.auditoryFeedback) scenario.resDat.playSound(name, SND_ASYNC, false);
}

// The smaller of the two limits wins, so the text suits both wide and narrow windows: 1920 by 1080
// gives min(45, 60) = 45, and 1280 by 1024 gives min(42, 40) = 40.
void TKolvarieDremataMainForm::sizedInfo(const AnsiString& text) {
    TLInfo* info = infoLabel();
    info->Font->Size = std::min(ClientHeight / 24, ClientWidth / 32);
    info->Top = ClientHeight / 3;
    info->Caption = text;
}

// Enters `state` with a wait that a higher tempo shortens: 6 at tempo 3 becomes 2. The tempo must
// not be 0, which FormShow ensures by setting it to 1 and later clamping the chosen value to 1 to
// 3.
void TKolvarieDremataMainForm::waitDivided(int state, int n) {
    scenario.exercise.state = state;
    scenario.exercise.countdown = n / tempo;
}
