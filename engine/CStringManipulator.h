// Splitting of material lines into words.
#pragma once

#include "AnsiString.h"

#include <string_view>
#include <vector>

class CStringManipulator {
public:
    // Appends every maximal run of bytes holding none of the delimiter
    // bytes, in text order; never an empty token. The list is not emptied.
    static void tokenize(const AnsiString& text, const AnsiString& delimiters, std::vector<AnsiString>& tokens);
    // The same as views into the text, for callers that read many lines and
    // keep few of their words.
    static void tokenize(std::string_view text, std::string_view delimiters, std::vector<std::string_view>& tokens);
};
