// Long runs in one process: many trainings on one loaded module, and many
// cycles of load, initialise, one training, finalise, unload. Every record
// must be right, and after the first runs nothing may grow (widgets, open
// files, heap in use, resident memory); the cycles must still let the process
// end cleanly. ctest runs a few cycles (and KitSoak.Hundred a hundred
// trainings); tools/soak.sh asks for more through ZOL_TRAININGS and
// ZOL_CYCLES and prints the figures.
#include "KitTraining.h"
#include "ProcessStats.h"
#include "Results.h"
#include "SettingsDialog.h"

#include "FileSystem.h"

#include <QCoreApplication>

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

// The count the environment variable asks for, or `fallback`.
int countAsked(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : fallback;
}

// A short run measures from its middle; a long one after the first ten,
// once the allocator and Qt's caches have found their size.
int settledAfter(int runs) { return runs >= 20 ? 10 : runs / 2; }

ProcessStats settledStats() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ProcessStats::now();
}

// Prints the figures (tools/soak.sh reads this line) and checks them.
void expectNoGrowth(const char* what, int runs, const ProcessStats& settled, const ProcessStats& end) {
    std::cout << what << ": " << runs << ", after " << settledAfter(runs) << ": " << settled.text() << ", after "
              << runs << ": " << end.text() << std::endl;
    ::testing::Test::RecordProperty("settled", settled.text());
    ::testing::Test::RecordProperty("end", end.text());
    EXPECT_EQ(end.widgets, settled.widgets);
    EXPECT_EQ(end.fds, settled.fds);
#ifndef __SANITIZE_ADDRESS__
    // The sanitizer's allocator is not malloc's and keeps freed memory in
    // its quarantine; there heap and RSS say nothing.
    constexpr std::size_t HeapSlack = 256 * 1024;
    constexpr std::size_t RssSlack = 4 * 1024 * 1024;
    EXPECT_LE(end.heap, settled.heap + HeapSlack) << settled.text() << " -> " << end.text();
    EXPECT_LE(end.rss, settled.rss + RssSlack) << settled.text() << " -> " << end.text();
#endif
}

// One whole cycle on a module loaded for it alone.
void cycle(const TempDir& dir, long number, std::mt19937& random) {
    Module module(ZOL_TESTKIT);
    const ZolTestKit* kit = module.kit();
    ASSERT_NE(kit, nullptr);
    kit->setProgramDirectory(dir.path().c_str());
    kit->manualTicks(1);
    kit->useClock(kitMorning());
    kit->seed(static_cast<unsigned>(number));
    ASSERT_EQ(module.init(), 0);
    TWinControl* panel = module.library.GetPanelAddress();
    module.library.SetCallbackFunction(&Results::onResults);
    Results::resetCalls();
    std::string error;
    ASSERT_TRUE(applyPatientSettings(panel, error)) << error;
    ASSERT_TRUE(applySetting(panel, "CkLiczbaPoprawek", "1", error)) << error;
    ASSERT_TRUE(applySetting(panel, "ELiczbaPoprawek", "2", error)) << error;
    KitTraining training(*kit, panel, 2);
    ASSERT_EQ(training.run(module.library, randomScript(3, 0.5, 2, 2, random), number, -number), 0);
    ASSERT_EQ(Results::calls, 1);
    for (const std::string& m : mismatches(training.expected(number, -number), Results::received.back()))
        ADD_FAILURE() << m;
    Results::received.clear();
    kit->manualTicks(0);
}

}  // namespace

TEST(LongRun, LoadTrainUnloadCycles) {
    ZOL_NEEDS_ARCHIVE();
    TempDir dir;
    std::filesystem::copy_file(std::string(ProgramDirectory().c_str()) + "/zol_KolvarieDremata.dat",
                               dir.file("zol_KolvarieDremata.dat"));
    const int cycles = countAsked("ZOL_CYCLES", 4);
    std::mt19937 random(11);
    ProcessStats settled = settledStats();
    for (int n = 1; n <= cycles; ++n) {
        SCOPED_TRACE(n);
        cycle(dir, n, random);
        if (HasFatalFailure()) return;
        if (n == settledAfter(cycles)) settled = settledStats();
    }
    expectNoGrowth("cycles", cycles, settled, settledStats());
}

// Many trainings on one module, as a long session of a host would run them.
class LongRunTrainings : public KitTrainingTest {};

TEST_F(LongRunTrainings, OneModule) {
    const int trainings = countAsked("ZOL_TRAININGS", 0);
    if (trainings == 0) GTEST_SKIP() << "ctest runs a hundred in KitSoak.Hundred; tools/soak.sh sets ZOL_TRAININGS";
    std::mt19937 random(13);
    ProcessStats settled = settledStats();
    for (int n = 1; n <= trainings; ++n) {
        SCOPED_TRACE(n);
        KitTraining training(*kit, panel, 2);
        ASSERT_EQ(training.run(module.library, randomScript(3, 0.5, 2, 2, random), n, 7), 0);
        ASSERT_EQ(Results::calls, n);
        expectOracle(training, n, 7);
        Results::received.clear();
        if (n == settledAfter(trainings)) settled = settledStats();
    }
    expectNoGrowth("trainings", trainings, settled, settledStats());
}
