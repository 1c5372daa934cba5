#include "ControlButton.h"

ControlButton::ControlButton(TComponent* owner) : TSpeedButton(owner) {
    Color = clBtnFace;
    Width = 100;
    Height = 20;
}

// The three-pixel edge outside the face is left to the bar, except where the
// frame covers it.
void ControlButton::Paint() {
    TCanvas* canvas = Canvas;
    canvas->Brush->Color = Color;
    canvas->Brush->Style = bsSolid;
    canvas->FillRect(Rect(3, 3, Width - 3, Height - 3));
    const AnsiString caption = Caption;
    const TSize extent = canvas->TextExtent(caption);
    canvas->TextOut((Width - extent.cx) / 2, (Height - extent.cy) / 2, caption);
    canvas->Pen->Color = frameColor;
    canvas->Pen->Width = frameWidth;
    canvas->Pen->Style = psSolid;
    canvas->Brush->Style = bsClear;
    const int d = frameWidth / 2;
    canvas->Rectangle(d, d, Width - d, Height - d);
}
