// The clock face's one shared description: where each of its eight tiles lies,
// and which archive bitmap every tile shows in each of the 61 frames. The clock
// control reads it to place and load its tiles; the tile generator reads it to
// cut the bitmaps it renders, so the two can never disagree on a name.
//
// Plain C++ with no platform header: usable from the controls and the tools.
#pragma once

#include <array>
#include <string>

namespace clockface {

inline constexpr int TileCount = 8;
inline constexpr int FrameCount = 61;  // frames 0 (no time left) to 60 (all of it)
inline constexpr int LastFrame = FrameCount - 1;

// Tiles: 0 top band, 1 bottom band, 2 left band, 3 right band, then the inner
// quadrants 4 upper left, 5 upper right, 6 lower left, 7 lower right.
struct TileFractions {
    float x1, y1, x2, y2;  // fractions of the clock's side
};

// Held at single precision on purpose: the clock truncates side times fraction
// to pixels, and the float values decide on which pixel an edge falls.
inline constexpr float BandLeft = 31.0f / 192.0f;     // width of the left band
inline constexpr float BandRight = 161.0f / 192.0f;   // left edge of the right band
inline constexpr float BandTop = 1.0f / 6.0f;         // height of the top band
inline constexpr float BandBottom = 161.0f / 192.0f;  // top edge of the bottom band
inline constexpr float MidX = (BandLeft + BandRight) / 2.0f;
inline constexpr float MidY = (BandTop + BandBottom) / 2.0f;

inline constexpr std::array<TileFractions, TileCount> TileFractionTable{{
    {0.0f, 0.0f, 1.0f, BandTop},
    {0.0f, BandBottom, 1.0f, 1.0f},
    {0.0f, BandTop, BandLeft, BandBottom},
    {BandRight, BandTop, 1.0f, BandBottom},
    {BandLeft, BandTop, MidX, MidY},
    {MidX, BandTop, BandRight, MidY},
    {BandLeft, MidY, MidX, BandBottom},
    {MidX, MidY, BandRight, BandBottom},
}};

struct TileRect {
    int left, top, right, bottom;  // pixels, right and bottom exclusive
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
};

// A tile's pixels in a clock of `side` pixels: each product of the side and
// the single-precision fraction, taken in double, truncated, so neighbouring
// tiles share an edge with no gap. A float a hair below its decimal value
// then cuts a pixel lower: the left band of a 192-pixel clock is 30 wide,
// not 31 (a product rounded to float would round it back up).
constexpr TileRect tileRect(int tile, int side) {
    const TileFractions& f = TileFractionTable[tile];
    const auto at = [side](float fraction) { return static_cast<int>(side * static_cast<double>(fraction)); };
    return {at(f.x1), at(f.y1), at(f.x2), at(f.y2)};
}

// The master face the bitmaps are drawn from: at this side every edge of the
// exact fractions falls on a whole pixel, so the generator cuts there, to the
// nearest pixel, and the tiles are exact crops with no resampling. The clock
// stretches each tile into its own truncated rectangle anyway.
inline constexpr int MasterSide = 384;

constexpr TileRect masterTileRect(int tile) {
    const TileFractions& f = TileFractionTable[tile];
    const auto at = [](float fraction) { return static_cast<int>(MasterSide * static_cast<double>(fraction) + 0.5); };
    return {at(f.x1), at(f.y1), at(f.x2), at(f.y2)};
}

// The frame whose bitmap tile `tile` shows in frame `frame`. A tile keeps one
// bitmap over the frames in which its picture does not change, so the code
// moves only while the dial's coloured sector sweeps across that tile.
constexpr int frameCode(int tile, int frame) {
    switch (tile) {
        case 0:
            return frame == LastFrame ? LastFrame : 0;
        case 4:
            return frame <= 16 ? frame : frame < LastFrame ? 16 : LastFrame;
        case 5:
            return frame <= 45 ? 0 : frame;
        case 6:
            return frame <= 15 ? 0 : frame <= 31 ? frame : frame < LastFrame ? 31 : LastFrame;
        case 7:
            if (frame <= 30) return 0;
            if (frame == 50) return 49;
            if (frame >= 52 && frame <= 55) return 51;
            if (frame >= 57 && frame <= 59) return 56;
            return frame;
        default:  // the bottom, left and right bands never change
            return 0;
    }
}

// "std\clock_<tile>_<code as two upper-case hex digits>.bmp"
inline std::string tileEntryName(int tile, int frame) {
    constexpr char Hex[] = "0123456789ABCDEF";
    const int code = frameCode(tile, frame);
    std::string name = "std\\clock_0_00.bmp";
    name[10] = static_cast<char>('0' + tile);
    name[12] = Hex[code / 16];
    name[13] = Hex[code % 16];
    return name;
}

// How many distinct bitmaps the table names: the archive must hold each.
constexpr int distinctEntryCount() {
    int count = 0;
    for (int tile = 0; tile < TileCount; ++tile) {
        std::array<bool, FrameCount> named{};
        for (int frame = 0; frame < FrameCount; ++frame) named[frameCode(tile, frame)] = true;
        for (bool n : named) count += n ? 1 : 0;
    }
    return count;
}

static_assert(masterTileRect(2).right == 62 && masterTileRect(0).bottom == 64 && masterTileRect(4).bottom == 193 &&
                  masterTileRect(5).left == 192 && masterTileRect(3).left == 322 && masterTileRect(1).top == 322,
              "the master face's cuts");
static_assert(tileRect(2, 96).width() == 15 && tileRect(3, 96).left == 80 && tileRect(3, 96).width() == 16 &&
                  tileRect(4, 96).width() == 33 && tileRect(5, 96).left == 48 && tileRect(6, 96).top == 48 &&
                  tileRect(7, 96).height() == 32,
              "a 96-pixel clock: bands of 16 and 15, quadrants of 33 and 32");
static_assert(frameCode(7, 50) == 0x31 && frameCode(0, LastFrame) == 0x3C && distinctEntryCount() == 80,
              "the frame-name table names 80 bitmaps");

}  // namespace clockface
