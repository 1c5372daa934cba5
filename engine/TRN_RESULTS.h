// The results record of a training, and of one level within it: the record
// the host's callback receives and reads by its layout.
//
// On a 32-bit build the record is 112 bytes with the fields at the offsets
// the host reads: date 0, workTime 8, pauseTime 16, hostValue1 24,
// hostValue2 28, levelStart 32, levelStop 36, correct 40, incorrect 44,
// total 48, timeExp 52, pauses 56, soundRepeats 60, corrections 64, score 68,
// minTime 72, maxTime 76, meanTime 80, script 84, props 88, (4 bytes unused),
// percent 96, usrBreak 104, (7 bytes unused). percent is aligned to 8 bytes
// explicitly, as the i386 ABI would otherwise place it at 92.
//
// On a 64-bit build the same fields keep their order and natural alignment
// with pointer-sized texts: everything up to meanTime as above, then script
// 88, props 96, percent 104, usrBreak 112, 120 bytes in all.
#pragma once

#include "AnsiString.h"
#include "DateTime.h"

#include <cstdint>

struct TRN_RESULTS {
    TDateTime date;       // when the record was cleared; for a training, its start
    TDateTime workTime;   // duration
    TDateTime pauseTime;  // duration
    std::int32_t hostValue1;
    std::int32_t hostValue2;
    std::int32_t levelStart;  // 1-based; 100 after clearing
    std::int32_t levelStop;
    std::int32_t correct;
    std::int32_t incorrect;  // expired tasks included
    std::int32_t total;
    std::int32_t timeExp;
    std::int32_t pauses;
    std::int32_t soundRepeats;
    std::int32_t corrections;
    float score;
    float minTime;  // whole seconds over the tasks whose time did not run out
    float maxTime;
    float meanTime;
    AnsiString script;
    AnsiString props;  // the settings snapshot text of a training
    alignas(8) double percent;
    bool usrBreak;
};

// Starts the record afresh at now; the host values, percent and usrBreak stay.
void clearResults(TRN_RESULTS& record);
// Merges one level summary into a total.
void addResults(TRN_RESULTS& total, const TRN_RESULTS& level);
