// A hundred trainings in one host process: every record right, and after
// the first ten no growth of widgets, open files, heap or resident memory.
#include "KitTraining.h"
#include "ProcessStats.h"
#include "Results.h"
#include "SettingsDialog.h"

#include <QCoreApplication>

namespace {

constexpr int Trainings = 100;
constexpr int SettledAfter = 10;
constexpr std::size_t HeapSlack = 256 * 1024;
constexpr std::size_t RssSlack = 4 * 1024 * 1024;

ProcessStats settledStats() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ProcessStats::now();
}

void expectNoGrowth(const ProcessStats& settled, const ProcessStats& end) {
    ::testing::Test::RecordProperty("after_" + std::to_string(SettledAfter), settled.text());
    ::testing::Test::RecordProperty("after_" + std::to_string(Trainings), end.text());
    EXPECT_EQ(end.widgets, settled.widgets);
    EXPECT_EQ(end.fds, settled.fds);
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer's allocator is not malloc's, and it keeps freed memory
    // resident in its quarantine: heap and RSS say nothing there.
    return;
#endif
    EXPECT_LE(end.heap, settled.heap + HeapSlack) << settled.text() << " -> " << end.text();
    EXPECT_LE(end.rss, settled.rss + RssSlack) << settled.text() << " -> " << end.text();
}

}  // namespace

// The kit module set up as for the training tests.
class KitSoak : public KitTrainingTest {};

TEST_F(KitSoak, Hundred) {
    int allowed = std::atoi(settingValue(panel, "ELiczbaPoprawek").c_str());
    std::mt19937 random(7);
    ProcessStats settled;
    for (int n = 1; n <= Trainings; ++n) {
        SCOPED_TRACE(n);
        KitTraining training(*kit, panel, allowed);
        ASSERT_EQ(training.run(module.library, randomScript(3, 0.5, 2, allowed, random), n, 7), 0);
        ASSERT_EQ(Results::calls, n);
        expectOracle(training, n, 7);
        // The test's own copies of the records must not count as growth.
        Results::received.clear();
        if (n == SettledAfter) settled = settledStats();
    }
    expectNoGrowth(settled, settledStats());
}

TEST(Soak, HundredEsc) {
    ZOL_NEEDS_ARCHIVE();
    Module module(ZOL_MODULE);
    ASSERT_EQ(module.init(), 0);
    module.library.SetCallbackFunction(&Results::onResults);
    Results::resetCalls();
    ProcessStats settled;
    for (int n = 1; n <= Trainings; ++n) {
        SCOPED_TRACE(n);
        whenShown(escEsc);
        ASSERT_EQ(module.library.ShowExerForm(n, 0), 0);
        ASSERT_EQ(Results::calls, n);
        EXPECT_EQ(Results::received.back().hostValue1, n);
        Results::received.clear();
        if (n == SettledAfter) settled = settledStats();
    }
    expectNoGrowth(settled, settledStats());
}
