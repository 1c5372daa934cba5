// The clock face: the frame a fraction shows, which tiles load between two
// frames, tiles whose bitmap is missing or broken, and the tile layout.
#include "CClock.h"

#include "ArchiveWriter.h"
#include "BmpFixture.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cmath>
#include <set>
#include <vector>

namespace {

using clockface::frameCode;
using clockface::TileCount;
using clockface::tileEntryName;

// Every bitmap of the table in a colour of its own.
QColor colourOf(int tile, int code) { return QColor(tile * 30, code * 4, 100); }

// Supplies archives of one-colour bitmaps, so a tile's picture can be told from one pixel and a
// reload from the address of its graphic.
class Clock : public ::testing::Test {
protected:
    // The archive with every bitmap the table names, but for `left` and with
    // `broken` holding bytes that are no bitmap.
    AnsiString writeArchive(const std::string& left = "", const std::string& broken = "") {
        ArchiveWriter writer;
        std::set<std::string> named;
        for (int t = 0; t < TileCount; ++t)
            for (int f = 0; f <= clockface::LastFrame; ++f) {
                const std::string name = tileEntryName(t, f);
                // Several frames of a tile can share one name, so a name is added only the first
                // time it turns up. For tile 5 and code 47 the colour is QColor(150, 188, 100).
                if (name == left || !named.insert(name).second) continue;
                writer.add(name, name == broken ? "broken" : MakeBmp(colourOf(t, frameCode(t, f)), 2, 2));
            }
        writer.write(dir.file("clock.dat"));
        return dir.file("clock.dat").c_str();
    }

    // An invalid QColor stands for a tile that shows nothing and equals no colour in the archive.
    static QColor shown(const CClock& clock, int tile) {
        const TGraphic* g = clock.tile(tile)->Picture->Graphic;
        return g && !g->Empty ? g->Image().pixelColor(0, 0) : QColor();
    }
    // The pointers serve as identity: a tile whose pointer is unchanged counts as not having been
    // given a new bitmap.
    static std::vector<const TGraphic*> graphics(const CClock& clock) {
        std::vector<const TGraphic*> g;
        for (int t = 0; t < TileCount; ++t) g.push_back(clock.tile(t)->Picture->Graphic);
        return g;
    }
    // The tiles that took a new bitmap when the clock moved to `frame`.
    static std::set<int> reloadedGoingTo(CClock& clock, int frame) {
        const auto before = graphics(clock);
        clock.setFraction(frame / 60.0f);
        EXPECT_EQ(clock.getFrame(), frame);
        const auto after = graphics(clock);
        std::set<int> changed;
        for (int t = 0; t < TileCount; ++t)
            if (before[t] != after[t]) changed.insert(t);
        return changed;
    }

    TempDir dir;
    TPanel owner{nullptr};
};

TEST_F(Clock, AFractionPicksTheNearestFrameRoundingUpFromPointFiftyOne) {
    RESDATFILE archive(writeArchive());
    CClock clock(&owner, archive);
    // The expected frame is the whole part of fraction * 60 + 0.49: 29.6 gives 30.09 and frame 30,
    // 0.51 gives 1.00 and frame 1, 59.4 gives 59.89 and frame 59. Fractions outside 0 to 1 are
    // held at the ends, and NaN counts as 0.
    struct {
        float fraction;
        int frame;
    } cases[] = {
        {1.0f, 60},       {1.7f, 60},         {0.5f, 30},       {0.0f, 0},
        {-0.2f, 0},       {std::nanf(""), 0}, {29.5f / 60, 29},  // 29.5 + 0.49 stays below 30
        {29.6f / 60, 30}, {0.51f / 60, 1},    {0.4f / 60, 0},   {59.4f / 60, 59},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction);
        clock.setFraction(c.fraction);
        EXPECT_EQ(clock.getFrame(), c.frame);
        // A NaN kept as it is would fail both checks, because comparisons with NaN are false.
        EXPECT_GE(clock.getFraction(), 0.0f);
        EXPECT_LE(clock.getFraction(), 1.0f);
    }
}

TEST_F(Clock, EveryFrameShowsTheBitmapsItsTableRowNames) {
    RESDATFILE archive(writeArchive());
    CClock clock(&owner, archive);
    // Starting at 60 and stepping down by one also tests tiles that keep their bitmap from an
    // earlier frame, not only those just loaded.
    for (int frame = 60; frame >= 0; --frame) {
        SCOPED_TRACE(frame);
        clock.setFraction(frame / 60.0f);
        for (int t = 0; t < TileCount; ++t) {
            EXPECT_EQ(shown(clock, t), colourOf(t, frameCode(t, frame))) << "tile " << t;
            EXPECT_EQ(clock.tileName(t), AnsiString(tileEntryName(t, frame).c_str()));
        }
    }
}

TEST_F(Clock, OnlyTilesWhoseNameChangesAreLoadedAgain) {
    RESDATFILE archive(writeArchive());
    CClock clock(&owner, archive);
    EXPECT_EQ(reloadedGoingTo(clock, 60), std::set<int>{});  // shown since construction
    // One step can touch much of the face or a single tile: leaving 60 renames five tiles, going
    // from 59 to 58 only tile 5.
    EXPECT_EQ(reloadedGoingTo(clock, 59), (std::set<int>{0, 4, 5, 6, 7}));
    EXPECT_EQ(reloadedGoingTo(clock, 58), std::set<int>{5});
    clock.setFraction(51 / 60.0f);
    EXPECT_EQ(reloadedGoingTo(clock, 50), (std::set<int>{5, 7}));
    EXPECT_EQ(reloadedGoingTo(clock, 49), std::set<int>{5});  // tile 7 names code 49 in both
    clock.setFraction(0.5f);
    const auto before = graphics(clock);
    // 0.504 * 60 + 0.49 is 30.73, still frame 30, so no tile is loaded.
    clock.setFraction(0.5f + 0.004f);  // within frame 30
    EXPECT_EQ(graphics(clock), before);
}

TEST_F(Clock, AMissingBitmapLeavesItsTileAsItWasAndIsLookedForAgain) {
    // 2E is hexadecimal for 46, so this is tile 5's bitmap for frame 46.
    RESDATFILE archive(writeArchive("std\\clock_5_2E.bmp"));
    CClock clock(&owner, archive);
    clock.setFraction(45 / 60.0f);
    clock.setFraction(46 / 60.0f);
    EXPECT_EQ(shown(clock, 5), colourOf(5, 0));
    // The name recorded stays that of the last bitmap loaded, which is why the missing one is
    // asked for again on the next visit.
    EXPECT_EQ(clock.tileName(5), AnsiString("std\\clock_5_00.bmp"));
    clock.setFraction(47 / 60.0f);
    EXPECT_EQ(shown(clock, 5), colourOf(5, 47));
    clock.setFraction(46 / 60.0f);  // asked for again, still missing: frame 47's picture stays
    EXPECT_EQ(shown(clock, 5), colourOf(5, 47));
}

TEST_F(Clock, ABrokenBitmapIsNotTriedAgainWhileItsNameStays) {
    RESDATFILE archive(writeArchive("", "std\\clock_5_2E.bmp"));
    CClock clock(&owner, archive);
    clock.setFraction(46 / 60.0f);
    // Here the entry exists, so its name is recorded although the bytes make no picture, and the
    // tile is left blank.
    EXPECT_EQ(clock.tileName(5), AnsiString("std\\clock_5_2E.bmp"));
    EXPECT_EQ(shown(clock, 5), QColor());
    const auto before = graphics(clock);
    // 46.2 + 0.49 is 46.69, again frame 46: the name is unchanged and nothing is reloaded.
    clock.setFraction(46.2f / 60.0f);
    EXPECT_EQ(graphics(clock), before);
}

TEST_F(Clock, WithoutAnArchiveNoTileShowsAnything) {
    // No archive is written under this name; the clock must still be built and moved without one.
    RESDATFILE archive(dir.file("none.dat").c_str());
    CClock clock(&owner, archive);
    clock.setFraction(0.3f);
    for (int t = 0; t < TileCount; ++t) {
        EXPECT_EQ(clock.tile(t)->Picture->Graphic, nullptr);
        EXPECT_EQ(clock.tileName(t), AnsiString());
    }
}

TEST_F(Clock, SingleFactorsCanCutAPixelBelowTheDecimalValue) {
    // 31/192 as a float is a hair below its value: at sides where the exact
    // edge is a whole pixel the truncated product falls one short.
    RESDATFILE archive(writeArchive());
    CClock clock(&owner, archive);
    // Tile 2 ends at 31/192 of the side: at 192 the product falls just below 31 and gives 30, at
    // 384 just below 62 and gives 61. At 96 it is about 15.5, which truncates to 15 either way.
    const struct {
        int side, tile;
        std::array<int, 4> expected;  // left, top, right, bottom
    } cases[] = {
        {192, 2, {0, 32, 30, 161}}, {192, 4, {30, 32, 96, 96}},    {192, 3, {161, 32, 192, 161}},
        {384, 2, {0, 64, 61, 322}}, {384, 6, {61, 193, 192, 322}}, {384, 7, {192, 193, 322, 322}},
        {96, 2, {0, 16, 15, 80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.side) + ", tile " + std::to_string(c.tile));
        clock.setSize(c.side);
        const TImage* image = clock.tile(c.tile);
        const std::array<int, 4> shown = {image->Left, image->Top, image->Left + image->Width,
                                          image->Top + image->Height};
        EXPECT_EQ(shown, c.expected);
    }
}

TEST_F(Clock, TilesShareTruncatedEdgesSoTheyCoverTheSquareOnce) {
    RESDATFILE archive(writeArchive());
    auto* clock = new CClock(&owner, archive);
    EXPECT_EQ(clock->Parent, &owner);
    EXPECT_EQ(clock->tile(0)->Owner, &owner);
    EXPECT_EQ(clock->tile(0)->Parent, clock);
    clock->setSize(96);
    EXPECT_EQ(clock->getSize(), 96);
    EXPECT_EQ(clock->Height, 96);
    // Truncation makes the side strips unequal: the edges near 15.5 and 80.5 fall at 15 and 80,
    // leaving tile 2 with a width of 15 and tile 3 with 16.
    const TRect at96[] = {{0, 0, 96, 16},   {0, 80, 96, 96},  {0, 16, 15, 80},  {80, 16, 96, 80},
                          {15, 16, 48, 48}, {48, 16, 80, 48}, {15, 48, 48, 80}, {48, 48, 80, 80}};
    for (int t = 0; t < TileCount; ++t) {
        SCOPED_TRACE(t);
        const TImage* image = clock->tile(t);
        EXPECT_EQ(image->Left, at96[t].Left);
        EXPECT_EQ(image->Top, at96[t].Top);
        EXPECT_EQ(image->Width, at96[t].Width());
        EXPECT_EQ(image->Height, at96[t].Height());
        EXPECT_TRUE(image->Stretch);
    }
    for (int side : {88, 41, 167, 7}) {
        SCOPED_TRACE(side);
        clock->setSize(side);
        // Counts how many tiles cover each pixel. As many ones as the square has pixels, 49 at
        // side 7, means no gap and no overlap.
        std::vector<int> cover(side * side);
        for (int t = 0; t < TileCount; ++t) {
            const TImage* image = clock->tile(t);
            for (int y = image->Top; y < image->Top + image->Height; ++y)
                for (int x = image->Left; x < image->Left + image->Width; ++x) ++cover[y * side + x];
        }
        EXPECT_EQ(std::count(cover.begin(), cover.end(), 1), side * side);
    }
    delete clock;  // its tiles go with it, though the owner holds them
    EXPECT_EQ(owner.ControlCount, 0);
}

}  // namespace
