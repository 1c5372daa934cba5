// What a training's results record must hold, worked out from what the
// patient did: one entry per stored task, in order.
#pragma once

#include "Results.h"

#include <string>
#include <vector>

struct PlayedTask {
    int level = 0;  // 1-based, as the record counts levels
    bool right = false;
    bool expired = false;
    int wrong = 0;     // wrong submissions
    int seconds = -1;  // task time of the last attempt in whole seconds; -1 when not known
    // The level was evaluated after this task (its items were used up), so
    // the next task starts a new level summary.
    bool closesLevel = false;
};

struct Expected {
    long hostValue1 = 0;
    long hostValue2 = 0;
    int total = 0;
    int correct = 0;
    int incorrect = 0;
    int corrections = 0;
    int timeExp = 0;
    int levelStart = 100;
    int levelStop = 0;
    float score = 0;
    bool timesKnown = true;
    float minTime = 60;
    float maxTime = 0;
    float meanTime = 0;
    double percent = 0;
    bool usrBreak = false;
};

// `allowed` is the number of corrections the settings allow.
Expected expectedRecord(const std::vector<PlayedTask>& tasks, int allowed, bool usrBreak, long hostValue1,
                        long hostValue2);

// The fields that differ, as "total: expected 4, got 3"; empty when the record
// matches. Times are compared exactly only when every task's time is known.
std::vector<std::string> mismatches(const Expected& expected, const TrainingRecord& got);
