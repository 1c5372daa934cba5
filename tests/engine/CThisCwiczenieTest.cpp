/*
 * Checks the state kept for the task being solved: its item, the answer cut into letters, the
 * cursor rows, and the given cells and allowed letters of each row. setExercise stores the item
 * and builds the word; reset drops the word and the progress but leaves the item readable. Row
 * numbers outside the range are tried throughout, since the accessors have to answer or ignore
 * them without touching other rows.
 */
#include "CThisCwiczenie.h"

#include "DateTime.h"

#include <gtest/gtest.h>

namespace {

CCwKolvarieDremata oneAnswer(const char* answer) {
    CCwKolvarieDremata item;
    item.appendFirstPart("Pies");
    item.appendSecondPart("a kot");
    item.appendEnding(".");
    item.addAnswer(answer);
    return item;
}

// The clock is set to a known moment before each case, so start times can be compared with fixed
// values. TearDown gives the system clock back, or later tests in the same process would run on
// the set time.
class TaskTest : public ::testing::Test {
protected:
    void SetUp() override { SetClock(EncodeDate(2024, 3, 5) + EncodeTime(10, 20, 30, 0)); }
    void TearDown() override { UseSystemClock(); }
};

TEST_F(TaskTest, ResetClearsTheTaskAndRestartsItsClock) {
    CThisCwiczenie task(2);
    task.setExercise(oneAnswer("miauczy"));
    // From here each piece of progress gets a value that differs from its cleared state, so a
    // field forgotten by reset shows up below.
    task.state = 5;
    task.countdown = 3;
    task.pauseCount = 2;
    task.correct = true;
    task.keyboardActive = true;
    task.incrementCorrections();
    task.addAnimationTicks(4);
    task.addExcludedTime(0.5);
    task.setSavedText("PAUZA");
    task.addGivenCell(0, 1);
    task.addAllowedLetter(1, "a");
    task.setRowDone(1);
    task.setActiveRow(1);
    // Seven seconds pass between construction and reset, so the expected 10:20:37 proves that
    // reset reads the clock again instead of keeping 10:20:30.
    AdvanceClock(EncodeTime(0, 0, 7, 0));

    task.reset();
    EXPECT_EQ(task.state, 0);
    EXPECT_EQ(task.countdown, 0);
    EXPECT_EQ(task.pauseCount, 0);
    EXPECT_FALSE(task.correct);
    EXPECT_FALSE(task.keyboardActive);
    EXPECT_EQ(task.getCorrections(), 0);
    EXPECT_EQ(task.getAnimationTicks(), 0);
    EXPECT_EQ(task.getExcludedTime(), 0);
    EXPECT_EQ(task.getSavedText(), "");
    // Times are fractions of a day, so the tolerance of 1e-9 is less than a tenth of a
    // millisecond.
    EXPECT_NEAR(task.getStartTime(), EncodeTime(10, 20, 37, 0), 1e-9);  // time of day, no date
    EXPECT_EQ(task.givenCellCount(0), 0);
    EXPECT_EQ(task.allowedLetterCount(1), 0);
    EXPECT_EQ(task.rowCount(), 4);  // the rows stay, whatever the constructor got
    EXPECT_FALSE(task.rowDone[1]);
    EXPECT_EQ(task.getActiveRow(), 0);
    EXPECT_EQ(task.getWordCount(), 0);
    EXPECT_EQ(task.getFirstPart(), " Pies");  // the item stays until the next one
    EXPECT_EQ(task.getAnswer(0), "miauczy");

    task.setStartTime(0.25);
    EXPECT_DOUBLE_EQ(task.getStartTime(), 0.25);
}

TEST_F(TaskTest, SetExerciseSplitsTheAnswerIntoLetters) {
    CThisCwiczenie task(4);
    task.setExercise(oneAnswer("żółw"));
    ASSERT_EQ(task.getWordCount(), 1);
    EXPECT_EQ(task.getLetterCount(0), 4);
    EXPECT_EQ(task.getLetter(0, 0), "ż");
    // The letter index comes first and the row second: this is the fourth letter of row 0.
    EXPECT_EQ(task.getLetter(3, 0), "w");
    EXPECT_EQ(task.getLetter(4, 0), "");
    EXPECT_EQ(task.getLetter(-1, 0), "");
    EXPECT_EQ(task.getLetterCount(1), 0);  // the row after the last word
    EXPECT_EQ(task.getLetter(0, 1), "");
    EXPECT_EQ(task.getLetterCount(-1), 0);
    EXPECT_EQ(task.getSecondPart(), " a kot");
    EXPECT_EQ(task.getEnding(), " .");
    EXPECT_EQ(task.getFirstEnding(), "");
    EXPECT_EQ(task.getBoldWord(0), "");
    EXPECT_FALSE(task.isOneLine());
}

TEST_F(TaskTest, CursorRowsRunFromZeroToTheRowAfterTheLastWord) {
    CThisCwiczenie task(4);
    task.setExercise(oneAnswer("kot"));
    // One word gives the rows 0 and 1. A value below 0 goes to the last row and a value above it
    // to row 0, however far outside it lies. This is no modulo: 9 would then give 1, but 0 is
    // expected.
    const struct { int set, next; } nextRows[] = {{-1, 1}, {0, 0}, {1, 1}, {2, 0}, {-7, 1}, {9, 0}};
    for (const auto& c : nextRows) {
        task.setNextRow(c.set);
        EXPECT_EQ(task.getNextRow(), c.next) << c.set;
    }
    task.setActiveRow(1);
    EXPECT_EQ(task.getActiveRow(), 1);
    // Unlike setNextRow, setActiveRow does not wrap: a row outside the range leaves the cursor
    // where it was, on row 1 here.
    task.setActiveRow(2);
    EXPECT_EQ(task.getActiveRow(), 1);
    task.setActiveRow(-1);
    EXPECT_EQ(task.getActiveRow(), 1);
}

TEST_F(TaskTest, GivenCellsAreASetPerRow) {
    CBaseAktualneCwDremata task;
    task.addGivenCell(0, 2);
    task.addGivenCell(0, 2);
    task.addGivenCell(0, 0);
    task.addGivenCell(1, 2);
    // Three additions went to row 0, but cell 2 came twice and counts once, so two remain. The
    // cell in row 1 has the same column and must not be mixed up with them.
    EXPECT_EQ(task.givenCellCount(0), 2);
    EXPECT_TRUE(task.isGivenCell(0, 0));
    EXPECT_TRUE(task.isGivenCell(1, 2));
    EXPECT_FALSE(task.isGivenCell(1, 0));
    // The default constructor gives four rows, so 4 is the first row past the end and -1 the last
    // before the start.
    for (int row : {4, -1}) {
        task.addGivenCell(row, 1);
        task.addAllowedLetter(row, "a");
        EXPECT_FALSE(task.isGivenCell(row, 1));
        EXPECT_EQ(task.givenCellCount(row), 0);
        EXPECT_EQ(task.allowedLetterCount(row), 0);
        EXPECT_FALSE(task.isAllowedLetter(row, "a"));
        // There is no result to compare; the call just has to return for a row that does not
        // exist.
        task.clearAllowedLetters(row);
    }
}

TEST_F(TaskTest, RowCountOfTheConstructor) {
    EXPECT_EQ(CBaseAktualneCwDremata().rowCount(), 4);
    // The base class takes the count it is given and treats a negative one as zero, whereas
    // CThisCwiczenie(2) in the reset case reports four rows.
    EXPECT_EQ(CBaseAktualneCwDremata(2).rowCount(), 2);
    EXPECT_EQ(CBaseAktualneCwDremata(0).rowCount(), 0);
    EXPECT_EQ(CBaseAktualneCwDremata(-3).rowCount(), 0);
}

TEST_F(TaskTest, AllowedLettersMatchTheTextsLowerOrUpperCaseForm) {
    CBaseAktualneCwDremata task;
    // The asked text is converted, the stored one is not. "ą" in upper case meets the stored "Ą",
    // and "Ż" in lower case meets "ż". The stored "Kt" equals neither "kt" nor "KT", so even
    // asking for "Kt" itself fails.
    for (const char* letter : {"a", "Ą", "Kt", "ż", "ż"}) task.addAllowedLetter(0, letter);
    EXPECT_EQ(task.allowedLetterCount(0), 5);  // one entry per hidden occurrence
    const struct {
        const char* text;
        bool allowed;
    } cases[] = {
        {"a", true},  {"A", true},   {"ą", true},   {"Ą", true},   {"Ż", true},
        {"b", false}, {"Kt", false}, {"kt", false}, {"KT", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(task.isAllowedLetter(0, c.text), c.allowed) << c.text;
    EXPECT_FALSE(task.isAllowedLetter(1, "a"));

    // Row 2 gets a letter so that clearing row 0 can be seen to leave other rows alone, before the
    // call for all rows empties it as well.
    task.addAllowedLetter(2, "x");
    task.clearAllowedLetters(0);
    EXPECT_EQ(task.allowedLetterCount(0), 0);
    EXPECT_EQ(task.allowedLetterCount(2), 1);
    task.clearAllAllowedLetters();
    EXPECT_EQ(task.allowedLetterCount(2), 0);
}

TEST_F(TaskTest, RowDoneTakesRowsZeroToThree) {
    CThisCwiczenie task(2);
    // Row 3 is accepted although the constructor got 2. The calls with 4 and -1 have to be ignored
    // and must not disturb the mark of row 3.
    task.setRowDone(3);
    task.setRowDone(4);
    task.setRowDone(-1);
    EXPECT_TRUE(task.rowDone[3]);
    task.clearRowDone(3);
    EXPECT_FALSE(task.rowDone[3]);
}

}  // namespace
