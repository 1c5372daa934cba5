// Putting a task up: where the cells and texts stand, which letters are
// given, the scrambled letters' key list, and the judging's marks.
#include "WindowFixture.h"

#include "Random.h"

#include <set>

using TS = TKolvarieDremataMainForm;

using TaskPlacement = WindowTest;
using ScatteredKeys = WindowTest;
using Judging = WindowTest;

namespace {

// The defaulted comparison lets one EXPECT_EQ check all four numbers. boundsOf fills the members
// by position, so their order matters.
struct Bounds {
    int left, top, width, height;
    bool operator==(const Bounds&) const = default;
};
Bounds boundsOf(const TControl* c) { return {c->Left, c->Top, c->Width, c->Height}; }

// The single answer lands in row 0, which is the row the tests below read.
CCwKolvarieDremata itemWith(const char* answer) {
    CCwKolvarieDremata item;
    item.appendFirstPart("Jest");
    item.appendSecondPart("a");
    item.addAnswer(answer);
    item.appendEnding(".");
    return item;
}

}  // namespace

TEST_F(TaskPlacement, ASentenceTaskStandsAtItsAnchorsAt1024) {
    show();
    tick(3);
    // cell 85 wide, pen 10, step 63; the cells begin at anchor 3 = 301.
    EXPECT_EQ(boundsOf(window->outerFrame(0, 0)), (Bounds{301, 377, 85, 85}));
    // The label lies 12 pixels inside the outer frame on every side: 301 + 12 = 313 and 85 - 2 *
    // 12 = 61. The inner frame lies one pen width inside: 301 + 10 = 311 and 85 - 2 * 10 = 65.
    EXPECT_EQ(boundsOf(window->cellLabel(0, 0)), (Bounds{313, 389, 61, 61}));
    EXPECT_EQ(boundsOf(window->innerFrame(0, 0)), (Bounds{311, 387, 65, 65}));
    // The step is smaller than a cell's width, so neighbouring frames overlap by 85 - 63 = 22
    // pixels. The sixth cell begins at 616 and ends at 701.
    EXPECT_EQ(window->outerFrame(0, 5)->Left, 301 + 5 * 63);
    EXPECT_TRUE(window->cellLabel(0, 5)->Visible);
    // "ciemna" has six letters, so the label at index 6 exists but stays hidden.
    EXPECT_FALSE(window->cellLabel(0, 6)->Visible);
    EXPECT_EQ(window->cellLabel(0, 0)->Font->Size, 38);
    EXPECT_TRUE(window->cellLabel(0, 0)->Font->Style().Contains(fsBold));
    EXPECT_EQ(window->leftText(0)->Caption(), AnsiString(" Dzień jest jasny,"));
    EXPECT_EQ(window->leftText(0)->Left, 40);
    EXPECT_EQ(window->leftText(0)->Top, 230);
    EXPECT_EQ(window->leftText(0)->Height, 61);
    EXPECT_EQ(window->leftText(1)->Caption(), AnsiString(" a noc jest"));
    EXPECT_EQ(window->leftText(1)->Left, 40);
    EXPECT_EQ(window->leftText(1)->Top, 384);
    // The full stop follows the row-0 cells: 301 + 380 + 20.48.
    EXPECT_EQ(window->rightText(1)->Caption(), AnsiString(" ."));
    // The sum is 701.48, and the control stands on the whole pixel.
    EXPECT_EQ(window->rightText(1)->Left, 701);
    EXPECT_TRUE(window->outerFrame(0, 0)->Visible);
    // The outer frame doubles as the cursor: it is visible in this colour on the cell that takes
    // the next letter.
    EXPECT_EQ(window->outerFrame(0, 0)->Pen->Color, RGB(241, 248, 7));
}

TEST_F(TaskPlacement, APairsTaskKeepsItsEndingBehindTheSecondRow) {
    settings().EPoziom->Text = "4";
    show();
    tick(3);
    ASSERT_EQ(answer(), "Francja");
    const CDisplayPositions& d = *window->displayPositions;
    // Here the ending has a fixed anchor, unlike the sentence task, where its place depends on how
    // wide the row of cells is.
    EXPECT_EQ(window->rightText(1)->Left, d.position(CDisplayPositions::Ending));
    EXPECT_EQ(window->outerFrame(0, 0)->Left, d.position(CDisplayPositions::Cells0));
    // "Francja" has seven letters, so index 6 is the last cell, and its right edge has to stay
    // inside the window.
    EXPECT_LT(window->outerFrame(0, 6)->Left + window->outerFrame(0, 6)->Width, 1024);
}

class GivenLettersTest : public WindowTest {
protected:
    // Returns the indices of the cells in row 0 that are filled in for the patient. One test calls
    // this for several words on the same task, so each call resets the task before it sets the new
    // item. The properties have to be set before the call, because the choice is made inside it.
    std::set<int> given(const char* word) {
        task().reset();
        task().setExercise(itemWith(word));
        window->chooseGivenLetters();
        std::set<int> cells;
        for (int c = 0; c < task().getLetterCount(0); ++c)
            if (task().isGivenCell(0, c)) cells.insert(c);
        return cells;
    }
    CThisProperties& properties() { return window->scenario.properties; }
};

// The pair is recognised in either case, as "Cz", "dź" and "DŻ" show. "Dom" begins with a letter
// that can open a digraph, but its second letter does not complete one, so one cell is given. A
// word of one letter has no second cell to look at.
TEST_F(GivenLettersTest, TheFirstLetterGivesADigraphWhole) {
    properties().firstLetter = true;
    EXPECT_EQ(given("Czapka"), (std::set<int>{0, 1}));
    EXPECT_EQ(given("dźwig"), (std::set<int>{0, 1}));
    EXPECT_EQ(given("DŻem"), (std::set<int>{0, 1}));
    EXPECT_EQ(given("Dom"), (std::set<int>{0}));
    EXPECT_EQ(given("c"), (std::set<int>{0}));
}

// In "Ósemka" the cells 0, 2 and 5 stay empty, so a capital with an accent counts as a vowel too.
// A word without vowels is given whole and leaves nothing to fill.
TEST_F(GivenLettersTest, MissingVowelsGiveEveryOtherLetter) {
    properties().missingVowels = true;
    EXPECT_EQ(given("kot"), (std::set<int>{0, 2}));
    EXPECT_EQ(given("Ósemka"), (std::set<int>{1, 3, 4}));
    EXPECT_EQ(given("brr"), (std::set<int>{0, 1, 2}));
}

// The number of missing letters is rounded up: 30 % of 7 is 2.1, so 3 are missing and 4 given. 30
// % of 10 is exactly 3, which leaves 7, and 30 % of a single letter still takes that letter away.
TEST_F(GivenLettersTest, MissingLettersGiveTheTargetCount) {
    properties().missingLetters = true;
    const struct {
        const char* word;
        int percent;
        bool firstLetter;
        std::size_t count;
    } cases[] = {
        {"abcdefg", 30, false, 4},
        {"abcdefghij", 30, false, 7},
        {"a", 30, false, 0},
        {"abcdefg", 100, false, 0},
        {"abcdefg", 0, false, 7},
        // Outside 0..100 the share is taken at the nearest bound.
        {"abcdefg", -20, false, 7},
        {"abcdefg", 150, false, 0},
        // The first letter counts toward the target.
        {"abcdefg", 30, true, 4},
    };
    // A fixed seed makes a failure repeatable. Which cells are drawn is not checked, only how
    // many.
    crt::srand(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        SCOPED_TRACE(c.percent);
        properties().missingPercent = c.percent;
        properties().firstLetter = c.firstLetter;
        const std::set<int> cells = given(c.word);
        EXPECT_EQ(cells.size(), c.count);
        if (c.firstLetter) {
            // Cell 0 is the one place known beforehand. It is among the 4 given, so only three
            // more are drawn.
            EXPECT_TRUE(cells.count(0));
        }
    }
}

// The list opens with a space and each entry ends with one. A letter missing more than once is
// written with a comma and its count, a letter missing once with a semicolon, and a letter used up
// drops out. With "m" typed, one m and two a are left, so the list is " m; a,2 " and the allowed
// count is 1 + 2 = 3.
TEST_F(ScatteredKeys, ListTheLettersStillMissing) {
    show();
    tick(3);
    task().reset();
    task().setExercise(itemWith("mama"));
    const struct {
        const char* captions[4];
        const char* list;
        int allowed;
    } cases[] = {
        {{"", "", "", ""}, " m,2 a,2 ", 4},
        {{"m", "", "", ""}, " m; a,2 ", 3},
        // A wrong letter counts against the letter typed.
        {{"a", "", "", ""}, " m,2 a; ", 3},
        {{"M", "", "", ""}, " m,2 a,2 ", 4},
        {{"m", "a", "m", "a"}, " ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        // Captions are written straight into the labels, past the key handling, which could refuse
        // a letter. Letters are matched by value and not by cell: an "a" in the first cell uses up
        // one a, while "M" matches nothing and uses up none.
        for (int i = 0; i < 4; ++i) window->cellLabel(0, i)->Caption = c.captions[i];
        EXPECT_EQ(std::string(window->scatterKeys(0).c_str()), c.list);
        EXPECT_EQ(task().allowedLetterCount(0), c.allowed);
    }
}

TEST_F(Judging, ARowIsRightOnlyWhenEveryCellHoldsItsLetterExactly) {
    show();
    tick(3);
    const struct {
        const char* typed;
        bool right;
    } cases[] = {{"ciemna", true}, {"Ciemna", false}, {"ciemn", false}, {"ciemną", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Without this the "a" of the case before would stay in the last cell, and "ciemn" would
        // be judged as "ciemna".
        for (int i = 0; i < 6; ++i) window->cellLabel(0, i)->Caption = "";
        std::string typed = c.typed;
        for (std::size_t i = 0; i < typed.size() && i < 6; ++i)
            window->cellLabel(0, static_cast<int>(i))->Caption = typed.substr(i, 1).c_str();
        EXPECT_EQ(window->isRowCorrect(0), c.right);
        // This task has one row to fill, so the verdict on the row is the verdict on the whole
        // answer.
        EXPECT_EQ(window->isAnswerCorrect(), c.right);
    }
    // Rows beyond those on screen are never right.
    EXPECT_FALSE(window->isRowCorrect(2));
    // An answer longer than the row's 16 cells cannot be typed, so it is
    // never right, and its cells stop at the 16th.
    task().reset();
    task().setExercise(itemWith("abcdefghijklmnopq"));
    EXPECT_EQ(window->letterCount(0), 16);
    // The cells get "a" to "p", which are the first 16 letters of the answer. Every cell therefore
    // matches, and only the answer's seventeenth letter makes the row wrong.
    for (int i = 0; i < 16; ++i) window->cellLabel(0, i)->Caption = AnsiString(static_cast<char>('a' + i));
    EXPECT_FALSE(window->isRowCorrect(0));
}

TEST_F(Judging, TheVerdictLabelStandsAboveTheBarAndStaysForARightAnswer) {
    show();
    tick(3);
    type(answer());
    press(VK_RETURN);
    tick();
    ASSERT_EQ(state(), TS::tsAnswerShown);
    TLabel* verdict = window->LDobrzeZle;
    EXPECT_TRUE(verdict->Visible);
    EXPECT_EQ(verdict->Caption(), AnsiString("DOBRZE!"));
    EXPECT_EQ(verdict->Font->Color, 24612);
    EXPECT_EQ(verdict->Font->Size, 40);
    // Integer division gives a gap of 7 pixels between the label's bottom and the bar.
    EXPECT_EQ(verdict->Top + verdict->Height, window->controlBar->Top - 768 / 100);
    EXPECT_EQ(verdict->Left, (1024 - verdict->Width) / 2);
    // Detection frames the right row green.
    EXPECT_TRUE(window->rowFrame(0)->Visible);
    EXPECT_EQ(window->rowFrame(0)->Pen->Color, RGB(23, 198, 19));
    // The frame lies 2 pixels inside the outline of the row's cells. The cells span 301 to 701
    // across and 377 to 462 down, the frame 303 to 699 and 379 to 460.
    EXPECT_EQ(boundsOf(window->rowFrame(0)), (Bounds{303, 379, 6 * 63 + 2 + 16, 81}));
    EXPECT_EQ(window->controlBar->feedback->Caption(), AnsiString("DOBRZE"));
}

TEST_F(Judging, WithoutVisualFeedbackNoVerdictIsShownButTheMarksAre) {
    settings().CkInformacjaWzrokowa->Checked = false;
    show();
    tick(3);
    type("x");
    press(VK_RETURN);
    tick();
    ASSERT_EQ(state(), TS::tsWrongDetection);
    EXPECT_FALSE(window->LDobrzeZle->Visible);
    // With the setting off the pointer itself is null, it is not a hidden label, so code that uses
    // feedback has to check it first.
    EXPECT_EQ(window->controlBar->feedback, nullptr);
    EXPECT_TRUE(window->rowFrame(0)->Visible);
    EXPECT_EQ(window->rowFrame(0)->Pen->Color, RGB(255, 0, 0));
}

TEST_F(Judging, AnalysisKeepsGreenFramesOnTheCellsThatWereWrongWhenNoCorrectionIsLeft) {
    settings().RBAnaliza->Checked = true;
    settings().CkLiczbaPoprawek->Checked = false;
    show();
    tick(3);
    // Compared with "ciemna", the letters at index 1 and 4 are wrong, and the loop below expects
    // frames on just these two.
    type("cxemxa");
    press(VK_RETURN);
    tick(4);
    ASSERT_EQ(state(), TS::tsAnswerShown);
    // The right letters have replaced the wrong ones by now, so the frames are all that still
    // shows where the mistakes were.
    EXPECT_EQ(cells(), "ciemna");
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE(c);
        const bool wasWrong = c == 1 || c == 4;
        // The cells that were right must have no outer frame at all, which also means that no
        // cursor is left in the row.
        EXPECT_EQ(window->outerFrame(0, c)->Visible, wasWrong);
        if (wasWrong) {
            EXPECT_EQ(window->outerFrame(0, c)->Pen->Color, RGB(23, 198, 19));
        }
    }
}
