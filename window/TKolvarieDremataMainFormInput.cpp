// Letter input: the keys, the clicks on the cells and on the bar's buttons,
// and the on-screen keyboard with its three notifier buttons.
#include "TKolvarieDremataMainForm.h"

#include "CDisplayPositions.h"
#include "ControlPanel.h"
#include "Dialogs.h"
#include "InfoPanel.h"
#include "KeyTranslation.h"
#include "TGotowe.h"
#include "TKbdPanel.h"

#include <algorithm>

namespace {

// The four arrow codes are consecutive (left 37, up 38, right 39, down 40), so one range test
// covers them.
bool isArrow(WORD key) { return key >= VK_LEFT && key <= VK_DOWN; }

// The letter a key A to Z gives, "" for none.
AnsiString letterOf(WORD key, TShiftState shift) {
    AnsiString letter;
    if (shift.Contains(ssAlt)) {
        // An Alt combination without a letter of its own yields the empty string, which letterKey
        // drops.
        const char altLetter = AltLetterOf(key);
        if (!altLetter) return letter;
        letter = AnsiString(altLetter);
    } else {
        // Virtual key codes of letters equal the ASCII capitals: for C, 67 - 65 + 97 = 99, which
        // is 'c'. Shift raises the case afterwards, for Alt letters too.
        letter = AnsiString(static_cast<char>(key - 'A' + 'a'));
    }
    return shift.Contains(ssShift) ? letter.UpperCase() : letter;
}

}  // namespace

TLabel* TKolvarieDremataMainForm::openCursorCell() {
    CThisCwiczenie& e = scenario.exercise;
    const int row = e.getActiveRow();
    const int cell = e.activeLetter;
    // The range test comes first, so a cursor outside the row never reaches isGivenCell or
    // cellLabel. Given letters count as closed, which keeps both typing and erasing away from
    // them.
    if (cell < 0 || cell >= letterCount(row) || e.isGivenCell(row, cell)) return nullptr;
    return cellLabel(row, cell);
}

void TKolvarieDremataMainForm::writeCell(TLabel* cell, const AnsiString& letter) {
    cell->Caption = letter;
    updateReadyButton();
}

// The order of the tests sets the priorities: a paused task lets through Esc and Pause alone, a
// locked input blocks even those, and Esc is taken before the state test so that it also works
// during waits and messages.
void TKolvarieDremataMainForm::FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift) {
    if (!controlBar) return;
    const int state = scenario.exercise.state;
    if (state == tsPaused && Key != VK_ESCAPE && Key != VK_PAUSE) return;
    if (inputLocked) return;
    if (Key == VK_ESCAPE) {
        escapeKey();
        return;
    }
    if (state != tsAnswering && state != tsPaused) return;
    if (Key == VK_PAUSE) {
        togglePause();
        return;
    }
    // Esc and Pause are handled above, so they still work when the settings switch the keyboard
    // off.
    if (scenario.properties.keyboard == 0) return;
    // The on-screen keyboard gets the key before the form does; what it takes is neither typed nor
    // used to move the cursor.
    if (keyToKbdPanel(Sender, Key, Shift)) return;
    if (Key == VK_RETURN) {
        submitAnswer();
        return;
    }
    if (!letterKey(Key, Shift)) controlKey(Key);
    // The dialogs of the control keys run their own loops; the training may
    // have closed.
    if (controlBar) updateReadyButton();
}

// The first Esc starts the closing message; a second one, pressed while that message is shown,
// closes the window at once.
void TKolvarieDremataMainForm::escapeKey() {
    userBreak = true;
    infoPanel->Visible = false;
    if (scenario.exercise.state == tsEnding)
        Close();
    else
        showEnding();
}

bool TKolvarieDremataMainForm::keyToKbdPanel(TObject* Sender, WORD& Key, TShiftState Shift) {
    if (!kbdPanel) return false;
    CThisCwiczenie& e = scenario.exercise;
    const CThisProperties& p = scenario.properties;
    const bool keyboardHelp = p.missingVowels || p.lettersOnScreen || p.scrambledLetters;
    if (Key == VK_UP && keyboardHelp) {
        e.keyboardActive = true;
        kbdPanel->keyDown(Sender, Key, Shift);
        BActiveNotifierClick(Sender);
        return true;
    }
    // Enter is passed back even while the keyboard is active, so the caller can submit the answer
    // with it.
    if (!e.keyboardActive || Key == VK_RETURN) return false;
    // keyDown receives Key by reference and may change it, so the test after the call uses a copy.
    const WORD key = Key;
    kbdPanel->keyDown(Sender, Key, Shift);
    if (key == VK_INSERT || key == VK_NUMPAD0) updateKeyboardPanel();
    return true;
}

bool TKolvarieDremataMainForm::letterKey(WORD key, TShiftState shift) {
    // A repeat of a held key is dropped but still reported as handled, so it does not go on to
    // controlKey. FormKeyUp arms the next letter.
    if (key >= 'A' && key <= 'Z') {
        // One letter per press: a held key repeats its key-down only.
        if (!letterArmed) return true;
        letterArmed = false;
        const AnsiString letter = letterOf(key, shift);
        if (!letter.IsEmpty()) enterLetter(letter);
    } else if (key == VK_BACK || key == VK_DELETE) {
        // Backspace erases and steps left, Delete erases and stays. On a given letter neither does
        // anything, not even the step.
        if (TLabel* cell = openCursorCell()) {
            writeCell(cell, "");
            if (key == VK_BACK) cursorLeft();
        }
    } else {
        return false;
    }
    updateKeyboardPanel();
    return true;
}

void TKolvarieDremataMainForm::controlKey(WORD key) {
    if (isArrow(key)) {
        arrowKey(key);
    } else if (key == VK_MULTIPLY) {
        // The tempo must stay at least 1, because submitAnswer divides by it.
        tempo = std::clamp(controlBar->askTempo(tempo), 1, 3);
        scenario.properties.tempo = tempo;
    } else if (key == VK_ADD) {
        showNextTask();
    } else if (key == VK_DIVIDE) {
        showDiagnostics();
    }
}

void TKolvarieDremataMainForm::FormKeyUp(TObject* Sender, WORD& Key, TShiftState Shift) {
    if (!controlBar || inputLocked) return;
    // Set before the state test, so a key released after the task has left the answering state
    // still arms the next letter.
    letterArmed = true;
    CThisCwiczenie& e = scenario.exercise;
    const CThisProperties& p = scenario.properties;
    if (e.state != tsAnswering || p.keyboard == 0) return;
    // A keyboard kept out of sight (made for the mouse or the touch screen
    // only) must not take the keys.
    if (Key == VK_TAB && p.needsKbdPanel() && PParent->Visible) {
        e.keyboardActive = !e.keyboardActive;
        // With scrambled letters the activation is taken back when the key string of row 0 has
        // fewer than two characters.
        if (p.scrambledLetters && scatterKeys(0).Length() < 2) e.keyboardActive = false;
        updateKeyboardPanel();
        if (kbdPanel) {
            if (e.keyboardActive)
                kbdPanel->activate();
            else
                kbdPanel->deactivate();
        }
    }
    if (isArrow(Key) && kbdPanel) kbdPanel->keyUp(Sender, Key, Shift);
}

void TKolvarieDremataMainForm::arrowKey(WORD key) {
    // Presses that arrive while the throttle timer runs are dropped, not queued, so a held arrow
    // moves the cursor at the timer's pace and not at the key repeat rate. Up and down start the
    // wait too, though they move nothing here.
    if (TimerOpoznienie->Enabled) return;
    TimerOpoznienie->Enabled = true;
    if (key == VK_RIGHT)
        cursorRight();
    else if (key == VK_LEFT)
        cursorLeft();
}

void TKolvarieDremataMainForm::enterLetter(const AnsiString& letter) {
    CThisCwiczenie& e = scenario.exercise;
    TLabel* cell = openCursorCell();
    if (!cell || letter.IsEmpty()) return;
    // Read before writeCell changes the caption: filling an empty cell moves the cursor right,
    // while overwriting a letter leaves it in place.
    const bool wasEmpty = cell->Caption().IsEmpty();
    // Without a keyboard there are no allowed letters to choose from.
    if (scenario.properties.scrambledLetters && kbdPanel && !e.isAllowedLetter(e.getActiveRow(), letter)) return;
    AnsiString text = letter;
    const AnsiString answer = e.getAnswer(0);
    // Cells are compared case and all, so a small letter typed into the first cell is raised when
    // the answer starts with a capital: for "Dom", a typed "d" is stored as "D". Nothing is ever
    // lowered.
    if (e.activeLetter == 0 && !answer.IsEmpty()) {
        const AnsiString first = answer.SubString(1, 1);
        if (first == first.UpperCase()) text = text.UpperCase();
    }
    writeCell(cell, text);
    if (wasEmpty) cursorRight();
}

// Nothing is judged here. The method closes the input and sets the state; the TimerSec ticks then
// take the task on to judging. Leaving tsAnswering also makes mouseAnswers false, so a second
// click cannot submit again.
void TKolvarieDremataMainForm::submitAnswer() {
    CThisCwiczenie& e = scenario.exercise;
    for (int i = ReadyButton; i <= NoButton; ++i) controls[i]->Visible = false;
    if (kbdPanel) {
        kbdPanel->deactivate();
        e.keyboardActive = false;
        if (scenario.properties.scrambledLetters) kbdPanel->setKeys("", true);
    }
    hideCursor();
    e.state = tsSubmitted;
    // Integer division: tempo 1 gives a countdown of 1, tempo 2 or 3 gives 0.
    e.countdown = 1 / tempo;
}

// The three answer buttons and the cells act only while the patient
// answers: a click that arrives during the verdict's wait would submit again
// or judge a task whose time ran out.
bool TKolvarieDremataMainForm::mouseAnswers() const {
    return controlBar && scenario.exercise.state == tsAnswering && scenario.properties.mouse;
}

void TKolvarieDremataMainForm::PGotoweClick(TObject*) {
    if (!mouseAnswers()) return;
    submitAnswer();
}

void TKolvarieDremataMainForm::PTakClick(TObject* Sender) {
    if (!mouseAnswers()) return;
    if (scenario.exercise.keyboardActive && kbdPanel) {
        // Numpad 0 stands in for the press of the selected key; keyDown takes a reference, hence
        // the named variable.
        WORD key = VK_NUMPAD0;
        kbdPanel->keyDown(Sender, key, TShiftState());
    }
    updateKeyboardPanel();
}

void TKolvarieDremataMainForm::PNieClick(TObject*) {
    if (!mouseAnswers()) return;
    if (scenario.exercise.keyboardActive) return;
    if (TLabel* cell = openCursorCell()) {
        writeCell(cell, "");
        // With smoothDelete the button acts like Backspace, without it like Delete.
        if (scenario.properties.smoothDelete) cursorLeft();
    }
    updateKeyboardPanel();
}

void TKolvarieDremataMainForm::LabelKratkaMouseDown(TObject* Sender, TMouseButton Button, TShiftState, int, int) {
    if (!mouseAnswers()) return;
    const CThisCwiczenie& e = scenario.exercise;
    for (int r = 0; r < rowsShown(); ++r)
        for (int c = 0; c < letterCount(r); ++c) {
            if (cellLabel(r, c) != Sender) continue;
            if (e.isGivenCell(r, c)) return;
            // The cursor moves first, so that a letter chosen on the active keyboard lands in the
            // clicked cell.
            moveCursorTo(r, c);
            PTakClick(Sender);
            // The keyboard's letter may have moved the cursor on: the right
            // click empties the cell clicked, not the cursor's.
            if (Button == mbRight) writeCell(cellLabel(r, c), "");
            updateKeyboardPanel();
            return;
        }
}

void TKolvarieDremataMainForm::BActiveNotifierClick(TObject*) {
    if (!controlBar || scenario.exercise.state != tsAnswering || !kbdPanel) return;
    kbdPanel->activate();
    scenario.exercise.keyboardActive = true;
}

void TKolvarieDremataMainForm::BPressNotifierClick(TObject*) {
    if (!controlBar || scenario.exercise.state != tsAnswering || !kbdPanel) return;
    // The keyboard is deactivated afterwards even when enterLetter refuses the letter, so each
    // further letter needs a new activation.
    enterLetter(kbdPanel->selectedLetter());
    kbdPanel->deactivate();
    scenario.exercise.keyboardActive = false;
}

void TKolvarieDremataMainForm::BEscapeNotifierClick(TObject*) {
    if (!controlBar || !kbdPanel) return;
    CThisCwiczenie& e = scenario.exercise;
    kbdPanel->deactivate();
    e.keyboardActive = false;
    // The next position is set to the current one before the commit, so leaving the keyboard does
    // not carry the cursor to another cell.
    e.nextLetter = e.activeLetter;
    e.setNextRow(e.getActiveRow());
    commitCursor();
}

// Brings the keyboard in line with the settings: an existing panel is kept while they need one,
// deleted when they no longer do, and made when it is missing. It ends inactive, with the cells
// hidden.
void TKolvarieDremataMainForm::setupKeyboardPanel() {
    const CThisProperties& p = scenario.properties;
    const int W = Width, H = Height;
    PParent->Visible = true;
    PParent->SetBounds(0, 0, W, PParent->Height);
    if (kbdPanel && !p.needsKbdPanel()) {
        PParent->Height = 0;
        kbdPanel->deactivate();
        delete kbdPanel;
        kbdPanel = nullptr;
    }
    if (p.needsKbdPanel() && !kbdPanel) {
        PParent->Height = 10;
        try {
            kbdPanel = new TKbdPanel(PParent, BPressNotifier, BActiveNotifier, BEscapeNotifier);
            PParent->Height = static_cast<int>(kbdPanel->preferredHeight());
            kbdPanel->setupKeys();
            kbdPanel->setMouseLocked(!p.mouse && !p.touchScreen);
            // These are nine letters; the calls of widthOfKeys(9) here and in updateKeyboardPanel
            // rely on that number, so change them together.
            if (p.missingVowels) kbdPanel->setKeys(" a; ą; e; ę; i; o; u; ó; y; ", true);
        } catch (...) {
            // Covers a failure after construction as well. With the pointer null the task runs on
            // without a keyboard, since its users test for null.
            delete kbdPanel;
            kbdPanel = nullptr;
            // The box runs a loop of its own inside this tick; no tick may
            // reach the half-made task meanwhile.
            const bool ticking = TimerSec->Enabled;
            TimerSec->Enabled = false;
            ShowMessage("KolvarieDremata - Błąd inicjacji klawiatury.");
            TimerSec->Enabled = ticking;
        }
    }
    // Placed over the previous task's cells; updateKeyboardPanel moves it
    // once the new task stands.
    if (kbdPanel && (p.missingVowels || p.scrambledLetters)) {
        try {
            if (p.missingVowels) PParent->Left = (W - kbdPanel->widthOfKeys(9)) / 2;
            PParent->Width = static_cast<int>(1.6 * W);
            PParent->Height = H / 12;
            PParent->Top = cellLabel(0, 0)->Top - PParent->Height - 50;
            kbdPanel->setupKeys();
        } catch (...) {
        }
    }
    if (!kbdPanel) {
        PParent->Height = 0;
    } else {
        scenario.exercise.keyboardActive = false;
        kbdPanel->deactivate();
    }
    // A keyboard made only for the mouse, the touch screen or the panel stays
    // out of sight.
    PParent->Visible = p.scrambledLetters || p.missingVowels || p.lettersOnScreen;
    hideAllCells();
}

void TKolvarieDremataMainForm::placeKeyboard(int keysWidth) {
    int left = PParent->Left;
    // The first row that has cells carries the keyboard; with none, the present left edge is kept
    // and only the window limits apply.
    const int g = letterCount(0) > 0 ? 0 : letterCount(1) > 0 ? 1 : -1;
    if (g >= 0 && displayPositions) {
        const int cellsAt = displayPositions->position(g == 0 ? CDisplayPositions::Cells0 : CDisplayPositions::Cells1);
        // Centres the keys over the cells: cells at 300 and 200 wide with keys 260 wide give 300 -
        // 60 / 2 = 270.
        left = cellsAt - (keysWidth - displayPositions->widthBoxes(g)) / 2;
        PParent->Top = cellLabel(g, 0)->Top - PParent->Height - 15;
    }
    // The right limit is applied last and wins over the left margin of 20. In a window 1000 wide,
    // 700 of keys at 400 move in steps of 5 to 290, where they end at 990; very wide keys may end
    // up left of 20.
    if (left < 20) left = 20;
    while (Width - 10 < left + keysWidth) left -= 5;
    PParent->Left = left;
}

void TKolvarieDremataMainForm::updateKeyboardPanel() {
    if (!kbdPanel) return;
    const CThisProperties& p = scenario.properties;
    CThisCwiczenie& e = scenario.exercise;
    if (p.scrambledLetters) {
        const int row = e.getActiveRow();
        // The keys follow the cursor's row and the letters still missing there, so this must run
        // after each cursor move or cell change.
        kbdPanel->setKeys(scatterKeys(row).c_str(), true);
        placeKeyboard(kbdPanel->widthOfKeys(e.allowedLetterCount(row)));
        Refresh();
    }
    // The vowels never change, so only their place is renewed.
    if (p.missingVowels) placeKeyboard(kbdPanel->widthOfKeys(9));
}
