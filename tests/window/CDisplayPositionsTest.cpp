#include "CDisplayPositions.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <string>

namespace {

using A = CDisplayPositions::Anchor;

struct Texts {
    const char* firstPart = "";
    const char* boldWord0 = "";
    const char* firstEnding = "";
    const char* boldWord1 = "";
    const char* secondPart = "";
    const char* ending = "";
    const char* answer0 = "";
    const char* answer1 = "";
    bool oneLine = false;
};

// A task as the window lays it out: the item copied in, its answers split.
// An empty answer still makes its row, with no letters.
struct Task {
    explicit Task(const Texts& t) : task(2) {
        CCwKolvarieDremata item;
        item.firstPart = t.firstPart;
        item.firstEnding = t.firstEnding;
        item.secondPart = t.secondPart;
        item.ending = t.ending;
        item.boldWords = {t.boldWord0, t.boldWord1};
        item.addAnswer(t.answer0);
        item.addAnswer(t.answer1);
        item.oneLine = t.oneLine;
        task.setExercise(item);
    }
    CThisCwiczenie task;
};

// The window's font: Arial, 38 points.
struct WindowFont {
    explicit WindowFont(int size = 38) {
        font.Name = "Arial";
        font.Size = size;
    }
    TFont font;
};

// What a label in the window's font at the given size shows for a text.
int labelWidth(const std::string& text, int size, bool bold = false) {
    TFont f;
    f.Name = "Arial";
    f.Size = size;
    if (bold) f.Style = TFontStyles() << fsBold;
    return TextExtentOf(f, AnsiString(text.empty() ? " " : text.c_str())).cx;
}

struct Layout {
    Layout(int width, const Texts& texts, int fontSize = 38)
        : windowFont(fontSize), task(texts), layout(width, windowFont.font, task.task) {
        layout.resetMetrics();
        layout.calculate();
    }
    WindowFont windowFont;
    Task task;
    CDisplayPositions layout;
};

TEST(TaskLayoutMetrics, FollowTheWindowWidthAndFont) {
    const struct {
        int width;
        int cellWidth, penWidth, step, fiveLetters, leftMargin;
    } cases[] = {
        {1024, 85, 10, 63, 317, 40},  // 0.04 * 1024 = 40.96, truncated
        {1280, 106, 13, 78, 392, 51},
        {1920, 160, 20, 118, 592, 76},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        WindowFont font;
        Task task({.firstPart = " Lato jest", .secondPart = " a zima", .ending = " .", .answer0 = "zimna"});
        CDisplayPositions layout(c.width, font.font, task.task);
        // Nothing is computed before the caller asks.
        EXPECT_EQ(layout.penWidth, 8);
        EXPECT_EQ(layout.fontSize, 38);
        for (int i = 0; i < A::AnchorCount; ++i) EXPECT_EQ(layout.position(i), 0);

        layout.resetMetrics();
        layout.calculate();
        EXPECT_EQ(layout.cellWidth, c.cellWidth);
        EXPECT_EQ(layout.cellHeight, c.cellWidth);
        EXPECT_EQ(layout.penWidth, c.penWidth);
        EXPECT_EQ(layout.fontSize, 38);
        EXPECT_EQ(layout.cellStep(), c.step);
        EXPECT_EQ(layout.widthBoxes(0), c.fiveLetters);
        EXPECT_EQ(layout.position(A::FirstPart), c.leftMargin);
        EXPECT_EQ(layout.position(A::BoldWord1), c.leftMargin);
        EXPECT_EQ(layout.position(-1), 0);
        EXPECT_EQ(layout.position(A::AnchorCount), 0);
    }
}

// The window's font size changes with every resize; a new task's layout
// starts from the size the window has then.
TEST(TaskLayoutMetrics, ResetTakesTheWindowFontSizeOfNow) {
    WindowFont font;
    Task task({.answer0 = "kot"});
    CDisplayPositions layout(1024, font.font, task.task);
    font.font.Size = 46;
    layout.resetMetrics();
    EXPECT_EQ(layout.fontSize, 46);
}

TEST(TaskLayoutAnchors, SumMeasuredWidthsAndGaps) {
    const Texts texts{.firstPart = " Dzień jest",
                      .boldWord0 = "jasny",
                      .firstEnding = " , a",
                      .boldWord1 = "noc",
                      .secondPart = " jest",
                      .ending = " .",
                      .answer0 = "ciemna",
                      .answer1 = "ok"};
    for (int width : {1024, 1920}) {
        SCOPED_TRACE(width);
        Layout l(width, texts);
        ASSERT_EQ(l.layout.fontSize, 38);
        const double w = width;
        const int a0 = int(0.04 * w);
        const int a1 = int(a0 + labelWidth(" Dzień jest", 38) + 0.02 * w);
        const int a2 = int(a1 + labelWidth("jasny", 38, true) + 0.02 * w);
        const int a5 = int(a0 + labelWidth("noc", 38, true) + 0.02 * w);
        const int a6 = int(a5 + labelWidth(" jest", 38) + 0.02 * w);
        const int a7 = int(a6 + 2 + 2 * l.layout.cellStep() + 0.02 * w);
        EXPECT_EQ(l.layout.position(A::FirstPart), a0);
        EXPECT_EQ(l.layout.position(A::BoldWord0), a1);
        EXPECT_EQ(l.layout.position(A::FirstEnding), a2);
        EXPECT_EQ(l.layout.position(A::BoldWord1), a0);
        EXPECT_EQ(l.layout.position(A::SecondPart), a5);
        EXPECT_EQ(l.layout.position(A::Cells1), a6);
        EXPECT_EQ(l.layout.position(A::Ending), a7);
        // Row 0's cells stand on line 2, 1 % of the width behind anchor 6.
        EXPECT_EQ(l.layout.position(A::Cells0), int(a6 + 0.01 * w));
        // The bold words are measured bold: the same word in regular type is
        // narrower, so the check above tells the two apart.
        EXPECT_EQ(l.layout.widthWord(0), labelWidth("jasny", 38, true));
        EXPECT_NE(labelWidth("jasny", 38, true), labelWidth("jasny", 38));
    }
}

// The elements an item as loaded leaves out: bold words, the second part,
// the second row of cells. Each takes no room, the gap behind it included.
TEST(TaskLayoutAnchors, ElementsLeftOutTakeNoRoom) {
    const struct {
        int width;
        int absent;  // trunc(-0.02 * width)
        int secondPart, cells1, cells0;
    } cases[] = {
        {1024, -20, 40, 60, 70},  // 40 - 20 + 20.48; 40 + 20.48; 60 + 10.24
        {1920, -38, 76, 114, 133},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        Layout l(c.width, {.firstPart = " Pies", .ending = " .", .answer0 = "kot"});
        const CDisplayPositions& p = l.layout;
        EXPECT_EQ(p.widthWord(0), c.absent);
        EXPECT_EQ(p.widthWord(1), c.absent);
        EXPECT_EQ(p.widthSecondPart(), 0);
        EXPECT_EQ(p.widthBoxes(1), c.absent);
        EXPECT_EQ(p.position(A::FirstEnding), p.position(A::BoldWord0));
        EXPECT_EQ(p.position(A::SecondPart), c.secondPart);
        EXPECT_EQ(p.position(A::Cells1), c.cells1);
        EXPECT_EQ(p.position(A::Ending), c.cells1);
        EXPECT_EQ(p.position(A::Cells0), c.cells0);
    }
}

// The first part and first ending are laid out even when empty, so they are
// one blank wide, as a label shows an empty caption; the ending and the
// words are left out.
TEST(TaskLayoutAnchors, EmptyTextsMeasureByTheirRole) {
    for (int width : {1024, 1920}) {
        SCOPED_TRACE(width);
        Layout l(width, {});
        const int absent = int(-0.02 * width);
        EXPECT_EQ(l.layout.widthFirstPart(), labelWidth(" ", 38));
        EXPECT_GT(l.layout.widthFirstPart(), 0);
        EXPECT_EQ(l.layout.widthFirstEnding(), labelWidth(" ", 38));
        EXPECT_EQ(l.layout.widthSecondPart(), 0);
        EXPECT_EQ(l.layout.widthEnding(), absent);
        EXPECT_EQ(l.layout.widthWord(0), absent);
        EXPECT_EQ(l.layout.widthBoxes(0), absent);
    }
}

// Line 2 with nothing but the cells: whether it fits depends on the letter
// count alone, and every step takes 3 pixels off the width, 1 off the height.
TEST(TaskLayoutShrink, StepsUntilTheCellsFit) {
    const struct {
        int width;
        const char* answer;
        int cellWidth, cellHeight, penWidth, fontSize;
    } cases[] = {
        {1024, "abcdefghijklmn", 85, 85, 10, 38},   // 14 cells: 884 px fit
        {1024, "abcdefghijklmno", 82, 84, 10, 37},  // 15: 947, one step to 902
        {1024, "abcdefghijklmnop", 76, 82, 9, 35},  // 16: three steps
        {1920, "abcdefghijklmn", 160, 160, 20, 38},   {1920, "abcdefghijklmno", 154, 158, 19, 36},
        {1920, "abcdefghijklmnop", 145, 155, 18, 33},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " " + c.answer);
        Layout l(c.width, {.answer0 = c.answer});
        EXPECT_EQ(l.layout.cellWidth, c.cellWidth);
        EXPECT_EQ(l.layout.cellHeight, c.cellHeight);
        EXPECT_EQ(l.layout.penWidth, c.penWidth);
        EXPECT_EQ(l.layout.fontSize, c.fontSize);
        EXPECT_TRUE(l.layout.fits());
    }
}

// A first line too long at 38 points but not at 37: the cells shrink with
// it, though line 2 fitted, and every anchor is measured at 37 points.
TEST(TaskLayoutShrink, LongFirstLineShrinksCellsAndRemeasures) {
    std::string firstPart = " Dzień";
    auto line1At38 = [&] { return 40 + labelWidth(firstPart, 38) - 20 + labelWidth(" ", 38) + 102.4; };
    while (line1At38() < 1024) firstPart += " x";
    ASSERT_GE(line1At38(), 1024);
    const Texts texts{.firstPart = firstPart.c_str(), .secondPart = " a noc", .ending = " .", .answer0 = "ciemna"};
    Layout l(1024, texts);
    ASSERT_EQ(l.layout.fontSize, 37) << "the text was chosen to fit after one step";
    EXPECT_EQ(l.layout.cellWidth, 82);
    EXPECT_EQ(l.layout.cellHeight, 84);
    EXPECT_EQ(l.layout.penWidth, 10);
    const int a1 = int(40 + labelWidth(firstPart, 37) + 20.48);
    const int a6 = int(40 + labelWidth(" a noc", 37) + 20.48);  // anchor 5 is 40
    EXPECT_EQ(l.layout.position(A::BoldWord0), a1);
    EXPECT_EQ(l.layout.position(A::Cells1), a6);
    EXPECT_EQ(l.layout.widthFirstPart(), labelWidth(firstPart, 37));
    EXPECT_TRUE(l.layout.fits());
}

// An item on one line carries line 1 and the cells together: texts and
// cells that fit on two lines need smaller cells on one.
TEST(TaskLayoutShrink, OneLineItemFitsTextAndCellsTogether) {
    Texts texts{.firstPart = " Warszawa to stolica Polski,", .ending = " .", .answer0 = "abcdefghij"};
    Layout twoLines(1024, texts);
    EXPECT_EQ(twoLines.layout.cellWidth, 85);
    texts.oneLine = true;
    Layout oneLine(1024, texts);
    EXPECT_LT(oneLine.layout.cellWidth, 85);
    EXPECT_TRUE(oneLine.layout.fits());
    const CDisplayPositions& p = oneLine.layout;
    EXPECT_LT(p.position(A::FirstPart) + p.widthFirstPart() + p.widthWord(0) + p.widthFirstEnding() + p.widthBoxes(0) +
                  p.widthEnding() + 102.4,
              1024);
}

// A text that never fits stops the loop at the smallest cell or font; the
// layout of the last step is used as it is.
TEST(TaskLayoutShrink, StopsAtTheFloor) {
    const std::string tooLong(300, 'W');
    const struct {
        int width, windowFont;
        int cellWidth, cellHeight, penWidth, fontSize;
        const char* why;
    } cases[] = {
        {1024, 38, 13, 61, 1, 14, "a cell narrower than 12 is not taken"},
        {1920, 38, 64, 128, 8, 6, "a font below 6 points is not taken"},
        {1024, 10, 73, 81, 9, 6, "a small window font reaches the floor first"},
        {100, 38, 8, 8, 1, 38, "cells below the floor from the start: no step"},
        {1024, 5, 85, 85, 10, 5, "a font below the floor from the start: no step"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Layout l(c.width, {.firstPart = tooLong.c_str(), .answer0 = "kot"}, c.windowFont);
        EXPECT_EQ(l.layout.cellWidth, c.cellWidth);
        EXPECT_EQ(l.layout.cellHeight, c.cellHeight);
        EXPECT_EQ(l.layout.penWidth, c.penWidth);
        EXPECT_EQ(l.layout.fontSize, c.fontSize);
        EXPECT_FALSE(l.layout.fits());
        EXPECT_EQ(l.layout.position(A::BoldWord0),
                  int(int(0.04 * c.width) + labelWidth(tooLong, c.fontSize) + 0.02 * c.width));
    }
}

// The first sentence item of the test material, as the loader makes it, in
// the window's font at 1024 pixels. The figures are those of Liberation
// Sans, which stands in for Arial on the test machines.
TEST(TaskLayoutAnchors, SentenceItemAtTheWindowsFont) {
    if (QFontInfo(QFont(u"Arial"_qs)).family() != u"Liberation Sans"_qs)
        GTEST_SKIP() << "Arial is not Liberation Sans here";
    Layout l(1024,
             {.firstPart = " Dzień jest jasny,", .secondPart = " a noc jest", .ending = " .", .answer0 = "ciemna"});
    const CDisplayPositions& p = l.layout;
    EXPECT_EQ(p.cellWidth, 85);
    EXPECT_EQ(p.fontSize, 38);
    EXPECT_EQ(p.position(A::FirstPart), 40);
    EXPECT_EQ(p.position(A::BoldWord0), 440);
    EXPECT_EQ(p.position(A::FirstEnding), 440);
    EXPECT_EQ(p.position(A::Cells0), 301);
    EXPECT_EQ(p.position(A::BoldWord1), 40);
    EXPECT_EQ(p.position(A::SecondPart), 40);
    EXPECT_EQ(p.position(A::Cells1), 291);
    EXPECT_EQ(p.position(A::Ending), 291);
}

}  // namespace
