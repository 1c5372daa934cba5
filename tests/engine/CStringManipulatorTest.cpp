/*
 * Checks that tokenize cuts a text at the given delimiter characters, drops empty pieces and
 * appends the rest to the caller's list.
 */
#include "CStringManipulator.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CStringManipulator, Tokenize) {
    const struct {
        const char* text;
        const char* delimiters;
        std::vector<AnsiString> tokens;
    } cases[] = {
        {"   Ala    ma   ", " ", {"Ala", "ma"}},
        {"", " ", {}},
        {"     ", " ", {}},
        {"a b\tc\r", " ", {"a", "b\tc\r"}},  // only the given delimiters split
        {"a,b;;c, d", ",;", {"a", "b", "c", " d"}},
        {"jedno", " ", {"jedno"}},
        {"x", "", {"x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The list must be new for each row, as tokens of the previous text would otherwise stay
        // in front. For "a,b;;c, d" the double semicolon yields no empty token, and the blank
        // before d is kept.
        std::vector<AnsiString> tokens;
        CStringManipulator::tokenize(c.text, c.delimiters, tokens);
        EXPECT_EQ(tokens, c.tokens);
    }
}

TEST(CStringManipulator, TokenizeAppendsToTheList) {
    std::vector<AnsiString> tokens;
    CStringManipulator splitter;
    splitter.tokenize("a b", " ", tokens);
    splitter.tokenize(" c ", " ", tokens);
    EXPECT_EQ(tokens, (std::vector<AnsiString>{"a", "b", "c"}));
}

}  // namespace
