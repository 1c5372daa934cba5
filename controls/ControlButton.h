// A button of the control bar: a speed button with a look of its own, a flat
// face in its Color, the caption centred in its canvas font, and a frame of
// settable width and colour. A press shows only through the colour the bar's
// highlight handlers give it.
#pragma once

#include "Buttons.h"

class ControlButton : public TSpeedButton {
public:
    explicit ControlButton(TComponent* owner);

    int frameWidth = 1;
    TColor frameColor = clBlack;

protected:
    void Paint() override;
};
