#include "CDisplayPositions.h"

namespace {

// Fractions of the window width.
constexpr double LeftMargin = 0.04;
constexpr double Gap = 0.02;
constexpr double CellsGap = 0.01;
constexpr double FitMargin = 0.1;

// The shrink loop's floor. Below 6 points no patient reads a text, and a
// cell 12 pixels wide with its frames leaves no room for a letter; a text
// too long even then is shown as laid out at the floor rather than looping.
constexpr int MinFontSize = 6;
constexpr int MinCellWidth = 12;

int trunc(double value) { return static_cast<int>(value); }

}  // namespace

CDisplayPositions::CDisplayPositions(int windowWidth, const TFont& windowFont, const CThisCwiczenie& ATask)
    : fontSize(windowFont.Size), width(windowWidth), font(windowFont), task(ATask) {}

void CDisplayPositions::resetMetrics() {
    cellWidth = width / 12;
    penWidth = cellWidth / 8;
    cellHeight = cellWidth;
    fontSize = font.Size;
}

void CDisplayPositions::calculate() {
    for (;;) {
        computeAnchors();
        if (fits() || !canShrink()) return;
        shrink();
    }
}

void CDisplayPositions::computeAnchors() {
    const double w = width;
    anchors[FirstPart] = trunc(LeftMargin * w);
    anchors[BoldWord0] = trunc(anchors[FirstPart] + widthFirstPart() + Gap * w);
    anchors[FirstEnding] = trunc(anchors[BoldWord0] + widthWord(0) + Gap * w);
    anchors[BoldWord1] = trunc(LeftMargin * w);
    anchors[SecondPart] = trunc(anchors[BoldWord1] + widthWord(1) + Gap * w);
    anchors[Cells1] = trunc(anchors[SecondPart] + widthSecondPart() + Gap * w);
    anchors[Ending] = trunc(anchors[Cells1] + widthBoxes(1) + Gap * w);
    // Row 0's cells stand on line 2, where row 1's would begin.
    anchors[Cells0] = trunc(anchors[Cells1] + CellsGap * w);
}

// The sums leave out the gaps between elements: the margin stands for them
// and for the right margin.
bool CDisplayPositions::fits() const {
    const double w = width;
    const double margin = FitMargin * w;
    const double line1 = double(anchors[FirstPart]) + widthFirstPart() + widthWord(0) + widthFirstEnding();
    if (task.isOneLine()) return w > line1 + widthBoxes(0) + widthEnding() + margin;
    if (!(w > line1 + margin)) return false;
    const double line2 = double(anchors[BoldWord1]) + widthWord(1) + widthSecondPart() + widthBoxes(0) + widthEnding();
    return w > line2 + margin;
}

bool CDisplayPositions::canShrink() const { return fontSize - 1 >= MinFontSize && cellWidth - 3 >= MinCellWidth; }

// Cells lose more width than height, so they grow taller than wide.
void CDisplayPositions::shrink() {
    cellWidth -= 3;
    cellHeight -= 1;
    penWidth = cellWidth / 8;
    fontSize -= 1;
}

int CDisplayPositions::measure(const AnsiString& text, bool bold) const {
    TFont measured;
    measured.Assign(&font);
    measured.Size = fontSize;
    if (bold) measured.Style = TFontStyles() << fsBold;
    // A label shows an empty caption as one blank.
    return TextExtentOf(measured, text.IsEmpty() ? AnsiString(" ") : text).cx;
}

int CDisplayPositions::absentWidth() const { return trunc(-Gap * width); }

int CDisplayPositions::widthFirstPart() const { return measure(task.getFirstPart(), false); }

int CDisplayPositions::widthSecondPart() const {
    const AnsiString text = task.getSecondPart();
    return text.IsEmpty() ? 0 : measure(text, false);
}

int CDisplayPositions::widthFirstEnding() const { return measure(task.getFirstEnding(), false); }

int CDisplayPositions::widthEnding() const {
    const AnsiString text = task.getEnding();
    return text.IsEmpty() ? absentWidth() : measure(text, false);
}

int CDisplayPositions::widthWord(int row) const {
    const AnsiString text = task.getBoldWord(row);
    return text.IsEmpty() ? absentWidth() : measure(text, true);
}

int CDisplayPositions::widthBoxes(int row) const {
    const int letters = task.getLetterCount(row);
    return letters > 0 ? 2 + letters * cellStep() : absentWidth();
}

int CDisplayPositions::position(int i) const { return i >= 0 && i < AnchorCount ? anchors[i] : 0; }
