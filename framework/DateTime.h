// Date and time as the window framework keeps them: a double counting days
// since 30 December 1899, its fraction the time of day. Durations are
// differences of such values.
//
// Now, Date and Time read one clock. Tests set and advance it instead of
// waiting; otherwise it is the system's local time.
#pragma once

#include "AnsiString.h"

#include <cstdint>

using TDateTime = double;
using WORD = std::uint16_t;

constexpr double MSecsPerDay = 86400000.0;
constexpr double SecsPerDay = 86400.0;
// Day number of 1 January 1970, the start of the system clock's count.
constexpr double UnixDateDelta = 25569.0;

TDateTime Now();
TDateTime Date();  // today at midnight
TDateTime Time();  // the time of day alone

// Test hooks: while a clock is set, Now/Date/Time read it.
void SetClock(TDateTime now);
void AdvanceClock(TDateTime by);
void UseSystemClock();

// Time of day of a value; a negative value gives the time of its magnitude,
// as the platform does.
void DecodeTime(TDateTime t, WORD& hour, WORD& min, WORD& sec, WORD& msec);
TDateTime EncodeTime(WORD hour, WORD min, WORD sec, WORD msec);
void DecodeDate(TDateTime t, WORD& year, WORD& month, WORD& day);
TDateTime EncodeDate(WORD year, WORD month, WORD day);

// The long time format, "hh:nn:ss", and the short date format, "yyyy-mm-dd"
// (which also names a day's log file).
AnsiString TimeToStr(TDateTime t);
AnsiString DateToStr(TDateTime t);
// Local date-time of a count of seconds since 1970 and back.
TDateTime UnixToDateTime(std::int64_t seconds);
std::int64_t DateTimeToUnix(TDateTime t);
