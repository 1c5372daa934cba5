// A square picture tile: a framed picture centred in its parent at fixed
// fractions of the parent's size. It shows a picture loaded from a file or
// from the resource archive, or, given the name of a colour instead, a plain
// area of that colour.
//
// The tile is empty (a frame in the tile's own colour) after construction
// and after Free, a colour tile after a colour name, a picture tile after a
// successful load. A colour stays under a later picture: only Free or another
// colour changes the frame's brush. A click on the picture sets its Tag to 1;
// only init clears it, and the tile's user reads it.
//
// Every size and place derives from the parent, so a tile whose owner is not
// a windowed control has none: resize and setPosition then do nothing, while
// the setters of its own bounds still act.
//
// The module does not export the tile: no host calls it, and its interface
// would carry framework types across the module's boundary.
#pragma once

#include "ExtCtrls.h"
#include "RESDATFILE.h"

class TMyImage : public TWinControl {
public:
    // The owner becomes the parent when it is a windowed control.
    explicit TMyImage(TComponent* owner);

    // The frame, its green pen 8 wide, the default proportions, the size and
    // place from the parent, and the click flag cleared.
    void init();
    // The pen a 128th of the parent's width, the side widthProportion of it,
    // then the place.
    void resize();
    // topProportion of the parent's height down, centred across it.
    void setPosition();
    // The tile's bounds; the picture stays a pen's width inside the frame.
    void setTop(int top);
    void setLeft(int left);
    // Keeps the tile square.
    void setWidth(int width);
    void setHeight(int height);
    int getTop() const { return Top; }
    int getLeft() const { return Left; }
    int getWidth() const { return Width; }
    int getHeight() const { return Height; }
    void setParent(TWinControl* parent) { Parent = parent; }
    // Take effect at the next resize or setPosition.
    void setWidthProportion(float proportion) { widthProportion = proportion; }
    void setTopProportion(float proportion) { topProportion = proportion; }

    // True when the name, past its last folder and before its first ".jpg",
    // is one of the tile's colours (exactly, letter case and diacritics
    // counting); the frame then takes that colour.
    bool changeColor(const AnsiString& name);
    // False for a colour name (the tile takes the colour), a missing file and
    // a picture that cannot be read; the picture stays hidden then.
    bool LoadFromFile(const AnsiString& path);
    // The archive entry decoded as a JPEG picture; false as LoadFromFile.
    bool LoadJpgFromResDat(const AnsiString& name, RESDATFILE& archive);
    // Empties the tile. It hides TComponent::Free, which therefore must stay
    // non-virtual (owners destroy their components through it): destroy a
    // tile with delete.
    void Free();
    void OnImageClick(TObject* sender);

    TImage* image;
    TShape* frame;
    float topProportion = 0.125f;
    float spareProportion1 = 1.0f;
    float widthProportion = 1.0f / 3;
    float spareProportion2 = 1.0f;

private:
    int penWidth() const { return frame->Pen->Width; }
    // The picture's side inside the frame; never negative.
    int inner(int side) const;
};

// Puts the class on a form designer's palette; this platform has none.
void Register();
