// Speed buttons: windowless buttons painted on their parent.
#pragma once

#include "Controls.h"
#include "Graphics.h"

// Clicked when the left button goes up over it (OnMouseDown, OnMouseUp, then
// OnClick). A class may replace Paint to draw its own look on Canvas; the
// canvas keeps its font, pen and brush between paints and measures text also
// outside a paint.
class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TComponent* AOwner);

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

protected:
    // The framework's look: a raised face, sunken while pressed, with the
    // caption centred in the control's font.
    void Paint() override;

private:
    bool pressed_ = false;
};
