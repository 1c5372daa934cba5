// This module's task being solved: a copy of the drawn item, its answers
// split into letter cells, the cursor and per-row results. Filled by the
// scenario, driven by the exercise window, read by the task layout.
#pragma once

#include "AnsiString.h"
#include "CBaseAktualneCwDremata.h"
#include "CCwKolvarieDremata.h"
#include "CLiterowanyWyraz.h"

#include <vector>

class CThisCwiczenie : public CBaseAktualneCwDremata {
public:
    // The row lists keep their default four rows whatever the argument.
    explicit CThisCwiczenie(int ARows);

    // Starts a new task; the item stays until the next setExercise.
    void reset();
    // Copies the item and splits each of its answers into letters; the task
    // has been reset before, so the words start empty.
    void setExercise(const CCwKolvarieDremata& newItem);

    int getWordCount() const noexcept { return static_cast<int>(words.size()); }
    // Letters are served for the words' rows only: 0 and "" elsewhere.
    int getLetterCount(int row) const;
    AnsiString getLetter(int letter, int row) const;

    // Cursor rows run from 0 to getWordCount(), the last being the row after
    // the last word. setNextRow wraps around that range; the getters put a
    // row outside it back to 0.
    void setActiveRow(int row);
    int getActiveRow();
    void setNextRow(int row);
    int getNextRow();

    AnsiString getAnswer(int index) const { return item.answer(index); }
    AnsiString getBoldWord(int index) const { return item.boldWord(index); }
    AnsiString getFirstPart() const { return item.firstPart; }
    AnsiString getSecondPart() const { return item.secondPart; }
    AnsiString getEnding() const { return item.ending; }
    AnsiString getFirstEnding() const { return item.firstEnding; }
    bool isOneLine() const { return item.oneLine; }

    // Rows 0 to 3; others are ignored.
    void setRowDone(int row);
    void clearRowDone(int row);

    int rows;
    int activeLetter = 0;
    int nextLetter = 0;
    // Set by the judging for each row found correct.
    bool rowDone[4] = {};

private:
    bool isCursorRow(int row) const noexcept { return row >= 0 && row <= getWordCount(); }
    static bool isDoneRow(int row) noexcept { return row >= 0 && row < 4; }

    int activeRow = 0;
    int nextRow = 0;
    std::vector<int> spareList;
    std::vector<CLiterowanyWyraz> words;
    CCwKolvarieDremata item;
};
