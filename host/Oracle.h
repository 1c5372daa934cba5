// What a training's results record must hold, worked out from what the
// patient did: one entry per stored task, in order.
#pragma once

#include "Results.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The numeric settings as the module takes them at the start of a training:
// each edit's number within the range of its up-down, a number beyond it at
// the nearer bound. The module converts the edits in a fixed order and stops
// at the first text that is no number, so that setting and those after it
// keep their values of the training before.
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

// The number the module takes from `text` for the edit `edit`; none when the
// text is no number (blanks at either end aside, an optional sign and
// decimal digits, nothing else) or the edit has no range here. `levels` is
// the level edits' maximum.
std::optional<int> takenSetting(std::string_view edit, std::string_view text, int levels = 100);

// The corrections a task allows after the module has read the settings:
// none when their box is unticked; else the number of ELiczbaPoprawek,
// unless it or an edit converted before it (level, training time, reaction
// time) is no number, which leaves the corrections of the training before,
// `before`. `text` gives an edit's text by its name.
int takenCorrections(const std::function<std::string(const char*)>& text, bool ticked, int before);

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
