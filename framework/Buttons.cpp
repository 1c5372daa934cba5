#include "Buttons.h"

#include "QtConversion.h"

#include <QPainter>

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner) { InitBounds(23, 22); }

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft) {
        pressed_ = true;
        Invalidate();
    }
    TGraphicControl::MouseDown(button, shift, x, y);
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft) {
        pressed_ = false;
        Invalidate();
    }
    TGraphicControl::MouseUp(button, shift, x, y);
}

void TSpeedButton::Paint() {
    QPainter& painter = *GetCanvas()->Painter();
    QRect r(0, 0, GetWidth(), GetHeight());
    painter.fillRect(r, ToQColor(clBtnFace));
    QRect face = r;
    DrawBevel(painter, face, !pressed_);
    painter.setFont(ToQFont(*GetFont()));
    painter.setPen(ToQColor(GetFont()->Color));
    painter.drawText(r.translated(pressed_ ? 1 : 0, pressed_ ? 1 : 0), Qt::AlignCenter, ToQString(GetText()));
}
