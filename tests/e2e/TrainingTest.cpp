// Whole trainings through the exports, each record checked field by field
// against what the script played.
#include "KitTraining.h"

#include "DateTime.h"

namespace {

// Every task has a single right attempt, so none uses a correction: rightEvery(3, 1) is three
// tasks, each answered after one tick.
std::vector<TaskScript> rightEvery(int tasks, int think) {
    return std::vector<TaskScript>(static_cast<std::size_t>(tasks), TaskScript{.attempts = {{true, think}}});
}

}  // namespace

TEST_F(KitTrainingTest, OneLevelScript) {
    set("EPoziom", "3");
    // With two corrections allowed, a third wrong answer ends the task. So the third task counts
    // as incorrect, while the second, right on its third attempt, still counts as correct.
    const std::vector<TaskScript> script = {
        {.attempts = {{true, 2}}},
        {.attempts = {{false, 0}, {false, 0}, {true, 3}}},
        {.attempts = {{false, 0}, {false, 0}, {false, 0}}},
        {.attempts = {{true, 4}}},
    };
    KitTraining training(*kit, panel, 2);
    ASSERT_EQ(training.run(module.library, script, 123456, -7), 0);
    ASSERT_EQ(Results::calls, 1);
    const TrainingRecord& r = last();
    EXPECT_EQ(r.hostValue1, 123456);
    EXPECT_EQ(r.hostValue2, -7);
    EXPECT_EQ(r.total, 4);
    EXPECT_EQ(r.correct, 3);
    EXPECT_EQ(r.incorrect, 1);
    // Retries are counted, not wrong answers: five answers are wrong, but the third task's last
    // one gets no retry, which leaves 2 + 2 = 4.
    EXPECT_EQ(r.corrections, 4);
    EXPECT_EQ(r.timeExp, 0);
    EXPECT_EQ(r.pauses, 0);
    EXPECT_EQ(r.levelStart, 3);
    EXPECT_EQ(r.levelStop, 3);
    EXPECT_EQ(r.minTime, 1.0f);
    EXPECT_EQ(r.maxTime, 4.0f);
    EXPECT_FLOAT_EQ(r.meanTime, 2.5f);
    EXPECT_EQ(r.score, 41.666668f);
    EXPECT_EQ(r.percent, 99.0);
    EXPECT_TRUE(r.usrBreak);
    EXPECT_TRUE(r.scriptNull);
    EXPECT_DOUBLE_EQ(r.date, training.shownAt);
    // workTime is a fraction of a day and a tick stands for one second, so the product compares
    // directly with the tick count; the tolerance takes up rounding.
    EXPECT_NEAR(r.workTime * SecsPerDay, training.ticks, 1e-3);
    expectOracle(training, 123456, -7);
}

TEST_F(KitTrainingTest, ReactionTimeExpires) {
    set("CkCzasReakcji", "1");
    set("ECzasReakcji", "1");
    KitTraining training(*kit, panel, 2);
    ASSERT_EQ(training.run(module.library, {{.attempts = {}, .idle = true}, {.attempts = {{true, 5}}}}, 1, 2), 0);
    const TrainingRecord& r = last();
    EXPECT_EQ(r.total, 2);
    EXPECT_EQ(r.correct, 1);
    EXPECT_EQ(r.timeExp, 1);
    // The expired task counts in total and timeExp but not in the times, so the minimum, maximum
    // and mean all come from the second task's five ticks.
    EXPECT_EQ(r.minTime, 5.0f);
    EXPECT_EQ(r.maxTime, 5.0f);
    EXPECT_EQ(r.meanTime, 5.0f);
    EXPECT_EQ(r.score, 0.0f);
    EXPECT_EQ(r.percent, 0.0);
    expectOracle(training, 1, 2);
}

TEST_F(KitTrainingTest, TrainingTimeOver) {
    set("CkCzasTreningu", "1");
    set("ECzasTreningu", "5");
    KitTraining training(*kit, panel, 2);
    // 200 tasks of ten ticks need at least 2000 seconds, far past the limit of five minutes (300
    // seconds), so the script cannot run out first and end the training with Esc.
    ASSERT_EQ(training.run(module.library, rightEvery(200, 10), 1, 2), 0);
    ASSERT_FALSE(training.brokeOff) << "the training time never ran out";
    const TrainingRecord& r = last();
    EXPECT_FALSE(r.usrBreak);
    EXPECT_GE(r.workTime * SecsPerDay, 300.0 - 1e-3);
    // The task answered when the time ran out leaves no result.
    ASSERT_FALSE(training.played.empty());
    // expected() reads played when it is called, so the task has to be removed before the
    // comparison.
    training.played.pop_back();
    expectOracle(training, 1, 2);
}

TEST_F(KitTrainingTest, NoTaskLeft) {
    set("EPoziom", "11");
    KitTraining training(*kit, panel, 2);
    // Forty is more than the fifteen tasks the record ends with, so answers are still left when
    // the module stops by itself; a script of fewer than fifteen would end with Esc.
    ASSERT_EQ(training.run(module.library, rightEvery(40, 1), 1, 2), 0);
    ASSERT_FALSE(training.brokeOff) << "the module did not end the training";
    const TrainingRecord& r = last();
    EXPECT_EQ(r.total, 15);
    EXPECT_EQ(r.score, 100.0f);
    EXPECT_EQ(r.levelStart, 11);
    EXPECT_EQ(r.levelStop, 11);
    EXPECT_FALSE(r.usrBreak);
    expectOracle(training, 1, 2);
}

TEST_F(KitTrainingTest, SecondTrainingStartsAfresh) {
    KitTraining first(*kit, panel, 2);
    ASSERT_EQ(first.run(module.library, rightEvery(3, 1), 1, 1), 0);
    KitTraining second(*kit, panel, 2);
    // One hour later, 11:00 instead of 10:00, so that a date kept from the first training would
    // show. Counts carried over would show too, as a total of 4 instead of 1.
    second.shownAt = kitMorning() + 1.0 / 24;
    ASSERT_EQ(second.run(module.library, rightEvery(1, 2), 1, 2), 0);
    ASSERT_EQ(Results::calls, 2);
    const TrainingRecord& r = last();
    EXPECT_DOUBLE_EQ(r.date, second.shownAt);
    EXPECT_EQ(r.total, 1);
    EXPECT_EQ(r.correct, 1);
    expectOracle(second, 1, 2);
}

TEST_F(KitTrainingTest, LogLinesOfEachTraining) {
    KitTraining first(*kit, panel, 2);
    ASSERT_EQ(first.run(module.library, rightEvery(3, 1), 1, 1), 0);
    // A copy, because last() returns a reference into Results::received.
    TrainingRecord r1 = last();
    module.library.SetCallbackFunction(nullptr);
    KitTraining second(*kit, panel, 2);
    ASSERT_EQ(second.run(module.library, rightEvery(1, 1), 1, 2), 0);
    EXPECT_EQ(Results::calls, 1) << "no callback is set for the second training";

    std::vector<std::string> closing, results;
    for (const std::string& line : logMessages()) {
        if (line.rfind("Zamknięcie: ", 0) == 0) closing.push_back(line);
        if (line.rfind("Ustawienia: ", 0) == 0) results.push_back(line);
    }
    ASSERT_EQ(closing.size(), 2u);
    ASSERT_EQ(results.size(), 2u);
    // The log writes "; " as ";" and leaves the module's name out.
    std::string props = r1.props;
    // Each pass drops one space after a semicolon, so "a; b; " becomes "a;b;".
    for (std::size_t at; (at = props.find("; ")) != std::string::npos;) props.erase(at + 1, 1);
    // 15 is the length of the name being removed.
    for (std::size_t at; (at = props.find("KolvarieDremata")) != std::string::npos;) props.erase(at, 15);
    EXPECT_EQ(closing[0], "Zamknięcie: Ekranow=3;CzasPracy=" + std::string(TimeToStr(r1.workTime).c_str()) +
                              ";Percent=99;UsrBreak=1;Props=" + props + "Script=;");
    EXPECT_EQ(results[0], "Ustawienia: LevelStart=" + std::to_string(r1.levelStart) + ";LevelStop=" +
                              std::to_string(r1.levelStop) + ";Correct=3;Incorrect=0;Total=3;TimeExp=0;");
    EXPECT_NE(closing[1].find("Ekranow=1;"), std::string::npos) << closing[1];
    EXPECT_NE(closing[1].find(";Percent=0;UsrBreak=1;"), std::string::npos) << closing[1];
}

// Esc while the instruction is up: an empty training, also through the
// shipped library, which has no kit.
TEST(Training, EscInInstruction) {
    ZOL_NEEDS_ARCHIVE();
    for (const char* path : {ZOL_MODULE, ZOL_TESTKIT}) {
        SCOPED_TRACE(path);
        Module module(path);
        ASSERT_EQ(module.init(), 0);
        module.library.SetCallbackFunction(&Results::onResults);
        Results::resetCalls();
        // Queued beforehand, because ShowExerForm returns only when the training is over.
        whenShown(escEsc);
        ASSERT_EQ(module.library.ShowExerForm(1, 2), 0);
        ASSERT_EQ(Results::calls, 1);
        const TrainingRecord& r = Results::received.back();
        EXPECT_EQ(r.total, 0);
        EXPECT_TRUE(r.usrBreak);
        EXPECT_EQ(r.percent, 0.0);
        // With no task played the ranges are inverted, level 100 to 0 and time 60 to 0, so these
        // fields mean something only when total is above zero.
        EXPECT_EQ(r.levelStart, 100);
        EXPECT_EQ(r.levelStop, 0);
        EXPECT_EQ(r.minTime, 60.0f);
        EXPECT_EQ(r.maxTime, 0.0f);
        EXPECT_EQ(r.score, 0.0f);
        EXPECT_TRUE(r.props.ends_with("; "));
    }
}
