/*
 * Checks that parListToString sorts the list it is given by byte value and writes each pair as
 * name=value followed by "; ", the last one too.
 */
#include "PARAM.h"

#include <gtest/gtest.h>

namespace {

TEST(PARAM, ParListToStringSortsByteWiseAndJoins) {
    const struct {
        const char* what;
        PARAMLIST list;
        const char* text;
    } cases[] = {
        {"empty", {}, ""},
        {"two", {{"X", "5"}, {"A", "1"}}, "A=1; X=5; "},
        {"capitals before small letters",
         {{"KolvarieDremataCkPoziom", "1"},
          {"KolvarieDremataCBSzybkosc", "normalnie"},
          {"KolvarieDremataEPoziom", "3"}},
         "KolvarieDremataCBSzybkosc=normalnie; KolvarieDremataCkPoziom=1; KolvarieDremataEPoziom=3; "},
        {"a prefix sorts first", {{"Ab", "2"}, {"A", "1"}, {"Ä", "3"}}, "A=1; Ab=2; Ä=3; "},
        {"nothing escaped", {{"E", "a=b; c"}}, "E=a=b; c; "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, because the call reorders its argument and the cases are const.
        PARAMLIST list = c.list;
        // Shows that old text is replaced, not added to, even by an empty list.
        AnsiString text = "previous";
        parListToString(list, text);
        EXPECT_EQ(text, c.text);
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end(),
                                   [](const PARAM& a, const PARAM& b) { return compare(a.first, b.first) < 0; }));
        EXPECT_EQ(list.size(), c.list.size());
    }
}

}  // namespace
