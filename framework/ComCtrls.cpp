#include "ComCtrls.h"

#include "ControlWidget.h"
#include "QtConversion.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

TUpDown::TUpDown(TComponent* AOwner) : TWinControl(AOwner) {
    InitBounds(17, 24);
    AttachPlainWidget();
}

void TUpDown::SetAssociate(TWinControl* control) {
    if (associate_) RemoveFreeNotification(associate_);
    associate_ = control;
    if (!associate_) return;
    FreeNotification(associate_);
    associate_->SetText(IntToStr(position_));
    SetBounds(associate_->GetLeft() + associate_->GetWidth(), associate_->GetTop(), GetWidth(),
              associate_->GetHeight());
}

void TUpDown::Notification(TComponent* gone) {
    if (gone == associate_) associate_ = nullptr;
}

void TUpDown::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TUDBtnType arrow = y < GetHeight() / 2 ? btNext : btPrev;
    if (associate_) associate_->SetFocus();
    TWinControl::MouseDown(button, shift, x, y);
    if (button == mbLeft && !Destroying()) step(arrow);
}

void TUpDown::Press(TUDBtnType button, TMouseButton mouseButton) {
    if (!GetEnabled()) return;
    MouseDown(mouseButton, TShiftState(), GetWidth() / 2, button == btNext ? 0 : GetHeight() - 1);
}

void TUpDown::step(TUDBtnType button) {
    // Wide enough for any number the edit may show, plus the increment.
    long long value = position_;
    if (associate_) {
        try {
            value = StrToInt(associate_->GetText());
        } catch (const EConvertError&) {
            // No number in the edit: the up-down steps from its own value.
        }
    }
    value += button == btNext ? increment_ : -increment_;
    value = std::max(std::min(value, static_cast<long long>(max_)), static_cast<long long>(min_));
    position_ = static_cast<short>(value);
    if (associate_) associate_->SetText(IntToStr(position_));
    if (auto handler = OnClick) handler(this, button);
}

void TUpDown::PaintWindow(QPainter& painter) {
    TWinControl::PaintWindow(painter);
    int w = GetWidth(), h = GetHeight(), half = h / 2;
    QColor frame(160, 160, 160);
    QColor arrow = GetEnabled() ? QColor(0, 0, 0) : frame;
    painter.setPen(frame);
    painter.drawRect(0, 0, w - 1, half - 1);
    painter.drawRect(0, half, w - 1, h - half - 1);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int up = 0; up < 2; ++up) {
        int top = up ? 0 : half, height = up ? half : h - half;
        double cx = w / 2.0, cy = top + height / 2.0, s = std::min(w, height) / 4.0;
        QPainterPath path;
        path.moveTo(cx - s, up ? cy + s / 2 : cy - s / 2);
        path.lineTo(cx + s, up ? cy + s / 2 : cy - s / 2);
        path.lineTo(cx, up ? cy - s / 2 : cy + s / 2);
        path.closeSubpath();
        painter.fillPath(path, arrow);
    }
}
