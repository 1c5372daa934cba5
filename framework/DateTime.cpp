/*
 * Turns a day count held in a double into calendar dates, times of day, text and Unix seconds and
 * back, and supplies the current time. Calendar work rests on daysFromCivil and civilFromDays,
 * which undo each other in whole numbers. Now, Date and Time share testClock, which wins over the
 * system time while it holds a value. Unix conversions go through the process's local time zone,
 * so the values they give and take are wall-clock time.
 */
#include "DateTime.h"

#include "SysUtils.h"

#include <sys/time.h>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>

namespace {

std::optional<TDateTime> testClock;

// Days from 1899-12-30 of a civil date (proleptic Gregorian calendar).
std::int64_t daysFromCivil(int y, unsigned m, unsigned d) {
    // The year is counted from March, so a leap day falls at its end; January and February belong
    // to the year before. For 1970-01-01 y becomes 1969, yoe 369, doy 306 and doe 135080, and the
    // result is 584388 + 135080 - 719468 + 25569 = 25569.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + 25569;
}

void civilFromDays(std::int64_t z, int& y, unsigned& m, unsigned& d) {
    z += 719468 - 25569;
    // Integer division cuts toward zero, so a negative count is lowered first to round down; doe
    // then stays within 0 to 146096, the days of 400 years.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int>(yoe + era * 400) + (m <= 2);
}

TDateTime systemNow() {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return UnixToDateTime(tv.tv_sec) + tv.tv_usec / 1e6 / SecsPerDay;
}

AnsiString threeFields(const char* format, WORD a, WORD b, WORD c) {
    char buf[32];
    int n = std::snprintf(buf, sizeof buf, format, unsigned{a}, unsigned{b}, unsigned{c});
    return AnsiString(buf, n);
}

}  // namespace

TDateTime Now() { return testClock ? *testClock : systemNow(); }
TDateTime Date() { return std::floor(Now()); }
TDateTime Time() {
    TDateTime n = Now();
    return n - std::floor(n);
}

void SetClock(TDateTime now) { testClock = now; }
// With no test clock set, this starts from the system time and leaves the clock standing at the
// sum.
void AdvanceClock(TDateTime by) { testClock = Now() + by; }
void UseSystemClock() { testClock.reset(); }

void DecodeTime(TDateTime t, WORD& hour, WORD& min, WORD& sec, WORD& msec) {
    double whole;
    auto ms = static_cast<std::int64_t>(std::llround(std::fabs(std::modf(t, &whole)) * MSecsPerDay));
    // A fraction just short of a whole day can round up to 86400000 ms, which would decode as hour
    // 24; it is held at 23:59:59.999.
    if (ms >= static_cast<std::int64_t>(MSecsPerDay)) ms = static_cast<std::int64_t>(MSecsPerDay) - 1;
    hour = static_cast<WORD>(ms / 3600000);
    min = static_cast<WORD>(ms / 60000 % 60);
    sec = static_cast<WORD>(ms / 1000 % 60);
    msec = static_cast<WORD>(ms % 1000);
}

TDateTime EncodeTime(WORD hour, WORD min, WORD sec, WORD msec) {
    if (hour >= 24 || min >= 60 || sec >= 60 || msec >= 1000) throw EConvertError("Invalid argument to time encode");
    return (((hour * 60.0 + min) * 60.0 + sec) * 1000.0 + msec) / MSecsPerDay;
}

void DecodeDate(TDateTime t, WORD& year, WORD& month, WORD& day) {
    int y;
    unsigned m, d;
    // Before 1899-12-30 the whole part still counts the day and the fraction
    // its time: -1.25 is 1899-12-29 06:00, so the day is cut toward zero.
    civilFromDays(static_cast<std::int64_t>(std::trunc(t)), y, m, d);
    year = static_cast<WORD>(y);
    month = static_cast<WORD>(m);
    day = static_cast<WORD>(d);
}

TDateTime EncodeDate(WORD year, WORD month, WORD day) {
    static constexpr unsigned DaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    // The month's range is tested before the month indexes the table. 1900-02-29 is refused,
    // 2000-02-29 accepted.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth[month - 1] + (month == 2 && leap)) {
        throw EConvertError("Invalid argument to date encode");
    }
    return static_cast<double>(daysFromCivil(year, month, day));
}

AnsiString TimeToStr(TDateTime t) {
    WORD h, m, s, ms;
    DecodeTime(t, h, m, s, ms);
    return threeFields("%02u:%02u:%02u", h, m, s);
}

AnsiString DateToStr(TDateTime t) {
    WORD y, m, d;
    DecodeDate(t, y, m, d);
    return threeFields("%04u-%02u-%02u", y, m, d);
}

TDateTime UnixToDateTime(std::int64_t seconds) {
    time_t tt = static_cast<time_t>(seconds);
    tm local{};
    localtime_r(&tt, &local);
    return static_cast<double>(daysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday)) +
           ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) / SecsPerDay;
}

std::int64_t DateTimeToUnix(TDateTime t) {
    WORD y, mo, d, h, mi, s, ms;
    DecodeDate(t, y, mo, d);
    DecodeTime(t, h, mi, s, ms);
    tm local{};
    local.tm_year = y - 1900;
    local.tm_mon = mo - 1;
    local.tm_mday = d;
    local.tm_hour = h;
    local.tm_min = mi;
    local.tm_sec = s;
    // -1 lets mktime work out whether summer time applies; the zero from tm{} would declare
    // standard time and shift summer values.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(mktime(&local));
}
