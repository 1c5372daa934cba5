/*
 * Condenses results in two stages: closeLevel turns the collected task results into one level
 * summary, and closeTraining merges the summaries into trainingResults. closeTraining does not
 * look at taskResults, so the last level must be closed first for its tasks to count.
 * evaluateLevel closes the level itself and then adjusts the level setting.
 */
#include "CBaseScenario.h"

#include "PARAM.h"
#include "TimeFunctions.h"

AnsiString boolToDigitStr(unsigned char flag) { return IntToStr(flag); }

CBaseScenario::CBaseScenario() {
    clear();
    spareText1 = spareText2 = "";
}

void CBaseScenario::clear() {
    taskResults.clear();
    levelSummaries.clear();
    baseTask.reset();
    trainingStart = Now();
    pauseTotal = 0;
    versionText = "";
    levelChangeCode = 0;
}

// Leaves taskResults and levelSummaries as they are, while clear empties those two but does not
// touch trainingResults.
void CBaseScenario::beginTraining() {
    baseTask.reset();
    trainingStart = Now();
    pauseTotal = 0;
    levelChangeCode = 0;
    clearResults(trainingResults);
}

// The pause is booked twice: on the training, for closeTraining, and on the task, as time that is
// not task time.
void CBaseScenario::addPauseTime(TDateTime duration, CBaseAktualneCw& task) {
    pauseTotal += duration;
    task.addExcludedTime(duration);
}

void CBaseScenario::countResults(int& correct, int& wrong) const {
    correct = wrong = 0;
    for (const CWyniki& w : taskResults) ++(w.correct ? correct : wrong);
}

TRN_RESULTS CBaseScenario::summarize(const std::vector<CWyniki>& results, bool withScore) {
    TRN_RESULTS s{};
    clearResults(s);
    // Returning here keeps front() off an empty list and the divisions by total below away from
    // zero.
    if (results.empty()) return s;

    s.levelStart = results.front().level;
    // The mean is taken over the tasks whose time did not run out, correct
    // or not: the same tasks that make minTime and maxTime.
    float timedSeconds = 0;
    for (const CWyniki& w : results) {
        s.workTime += w.duration;
        s.pauseTime += w.excludedTime;
        ++(w.correct ? s.correct : s.incorrect);
        if (w.timeExpired == 0) {
            const int seconds = timeToSeconds(w.duration);
            if (seconds < s.minTime) s.minTime = static_cast<float>(seconds);
            if (seconds > s.maxTime) s.maxTime = static_cast<float>(seconds);
            timedSeconds += static_cast<float>(seconds);
        }
        ++s.total;
        s.pauses += w.pauseCount;
        s.corrections += w.corrections;
        s.soundRepeats += w.soundRepeats;
        // The sum serves as a count of expired tasks and is subtracted from the total below, so
        // timeExpired must be 0 or 1.
        s.timeExp += w.timeExpired;
        s.levelStop = w.level;
    }
    const int timed = s.total - s.timeExp;
    s.meanTime = timed != 0 ? timedSeconds / static_cast<float>(timed) : timedSeconds;

    if (withScore) {
        // Each ratio is rounded to single precision, and the final
        // expression is then taken in double and rounded once: stored scores
        // depend on both to the last bit (1 + b + c summed as floats would
        // round once more).
        const float a = static_cast<float>(static_cast<double>(s.correct) / s.total);
        const float b = static_cast<float>(static_cast<double>(s.corrections) / s.total * 0.2);
        const float c = static_cast<float>(static_cast<double>(s.timeExp) / s.total * 0.8);
        // With 10 tasks, 8 correct, 5 corrections and 1 expired, a is 0.8, b 0.1 and c 0.08, which
        // gives about 50.8. All correct with no deductions gives 100, none correct -100, and half
        // correct 0.
        s.score = static_cast<float>((a - 0.5) / (1.0 + b + c) * 200);
    }
    return s;
}

void CBaseScenario::closeLevel() {
    // A level without tasks adds no summary, so it does not count in the divisor that
    // closeTraining uses.
    if (taskResults.empty()) return;
    levelSummaries.push_back(summarize(taskResults, true));
    taskResults.clear();
}

TRN_RESULTS CBaseScenario::currentLevelSummary() const { return summarize(taskResults, false); }

void CBaseScenario::closeTraining() {
    for (const TRN_RESULTS& summary : levelSummaries) addResults(trainingResults, summary);
    if (!levelSummaries.empty()) {
        // The divisor is the number of levels, not of tasks, so a short level weighs as much as a
        // long one.
        const auto n = static_cast<float>(levelSummaries.size());
        trainingResults.meanTime /= n;
        trainingResults.score /= n;
    }
    // Both times are set after the merge and replace whatever it left there. The work time is the
    // whole span since beginTraining, pauses included.
    trainingResults.pauseTime = pauseTotal;
    trainingResults.workTime = Now() - trainingStart;
    PARAMLIST snapshot;
    if (settingsPanel) getControlValues(settingsPanel, snapshot);
    parListToString(snapshot, trainingResults.props);
    levelSummaries.clear();
}

// The results are counted before closeLevel empties them. A false result means the wanted move was
// impossible at the top or bottom level; levelChangeCode still names that move.
bool CBaseScenario::evaluateLevel(int levelCount, CBaseProperties& properties) {
    int n = static_cast<int>(taskResults.size());
    int correct, wrong;
    countResults(correct, wrong);
    // Avoids a division by zero: without tasks the percentage is 0, which counts as a fall under
    // the default thresholds.
    if (n < 1) n = 100;
    const double percent = correct * 100.0 / n;
    closeLevel();
    levelChangeCode = LevelStays;
    // With an upper threshold of 80, 19 of 24 correct (79.2) already rises, while 15 of 19 (78.9)
    // stays. Exactly the lower threshold also stays.
    if (percent > properties.upperThreshold - 1) {
        levelChangeCode = LevelUp;
        return properties.levelUp(levelCount);
    }
    if (percent < properties.lowerThreshold) {
        levelChangeCode = LevelDown;
        return properties.levelDown();
    }
    return true;
}
