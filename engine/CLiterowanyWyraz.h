// An answer word split into the letters of its cells, one byte each.
#pragma once

#include "AnsiString.h"

#include <vector>

class CLiterowanyWyraz {
public:
    // Splits the text: "." "!" "?" become the end mark (the last one met
    // wins), "," "(" ")" "/" "|" are dropped, "_" becomes a space cell.
    explicit CLiterowanyWyraz(const AnsiString& text);

    void clear();
    void addChar(char c);
    void addLetter(const AnsiString& letter);

    int letterCount() const noexcept { return static_cast<int>(letters.size()); }
    // "" outside 0..letterCount-1.
    AnsiString letter(int index) const;

    AnsiString endMark;
    std::vector<AnsiString> letters;
    AnsiString word;
};
