/*
 * Copies, empties, extends and compares one material item. Assignment empties the target through
 * clear() and then copies field by field, so the target's spare flag ends false whatever the
 * source holds. The appenders share appendWithBlank, and both list getters go through at(), which
 * answers a bad index with an empty text.
 */
#include "CCwKolvarieDremata.h"

#include <algorithm>

namespace {

AnsiString at(const std::vector<AnsiString>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : AnsiString();
}

// The other list's entries begin this one.
bool beginsWith(const std::vector<AnsiString>& mine, const std::vector<AnsiString>& theirs) {
    // The size test must come first, since std::equal reads as many entries of mine as theirs has.
    // Mine {a, b} against theirs {a} gives true, the other way round false.
    return mine.size() >= theirs.size() && std::equal(theirs.begin(), theirs.end(), mine.begin());
}

}  // namespace

CCwKolvarieDremata& CCwKolvarieDremata::operator=(const CCwKolvarieDremata& other) {
    // With itself as the source, clear() would empty the lists before they could be copied.
    if (this == &other) {
        spareFlag = false;
        return *this;
    }
    clear();
    answers = other.answers;
    boldWords = other.boldWords;
    spareText1 = other.spareText1;
    spareText2 = other.spareText2;
    spareText3 = other.spareText3;
    spareText4 = other.spareText4;
    firstEnding = other.firstEnding;
    firstPart = other.firstPart;
    ending = other.ending;
    secondPart = other.secondPart;
    oneLine = other.oneLine;
    return *this;
}

void CCwKolvarieDremata::clear() {
    spareFlag = false;
    spareText1 = spareText2 = spareText3 = spareText4 = "";
    firstEnding = firstPart = ending = secondPart = "";
    answers.clear();
    boldWords.clear();
}

void CCwKolvarieDremata::appendWithBlank(AnsiString& text, const AnsiString& token) {
    // One allocation per word: the material's loading appends every word.
    const int length = text.Length();
    // Positions count from 1: "up" added to an empty text gives length 3, the blank at 1 and the
    // letters at 2 and 3.
    text.SetLength(length + 1 + token.Length());
    text[length + 1] = ' ';
    for (int i = 1; i <= token.Length(); ++i) text[length + 1 + i] = token[i];
}

AnsiString CCwKolvarieDremata::answer(int index) const { return at(answers, index); }
AnsiString CCwKolvarieDremata::boldWord(int index) const { return at(boldWords, index); }

bool CCwKolvarieDremata::operator==(const CCwKolvarieDremata& other) const {
    return beginsWith(answers, other.answers) && beginsWith(boldWords, other.boldWords) &&
           spareText1 == other.spareText1 && spareText2 == other.spareText2 && spareText3 == other.spareText3 &&
           spareText4 == other.spareText4 && firstEnding == other.firstEnding && firstPart == other.firstPart &&
           ending == other.ending && secondPart == other.secondPart && oneLine == other.oneLine;
}
