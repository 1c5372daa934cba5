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

inline constexpr int tileCount = 8;
inline constexpr int frameCount = 61;  // frames 0 (no time left) to 60 (all of it)
inline constexpr int lastFrame = frameCount - 1;

// Tiles: 0 top band, 1 bottom band, 2 left band, 3 right band, then the inner
// quadrants 4 upper left, 5 upper right, 6 lower left, 7 lower right.
struct TileFractions {
    float x1, y1, x2, y2;  // fractions of the clock's side
};

// Held at single precision on purpose: the clock truncates side times fraction
// to pixels, and the float values decide on which pixel an edge falls.
inline constexpr float bandLeft = 31.0f / 192.0f;     // width of the left band
inline constexpr float bandRight = 161.0f / 192.0f;   // left edge of the right band
inline constexpr float bandTop = 1.0f / 6.0f;         // height of the top band
inline constexpr float bandBottom = 161.0f / 192.0f;  // top edge of the bottom band
inline constexpr float midX = (bandLeft + bandRight) / 2.0f;
inline constexpr float midY = (bandTop + bandBottom) / 2.0f;

inline constexpr std::array<TileFractions, tileCount> tileFractions{{
    {0.0f, 0.0f, 1.0f, bandTop},
    {0.0f, bandBottom, 1.0f, 1.0f},
    {0.0f, bandTop, bandLeft, bandBottom},
    {bandRight, bandTop, 1.0f, bandBottom},
    {bandLeft, bandTop, midX, midY},
    {midX, bandTop, bandRight, midY},
    {bandLeft, midY, midX, bandBottom},
    {midX, midY, bandRight, bandBottom},
}};

struct TileRect {
    int left, top, right, bottom;  // pixels, right and bottom exclusive
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
};

// A tile's pixels in a clock of `side` pixels: each product of side and
// fraction truncated, so neighbouring tiles share an edge with no gap.
constexpr TileRect tileRect(int tile, int side) {
    const TileFractions& f = tileFractions[tile];
    return {static_cast<int>(side * f.x1), static_cast<int>(side * f.y1), static_cast<int>(side * f.x2),
            static_cast<int>(side * f.y2)};
}

// The master face the bitmaps are drawn from: at this side every edge falls
// on a whole pixel, so the tiles are exact crops with no resampling.
inline constexpr int masterSide = 384;

// The frame whose bitmap tile `tile` shows in frame `frame`. A tile keeps one
// bitmap over the frames in which its picture does not change, so the code
// moves only while the dial's coloured sector sweeps across that tile.
constexpr int frameCode(int tile, int frame) {
    switch (tile) {
        case 0:
            return frame == lastFrame ? lastFrame : 0;
        case 4:
            return frame <= 16 ? frame : frame < lastFrame ? 16 : lastFrame;
        case 5:
            return frame <= 45 ? 0 : frame;
        case 6:
            return frame <= 15 ? 0 : frame <= 31 ? frame : frame < lastFrame ? 31 : lastFrame;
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
    constexpr char hex[] = "0123456789ABCDEF";
    const int code = frameCode(tile, frame);
    std::string name = "std\\clock_0_00.bmp";
    name[10] = static_cast<char>('0' + tile);
    name[12] = hex[code / 16];
    name[13] = hex[code % 16];
    return name;
}

// How many distinct bitmaps the table names: the archive must hold each.
constexpr int distinctEntryCount() {
    int count = 0;
    for (int tile = 0; tile < tileCount; ++tile) {
        std::array<bool, frameCount> named{};
        for (int frame = 0; frame < frameCount; ++frame) named[frameCode(tile, frame)] = true;
        for (bool n : named) count += n ? 1 : 0;
    }
    return count;
}

static_assert(tileRect(2, masterSide).right == 62 && tileRect(0, masterSide).bottom == 64 &&
                  tileRect(4, masterSide).bottom == 193 && tileRect(5, masterSide).left == 192 &&
                  tileRect(3, masterSide).left == 322 && tileRect(1, masterSide).top == 322,
              "the master face's cuts");
static_assert(tileRect(2, 96).width() == 15 && tileRect(3, 96).left == 80 && tileRect(3, 96).width() == 16 &&
                  tileRect(4, 96).width() == 33 && tileRect(5, 96).left == 48 && tileRect(6, 96).top == 48 &&
                  tileRect(7, 96).height() == 32,
              "a 96-pixel clock: bands of 16 and 15, quadrants of 33 and 32");
static_assert(frameCode(7, 50) == 0x31 && frameCode(0, lastFrame) == 0x3C && distinctEntryCount() == 80,
              "the frame-name table names 80 bitmaps");

}  // namespace clockface
