/*
 * Checks the clock tiles in the packed archive against the code that draws the clock face. One
 * test crops tiles out of every rendered frame and compares them with the entries the table names,
 * and another reads the bitmap headers byte by byte. The last leaves the archive aside and counts
 * coloured pixels in rendered faces, to show that the time left shrinks in the right direction and
 * with every frame.
 */
#include "ClockFace.h"
#include "ClockFaceTable.h"
#include "RealArchive.h"

#include <gtest/gtest.h>

#include <QImage>

#include <set>

namespace {

QImage decode(const Bytes& bmp) {
    QImage image;
    image.loadFromData(bmp.data(), static_cast<int>(bmp.size()), "BMP");
    // Images of different formats compare unequal, so the decoded tile is brought to a fixed one.
    // Bytes that do not decode leave a null image.
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TEST(ClockTiles, EachTileTheTableNamesIsTheCropOfEveryFrameThatNamesIt) {
    const RealArchive& archive = RealArchive::get();
    for (int frame = 0; frame < clockface::FrameCount; ++frame) {
        const QImage face = renderClockFace(frame);
        for (int tile = 0; tile < clockface::TileCount; ++tile) {
            const std::string name = clockface::tileEntryName(tile, frame);
            SCOPED_TRACE("frame " + std::to_string(frame) + ", " + name);
            const auto bmp = archive.entry(name);
            ASSERT_TRUE(bmp.has_value());
            EXPECT_TRUE(decode(*bmp) == clockTile(face, tile));
        }
    }
}

TEST(ClockTiles, ArchiveHoldsTheEightyTilesAndEveryBitmapIs24BitUncompressed) {
    std::set<std::string> tiles;
    for (const ArchiveRecord& r : RealArchive::get().records()) {
        if (r.name.rfind("std\\clock_", 0) == 0) tiles.insert(r.name);
        // Tile names are collected above whatever the type; the header checks below take all
        // entries of type 4, tile or not.
        if (r.type != 4) continue;
        SCOPED_TRACE(r.name);
        const Bytes bmp = entryBytes(RealArchive::get().bytes(), r);
        // The 14-byte file header and the 40-byte info header, which the reads below rely on.
        ASSERT_GE(bmp.size(), 54u);
        EXPECT_EQ(littleEndian(bmp, 0, 2), 0x4D42u);  // "BM"
        EXPECT_EQ(littleEndian(bmp, 2, 4), bmp.size());
        EXPECT_EQ(littleEndian(bmp, 14, 4), 40u);
        EXPECT_EQ(littleEndian(bmp, 28, 2), 24u);
        EXPECT_EQ(littleEndian(bmp, 30, 4), 0u);
        // Bitmap rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes, and (15 +
        // 3) & ~3 gives 16.
        const std::uint32_t rowBytes = (littleEndian(bmp, 18, 4) * 3 + 3) & ~3u;
        EXPECT_EQ(bmp.size(), 54u + rowBytes * littleEndian(bmp, 22, 4));
    }
    EXPECT_EQ(tiles.size(), 80u);
}

TEST(ClockTiles, TimeLeftShrinksClockwiseFromTwelve) {
    const QColor timeLeft = renderClockFace(60).pixelColor(150, 150);  // well inside the sector
    // Counts pixels of exactly the sampled colour, so a blended edge pixel does not count.
    auto colouredShare = [&](const QImage& face, int tile) {
        const clockface::TileRect r = clockface::masterTileRect(tile);
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += face.pixelColor(x, y) == timeLeft ? 1 : 0;
        return n;
    };
    // Quarter by quarter the upper right empties first, the upper left last.
    const struct {
        // Clockwise from twelve the quarters are tiles 5, 7, 6 and 4: at frame 45 tile 5 is empty,
        // at 30 tile 7 too, and at 15 only tile 4 still holds any.
        int frame;
        bool full[4];  // tiles 4 to 7 hold any time left
    } cases[] = {
        {60, {true, true, true, true}},    {45, {true, false, true, true}},   {30, {true, false, true, false}},
        {15, {true, false, false, false}}, {0, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        const QImage face = renderClockFace(c.frame);
        for (int tile = 4; tile < 8; ++tile) EXPECT_EQ(colouredShare(face, tile) > 0, c.full[tile - 4]) << tile;
    }
    // More than the pixels of any face, so the first frame compared passes. After that each lower
    // frame must hold strictly fewer, and the loop leaves the total of frame 0 here.
    int previous = 1 << 30;
    for (int frame = clockface::LastFrame; frame >= 0; --frame) {
        const QImage face = renderClockFace(frame);
        int total = 0;
        for (int tile = 4; tile < 8; ++tile) total += colouredShare(face, tile);
        EXPECT_LT(total, previous) << frame;
        previous = total;
    }
    EXPECT_EQ(previous, 0);
}
