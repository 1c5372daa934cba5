/*
 * Checks the conversions between a TDateTime, which counts days, whole seconds and the text
 * hh:mm:ss. The tables concentrate on the edges: times with a date part, negative times, a hundred
 * hours and values outside one day.
 */
#include "SysUtils.h"
#include "TimeFunctions.h"

#include <gtest/gtest.h>

namespace {

TEST(TimeFunctions, TimeToSeconds) {
    const struct {
        TDateTime t;
        int seconds;
    } cases[] = {
        {0.0, 0},
        {0.5, 43200},
        {1.75, 64800},              // the day is dropped
        {10.999 / SecsPerDay, 10},  // milliseconds cut off
        {45000.0 + 3725.0 / SecsPerDay, 3725},
        {86399.0 / SecsPerDay, 86399},
        {-5.0 / SecsPerDay, -5},  // a clock run past midnight
        {-1.25, -21600},
    };
    // Cutting goes towards zero for negative times too: -1.25 drops the day and leaves -0.25 *
    // 86400 = -21600.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(timeToSeconds(c.t), c.seconds);
    }
}

TEST(TimeFunctions, SecondsToText) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},     {59, "00:00:59"},    {65, "00:01:05"},    {600, "00:10:00"},     {3725, "01:02:05"},
        {36000, "10:00:00"}, {82800, "23:00:00"}, {86399, "23:59:59"}, {360000, "100:00:00"}, {-65, "-00:01:05"},
    };
    // Hours are not wrapped at 24, so 360000 seconds read as 100 hours, and a negative time gets
    // one sign in front of the whole text.
    for (const auto& c : cases) EXPECT_EQ(secondsToText(c.seconds), c.text) << c.seconds;
}

TEST(TimeFunctions, SecondsToTimeIsAFractionOfADay) {
    for (int s : {0, 1, 3600, 43200, 82800, 86399}) {
        SCOPED_TRACE(s);
        EXPECT_DOUBLE_EQ(secondsToTime(s), s / 86400.0);
        // The fraction is seldom exact in binary, so the way back must not lose a second to
        // cutting.
        EXPECT_EQ(timeToSeconds(secondsToTime(s)), s);
    }
    EXPECT_DOUBLE_EQ(secondsToTime(3600), 1.0 / 24);
}

TEST(TimeFunctions, SecondsToTimeRejectsWhatIsNoTimeOfDay) {
    // The range is 0 to 86399; a full day is already refused, while secondsToText takes such
    // values.
    for (int s : {86400, 90000, -1}) EXPECT_THROW(secondsToTime(s), EConvertError) << s;
}

}  // namespace
