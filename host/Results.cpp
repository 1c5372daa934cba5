/*
 * Copies each record the module hands over into a bounded queue and counts the calls, both static
 * because the callback is a plain function without an object.
 */
#include "Results.h"

std::deque<TrainingRecord> Results::received;
int Results::calls = 0;

namespace {

// Copies by length, so a null character inside the text does not cut it short.
std::string copyText(const AnsiString& text) { return std::string(text.c_str(), text.Length()); }

}  // namespace

TrainingRecord TrainingRecord::of(const TRN_RESULTS& r) {
    return {
        .date = r.date,
        .workTime = r.workTime,
        .pauseTime = r.pauseTime,
        .hostValue1 = r.hostValue1,
        .hostValue2 = r.hostValue2,
        .levelStart = r.levelStart,
        .levelStop = r.levelStop,
        .correct = r.correct,
        .incorrect = r.incorrect,
        .total = r.total,
        .timeExp = r.timeExp,
        .pauses = r.pauses,
        .soundRepeats = r.soundRepeats,
        .corrections = r.corrections,
        .score = r.score,
        .minTime = r.minTime,
        .maxTime = r.maxTime,
        .meanTime = r.meanTime,
        .scriptNull = r.script.data() == nullptr,
        .script = copyText(r.script),
        .props = copyText(r.props),
        .percent = r.percent,
        .usrBreak = r.usrBreak,
    };
}

void Results::onResults(TRN_RESULTS& record) {
    ++calls;
    received.push_back(TrainingRecord::of(record));
    // Trimming after the push keeps the newest record at back(), while calls goes on counting
    // beyond the limit.
    if (received.size() > Kept) received.pop_front();
}
