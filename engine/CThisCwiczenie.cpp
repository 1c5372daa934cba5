/*
 * Keeps the state of one task: the letter cells of its answers, two cursor rows and the done
 * flags. reset() empties the words and setExercise() fills them from the item, so the two run in
 * that order for each task. Row numbers are checked against the current word count.
 */
#include "CThisCwiczenie.h"

CThisCwiczenie::CThisCwiczenie(int ARows) : rows(ARows) { reset(); }

void CThisCwiczenie::reset() {
    CBaseAktualneCwDremata::reset();
    activeRow = nextRow = activeLetter = nextLetter = 0;
    spareList.clear();
    words.clear();
    for (int row = 0; row < 4; ++row) clearRowDone(row);
}

void CThisCwiczenie::setExercise(const CCwKolvarieDremata& newItem) {
    item = newItem;
    // Words are appended, so without a reset those of the previous task would stay in front.
    for (int i = 0; i < item.answerCount(); ++i) words.emplace_back(item.answer(i));
}

int CThisCwiczenie::getLetterCount(int row) const {
    return row >= 0 && row < getWordCount() ? words[static_cast<std::size_t>(row)].letterCount() : 0;
}

AnsiString CThisCwiczenie::getLetter(int letter, int row) const {
    return row >= 0 && row < getWordCount() ? words[static_cast<std::size_t>(row)].letter(letter) : AnsiString();
}

void CThisCwiczenie::setActiveRow(int row) {
    if (isCursorRow(row)) activeRow = row;
}

int CThisCwiczenie::getActiveRow() {
    if (!isCursorRow(activeRow)) activeRow = 0;
    return activeRow;
}

void CThisCwiczenie::setNextRow(int row) {
    // With one word the rows are 0 and 1: -1 becomes 1 and 2 becomes 0, so stepping past either
    // end comes round to the other.
    if (row < 0)
        nextRow = getWordCount();
    else if (row > getWordCount())
        nextRow = 0;
    else
        nextRow = row;
}

int CThisCwiczenie::getNextRow() {
    if (!isCursorRow(nextRow)) nextRow = 0;
    return nextRow;
}

void CThisCwiczenie::setRowDone(int row) {
    if (isDoneRow(row)) rowDone[row] = true;
}

void CThisCwiczenie::clearRowDone(int row) {
    if (isDoneRow(row)) rowDone[row] = false;
}
