// The message band of the exercise window: a transparent label across the
// parent's whole width, one centred line, a sixth of the parent high and
// centred vertically until the window moves it.
#pragma once

#include "StdCtrls.h"

class TLInfo : public TLabel {
public:
    // The owner must be a windowed control; it becomes the parent as well.
    explicit TLInfo(TWinControl* owner);

    void init();
    void resize();
};
