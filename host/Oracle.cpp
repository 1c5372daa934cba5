/*
 * Predicts the results record of a training from the tasks played and reports where a received
 * record departs from it. One part reads settings texts as clamped numbers, which yields the
 * allowance of corrections; expectedRecord takes that allowance, groups the tasks into level
 * summaries and folds these into one Expected. The comparison then turns each difference into a
 * line of text. Nothing is kept between calls, so a setting that survives from an earlier training
 * has to be passed in.
 */
#include "Oracle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

namespace {

// Totals of one unbroken run of tasks on a level. The minimum starts high and the maximum at zero,
// so that the first timed task replaces them.
struct Summary {
    int total = 0, correct = 0, corrections = 0, timeExp = 0, levelStart = 100, levelStop = 0;
    float minTime = 60, maxTime = 0, timedSum = 0;
    int timed = 0;
    // Needs total above zero, which holds because expectedRecord counts a task into each summary
    // it creates. With 4 tasks, 3 correct and 1 correction: (0.75 - 0.5) / 1.05 * 200, about
    // 47.62.
    float score() const {
        float a = static_cast<float>(correct) / static_cast<float>(total);
        float b = static_cast<float>(corrections) / static_cast<float>(total) * 0.2f;
        float c = static_cast<float>(timeExp) / static_cast<float>(total) * 0.8f;
        // The ratios are single-precision values; the expression itself is
        // taken in double and rounded once.
        return static_cast<float>((a - 0.5) / (1.0 + b + c) * 200);
    }
};

// Both values share one T, so callers cast where the field types differ.
template <class T>
void check(std::vector<std::string>& out, const char* field, T expected, T got) {
    if (expected == got) return;
    std::ostringstream line;
    line << field << ": expected " << expected << ", got " << got;
    out.push_back(line.str());
}

}  // namespace

std::optional<int> takenSetting(std::string_view edit, std::string_view text, int levels) {
    const SettingRange* range = nullptr;
    for (const SettingRange& r : SettingRanges)
        if (edit == r.edit) range = &r;
    if (!range) return std::nullopt;
    // Blanks and control characters at either end, as the module trims them.
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    std::size_t at = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        at = 1;
    }
    // Empty text, blanks alone and a lone sign end here as no number.
    if (at == text.size()) return std::nullopt;
    // Digits beyond the range are clamped anyway: the value saturates
    // rather than overflowing.
    constexpr std::int64_t Cap = std::int64_t{1} << 40;
    std::int64_t value = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') return std::nullopt;
        // The loop runs on after saturating, so a stray letter behind many digits still rejects
        // the text.
        value = std::min(Cap, value * 10 + (text[at] - '0'));
    }
    if (negative) value = -value;
    int max = range->max == LevelCount ? levels : range->max;
    // With 100 levels, "250" for EPoziom gives 100 and "-3" gives 1. The inner max keeps the
    // bounds in order when levels is below the minimum, as std::clamp requires.
    return static_cast<int>(std::clamp<std::int64_t>(value, range->min, std::max(range->min, max)));
}

int takenCorrections(const std::function<std::string(const char*)>& text, bool ticked, int before) {
    if (!ticked) return 0;
    // Only whether each text converts matters here, so the default level maximum will do.
    for (const char* edit : {"EPoziom", "ECzasTreningu", "ECzasReakcji"})
        if (!takenSetting(edit, text(edit))) return before;
    return takenSetting("ELiczbaPoprawek", text("ELiczbaPoprawek")).value_or(before);
}

Expected expectedRecord(const std::vector<PlayedTask>& tasks, int allowed, bool usrBreak, long hostValue1,
                        long hostValue2) {
    std::vector<Summary> summaries;
    bool startNew = true;
    bool timesKnown = true;
    for (const PlayedTask& task : tasks) {
        // Testing startNew first keeps back() off an empty vector. Levels 3, 3 (closing), 3, 4
        // make three summaries.
        if (startNew || summaries.back().levelStop != task.level) summaries.emplace_back();
        startNew = task.closesLevel;
        Summary& s = summaries.back();
        if (s.total == 0) s.levelStart = task.level;
        s.levelStop = task.level;
        ++s.total;
        s.correct += task.right ? 1 : 0;
        // The wrong answer that ends a task is no correction: with 2 allowed, 3 wrong answers
        // count as 2.
        s.corrections += std::min(task.wrong, allowed);
        s.timeExp += task.expired ? 1 : 0;
        if (!task.expired) {
            // A single unknown time makes the times of the whole record unknown.
            timesKnown = timesKnown && task.seconds >= 0;
            // A task takes at least one second.
            float d = static_cast<float>(std::max(task.seconds, 1));
            s.minTime = std::min(s.minTime, d);
            s.maxTime = std::max(s.maxTime, d);
            s.timedSum += d;
            ++s.timed;
        }
    }
    Expected e;
    // Narrowed to 32 bits as the record's fields are: 4294967295 becomes -1.
    e.hostValue1 = static_cast<std::int32_t>(hostValue1);
    e.hostValue2 = static_cast<std::int32_t>(hostValue2);
    e.usrBreak = usrBreak;
    e.timesKnown = timesKnown;
    float scoreSum = 0, meanSum = 0;
    for (const Summary& s : summaries) {
        e.total += s.total;
        e.correct += s.correct;
        e.corrections += s.corrections;
        e.timeExp += s.timeExp;
        e.levelStart = std::min(e.levelStart, s.levelStart);
        // The last summary's level, not the highest, whereas levelStart is the lowest.
        e.levelStop = s.levelStop;
        e.minTime = std::min(e.minTime, s.minTime);
        e.maxTime = std::max(e.maxTime, s.maxTime);
        // Applied after each summary, so the 1 sticks: a first summary with only expired tasks,
        // then one with a 4-second task, gives minimum 1 and maximum 4.
        if (e.minTime > e.maxTime) e.minTime = 1.0f;
        scoreSum += s.score();
        // A summary without timed tasks adds 0 yet still counts in the divisor: means of 4 and
        // none average to 2.
        meanSum += s.timed ? s.timedSum / static_cast<float>(s.timed) : 0.0f;
    }
    e.incorrect = e.total - e.correct;
    // Without tasks, score and meanTime stay 0 instead of dividing by zero.
    if (!summaries.empty()) {
        e.score = scoreSum / static_cast<float>(summaries.size());
        e.meanTime = meanSum / static_cast<float>(summaries.size());
    }
    e.percent = e.total >= 3 ? 99.0 : 0.0;
    return e;
}

std::vector<std::string> mismatches(const Expected& e, const TrainingRecord& got) {
    std::vector<std::string> out;
    check(out, "hostValue1", static_cast<int>(e.hostValue1), got.hostValue1);
    check(out, "hostValue2", static_cast<int>(e.hostValue2), got.hostValue2);
    check(out, "total", e.total, got.total);
    check(out, "correct", e.correct, got.correct);
    check(out, "incorrect", e.incorrect, got.incorrect);
    check(out, "corrections", e.corrections, got.corrections);
    check(out, "timeExp", e.timeExp, got.timeExp);
    check(out, "levelStart", e.levelStart, got.levelStart);
    check(out, "levelStop", e.levelStop, got.levelStop);
    check(out, "percent", e.percent, got.percent);
    check(out, "usrBreak", e.usrBreak, got.usrBreak);
    check(out, "soundRepeats", 0, got.soundRepeats);
    check(out, "script is empty", true, got.scriptNull);
    check(out, "props ends with \"; \"", true, got.props.size() >= 2 && got.props.ends_with("; "));
    // The tolerance absorbs rounding in the averaged floats; the counts above must match exactly.
    if (std::fabs(e.score - got.score) > 1e-4f) check(out, "score", e.score, got.score);
    if (e.timesKnown) {
        check(out, "minTime", e.minTime, got.minTime);
        check(out, "maxTime", e.maxTime, got.maxTime);
        if (std::fabs(e.meanTime - got.meanTime) > 1e-4f) check(out, "meanTime", e.meanTime, got.meanTime);
    } else {
        // Real time: only plausible values can be asked for.
        bool plausible = got.minTime >= 1 && got.minTime <= 60 && got.maxTime >= 0 && got.maxTime < 3600 &&
                         got.meanTime >= 0 && (got.total == got.timeExp || got.meanTime <= got.maxTime + 1e-3f);
        check(out, "plausible times", true, plausible);
    }
    // A training broken off before its first task may end in the second it began.
    check(out, "workTime positive", true, got.workTime > 0 || e.total == 0);
    return out;
}
