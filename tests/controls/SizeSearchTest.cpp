// The font-size search: the size counting up one size after another finds,
// reached with few sizes tried, for shares close to proportional to the size
// and for shares far from it.
#include "SizeSearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>

namespace {

using Share = std::function<double(int)>;

int countingUp(const Share& share, int lowest, int highest) {
    for (int size = lowest; size <= highest; ++size)
        if (!(share(size) < 1)) return size;
    return highest + 1;
}

constexpr double Never = std::numeric_limits<double>::infinity();

const struct {
    const char* name;
    Share share;
    // Text-like: a hinted advance width or line height in whole pixels
    // against a limit, so the share grows in steps close to proportional.
    bool textLike;
} Shares[] = {
    {"a width of 12.7 pixels a point against 594", [](int s) { return std::floor(12.7 * s) / 594; }, true},
    {"a line of 1.53 pixels a point against 56", [](int s) { return std::floor(1.53 * s + 0.5) / 56; }, true},
    {"the limit reached exactly at 37", [](int s) { return s / 37.0; }, true},
    {"a large fixed margin", [](int s) { return (3 + 2.0 * s) / 100; }, false},
    {"growing with the square", [](int s) { return s * s / 900.0; }, false},
    {"growing with the root", [](int s) { return std::sqrt(s) / 20; }, false},
    {"growing with the logarithm", [](int s) { return std::log(s + 1.0) / std::log(2000.0); }, false},
    {"growing exponentially", [](int s) { return std::exp(s / 50.0 - 3); }, false},
    {"a jump at 1000", [](int s) { return s >= 1000 ? 2.0 : 0.0; }, false},
    {"never reaching the limit", [](int) { return 0.0; }, false},
    {"a limit of nothing: nothing fits", [](int) { return Never; }, false},
    {"already at the limit at any size", [](int) { return 1.0; }, false},
    {"just below the limit at any size", [](int) { return 1 - 1e-12; }, false},
};

struct Range {
    int lowest, highest;
};
// The control bar's range, and a ready button's: fifty-one points down
// from its start, never below one.
constexpr Range Ranges[] = {{1, 4096}, {52, 103}, {1, 3}};

// Every size tried lies in the range, and none twice.
struct Tried {
    explicit Tried(Range r) : range(r) {}
    Range range;
    std::set<int> sizes;
    int count = 0;
};

int search(const Share& share, int guess, Tried& tried) {
    return firstSizeNotFitting(
        [&](int size) {
            EXPECT_GE(size, tried.range.lowest);
            EXPECT_LE(size, tried.range.highest);
            EXPECT_TRUE(tried.sizes.insert(size).second) << "size " << size << " tried twice";
            ++tried.count;
            return share(size);
        },
        guess, tried.range.lowest, tried.range.highest);
}

std::vector<int> guessesFor(const Range& r) {
    return {-7, r.lowest, r.lowest + 1, (r.lowest + r.highest) / 2, r.highest, 10000, 36};
}

TEST(SizeSearch, FindsTheSizeCountingUpFindsWithFewSizesTried) {
    for (const auto& c : Shares)
        for (const Range& r : Ranges)
            for (int guess : guessesFor(r)) {
                SCOPED_TRACE(testing::Message()
                             << c.name << ", " << r.lowest << ".." << r.highest << ", guess " << guess);
                Tried tried(r);
                EXPECT_EQ(search(c.share, guess, tried), countingUp(c.share, r.lowest, r.highest));
                // Two to four sizes for a text; for any other share three at
                // most for every halving of the range.
                if (c.textLike)
                    EXPECT_LE(tried.count, 4);
                else
                    EXPECT_LE(tried.count, 3 * std::ceil(std::log2(r.highest - r.lowest + 2.0)));
            }
}

TEST(SizeSearch, AnEmptyRangeTriesNothing) {
    Tried tried(Range{5, 4});
    EXPECT_EQ(search([](int) { return 0.5; }, 5, tried), 5);
    EXPECT_EQ(tried.count, 0);
}

TEST(SizeSearch, AShareIsBelowOneExactlyWhenTheExtentIsBelowTheLimit) {
    const struct {
        int extent, limit;
        bool below;
    } cases[] = {
        {593, 594, true},
        {594, 594, false},
        {595, 594, false},
        {0, 1, true},
        {0, 0, false},
        {0, -3, false},
        {5, -3, false},
        {2147483646, 2147483647, true},
        {2147483647, 2147483647, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.extent << " of " << c.limit);
        EXPECT_EQ(shareOfLimit(c.extent, c.limit) < 1, c.below);
    }
}

}  // namespace
