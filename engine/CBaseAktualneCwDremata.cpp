/*
 * Keeps two parallel lists indexed by answer row, given cells and allowed letters. Both get the
 * same number of rows in the constructor and nothing here changes it, so the one hasRow check
 * guards either list.
 */
#include "CBaseAktualneCwDremata.h"

#include <algorithm>

// A negative count is clamped before the cast, which would otherwise turn it into a huge size. The
// second list takes its size from the first, so givenCells must stay declared before
// allowedLetters.
CBaseAktualneCwDremata::CBaseAktualneCwDremata(int rows)
    : givenCells(static_cast<std::size_t>(std::max(rows, 0))), allowedLetters(givenCells.size()) {
    reset();
}

void CBaseAktualneCwDremata::reset() {
    // Neither reset is virtual: a call through a base reference clears only the shared part and
    // leaves the row lists alone.
    CBaseAktualneCw::reset();
    keyboardActive = false;
    for (auto& row : givenCells) row.clear();
    for (auto& row : allowedLetters) row.clear();
    spareInt1 = 0;
    spareInt2 = 0;
}

void CBaseAktualneCwDremata::addGivenCell(int row, int cell) {
    if (hasRow(row) && !isGivenCell(row, cell)) givenCells[static_cast<std::size_t>(row)].push_back(cell);
}

bool CBaseAktualneCwDremata::isGivenCell(int row, int cell) const {
    if (!hasRow(row)) return false;
    const auto& cells = givenCells[static_cast<std::size_t>(row)];
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

int CBaseAktualneCwDremata::givenCellCount(int row) const {
    return hasRow(row) ? static_cast<int>(givenCells[static_cast<std::size_t>(row)].size()) : 0;
}

void CBaseAktualneCwDremata::addAllowedLetter(int row, const AnsiString& letter) {
    if (hasRow(row)) allowedLetters[static_cast<std::size_t>(row)].push_back(letter);
}

bool CBaseAktualneCwDremata::isAllowedLetter(int row, const AnsiString& letter) const {
    if (!hasRow(row)) return false;
    // An entry "A" matches a query of "a" through the upper-case form. A mixed-case entry such as
    // "Ab" equals neither form and never matches.
    const AnsiString lower = letter.LowerCase();
    const AnsiString upper = letter.UpperCase();
    for (const AnsiString& allowed : allowedLetters[static_cast<std::size_t>(row)]) {
        if (allowed == lower || allowed == upper) return true;
    }
    return false;
}

int CBaseAktualneCwDremata::allowedLetterCount(int row) const {
    return hasRow(row) ? static_cast<int>(allowedLetters[static_cast<std::size_t>(row)].size()) : 0;
}

void CBaseAktualneCwDremata::clearAllowedLetters(int row) {
    if (hasRow(row)) allowedLetters[static_cast<std::size_t>(row)].clear();
}

void CBaseAktualneCwDremata::clearAllAllowedLetters() {
    for (int row = 0; row < rowCount(); ++row) clearAllowedLetters(row);
}
