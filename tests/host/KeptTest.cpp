// The host keeps only what its window shows and the patient's checks need,
// so that a long run does not grow: the last results and the last boxes.
#include "BoxWatcher.h"
#include "Results.h"

#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

TEST(HostKeeps, TheLastTwentyResults) {
    Results::received.clear();
    Results::resetCalls();
    for (int n = 1; n <= 25; ++n) {
        TRN_RESULTS record{};
        record.hostValue1 = n;
        Results::onResults(record);
    }
    EXPECT_EQ(Results::calls, 25);
    ASSERT_EQ(Results::received.size(), Results::Kept);
    EXPECT_EQ(Results::received.front().hostValue1, 6);
    EXPECT_EQ(Results::received.back().hostValue1, 25);
    Results::received.clear();
}

TEST(HostKeeps, TheLastBoxesAndCountsThemAll) {
    BoxWatcher boxes(1);
    const int shown = static_cast<int>(BoxWatcher::Kept) + 4;
    for (int n = 1; n <= shown; ++n) QMessageBox::information(nullptr, QString(), QString::number(n));
    EXPECT_EQ(boxes.answered, static_cast<std::size_t>(shown));
    ASSERT_EQ(boxes.seen.size(), BoxWatcher::Kept);
    EXPECT_EQ(boxes.seen.back().text, QString::number(shown));
    EXPECT_EQ(boxes.seen.front().text, QString::number(shown - static_cast<int>(BoxWatcher::Kept) + 1));
}
