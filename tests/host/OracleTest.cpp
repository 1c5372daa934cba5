// What the patient expects of the module's numeric settings: each number
// within its up-down's range, clamped at the nearer bound, and a text that
// is no number leaving the value read before, for it and the settings read
// after it; never an overflow.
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
        // Blanks and control characters at either end do not count.
        {"ELiczbaPoprawek", " 3", 3},
        {"ELiczbaPoprawek", "\t3\r\n", 3},
        {"ELiczbaPoprawek", "   ", Before},
        {"ELiczbaPoprawek", "3 1", Before},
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
        EXPECT_EQ(takenSetting(c.edit, c.text).value_or(Before), c.expected);
    }
    EXPECT_EQ(takenSetting("EPoziom", "12", 10), 10) << "the level count is the maximum";
}

// The corrections stay those of the training before when the module's
// conversions stop at or before the corrections' edit.
TEST(TakenCorrections, StopWithTheFirstTextThatIsNoNumber) {
    struct Case {
        const char* name;
        const char* level;
        const char* trainingTime;
        const char* reactionTime;
        const char* corrections;
        bool ticked;
        int expected;
    };
    constexpr int Before = 2;
    const Case cases[] = {
        {"all numbers", "1", "10", "1", "3", true, 3},
        {"corrections clamped", "1", "10", "1", "-2147483648", true, 1},
        {"corrections no number", "1", "10", "1", "abc", true, Before},
        {"level no number", "abc", "10", "1", "3", true, Before},
        {"training time no number", "1", "", "1", "3", true, Before},
        {"reaction time no number", "1", "10", "x", "3", true, Before},
        {"numbers out of range stop nothing", "0", "2147483648", "-1", "3", true, 3},
        {"unticked", "abc", "10", "1", "3", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto text = [&](const char* edit) -> std::string {
            const std::string e = edit;
            if (e == "EPoziom") return c.level;
            if (e == "ECzasTreningu") return c.trainingTime;
            if (e == "ECzasReakcji") return c.reactionTime;
            if (e == "ELiczbaPoprawek") return c.corrections;
            ADD_FAILURE() << "an edit converted after the corrections: " << e;
            return "";
        };
        EXPECT_EQ(takenCorrections(text, c.ticked, Before), c.expected);
    }
}
