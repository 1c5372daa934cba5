// What a training's results record must hold, worked out from what the
// patient did: one entry per stored task, in order.
#pragma once

#include "Results.h"

#include <string>
#include <string_view>
#include <vector>

// The numeric settings as the module takes them at the start of a training:
// each edit's number within the range of its up-down, a number beyond it at
// the nearer bound; a text that is no number leaves the value read before.
struct SettingRange {
    const char* edit;  // the edit's name without the module prefix
    int min;
    int max;  // LevelCount: the number of levels, which the material gives
};
inline constexpr int LevelCount = -1;
inline constexpr SettingRange SettingRanges[] = {
    {"EPoziom", 1, LevelCount},    {"ECzasTreningu", 5, 60},           {"ECzasReakcji", 1, 5},
    {"ELiczbaPoprawek", 1, 3},     {"EPoziomWyzszy", 15, 100},         {"EPoziomNizszy", 0, 85},
    {"EBrakujaceLitery", 10, 100}, {"EPoziomMaterial", 1, LevelCount},
};

// The number the module takes from `text` for the edit `edit`: `before` when
// the text is no number (an optional sign and decimal digits, nothing else)
// or the edit has no range here. `levels` is the level edits' maximum.
int takenSetting(std::string_view edit, std::string_view text, int before, int levels = 100);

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
