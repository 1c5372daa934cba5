#include "ControlWidget.h"

#include "KeyTranslation.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

std::optional<QPoint> currentMousePos;

// Mouse->CursorPos reads the event's place while the event is delivered.
class MousePosScope {
public:
    explicit MousePosScope(QPoint pos) : saved_(currentMousePos) { currentMousePos = pos; }
    ~MousePosScope() { currentMousePos = saved_; }

private:
    std::optional<QPoint> saved_;
};

TMouseButton buttonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::RightButton:
            return mbRight;
        case Qt::MiddleButton:
            return mbMiddle;
        default:
            return mbLeft;
    }
}

TShiftState shiftOf(const QMouseEvent& event) {
    TShiftState shift = ShiftStateOf(event.modifiers());
    Qt::MouseButtons buttons = event.buttons() | event.button();
    if (buttons & Qt::LeftButton) shift << ssLeft;
    if (buttons & Qt::RightButton) shift << ssRight;
    if (buttons & Qt::MiddleButton) shift << ssMiddle;
    if (event.type() == QEvent::MouseButtonDblClick) shift << ssDouble;
    return shift;
}

bool isUserFocusMove(Qt::FocusReason reason) {
    // Focus that returns with a window's activation, or after a popup or a
    // message box, is no move within the window.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
}

}  // namespace

ControlWidget::ControlWidget(TWinControl* control) : control_(control) {
    // Installed before any key reaches a control, so no AltGr event is missed.
    WatchAltGr();
}

std::optional<QPoint> ControlWidget::mouseEventPos() { return currentMousePos; }

ControlWidget* ControlWidget::of(QWidget* widget) {
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
        if (auto* host = dynamic_cast<ControlWidget*>(widget)) return host;
    return nullptr;
}

void ControlWidget::paintControls(QWidget* self, const QRegion& dirty) {
    QPainter painter(self);
    control_->PaintControls(painter, dirty);
}

bool ControlWidget::routeEvent(QWidget* self, QEvent* event, bool paintsFace) {
    switch (event->type()) {
        case QEvent::Paint:
            if (paintsFace) {
                QPainter painter(self);
                control_->PaintWindow(painter);
            }
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            if (!takesInput()) {
                pressed_ = nullptr;
                return true;
            }
            return routeMouse(self, static_cast<QMouseEvent*>(event), paintsFace);
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return !takesInput() || routeKey(static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            if (isUserFocusMove(static_cast<QFocusEvent*>(event)->reason()) && control_->GetParent())
                control_->Root()->FocusControl(control_);
            return false;
        default:
            return false;
    }
}

bool ControlWidget::takesInput() const {
    // The control's own handlers run before the Qt class's disabled check
    // would, so every kind of control is stopped here, also one whose
    // widget Qt still counts as enabled.
    for (const TControl* c = control_; c; c = c->GetParent())
        if (!c->GetEnabled()) return false;
    return true;
}

bool ControlWidget::routeMouse(QWidget* self, QMouseEvent* event, bool plain) {
    MousePosScope scope(event->globalPosition().toPoint());
    const int inset = control_->ClientInset();
    const QPoint pos = event->position().toPoint() - QPoint(inset, inset);  // in the client area
    TMouseButton button = buttonOf(event->button());
    TShiftState shift = shiftOf(*event);
    if (event->type() != QEvent::MouseButtonRelease) {
        if (TGraphicControl* graphic = control_->GraphicControlAt(pos.x(), pos.y())) {
            pressed_ = graphic;
            graphic->MouseDown(button, shift, pos.x() - graphic->GetLeft(), pos.y() - graphic->GetTop());
            return true;
        }
        control_->MouseDown(button, shift, pos.x(), pos.y());
        return !control_;
    }
    if (pressed_) {
        // The graphic child that took the press takes the release: its
        // OnMouseUp, then its click when the left button goes up over it.
        releasing_ = pressed_;
        pressed_ = nullptr;
        int x = pos.x() - releasing_->GetLeft();
        int y = pos.y() - releasing_->GetTop();
        releasing_->MouseUp(button, shift, x, y);
        if (releasing_ && button == mbLeft && x >= 0 && y >= 0 && x < releasing_->GetWidth() &&
            y < releasing_->GetHeight())
            releasing_->Click();
        releasing_ = nullptr;
        return true;
    }
    control_->MouseUp(button, shift, pos.x(), pos.y());
    if (!control_) return true;
    // Plain windows (panels, forms) click like graphic controls; the Qt
    // buttons raise their own click.
    if (plain && button == mbLeft && self->rect().contains(event->position().toPoint())) control_->Click();
    return !control_;
}

bool ControlWidget::routeKey(QKeyEvent* event) {
    WORD key = 0;
    TShiftState shift;
    bool known = TranslateKey(*event, key, shift);
    if (event->type() == QEvent::KeyRelease) {
        // Auto-repeat is a run of key-downs; the one key-up comes at the end.
        if (event->isAutoRepeat()) return known;
        // Every release ends with a key-up, also that of a key without a
        // code (a dead key), with key 0: a window may wait for any release.
        control_->KeyUp(key, shift);
        return !control_ || (known && key == 0);
    }
    if (!known) return false;
    if (!control_->KeyDown(key, shift) || !control_) return true;
    TWinControl* root = control_->Root();
    return root->DialogKey(key, shift) || !control_;
}
