/*
 * Pins the seeded generator's exact output and range, and checks that the time used as a seed
 * follows the settable test clock.
 */
#include "DateTime.h"
#include "Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Seeds anew on each call, so a result does not depend on earlier draws.
std::vector<int> draw(unsigned seed, int count) {
    crt::srand(seed);
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(crt::rand());
    return values;
}

// Fixed sequences: a change of generator changes every seeded draw, and with
// it which tasks and which given letters a test training gets.
TEST(Random, SeededSequencesAreFixed) {
    EXPECT_EQ(draw(1, 6), (std::vector<int>{41, 18467, 6334, 26500, 19169, 15724}));
    EXPECT_EQ(draw(12345, 6), (std::vector<int>{7584, 19164, 25795, 22125, 5828, 23405}));
    EXPECT_EQ(draw(1719840000, 6), (std::vector<int>{2450, 6919, 8426, 8685, 25233, 8843}));
}

TEST(Random, ValuesStayInRangeAndReseedingRepeats) {
    std::vector<int> values = draw(7, 100000);
    // Each bound starts at the opposite end, so the first value replaces it.
    int low = crt::RandMax, high = 0;
    for (int v : values) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, crt::RandMax);
    // The same seed must repeat the whole sequence, not just its start.
    EXPECT_EQ(draw(7, 100000), values);
}

TEST(Random, TimeSeedFollowsTheClock) {
    TDateTime t = EncodeDate(2024, 7, 1) + EncodeTime(12, 0, 0, 0);
    SetClock(t);
    long seed = crt::time();
    AdvanceClock(EncodeTime(0, 0, 5, 0));
    EXPECT_EQ(crt::time(), seed + 5);
    EXPECT_EQ(seed, DateTimeToUnix(t));
    // The clock is shared, so later tests would otherwise keep the set time.
    UseSystemClock();
}

}  // namespace
