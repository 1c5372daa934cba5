// Splitting of material lines into words.
#pragma once

#include "AnsiString.h"

#include <vector>

class CStringManipulator {
public:
    // Appends every maximal run of bytes holding none of the delimiter
    // bytes, in text order; never an empty token. The list is not emptied.
    static void tokenize(const AnsiString& text, const AnsiString& delimiters, std::vector<AnsiString>& tokens);
};
