/*
 * Resets a results record and folds level records into a total. A total has to go through
 * clearResults first, as addResults compares with and adds to what it already holds.
 */
#include "TRN_RESULTS.h"

void clearResults(TRN_RESULTS& r) {
    r.date = Now();
    r.workTime = r.pauseTime = 0;
    // Starts high so that the smaller start wins in addResults: 100 merged with 3 and then 5 gives
    // 3.
    r.levelStart = 100;
    r.levelStop = 0;
    r.correct = r.incorrect = r.total = r.timeExp = r.pauses = r.soundRepeats = r.corrections = 0;
    r.score = 0;
    r.minTime = 60.0f;
    r.maxTime = 0;
    r.meanTime = 0;
    r.script = "";
    r.props = "";
}

void addResults(TRN_RESULTS& t, const TRN_RESULTS& l) {
    t.workTime += l.workTime;
    t.pauseTime += l.pauseTime;
    if (l.levelStart < t.levelStart) t.levelStart = l.levelStart;
    // The level merged last wins, so the order of merging matters.
    t.levelStop = l.levelStop;
    t.correct += l.correct;
    t.incorrect += l.incorrect;
    t.total += l.total;
    t.timeExp += l.timeExp;
    t.pauses += l.pauses;
    t.soundRepeats += l.soundRepeats;
    t.corrections += l.corrections;
    t.score += l.score;
    // Only summed here, not averaged: 4 and 6 give 10.
    t.meanTime += l.meanTime;
    if (t.minTime > l.minTime) t.minTime = l.minTime;
    if (t.maxTime < l.maxTime) t.maxTime = l.maxTime;
    // No task with a time of its own yet.
    if (t.minTime > t.maxTime) t.minTime = 1.0f;
}
