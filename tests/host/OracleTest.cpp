// What the patient expects of the module's numeric settings: each number
// within its up-down's range, clamped at the nearer bound, and a text that
// is no number leaving the value read before; never an overflow.
#include "Oracle.h"

#include <gtest/gtest.h>

#include <string>

TEST(TakenSetting, NumbersWithinTheRangeOthersKeepTheValueBefore) {
    struct Case {
        const char* edit;
        const char* text;
        int expected;
    };
    constexpr int Before = 2;
    const Case cases[] = {
        {"ELiczbaPoprawek", "1", 1},
        {"ELiczbaPoprawek", "3", 3},
        // Below and above the range: its bounds.
        {"ELiczbaPoprawek", "0", 1},
        {"ELiczbaPoprawek", "-1", 1},
        {"ELiczbaPoprawek", "4", 3},
        {"ELiczbaPoprawek", "-2147483648", 1},
        {"ELiczbaPoprawek", "2147483647", 3},
        {"ELiczbaPoprawek", "2147483648", 3},
        {"ELiczbaPoprawek", "9223372036854775808", 3},
        {"ELiczbaPoprawek", "-9223372036854775809", 1},
        {"ELiczbaPoprawek", "+2", 2},
        // No number: the value read before.
        {"ELiczbaPoprawek", "abc", Before},
        {"ELiczbaPoprawek", "", Before},
        {"ELiczbaPoprawek", "-", Before},
        {"ELiczbaPoprawek", "2a", Before},
        {"ELiczbaPoprawek", " 2", Before},
        {"ELiczbaPoprawek", "1.5", Before},
        // The other ranges.
        {"ECzasTreningu", "4", 5},
        {"ECzasTreningu", "61", 60},
        {"ECzasReakcji", "0", 1},
        {"ECzasReakcji", "9", 5},
        {"EPoziomWyzszy", "14", 15},
        {"EPoziomNizszy", "-1", 0},
        {"EPoziomNizszy", "86", 85},
        {"EBrakujaceLitery", "5", 10},
        {"EBrakujaceLitery", "105", 100},
        // The level edits go up to the number of levels (here 100).
        {"EPoziom", "0", 1},
        {"EPoziom", "101", 100},
        {"EPoziomMaterial", "2147483648", 100},
        // An edit with no range.
        {"ENoSuchEdit", "7", Before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + "=" + c.text);
        EXPECT_EQ(takenSetting(c.edit, c.text, Before), c.expected);
    }
    EXPECT_EQ(takenSetting("EPoziom", "12", Before, 10), 10) << "the level count is the maximum";
}
