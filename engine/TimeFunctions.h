// Whole seconds of date-time values and their "hh:mm:ss" text.
#pragma once

#include "AnsiString.h"
#include "DateTime.h"

// Seconds of the value's time of day (hours, minutes, seconds; the
// milliseconds cut off, the days ignored). A negative value, a duration of a
// task clock that ran past midnight, gives the negative of its magnitude's
// seconds, so callers that need a positive duration see it as one.
int timeToSeconds(TDateTime t);
// Hours, minutes and seconds of at least two digits each, joined by ":";
// hours take more digits when they need them. A negative count is written
// with a leading "-".
AnsiString secondsToText(int seconds);
// The time of day of that many seconds; raises EConvertError unless
// 0 <= seconds < 86,400, which is no time of day.
TDateTime secondsToTime(int seconds);
