// One analogy item of the material: the words before and after the line's
// "/", the answer the patient writes into the letter cells, and the text
// shown after the cells.
#pragma once

#include "AnsiString.h"

#include <vector>

class CCwKolvarieDremata {
public:
    CCwKolvarieDremata() { clear(); }
    // A copy by construction keeps every field, the spare flag included;
    // assignment clears it.
    CCwKolvarieDremata(const CCwKolvarieDremata&) = default;
    CCwKolvarieDremata(CCwKolvarieDremata&&) noexcept = default;
    CCwKolvarieDremata& operator=(const CCwKolvarieDremata& other);

    // Empties the texts and lists; oneLine stays.
    void clear();

    void addAnswer(const AnsiString& text) { answers.push_back(text); }
    // Each appender puts one blank before the token, an empty token too.
    void appendFirstPart(const AnsiString& token) { appendWithBlank(firstPart, token); }
    void appendSecondPart(const AnsiString& token) { appendWithBlank(secondPart, token); }
    void appendEnding(const AnsiString& token) { appendWithBlank(ending, token); }

    int answerCount() const noexcept { return static_cast<int>(answers.size()); }
    // "" outside the lists.
    AnsiString answer(int index) const;
    AnsiString boldWord(int index) const;

    // True when the argument's answers and bold words are the first ones of
    // this item and every text and oneLine match; the spare flag takes no
    // part. An item with fewer answers or bold words than the argument is
    // not equal to it.
    bool operator==(const CCwKolvarieDremata& other) const;

    bool oneLine = false;
    bool spareFlag = false;
    AnsiString spareText1, spareText2, spareText3, spareText4;
    AnsiString firstEnding;
    AnsiString firstPart;
    AnsiString ending;
    AnsiString secondPart;
    std::vector<AnsiString> answers;
    std::vector<AnsiString> boldWords;

private:
    static void appendWithBlank(AnsiString& text, const AnsiString& token);
};
