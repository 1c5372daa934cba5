// The result of one finished task, as the exercise window records it.
#pragma once

#include "DateTime.h"

class CWyniki {
public:
    void clear() { *this = CWyniki(); }

    int pauseCount = 0;
    int corrections = 0;         // used, at most the number allowed
    TDateTime excludedTime = 0;  // pauses and feedback waits
    TDateTime duration = 0;      // net task time, at least one second
    bool correct = false;
    int timeExpired = 0;  // 0 or 1
    int level = 0;        // 1-based
    int soundRepeats = 0;
};
