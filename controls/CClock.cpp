#include "CClock.h"

CClock::CClock(TComponent* owner, RESDATFILE& AArchive) : TPanel(owner), archive(AArchive) {
    if (auto* windowed = dynamic_cast<TWinControl*>(owner)) Parent = windowed;
    // The tiles belong to the clock's owner, as the clock does; the clock
    // frees them, and hears of it should the owner free them first.
    for (TImage*& image : tiles) {
        image = new TImage(owner);
        image->Parent = this;
        FreeNotification(image);
    }
    ParentColor = true;
    BevelOuter = bvNone;
    for (TImage* image : tiles) {
        image->Stretch = true;
        image->Center = true;
        image->AutoSize = false;
    }
    setFraction(1.0f);
}

CClock::~CClock() {
    for (TImage*& image : tiles) {
        TImage* gone = image;
        image = nullptr;
        delete gone;
    }
}

void CClock::Notification(TComponent* gone) {
    for (TImage*& image : tiles)
        if (image == gone) image = nullptr;
}

void CClock::setSize(int side) {
    SetBounds(Left, Top, side, side);
    for (int t = 0; t < clockface::TileCount; ++t) {
        if (!tiles[t]) continue;
        const clockface::TileRect r = clockface::tileRect(t, side);
        tiles[t]->SetBounds(r.left, r.top, r.width(), r.height());
    }
}

void CClock::setFraction(float f) {
    if (!(f >= 0.0f)) f = 0.0f;
    if (f > 1.0f) f = 1.0f;
    fraction = f;
    frame = static_cast<int>(60.0f * f + 0.49f);
    for (int t = 0; t < clockface::TileCount; ++t) {
        const AnsiString name = clockface::tileEntryName(t, frame).c_str();
        if (name == tileNames[t] || !tiles[t]) continue;
        // A missing bitmap leaves the tile as it was and is looked for again
        // at the next frame that names it; one that does not decode is not
        // tried again until the name moves on.
        const int index = archive.findEntry(name);
        if (index < 0) continue;
        archive.loadBmp(index, tiles[t]);
        tileNames[t] = name;
    }
}
