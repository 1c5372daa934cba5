/*
 * Checks how single task results become a level summary and how summaries merge into the totals of
 * a training. The usual path feeds results through addTaskResult, closes the level, which empties
 * the task list and appends a summary, and then closes the training, which merges the summaries
 * and drops them. The fixture sets the clock to a known moment, so dates and elapsed times can be
 * compared with fixed values. Work and pause times are fractions of a day and are checked in whole
 * seconds, while minimum, maximum and mean times are plain seconds.
 */
#include "CBaseScenario.h"
#include "TimeFunctions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace {

// The tables below fill this by position, so the field order is part of every row: {false, 70, 1}
// is a wrong task of 70 seconds that expired. Moving a field would change the rows without a
// compile error wherever the types still fit.
struct Task {
    bool correct;
    int seconds;
    int expired = 0;
    int corrections = 0;
    int level = 1;
    int pauses = 0;
    int excludedSeconds = 0;
};

CWyniki result(const Task& t) {
    CWyniki w;
    w.correct = t.correct;
    // Durations are days: 12 seconds become 12 / 86400, about 0.000139. The division has to be
    // done in floating point, as an integer one would give 0.
    w.duration = t.seconds / SecsPerDay;
    w.timeExpired = t.expired;
    w.corrections = t.corrections;
    w.level = t.level;
    w.pauseCount = t.pauses;
    w.excludedTime = t.excludedSeconds / SecsPerDay;
    return w;
}

// n tasks of `seconds` each: the first `correct` right, the first `corrections`
// with one correction, the last `expired` expired.
std::vector<Task> level(int n, int correct, int corrections = 0, int expired = 0, int seconds = 10) {
    // level(10, 8, 2, 1) makes tasks 0 to 7 right, gives tasks 0 and 1 a correction and lets task
    // 9 expire. The groups are counted separately, so an expired task is also a right one if
    // correct exceeds n - expired.
    std::vector<Task> tasks;
    for (int i = 0; i < n; ++i)
        tasks.push_back({i < correct, seconds, i >= n - expired ? 1 : 0, i < corrections ? 1 : 0});
    return tasks;
}

class ResultsTest : public ::testing::Test {
protected:
    void SetUp() override { SetClock(EncodeDate(2024, 3, 5) + EncodeTime(9, 0, 0, 0)); }
    // The clock belongs to the whole process, so a set time left behind would reach the tests that
    // run next.
    void TearDown() override { UseSystemClock(); }

    // Needs at least one task: closing a level without results adds no summary, and back() would
    // then find none or the previous level's. The summary is returned as a copy, so it stays valid
    // when closeTraining empties the list.
    TRN_RESULTS closedLevel(const std::vector<Task>& tasks) {
        for (const Task& t : tasks) scenario.addTaskResult(result(t));
        scenario.closeLevel();
        EXPECT_TRUE(scenario.taskResults.empty());
        return scenario.levelSummaries.back();
    }

    CBaseScenario scenario;
};

TEST_F(ResultsTest, ClearResultsKeepsTheHostsFields) {
    TRN_RESULTS r{};
    r.hostValue1 = 7;
    r.hostValue2 = -3;
    r.percent = 99.0;
    r.usrBreak = true;
    r.total = 5;
    r.props = "x";
    clearResults(r);
    EXPECT_DOUBLE_EQ(r.date, Now());
    // The start level and the minimum time begin high and their counterparts at 0, so that the
    // first level merged in can replace them by comparison.
    EXPECT_EQ(r.levelStart, 100);
    EXPECT_EQ(r.levelStop, 0);
    EXPECT_EQ(r.total, 0);
    EXPECT_FLOAT_EQ(r.minTime, 60.0f);
    EXPECT_FLOAT_EQ(r.maxTime, 0);
    EXPECT_TRUE(r.props.IsEmpty());
    EXPECT_EQ(r.hostValue1, 7);
    EXPECT_EQ(r.hostValue2, -3);
    EXPECT_DOUBLE_EQ(r.percent, 99.0);
    EXPECT_TRUE(r.usrBreak);
}

// The rows fit (right - wrong) / n * 100, divided by 1 + 0.8 * expired / n + 0.2 * corrections /
// n. For 8 right of 10 with 2 corrections and 1 expired that is 60 / (1 + 0.08 + 0.04) = 53.57.
// The divisor pulls a score towards 0 from both sides, so three expired tasks give -55.6 and not
// -100.
TEST_F(ResultsTest, LevelScoreToTheLastBit) {
    // The host stores the score as it gets it, so the rows give its bits.
    const struct {
        const char* what;
        std::vector<Task> tasks;
        std::uint32_t bits;
    } cases[] = {
        {"all correct", level(10, 10), 0x42c80000},  // 100
        {"half correct", level(10, 5), 0x00000000},
        {"none correct", level(10, 0), 0xc2c80000},                               // -100
        {"8 correct, 2 corrections, 1 expired", level(10, 8, 2, 1), 0x42564925},  // 53.5714302
        // Ratios at single precision: all in double this would be 26.3157901763916.
        {"2 of 3 correct, 1 expired", level(3, 2, 0, 1), 0x41d286be},  // 26.3157921
        {"one task, correct", level(1, 1), 0x42c80000},
        // 1 + b + c summed in single precision would round once more and give
        // 0x42a6aaaa and 0xc25e38e4.
        {"one task right with one correction", level(1, 1, 1), 0x42a6aaab},  // 83.3333359
        {"three expired tasks", level(3, 0, 0, 3), 0xc25e38e3},              // -55.5555534
        {"two wrong with a correction each", level(2, 0, 2), 0xc2a6aaab},    // -83.3333359
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const float score = closedLevel(c.tasks).score;
        // EXPECT_FLOAT_EQ would accept a difference of a few last bits, which is just what this
        // test must catch. Comparing bits also tells plus zero from minus zero in the half correct
        // row.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(score), c.bits) << score;
    }
}

TEST_F(ResultsTest, LevelSummaryCountsAndTimes) {
    const TRN_RESULTS s = closedLevel({
        {true, 12, 0, 1, 3, 1, 4},
        {false, 70, 1, 0, 3, 0, 0},  // expired: no part in the times
        {false, 25, 0, 2, 4, 2, 6},
        {true, 5, 0, 0, 4, 0, 0},
    });
    EXPECT_EQ(s.levelStart, 3);
    EXPECT_EQ(s.levelStop, 4);
    EXPECT_EQ(s.correct, 2);
    // The expired task counts as a wrong one too, so correct and incorrect add up to the total.
    EXPECT_EQ(s.incorrect, 2);
    EXPECT_EQ(s.total, 4);
    EXPECT_EQ(s.timeExp, 1);
    EXPECT_EQ(s.pauses, 3);
    EXPECT_EQ(s.corrections, 3);
    EXPECT_EQ(s.soundRepeats, 0);
    // Work time does include the expired task: 12 + 70 + 25 + 5. The mean below leaves it out: (12
    // + 25 + 5) / 3 = 14.
    EXPECT_EQ(timeToSeconds(s.workTime), 112);
    EXPECT_EQ(timeToSeconds(s.pauseTime), 10);
    EXPECT_FLOAT_EQ(s.minTime, 5.0f);
    EXPECT_FLOAT_EQ(s.maxTime, 25.0f);
    // The mean over the three tasks whose time did not run out, wrong ones included.
    EXPECT_FLOAT_EQ(s.meanTime, 14.0f);
}

TEST_F(ResultsTest, MinAndMaxTimeStartAt60AndZero) {
    const struct {
        const char* what;
        std::vector<Task> tasks;
        float minTime, maxTime, meanTime;
    } cases[] = {
        {"only long tasks", {{true, 70}, {true, 80}}, 60.0f, 80.0f, 75.0f},
        {"every task expired", {{false, 70, 1}, {false, 5, 1}}, 60.0f, 0.0f, 0.0f},
        {"a 60-second task", {{true, 60}}, 60.0f, 60.0f, 60.0f},
        {"fractions of a second cut off", {{true, 0}, {true, 3}}, 0.0f, 3.0f, 1.5f},
    };
    // With only expired tasks there is nothing to average, and the mean must come out as 0 instead
    // of a division by zero. Tasks longer than 60 seconds never lower the minimum, so it can lie
    // below the true shortest time.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TRN_RESULTS s = closedLevel(c.tasks);
        EXPECT_FLOAT_EQ(s.minTime, c.minTime);
        EXPECT_FLOAT_EQ(s.maxTime, c.maxTime);
        EXPECT_FLOAT_EQ(s.meanTime, c.meanTime);
    }
}

TEST_F(ResultsTest, AddResultsMergesALevelIntoATotal) {
    TRN_RESULTS total{};
    clearResults(total);
    total.hostValue1 = 11;
    TRN_RESULTS a = closedLevel({{true, 20, 0, 0, 5}, {true, 30, 0, 1, 6}});
    TRN_RESULTS b = closedLevel({{false, 8, 0, 0, 2}, {true, 9, 0, 0, 3}});
    addResults(total, a);
    addResults(total, b);
    EXPECT_EQ(total.levelStart, 2);  // the lowest start
    EXPECT_EQ(total.levelStop, 3);   // the last summary's stop
    EXPECT_EQ(total.total, 4);
    EXPECT_EQ(total.correct, 3);
    EXPECT_EQ(total.corrections, 1);
    EXPECT_FLOAT_EQ(total.minTime, 8.0f);
    EXPECT_FLOAT_EQ(total.maxTime, 30.0f);
    // Merging adds up scores and means, here 25 and 8.5, without dividing. The division by the
    // number of levels shows only after closeTraining.
    EXPECT_FLOAT_EQ(total.score, a.score + b.score);
    EXPECT_FLOAT_EQ(total.meanTime, 25.0f + 8.5f);
    EXPECT_EQ(timeToSeconds(total.workTime), 67);
    EXPECT_EQ(total.hostValue1, 11);
}

// A level of expired tasks has minTime 60 and maxTime 0, yet merging it leaves a minimum of 1,
// which is neither the summary's value nor the total's.
TEST_F(ResultsTest, AllExpiredLevelTurnsAFreshTotalsMinTimeIntoOne) {
    TRN_RESULTS total{};
    clearResults(total);
    addResults(total, closedLevel({{false, 70, 1}}));
    EXPECT_FLOAT_EQ(total.minTime, 1.0f);
    EXPECT_FLOAT_EQ(total.maxTime, 0.0f);
    addResults(total, closedLevel({{true, 40}}));  // a later level cannot raise it
    EXPECT_FLOAT_EQ(total.minTime, 1.0f);
    EXPECT_FLOAT_EQ(total.maxTime, 40.0f);
}

// The levels differ in size to tell the two kinds of mean apart: weighted by tasks the score would
// be 1000 / 12 = 83.3, while the plain mean is (100 + 0) / 2 = 50.
TEST_F(ResultsTest, CloseTrainingTakesPlainMeansOverTheLevels) {
    scenario.beginTraining();
    scenario.trainingResults.hostValue2 = 42;
    closedLevel(level(10, 10, 0, 0, 20));  // score 100, mean 20
    closedLevel(level(2, 1, 0, 0, 40));    // score 0, mean 40
    // The work time of a training comes from the clock: 12 minutes are 720 seconds, although the
    // tasks add up to only 280. The pause time comes from pauseTotal, not from the tasks.
    AdvanceClock(EncodeTime(0, 12, 0, 0));
    scenario.pauseTotal = EncodeTime(0, 0, 30, 0);
    scenario.closeTraining();
    // A reference, so the checks after the second close see the updated record.
    const TRN_RESULTS& t = scenario.trainingResults;
    EXPECT_FLOAT_EQ(t.score, 50.0f);
    EXPECT_FLOAT_EQ(t.meanTime, 30.0f);
    EXPECT_EQ(t.total, 12);
    EXPECT_EQ(timeToSeconds(t.workTime), 720);
    EXPECT_EQ(timeToSeconds(t.pauseTime), 30);
    EXPECT_EQ(t.hostValue2, 42);
    EXPECT_TRUE(scenario.levelSummaries.empty());
    EXPECT_TRUE(t.props.IsEmpty());  // no settings panel, no snapshot

    // A second close finds nothing to merge and only moves the times on.
    AdvanceClock(EncodeTime(0, 0, 5, 0));
    scenario.closeTraining();
    EXPECT_FLOAT_EQ(t.score, 50.0f);
    EXPECT_EQ(t.total, 12);
    EXPECT_EQ(timeToSeconds(t.workTime), 725);
}

// With no level to merge the totals keep their cleared values, and the score must stay 0 rather
// than become 0 / 0. The work time still runs from beginTraining.
TEST_F(ResultsTest, TrainingClosedBeforeItsFirstTask) {
    scenario.beginTraining();
    AdvanceClock(EncodeTime(0, 0, 9, 0));
    scenario.closeLevel();
    scenario.closeTraining();
    const TRN_RESULTS& t = scenario.trainingResults;
    EXPECT_EQ(t.levelStart, 100);
    EXPECT_EQ(t.levelStop, 0);
    EXPECT_FLOAT_EQ(t.minTime, 60.0f);
    EXPECT_FLOAT_EQ(t.maxTime, 0.0f);
    EXPECT_FLOAT_EQ(t.score, 0.0f);
    EXPECT_EQ(timeToSeconds(t.workTime), 9);
}

TEST_F(ResultsTest, CurrentLevelSummaryChangesNothingAndHasNoScore) {
    TRN_RESULTS empty = scenario.currentLevelSummary();
    EXPECT_EQ(empty.levelStart, 100);
    EXPECT_EQ(empty.total, 0);
    EXPECT_FLOAT_EQ(empty.minTime, 60.0f);
    EXPECT_EQ(empty.hostValue1, 0);
    EXPECT_FALSE(empty.usrBreak);

    for (const Task& t : level(4, 4)) scenario.addTaskResult(result(t));
    TRN_RESULTS s = scenario.currentLevelSummary();
    EXPECT_EQ(s.total, 4);
    EXPECT_EQ(s.correct, 4);
    // The same four right tasks would score 100 in a closed level; here the score is left at 0.
    EXPECT_FLOAT_EQ(s.score, 0.0f);
    EXPECT_EQ(scenario.taskResults.size(), 4u);
    EXPECT_TRUE(scenario.levelSummaries.empty());
}

TEST_F(ResultsTest, CountResults) {
    for (const Task& t : {Task{true, 1}, Task{false, 1, 1}, Task{true, 1}, Task{false, 1}, Task{true, 1}}) {
        scenario.addTaskResult(result(t));
    }
    // Starting at -1 shows that countResults sets both values itself. The expired task is counted
    // as wrong.
    int correct = -1, wrong = -1;
    scenario.countResults(correct, wrong);
    EXPECT_EQ(correct, 3);
    EXPECT_EQ(wrong, 2);
}

TEST_F(ResultsTest, CloseLevelWithoutResultsAddsNoSummary) {
    scenario.closeLevel();
    EXPECT_TRUE(scenario.levelSummaries.empty());
}

TEST_F(ResultsTest, SecondTrainingStartsFromZero) {
    scenario.beginTraining();
    closedLevel(level(3, 3));
    scenario.closeTraining();
    // A day passes between the trainings, so a date or start time kept from the first one would
    // not match Now().
    AdvanceClock(1.0);
    scenario.beginTraining();
    const TRN_RESULTS& t = scenario.trainingResults;
    EXPECT_TRUE(scenario.taskResults.empty());
    EXPECT_EQ(t.total, 0);
    EXPECT_EQ(t.levelStart, 100);
    EXPECT_FLOAT_EQ(t.minTime, 60.0f);
    EXPECT_FLOAT_EQ(t.score, 0.0f);
    EXPECT_DOUBLE_EQ(t.date, Now());
    EXPECT_DOUBLE_EQ(scenario.trainingStart, Now());
    EXPECT_EQ(scenario.pauseTotal, 0);
}

// One call books the pause twice, in the training's total and in the task's excluded time, and
// repeated calls add up.
TEST_F(ResultsTest, PauseTimeCountsForTheTrainingAndNotForTheTask) {
    CBaseAktualneCw task;
    scenario.beginTraining();
    scenario.addPauseTime(1 / SecsPerDay, task);
    scenario.addPauseTime(1 / SecsPerDay, task);
    EXPECT_EQ(timeToSeconds(scenario.pauseTotal), 2);
    EXPECT_EQ(timeToSeconds(task.getExcludedTime()), 2);
}

// Pins offsets, so that a field inserted, moved or resized shows up here. The ones from script on
// depend on the pointer size and are checked for 64-bit builds only.
TEST(TRN_RESULTS, LayoutOfThisBuild) {
    EXPECT_EQ(offsetof(TRN_RESULTS, date), 0u);
    EXPECT_EQ(offsetof(TRN_RESULTS, hostValue1), 24u);
    EXPECT_EQ(offsetof(TRN_RESULTS, corrections), 64u);
    EXPECT_EQ(offsetof(TRN_RESULTS, score), 68u);
    EXPECT_EQ(offsetof(TRN_RESULTS, meanTime), 80u);
    if (sizeof(void*) == 8) {
        EXPECT_EQ(offsetof(TRN_RESULTS, script), 88u);
        EXPECT_EQ(offsetof(TRN_RESULTS, props), 96u);
        EXPECT_EQ(offsetof(TRN_RESULTS, percent), 104u);
        EXPECT_EQ(offsetof(TRN_RESULTS, usrBreak), 112u);
        // usrBreak starts at 112; the rest up to 120 includes the padding that keeps the record a
        // multiple of 8 bytes.
        EXPECT_EQ(sizeof(TRN_RESULTS), 120u);
    }
}

}  // namespace
