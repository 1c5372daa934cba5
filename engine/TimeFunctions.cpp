/*
 * Converts between date-time values, whole seconds and text; a negative count can be written as
 * text but is refused as a time of day.
 */
#include "TimeFunctions.h"

#include "SysUtils.h"

namespace {

AnsiString twoDigits(int value) { return value < 10 ? "0" + IntToStr(value) : IntToStr(value); }

}  // namespace

int timeToSeconds(TDateTime t) {
    WORD hour, min, sec, msec;
    DecodeTime(t, hour, min, sec, msec);
    const int seconds = hour * 3600 + min * 60 + sec;
    // The WORD fields carry no sign, so it is put back from t.
    return t < 0 ? -seconds : seconds;
}

AnsiString secondsToText(int seconds) {
    if (seconds < 0) return "-" + secondsToText(-seconds);
    // For 3,725 the parts are 1, 125 / 60 = 2 and 5, giving "01:02:05".
    return twoDigits(seconds / 3600) + ":" + twoDigits(seconds % 3600 / 60) + ":" + twoDigits(seconds % 60);
}

TDateTime secondsToTime(int seconds) {
    if (seconds < 0 || seconds >= SecsPerDay)
        throw EConvertError("'" + secondsToText(seconds) + "' is not a valid time");
    return seconds / SecsPerDay;
}
