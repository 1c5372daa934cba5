// A large on-screen button of the task area: a coloured shape under a caption
// label that fills the panel. Its size follows its parent by two proportions,
// its font is fitted to its width, and it stands near the parent's bottom
// right corner by two factors of its own size.
#pragma once

#include "ExtCtrls.h"
#include "StdCtrls.h"

class TGotowe : public TPanel {
public:
    // The owner must be a windowed control; it becomes the parent as well.
    explicit TGotowe(TWinControl* owner);

    void init();
    // Size from the parent, then the font, then the place.
    void resize();
    void fitFont();
    void setPosition();
    // Takes effect at the next resize.
    void setTopFactor(float f) { topFactor = f; }

    // The window sets its caption and click handler and reads its font size.
    TLabel* label;
    TShape* shape;

private:
    float topFactor = 3.0f;
    float leftFactor = 1.5f;
    float widthProportion = 1.0f / 7.0f;
    float heightProportion = 1.0f / 19.0f;
};
