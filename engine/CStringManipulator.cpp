/*
 * Cuts a text into words in one pass, looking each byte up in a table of delimiters. The
 * AnsiString form runs the view form and copies the views into texts of their own.
 */
#include "CStringManipulator.h"

#include <bitset>

void CStringManipulator::tokenize(const AnsiString& text, const AnsiString& delimiters,
                                  std::vector<AnsiString>& tokens) {
    std::vector<std::string_view> views;
    tokenize(text.view(), delimiters.view(), views);
    tokens.insert(tokens.end(), views.begin(), views.end());
}

void CStringManipulator::tokenize(std::string_view text, std::string_view delimiters,
                                  std::vector<std::string_view>& tokens) {
    std::bitset<256> isDelimiter;
    // Unsigned, because a byte above 127 could otherwise turn negative and index outside the set.
    for (unsigned char c : delimiters) isDelimiter.set(c);
    const auto delimiterAt = [&](std::size_t i) { return isDelimiter[static_cast<unsigned char>(text[i])]; };
    std::size_t i = 0;
    while (true) {
        while (i < text.size() && delimiterAt(i)) ++i;
        // Trailing delimiters end here without a token, so " a b " gives just "a" and "b".
        if (i == text.size()) return;
        const std::size_t start = i;
        while (i < text.size() && !delimiterAt(i)) ++i;
        tokens.push_back(text.substr(start, i - start));
    }
}
