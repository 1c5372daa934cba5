// The part of a writing task's state that lives per answer row: the cells
// shown from the start and the letters the on-screen keyboard may offer.
// Rows outside the task's rows are ignored by the changes and answered with
// false or 0 by the queries.
#pragma once

#include "AnsiString.h"
#include "CBaseAktualneCw.h"

#include <vector>

class CBaseAktualneCwDremata : public CBaseAktualneCw {
public:
    CBaseAktualneCwDremata() : CBaseAktualneCwDremata(4) {}
    // No rows for a count of 0 or less.
    explicit CBaseAktualneCwDremata(int rows);

    // Empties every row's lists; the rows stay.
    void reset();

    int rowCount() const noexcept { return static_cast<int>(givenCells.size()); }
    // The given cells of a row are a set in insertion order.
    void addGivenCell(int row, int cell);
    bool isGivenCell(int row, int cell) const;
    int givenCellCount(int row) const;
    // One entry per hidden occurrence: a letter hidden twice is there twice.
    void addAllowedLetter(int row, const AnsiString& letter);
    // Matches an entry against the lower-case, then the upper-case form of
    // the text.
    bool isAllowedLetter(int row, const AnsiString& letter) const;
    int allowedLetterCount(int row) const;
    void clearAllowedLetters(int row);
    void clearAllAllowedLetters();

    bool keyboardActive;

protected:
    bool hasRow(int row) const noexcept { return row >= 0 && row < rowCount(); }

    int spareInt1;
    int spareInt2;
    std::vector<std::vector<int>> givenCells;
    std::vector<std::vector<AnsiString>> allowedLetters;
};
