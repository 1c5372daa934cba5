// The clock face that shows how much of a time limit is left: a square of
// eight bitmap tiles from the resource archive (four bands around four inner
// quadrants). A fraction from 0 to 1 picks one of 61 frames; each frame names
// a bitmap for every tile (ClockFaceTable.h), and only the tiles whose name
// changes are loaded again, so a step within a frame costs nothing.
#pragma once

#include "ClockFaceTable.h"
#include "ExtCtrls.h"
#include "RESDATFILE.h"

#include <array>

class CClock : public TPanel {
public:
    // The archive must outlive the clock. The owner, when it is a windowed
    // control, becomes the parent.
    CClock(TComponent* owner, RESDATFILE& AArchive);
    ~CClock() override;

    void setParent(TWinControl* parent) { Parent = parent; }
    // A square of `side` pixels, the tiles laid out in it.
    void setSize(int side);
    int getSize() const { return Width; }
    // Clamped to 0..1 (not a number counts as 0).
    void setFraction(float fraction);

    int getFrame() const { return frame; }
    float getFraction() const { return fraction; }
    TImage* tile(int t) const { return tiles[t]; }
    AnsiString tileName(int t) const { return tileNames[t]; }

protected:
    void Notification(TComponent* gone) override;

private:
    std::array<TImage*, clockface::TileCount> tiles{};
    float fraction = 1.0f;
    int frame = clockface::LastFrame;
    std::array<AnsiString, clockface::TileCount> tileNames;
    RESDATFILE& archive;
};
