// What the host keeps of a training: a copy of the results record, taken
// inside the module's callback (the module clears its record as soon as the
// callback returns).
#pragma once

#include "ModuleApi.h"

#include <cstddef>
#include <deque>
#include <string>

struct TrainingRecord {
    double date = 0;
    double workTime = 0;
    double pauseTime = 0;
    int hostValue1 = 0;
    int hostValue2 = 0;
    int levelStart = 0;
    int levelStop = 0;
    int correct = 0;
    int incorrect = 0;
    int total = 0;
    int timeExp = 0;
    int pauses = 0;
    int soundRepeats = 0;
    int corrections = 0;
    float score = 0;
    float minTime = 0;
    float maxTime = 0;
    float meanTime = 0;
    // The module's empty text is a null pointer; kept apart from "".
    bool scriptNull = true;
    std::string script;
    std::string props;  // code page 1250
    double percent = 0;
    bool usrBreak = false;

    static TrainingRecord of(const TRN_RESULTS& record);
};

// The host's results function and what it received. The host keeps its
// results only while it runs (the module's daily log keeps every training),
// and only as many as its window shows, so that a long run does not grow.
class Results {
public:
    static constexpr std::size_t Kept = 20;

    // The callback given to SetCallbackFunction.
    static void onResults(TRN_RESULTS& record);

    // The last `Kept` records received, oldest first.
    static std::deque<TrainingRecord> received;
    // Calls since the last resetCalls(): one training must give exactly one.
    static int calls;
    static void resetCalls() { calls = 0; }
};
