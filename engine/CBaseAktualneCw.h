// The state of the task being solved that every exercise module shares:
// where the exercise window's state machine stands, its countdown, pauses,
// corrections, the task clock and the text saved at a pause.
#pragma once

#include "AnsiString.h"
#include "DateTime.h"

class CBaseAktualneCw {
public:
    CBaseAktualneCw() { reset(); }

    // Clears every counter and flag and restarts the task clock at the
    // current time of day.
    void reset();

    TDateTime getStartTime() const { return startTime; }
    void setStartTime(TDateTime t) { startTime = t; }
    TDateTime getExcludedTime() const { return excludedTime; }
    // Pauses and feedback waits do not count as task time.
    void addExcludedTime(TDateTime t) { excludedTime += t; }
    int getCorrections() const { return corrections; }
    void incrementCorrections() { ++corrections; }
    void addAnimationTicks(int ticks) { animationTicks += ticks; }
    int getAnimationTicks() const { return animationTicks; }
    void setSavedText(const AnsiString& text) { savedText = text; }
    AnsiString getSavedText() const { return savedText; }

    int state;
    int timeExpired;  // 0 or 1
    int countdown;    // timer ticks left in the state
    int pauseCount;
    int savedState;
    int savedCountdown;
    bool correct;
    bool spareFlag;

protected:
    int corrections;
    int spareInt;
    int animationTicks;
    TDateTime startTime;
    TDateTime excludedTime;
    AnsiString savedText;
};
