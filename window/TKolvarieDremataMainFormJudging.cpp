// Judging an answer and marking its errors: by detection a frame around
// every row, red for a row with an error; by analysis a red frame on every
// wrong cell, whose letter goes before a correction.
#include "TKolvarieDremataMainForm.h"

#include "ControlPanel.h"

namespace {

constexpr TColor RightMark = RGB(23, 198, 19);
constexpr TColor WrongMark = RGB(255, 0, 0);
constexpr int RowFramePen = 8;

void moveBy(TControl* control, int d) {
    control->SetBounds(control->Left + d, control->Top + d, control->Width - 2 * d, control->Height - 2 * d);
}

}  // namespace

bool TKolvarieDremataMainForm::cellIsRight(int row, int cell) const {
    return cellLabel(row, cell)->Caption() == scenario.exercise.getLetter(cell, row);
}

bool TKolvarieDremataMainForm::rowIsRight(int row) const {
    if (row < 0 || row >= rowsShown()) return false;
    const int n = scenario.exercise.getLetterCount(row);
    // Letters beyond the row's 16 cells can never be typed.
    if (n > MaxCells) return false;
    for (int c = 0; c < n; ++c)
        if (!cellIsRight(row, c)) return false;
    return true;
}

bool TKolvarieDremataMainForm::isRowCorrect(int row) {
    if (!rowIsRight(row)) return false;
    scenario.exercise.setRowDone(row);
    return true;
}

bool TKolvarieDremataMainForm::isAnswerCorrect() {
    for (int r = 0; r < rowsShown(); ++r)
        if (!isRowCorrect(r)) return false;
    return true;
}

bool TKolvarieDremataMainForm::evaluateWhole() {
    judge(tsWrongDetection);
    return true;
}

bool TKolvarieDremataMainForm::evaluateWithAnalysis() {
    judge(tsWrongAnalysis);
    return true;
}

void TKolvarieDremataMainForm::judge(int wrongState) {
    CThisCwiczenie& e = scenario.exercise;
    const bool analysis = wrongState == tsWrongAnalysis;
    e.state = wrongState;
    e.countdown = 2;
    giveAnswerFeedback();
    if (e.correct) {
        showCorrectAnswer(5);
        // showCorrectAnswer hides the verdict label; "DOBRZE!" is to be seen.
        if (scenario.properties.visualFeedback) showRightLabel();
        // The analysis marks are on the cells; the rows get their green
        // frames as well.
        if (analysis) frameRows();
    } else if (analysis) {
        markCells(WrongMark);
    } else {
        markErrors();
    }
    feedback(e.correct ? ControlPanel::FeedbackRight : ControlPanel::FeedbackWrong);
}

void TKolvarieDremataMainForm::giveAnswerFeedback() {
    const CThisProperties& p = scenario.properties;
    if (scenario.exercise.correct) {
        if (p.auditoryFeedback) playRightSound();
        if (p.visualFeedback) showRightLabel();
    } else {
        if (p.auditoryFeedback) playWrongSound();
        if (p.visualFeedback) showWrongLabel();
    }
}

void TKolvarieDremataMainForm::placeRowFrame(int row, TColor colour) {
    const TShape* f0 = innerFrame(row, 0);
    const TShape* fl = innerFrame(row, letterCount(row) - 1);
    const int p = RowFramePen;
    TShape* frame = rowFrame(row);
    frame->SetBounds(f0->Left - p, f0->Top - p, fl->Left - f0->Left + f0->Width + 2 * p, f0->Height + 2 * p);
    frame->Pen->Color = colour;
    frame->SendToBack();
    frame->Visible = true;
}

// A cell that differs from its letter shows its outer frame in front; every
// cell's frame takes the colour and shrinks inside its label's old place.
void TKolvarieDremataMainForm::shrinkCellMarks(int row, int cell, TColor colour) {
    TShape* outer = outerFrame(row, cell);
    TLabel* label = cellLabel(row, cell);
    if (!cellIsRight(row, cell)) {
        outer->Visible = true;
        outer->BringToFront();
        label->BringToFront();
    }
    outer->Pen->Color = colour;
    moveBy(outer, 4);
    moveBy(label, 2);
}

void TKolvarieDremataMainForm::markCells(TColor colour) {
    for (int r = 0; r < rowsShown(); ++r)
        for (int c = 0; c < letterCount(r); ++c) shrinkCellMarks(r, c, colour);
}

void TKolvarieDremataMainForm::frameRows() {
    for (int r = 0; r < rowsShown(); ++r) {
        if (letterCount(r) == 0) continue;
        const bool wrong = !isRowCorrect(r) && scenario.exercise.state != tsAnswerShown;
        placeRowFrame(r, wrong ? WrongMark : RightMark);
    }
}

void TKolvarieDremataMainForm::markErrors() {
    if (scenario.properties.analysis) {
        markCells(RightMark);
        return;
    }
    for (int r = 0; r < rowsShown(); ++r)
        for (int c = 0; c < letterCount(r); ++c) outerFrame(r, c)->Visible = false;
    frameRows();
}

void TKolvarieDremataMainForm::clearWrongLetters() {
    CThisCwiczenie& e = scenario.exercise;
    bool first = true;
    for (int r = 0; r < rowsShown(); ++r)
        for (int c = 0; c < letterCount(r); ++c) {
            TLabel* label = cellLabel(r, c);
            if (!cellIsRight(r, c)) {
                label->Caption = "";
                // The correction starts on the first emptied cell.
                if (first) {
                    e.nextLetter = c;
                    e.setNextRow(r);
                    first = false;
                }
            }
            TShape* outer = outerFrame(r, c);
            moveBy(outer, -4);
            outer->Pen->Color = CursorColor;
            outer->Visible = false;
            moveBy(label, -2);
            innerFrame(r, c)->BringToFront();
            label->BringToFront();
        }
    updateKeyboardPanel();
    hideTaskButtons();
}
