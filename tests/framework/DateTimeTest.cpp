/*
 * Checks the date and time functions against fixed day numbers: the whole part of a value counts
 * days from 1899-12-30 and its fraction is the time of day. The encoders are compared with
 * literals first, and later tests build their inputs and expected values from them. The clock test
 * replaces the time that Now, Date and Time share, so it must end with UseSystemClock or later
 * code would keep the set time.
 */
#include "DateTime.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

namespace {

struct Ymd {
    WORD year, month, day;
};

TEST(DateTime, DatesAndDayNumbers) {
    struct Case {
        Ymd date;
        double serial;
    } cases[] = {
        {{1899, 12, 30}, 0},     {{1899, 12, 31}, 1},       {{1900, 1, 1}, 2},
        {{1900, 2, 28}, 60},     {{1900, 3, 1}, 61},  // 1900 is no leap year
        {{1899, 12, 29}, -1},    {{1800, 1, 1}, -36522},    {{1970, 1, 1}, UnixDateDelta},
        {{2000, 2, 29}, 36585},  {{2000, 3, 1}, 36586},  // 2000 is one
        {{2023, 12, 31}, 45291}, {{2024, 1, 1}, 45292},     {{2024, 2, 29}, 45351},
        {{2100, 3, 1}, 73110},   {{9999, 12, 31}, 2958465}, {{1, 1, 1}, -693593},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.date.year << "-" << c.date.month << "-" << c.date.day);
        EXPECT_EQ(EncodeDate(c.date.year, c.date.month, c.date.day), c.serial);
        // Any time of that day decodes to the same date.
        for (double time : {0.0, 0.25, 0.999}) {
            WORD y, m, d;
            // Below zero the fraction is still a time counted forward from midnight, so it is
            // subtracted: 1899-12-29 at 6:00 is -1 - 0.25 = -1.25, while adding would give -0.75,
            // a time on 1899-12-30.
            DecodeDate(c.serial + (c.serial < 0 ? -time : time), y, m, d);
            EXPECT_EQ(y, c.date.year);
            EXPECT_EQ(m, c.date.month);
            EXPECT_EQ(d, c.date.day);
        }
    }
}

TEST(DateTime, ImpossibleDatesAndTimesRaise) {
    const Ymd dates[] = {{2023, 2, 29}, {1900, 2, 29}, {2024, 2, 30}, {2024, 4, 31},
                         {2024, 13, 1}, {2024, 0, 1},  {2024, 1, 0},  {0, 1, 1}};
    for (const Ymd& d : dates) {
        SCOPED_TRACE(testing::Message() << d.year << "-" << d.month << "-" << d.day);
        EXPECT_THROW(EncodeDate(d.year, d.month, d.day), EConvertError);
    }
    // One field at a time is one past its highest value; 24:00 is refused too, not taken as the
    // end of the day.
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 0, 60, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
}

TEST(DateTime, DecodeTime) {
    // Rounding goes to the nearest millisecond, so 3/7 s, or 428.57 ms, gives 429. It may not
    // leave the day: 86399999.8 ms would round to 86400000, hour 24, and is held at 23:59:59.999.
    struct Case {
        const char* name;
        TDateTime value;
        WORD hour, min, sec, msec;
    } cases[] = {
        {"midnight", 0.0, 0, 0, 0, 0},
        {"noon of a date", 45351.5, 12, 0, 0, 0},
        {"10.999 s keeps its seconds", 10.999 / SecsPerDay, 0, 0, 10, 999},
        // Sums of time values are a hair off the exact millisecond.
        {"10:00 as a sum", 1.0 / 24 * 10, 10, 0, 0, 0},
        {"three sevenths of a second", 3.0 / 7 / SecsPerDay, 0, 0, 0, 429},
        {"last millisecond of a day", 45351 + 86399999.4 / MSecsPerDay, 23, 59, 59, 999},
        {"a fraction rounding up to a whole day stays in its day", 45351 + 86399999.8 / MSecsPerDay, 23, 59, 59, 999},
        {"negative: its magnitude", -0.25, 6, 0, 0, 0},
        {"negative with a date", -1.75, 18, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WORD h, m, s, ms;
        DecodeTime(c.value, h, m, s, ms);
        EXPECT_EQ(h, c.hour);
        EXPECT_EQ(m, c.min);
        EXPECT_EQ(s, c.sec);
        EXPECT_EQ(ms, c.msec);
    }
    // Adding 45000 leaves fewer bits for the fraction, so a time can come back slightly low;
    // cutting instead of rounding would then give the second before, with 999 ms.
    for (int i = 0; i < 86400; i += 7) {
        WORD h, m, s, ms;
        DecodeTime(EncodeTime(static_cast<WORD>(i / 3600), i / 60 % 60, i % 60, 0) + 45000, h, m, s, ms);
        ASSERT_EQ(h * 3600 + m * 60 + s, i);
        ASSERT_EQ(ms, 0);
    }
}

TEST(DateTime, NegativeValueIsTheDayBeforeTheEpochAtItsTime) {
    WORD y, mo, d, h, mi, s, ms;
    // Whole part and fraction are read separately: -1 is 1899-12-29 and 0.25 is 6:00. Rounding
    // down to -2 would give 1899-12-28 at 18:00.
    DecodeDate(-1.25, y, mo, d);
    DecodeTime(-1.25, h, mi, s, ms);
    EXPECT_EQ(y, 1899);
    EXPECT_EQ(mo, 12);
    EXPECT_EQ(d, 29);
    EXPECT_EQ(h, 6);
}

TEST(DateTime, ClockAndTexts) {
    SetClock(EncodeDate(2024, 2, 28) + EncodeTime(23, 59, 58, 999));
    EXPECT_EQ(Date(), EncodeDate(2024, 2, 28));
    EXPECT_EQ(TimeToStr(Now()), AnsiString("23:59:58"));  // milliseconds cut, not rounded
    EXPECT_EQ(DateToStr(Now()), AnsiString("2024-02-28"));
    // 23:59:58.999 plus 1.5 s is 00:00:00.499 on the leap day; the 499 ms stay in the clock and
    // return in the check of Time() below.
    AdvanceClock(EncodeTime(0, 0, 1, 500));
    EXPECT_EQ(DateToStr(Now()), AnsiString("2024-02-29"));
    EXPECT_EQ(TimeToStr(Time()), AnsiString("00:00:00"));
    EXPECT_EQ(TimeToStr(Now()), AnsiString("00:00:00"));
    AdvanceClock(1 + EncodeTime(7, 5, 3, 0));
    EXPECT_EQ(DateToStr(Now()), AnsiString("2024-03-01"));
    EXPECT_EQ(TimeToStr(Now()), AnsiString("07:05:03"));
    // The tolerance of 1e-9 day is about 0.09 ms, room for the error of the sums but not for a
    // lost millisecond.
    EXPECT_NEAR(Time(), EncodeTime(7, 5, 3, 499), 1e-9);
    EXPECT_EQ(DateToStr(EncodeDate(987, 6, 5)), AnsiString("0987-06-05"));
    UseSystemClock();
    EXPECT_GT(Now(), EncodeDate(2024, 1, 1));
}

TEST(DateTime, UnixSecondsRoundTripInLocalTime) {
    // January and July make a zone with daylight saving use both of its offsets.
    for (TDateTime t : {EncodeDate(2024, 1, 15) + EncodeTime(10, 30, 0, 0), EncodeDate(2024, 7, 15),
                        EncodeDate(1999, 12, 31) + EncodeTime(23, 59, 59, 0)}) {
        SCOPED_TRACE((DateToStr(t) + " " + TimeToStr(t)).c_str());
        EXPECT_DOUBLE_EQ(UnixToDateTime(DateTimeToUnix(t)), t);
    }
}

}  // namespace
