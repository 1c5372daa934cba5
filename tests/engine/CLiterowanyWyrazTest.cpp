/*
 * Checks how a text is cut into one-character cells and an end mark. Each table row goes through
 * the constructor, and the cells, the word they form and the mark are then compared.
 */
#include "CLiterowanyWyraz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CLiterowanyWyraz, SplitsTextIntoCells) {
    const struct {
        const char* text;
        std::vector<std::string> letters;
        const char* endMark;
    } cases[] = {
        {"", {}, "."},
        {"kot!", {"k", "o", "t"}, "!"},
        {"a?b.", {"a", "b"}, "."},  // the last mark wins, wherever it stands
        {"a.b?", {"a", "b"}, "?"},
        {"ab_c", {"a", "b", " ", "c"}, "."},
        {"a,(b)/c|d", {"a", "b", "c", "d"}, "."},
        {"żółw", {"ż", "ó", "ł", "w"}, "."},  // one byte per Polish letter
        {"Kot", {"K", "o", "t"}, "."},        // case stays
        {"a b", {"a", " ", "b"}, "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CLiterowanyWyraz w(c.text);
        // This has to stop the test on a mismatch, because the loop below uses letterCount as the
        // range for the expected letters too.
        ASSERT_EQ(w.letterCount(), static_cast<int>(c.letters.size()));
        std::string joined;
        for (int i = 0; i < w.letterCount(); ++i) {
            EXPECT_EQ(w.letter(i).Length(), 1);
            EXPECT_EQ(std::string(w.letter(i).c_str()), c.letters[i]);
            joined += c.letters[i];
        }
        // The word holds the cells, not the source text: "ab_c" gives "ab c", and "kot!" gives
        // "kot" without its mark.
        EXPECT_EQ(std::string(w.word.c_str()), joined);
        EXPECT_EQ(w.endMark, c.endMark);
        EXPECT_EQ(w.letter(w.letterCount()), "");
        EXPECT_EQ(w.letter(-1), "");
    }
}

TEST(CLiterowanyWyraz, AddLetterIgnoresAnEmptyText) {
    CLiterowanyWyraz w("ab");
    w.addLetter("");
    EXPECT_EQ(w.letterCount(), 2);
}

}  // namespace
