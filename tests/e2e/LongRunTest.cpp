// Load, initialise, one training, finalise, unload: over and over in one
// process. Every record must be right, nothing of a cycle may stay behind
// (widgets, open files, heap, resident memory), and the process must still
// end cleanly. ctest runs a few cycles; tools/soak.sh asks for a hundred
// through ZOL_CYCLES and prints the figures.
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

int cyclesAsked() {
    const char* text = std::getenv("ZOL_CYCLES");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 4;
}

ProcessStats settledStats() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ProcessStats::now();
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
    const int cycles = cyclesAsked();
    // A short run measures from its middle; a long one after the first ten,
    // once the allocator and Qt's caches have found their size.
    const int settledAfter = cycles >= 20 ? 10 : cycles / 2;
    std::mt19937 random(11);
    ProcessStats settled = settledStats();
    for (int n = 1; n <= cycles; ++n) {
        SCOPED_TRACE(n);
        cycle(dir, n, random);
        if (HasFatalFailure()) return;
        if (n == settledAfter) settled = settledStats();
    }
    const ProcessStats end = settledStats();
    std::cout << "cycles: " << cycles << ", after " << settledAfter << ": " << settled.text() << ", after " << cycles
              << ": " << end.text() << std::endl;
    RecordProperty("settled", settled.text());
    RecordProperty("end", end.text());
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
