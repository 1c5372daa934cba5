// The layout of one task on the task panel: two text lines, the first with
// the first part of the analogy, the second with the second part, the row of
// letter cells and the ending. From the window's width and font and the task
// it computes the cell and font metrics and eight anchors, the x-coordinates
// at which the texts and the rows of cells begin, shrinking cells and font
// step by step until both lines fit.
//
// One layout belongs to one task at one window size: the window makes a new
// one for every task and after every resize, so the width is taken once. The
// font and the task are read again on every measurement and must outlive the
// layout.
#pragma once

#include "AnsiString.h"
#include "CThisCwiczenie.h"
#include "Graphics.h"

class CDisplayPositions {
public:
    // What each anchor begins; line 1 is the upper text line, line 2 the one
    // that carries the cells.
    enum Anchor {
        FirstPart,    // line 1, left text of row 0
        BoldWord0,    // line 1
        FirstEnding,  // line 1, right text of row 0
        Cells0,       // line 2
        BoldWord1,    // line 2
        SecondPart,   // line 2, left text of row 1
        Cells1,       // line 2
        Ending,       // line 2, right text of row 1
        AnchorCount
    };

    // Ready to be read only after resetMetrics and calculate.
    CDisplayPositions(int windowWidth, const TFont& windowFont, const CThisCwiczenie& ATask);

    // The metrics for the full window width and the window's font size.
    void resetMetrics();
    // The anchors, after as many shrink steps as the lines need to fit, or
    // as the smallest cells and font allow.
    void calculate();
    // Whether the task's lines fit the window width with a margin of 10 %,
    // measured at the current font size.
    bool fits() const;

    // Widths in pixels as a label in the task's font shows the texts. An
    // empty text that is laid out anyway is one blank wide; an element that
    // is left out has a negative width that cancels the gap behind it.
    int widthFirstPart() const;
    int widthSecondPart() const;
    int widthFirstEnding() const;
    int widthEnding() const;
    int widthWord(int row) const;
    int widthBoxes(int row) const;

    // Anchor i; 0 for an index outside the anchors.
    int position(int i) const;

    // The step between the left edges of adjacent cells of a row: adjacent
    // outer frames overlap, so the inner frames share their border.
    int cellStep() const { return cellWidth - 2 * penWidth - 2; }

    // Pen width of a cell's outer frame (the cursor frame).
    int penWidth = 8;
    int cellWidth = 0;
    int cellHeight = 0;
    // Points, for every text and letter of the task.
    int fontSize;

private:
    int measure(const AnsiString& text, bool bold) const;
    // The width an element left out takes: minus the gap behind it.
    int absentWidth() const;
    void computeAnchors();
    bool canShrink() const;
    void shrink();

    int anchors[AnchorCount] = {};
    const int width;
    const TFont& font;
    const CThisCwiczenie& task;
};
