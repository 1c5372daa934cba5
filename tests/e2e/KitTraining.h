// A whole training through the test kit: the module's clock and ticks are
// the test's, so a script of think ticks per attempt gives exact task times
// and the training never waits on real time.
//
// A 0 ms timer runs inside ShowExerForm. While a task waits for an answer
// (state 0) it spends the attempt's think ticks, then answers (the word and
// Enter, or Enter alone); in every other state it gives the window one tick.
// The task after the last scripted one is answered with Esc Esc.
#pragma once

#include "ModuleFixture.h"
#include "Oracle.h"
#include "Patient.h"
#include "Results.h"
#include "SettingsDialog.h"
#include "TempDir.h"

#include "ExtCtrls.h"

#include <random>
#include <vector>

struct Attempt {
    bool right = false;
    int think = 0;  // state-0 ticks before the answer
};

struct TaskScript {
    std::vector<Attempt> attempts;
    bool idle = false;  // never answers: the reaction time runs out
};

// The clock the kit trainings start at: a fixed day at 10:00.
double kitMorning();

class KitTraining {
public:
    // `allowed`: corrections the settings allow, for the record's expectation.
    // The level of each task is read from the settings panel's level edit,
    // which the module writes after every draw.
    KitTraining(const ZolTestKit& kit, TWinControl* panel, int allowed) : kit_(kit), panel_(panel), allowed_(allowed) {}

    // Runs one training with the script; the ShowExerForm result.
    int run(ModuleLibrary& library, const std::vector<TaskScript>& script, long hostValue1, long hostValue2);

    // The tasks that finished, as the record must count them.
    std::vector<PlayedTask> played;
    // Ticks given from the start of the show to its end.
    int ticks = 0;
    bool brokeOff = false;
    // The module's clock when the training is shown.
    double shownAt = kitMorning();

    Expected expected(long hostValue1, long hostValue2) const {
        return expectedRecord(played, allowed_, brokeOff, hostValue1, hostValue2);
    }

private:
    void step();
    void tick();

    const ZolTestKit& kit_;
    TWinControl* panel_;
    int allowed_;
    int level_ = 0;
    const std::vector<TaskScript>* script_ = nullptr;
    std::size_t task_ = 0;
    std::size_t attempt_ = 0;
    int thought_ = 0;
    int wrong_ = 0;
    bool inTask_ = false;     // a scripted task is in play
    bool answering_ = false;  // the current state-0 stretch has been seen
    bool busy_ = false;
};

// Tasks answered by chance: right with probability `p` per attempt, each
// attempt after `think` ticks, until right or `allowed` + 1 wrong answers.
std::vector<TaskScript> randomScript(int tasks, double p, int think, int allowed, std::mt19937& random);

// The kit module in a program directory of the test's own (the archive
// copied there), so its log is the test's alone; helps off, the keyboard
// on, the fastest tempo, two corrections.
class KitTrainingTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override {
        if (kit) kit->manualTicks(0);
    }

    void set(const std::string& name, const std::string& value) {
        std::string error;
        ASSERT_TRUE(applySetting(panel, name, value, error)) << error;
    }
    const TrainingRecord& last() const { return Results::received.back(); }
    void expectOracle(const KitTraining& training, long h1, long h2) {
        for (const std::string& m : mismatches(training.expected(h1, h2), last())) ADD_FAILURE() << m;
    }
    // The log's lines after " > ", in code page 1250.
    std::vector<std::string> logMessages() const;

    TempDir dir;
    Module module{ZOL_TESTKIT};
    const ZolTestKit* kit = nullptr;
    TPanel* panel = nullptr;
};
