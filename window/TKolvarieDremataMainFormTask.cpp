// Putting a task up: the task controls, the given letters, the scrambled
// letters' key list and the cursor.
#include "TKolvarieDremataMainForm.h"

#include "CClock.h"
#include "CDisplayPositions.h"
#include "ControlPanel.h"
#include "Random.h"
#include "TGotowe.h"
#include "TKbdPanel.h"
#include "TLInfo.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr TColor CellColor = RGB(255, 252, 238);
constexpr TColor InnerFrameColor = RGB(74, 148, 39);

bool isDigraph(const AnsiString& pair) {
    for (const char* d : {"cz", "sz", "rz", "ch", "dz", "dź", "dż"})
        if (pair == d) return true;
    return false;
}

bool isVowel(const AnsiString& letter) {
    for (const char* v : {"a", "ą", "e", "ę", "i", "o", "u", "ó", "y"})
        if (letter == v) return true;
    return false;
}

TLabel* newRowText(TComponent* owner, TWinControl* parent) {
    auto* label = new TLabel(owner);
    label->Parent = parent;
    label->Layout = tlCenter;
    label->Alignment = taCenter;
    label->ParentColor = true;
    label->AutoSize = false;
    return label;
}

void setText(TLabel* label, const AnsiString& text, int fontSize, int left, int top, int width, int height) {
    label->Font->Size = fontSize;
    label->Caption = text;
    label->SetBounds(left, top, std::max(width, 0), height);
    label->Visible = true;
}

}  // namespace

void TKolvarieDremataMainForm::createCells() {
    for (int r = 0; r < rowsShown(); ++r) {
        for (int c = 0; c < MaxCells; ++c) {
            auto* outer = new TShape(this);
            outer->Parent = PCenter;
            outer->Brush->Color = Color;
            controls[OuterFrames + MaxCells * r + c] = outer;
            auto* inner = new TShape(this);
            inner->Parent = PCenter;
            controls[InnerFrames + MaxCells * r + c] = inner;
            auto* label = new TLabel(this);
            label->Parent = PCenter;
            label->Layout = tlCenter;
            label->Alignment = taCenter;
            label->Color = CellColor;
            label->Transparent = false;
            label->AutoSize = false;
            // The cursor frame and the wrong-cell mark reach over the cells
            // beside theirs: the letters stay whole above them.
            label->TextOnTop = true;
            label->OnMouseDown = Closure(this, &TKolvarieDremataMainForm::LabelKratkaMouseDown);
            controls[CellLabels + MaxCells * r + c] = label;
        }
        auto* frame = new TShape(this);
        frame->Parent = PCenter;
        frame->Brush->Color = Color;
        frame->Pen->Width = 8;
        controls[RowFrames + r] = frame;
        controls[LeftTexts + r] = newRowText(this, PCenter);
        controls[RightTexts + r] = newRowText(this, PCenter);
        if (r < 2) {
            TLabel* bold = newRowText(this, PCenter);
            bold->AutoSize = true;
            bold->Transparent = true;
            bold->Caption = "";
            bold->Font->Style = TFontStyles() << fsBold;
            controls[BoldWords + r] = bold;
        }
    }
}

void TKolvarieDremataMainForm::hideAllCells() {
    // Cells, frames, row texts (204 to 211 are never made), bold words and
    // the task panel's three buttons.
    for (int i = 0; i <= NoButton; ++i)
        if (controls[i]) controls[i]->Visible = false;
    setBarButtonsVisible(false);
    LDobrzeZle->Visible = false;
}

bool TKolvarieDremataMainForm::showNextTask() {
    setupKeyboardPanel();
    clearTaskScreen();
    if (!scenario.nextTask()) {
        showEnding();
        return false;
    }
    layOutTask();
    startAnswering();
    return true;
}

void TKolvarieDremataMainForm::clearTaskScreen() {
    if (scenario.properties.reactionTime == CBaseProperties::NoLimit)
        controlBar->hideClock();
    else
        controlBar->showClock();
    timeOverClock()->Visible = false;
    userBreak = false;
    controlBar->setClockFraction(1.0f);
    delete displayPositions;
    displayPositions = nullptr;
    ShapeLine->Visible = false;
}

void TKolvarieDremataMainForm::layOutTask() {
    displayPositions = new CDisplayPositions(Width, *Font(), scenario.exercise);
    CDisplayPositions& d = *displayPositions;
    d.resetMetrics();
    d.calculate();
    const int H = Height;
    const int textHeight = d.cellHeight - 2 * d.penWidth - 4;
    const int y1 = 15 * H / 50, y2 = 25 * H / 50;
    for (int r = 0; r < rowsShown(); ++r) {
        layOutCells(r, y2 - H / 100);
        layOutRowTexts(r, y1, y2, textHeight);
        chooseGivenLetters();
        showGivenLetters(r);
    }
}

void TKolvarieDremataMainForm::layOutCells(int row, int top) {
    const CDisplayPositions& d = *displayPositions;
    const int pen = d.penWidth;
    const int cellsAt = d.position(row == 0 ? CDisplayPositions::Cells0 : CDisplayPositions::Cells1);
    const TFontStyles bold = TFontStyles() << fsBold;
    for (int c = 0; c < letterCount(row); ++c) {
        TShape* outer = outerFrame(row, c);
        outer->Visible = false;
        outer->SetBounds(cellsAt + c * d.cellStep(), top, d.cellWidth, d.cellHeight);
        outer->Pen->Width = pen;
        outer->Pen->Color = CursorColor;
        TLabel* label = cellLabel(row, c);
        label->SetBounds(outer->Left + pen + 2, outer->Top + pen + 2, d.cellWidth - 2 * pen - 4,
                         d.cellHeight - 2 * pen - 4);
        label->Font->Size = d.fontSize;
        label->Font->Style = bold;
        label->Caption = "";
        label->Visible = true;
        TShape* inner = innerFrame(row, c);
        inner->SetBounds(label->Left - 2, label->Top - 2, label->Width + 4, label->Height + 4);
        inner->Pen->Width = 2;
        inner->Pen->Color = InnerFrameColor;
        inner->Visible = true;
    }
}

void TKolvarieDremataMainForm::layOutRowTexts(int row, int y1, int y2, int textHeight) {
    const CThisCwiczenie& e = scenario.exercise;
    const CDisplayPositions& d = *displayPositions;
    if (row == 0) {
        setText(leftText(0), e.getFirstPart(), d.fontSize, d.position(CDisplayPositions::FirstPart), y1,
                d.widthFirstPart(), textHeight);
        setText(rightText(0), e.getFirstEnding(), d.fontSize, d.position(CDisplayPositions::FirstEnding), y1,
                d.widthFirstEnding(), textHeight);
    } else if (row == 1) {
        setText(leftText(1), e.getSecondPart(), d.fontSize, d.position(CDisplayPositions::SecondPart), y2,
                d.widthSecondPart(), textHeight);
        // A full stop or exclamation mark follows the cells it closes.
        const AnsiString ending = e.getEnding();
        const bool follows = e.isOneLine() || (letterCount(1) == 0 && (ending == " ." || ending == " !"));
        const int left = follows
                             ? static_cast<int>(d.position(CDisplayPositions::Cells0) + d.widthBoxes(0) + 0.02 * Width)
                             : d.position(CDisplayPositions::Ending);
        setText(rightText(1), ending, d.fontSize, left, y2, d.widthEnding(), textHeight);
    }
    if (TLabel* word = boldWord(row)) {
        setText(word, e.getBoldWord(row), d.fontSize,
                d.position(row == 0 ? CDisplayPositions::BoldWord0 : CDisplayPositions::BoldWord1), row == 0 ? y1 : y2,
                d.widthWord(row), textHeight + 5);
        word->BringToFront();
    }
}

void TKolvarieDremataMainForm::startAnswering() {
    CThisCwiczenie& e = scenario.exercise;
    e.setActiveRow(0);
    e.activeLetter = 0;
    LDobrzeZle->Visible = false;
    hideTaskButtons();
    setBarButtonsVisible(true);
    controlBar->restoreControls(true);
    TimerSec->Enabled = true;
    if (scenario.properties.scrambledLetters && kbdPanel) kbdPanel->setKeys(scatterKeys(0).c_str(), true);
    cursorToFirst();
    updateKeyboardPanel();
    letterArmed = true;
}

void TKolvarieDremataMainForm::showEnding() {
    sizedInfo("KONIEC TRENINGU");
    showMessage("KONIEC TRENINGU", 7);
    scenario.exercise.state = tsEnding;
}

void TKolvarieDremataMainForm::hideTaskButtons() {
    for (int i = ReadyButton; i <= NoButton; ++i) controls[i]->Visible = false;
}

void TKolvarieDremataMainForm::setBarButtonsVisible(bool visible) {
    for (const char* name : {"PTak", "PNie", "PGotowe"}) controlBar->setButtonVisible(visible, name);
}

void TKolvarieDremataMainForm::chooseGivenLetters() {
    CThisCwiczenie& e = scenario.exercise;
    const CThisProperties& p = scenario.properties;
    for (int r = 0; r < rowsShown(); ++r) {
        const int n = letterCount(r);
        if (p.firstLetter) {
            e.addGivenCell(r, 0);
            if (n >= 2 && isDigraph(e.getLetter(0, r).LowerCase() + e.getLetter(1, r).LowerCase()))
                e.addGivenCell(r, 1);
        }
        if (p.missingVowels)
            for (int c = 0; c < n; ++c)
                if (!isVowel(e.getLetter(c, r).LowerCase())) e.addGivenCell(r, c);
        if (p.missingLetters && n > 0) {
            // Outside 0..100 the target would lie beyond the row and the
            // drawing would never end.
            const int target = n * (100 - std::clamp(p.missingPercent, 0, 100)) / 100;
            while (e.givenCellCount(r) < target) e.addGivenCell(r, crt::rand() % n);
        }
    }
}

void TKolvarieDremataMainForm::showGivenLetters(int row) {
    const CThisCwiczenie& e = scenario.exercise;
    for (int c = 0; c < letterCount(row); ++c)
        if (e.isGivenCell(row, c)) cellLabel(row, c)->Caption = e.getLetter(c, row);
}

AnsiString TKolvarieDremataMainForm::scatterKeys(int row) {
    CThisCwiczenie& e = scenario.exercise;
    const int n = letterCount(row);
    std::vector<std::pair<AnsiString, int>> missing;
    for (int i = 0; i < n; ++i) {
        const AnsiString x = e.getLetter(i, row);
        if (std::any_of(missing.begin(), missing.end(), [&x](const auto& m) { return m.first == x; })) continue;
        int count = 0;
        for (int j = 0; j < n; ++j) {
            if (e.getLetter(j, row) == x) ++count;
            if (cellLabel(row, j)->Caption() == x) --count;
        }
        missing.emplace_back(x, count);
    }
    e.clearAllAllowedLetters();
    AnsiString list = " ";
    for (const auto& [x, count] : missing) {
        if (count == 1)
            list += x + "; ";
        else if (count > 1)
            list += x + "," + IntToStr(count) + " ";
        for (int k = 0; k < count; ++k) e.addAllowedLetter(row, x);
    }
    return list;
}

void TKolvarieDremataMainForm::hideCursor() {
    CThisCwiczenie& e = scenario.exercise;
    const int row = e.getActiveRow();
    if (row < rowsShown() && e.activeLetter >= 0 && e.activeLetter < MaxCells)
        if (TShape* outer = outerFrame(row, e.activeLetter)) outer->Visible = false;
}

void TKolvarieDremataMainForm::commitCursor() {
    CThisCwiczenie& e = scenario.exercise;
    e.setActiveRow(e.getNextRow());
    e.activeLetter = e.nextLetter;
    const int row = e.getActiveRow();
    if (row >= rowsShown() || e.activeLetter < 0 || e.activeLetter >= MaxCells) return;
    TShape* outer = outerFrame(row, e.activeLetter);
    if (!outer) return;
    outer->BringToFront();
    innerFrame(row, e.activeLetter)->BringToFront();
    cellLabel(row, e.activeLetter)->BringToFront();
    outer->Visible = true;
}

void TKolvarieDremataMainForm::moveCursor() {
    hideCursor();
    commitCursor();
    updateReadyButton();
}

void TKolvarieDremataMainForm::moveCursorTo(int row, int cell) {
    scenario.exercise.nextLetter = cell;
    scenario.exercise.setNextRow(row);
    moveCursor();
}

void TKolvarieDremataMainForm::cursorToFirst() {
    CThisCwiczenie& e = scenario.exercise;
    for (int r = 0; r < rowsShown(); ++r)
        for (int c = 0; c < letterCount(r); ++c)
            if (!e.isGivenCell(r, c)) {
                moveCursorTo(r, c);
                return;
            }
}

bool TKolvarieDremataMainForm::cursorLeft() {
    CThisCwiczenie& e = scenario.exercise;
    const int row = e.getActiveRow();
    for (int r = std::min(row, rowsShown() - 1); r >= 0; --r) {
        const int last = letterCount(r) - 1;
        for (int c = r == row ? std::min(e.activeLetter - 1, last) : last; c >= 0; --c)
            if (!e.isGivenCell(r, c)) {
                moveCursorTo(r, c);
                return true;
            }
    }
    return false;
}

bool TKolvarieDremataMainForm::cursorRight() {
    CThisCwiczenie& e = scenario.exercise;
    const int row = e.getActiveRow();
    for (int r = row; r < rowsShown(); ++r) {
        updateKeyboardPanel();
        for (int c = r == row ? e.activeLetter + 1 : 0; c < letterCount(r); ++c)
            if (!e.isGivenCell(r, c)) {
                moveCursorTo(r, c);
                return true;
            }
    }
    return false;
}

bool TKolvarieDremataMainForm::allCellsFilled() const {
    for (int r = 0; r < rowsShown(); ++r)
        for (int c = 0; c < letterCount(r); ++c)
            if (cellLabel(r, c)->Caption().IsEmpty()) return false;
    return true;
}

void TKolvarieDremataMainForm::updateReadyButton() {
    const bool filled = allCellsFilled();
    // No letter is missing any more: the scrambled letters' keyboard has
    // none to offer.
    if (filled && scenario.properties.scrambledLetters && kbdPanel) kbdPanel->setKeys("", true);
    controls[ReadyButton]->Visible = filled;
}
