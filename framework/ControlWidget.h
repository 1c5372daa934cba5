// The Qt side of a windowed control: every control's widget is a Qt widget
// class W extended by ControlWidget, which routes the widget's input to the
// control as the framework delivers it:
// - paint: the control's face (for plain widgets), then its graphic children;
// - mouse: to the top-most graphic child under the point, else the control;
// - keys: translated to virtual-key codes, to the focused control, with the
//   dialog keys (Tab, Enter, Esc) served by the window afterwards;
// - a control that is disabled, or has a disabled parent, takes no mouse or
//   key input at all, whatever its kind;
// - focus: user focus moves raise the exit and enter events; focus that comes
//   back when a window is reactivated or a message box closes raises nothing.
#pragma once

#include "Controls.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

class QKeyEvent;
class QMouseEvent;

// Runs framework code that Qt's event loop called into. An exception it
// raises is shown by the application (Application->ShowException) and the
// loop goes on, as the framework's message loop does; none crosses Qt.
void GuardHandler(const std::function<void()>& run);

class ControlWidget {
public:
    explicit ControlWidget(TWinControl* control);
    virtual ~ControlWidget() = default;

    TWinControl* control() const { return control_; }
    // The control is gone; the widget only finishes the event it is in.
    void detach() { control_ = nullptr; }
    bool inEvent() const { return eventDepth_ > 0; }
    void controlGone(const TControl* control) {
        if (static_cast<TControl*>(pressed_) == control) pressed_ = nullptr;
        if (static_cast<TControl*>(releasing_) == control) releasing_ = nullptr;
    }
    // Where the mouse event being delivered happened, in screen coordinates.
    static std::optional<QPoint> mouseEventPos();

    // The control widget a Qt widget belongs to (itself or an ancestor: the
    // inner widgets of a combo box), or null.
    static ControlWidget* of(QWidget* widget);

protected:
    // Returns true when the event is consumed; false lets the Qt class
    // handle it as usual.
    bool routeEvent(QWidget* self, QEvent* event, bool paintsFace);
    void paintControls(QWidget* self, const QRegion& dirty);

    int eventDepth_ = 0;

private:
    // False while the control or one of its parents is disabled: then it
    // takes no mouse or key input at all.
    bool takesInput() const;
    // plain: a widget without a Qt look of its own (panels, forms), which
    // clicks like a graphic control.
    bool routeMouse(QWidget* self, QMouseEvent* event, bool plain);
    bool routeKey(QKeyEvent* event);

    TWinControl* control_;
    // The graphic child that took the mouse press, and the one whose
    // release is being delivered.
    TGraphicControl* pressed_ = nullptr;
    TGraphicControl* releasing_ = nullptr;
};

template <class W>
class Hosted : public W, public ControlWidget {
public:
    template <class... A>
    explicit Hosted(TWinControl* control, A&&... args) : W(std::forward<A>(args)...), ControlWidget(control) {}

protected:
    bool event(QEvent* event) override {
        // Deletes the widget: nothing of it may be touched afterwards.
        if (event->type() == QEvent::DeferredDelete) return W::event(event);
        ++eventDepth_;
        bool done = false;
        GuardHandler([&] { done = control() && routeEvent(this, event, std::is_same_v<W, QWidget>); });
        if (!done) done = W::event(event);
        // A key belongs to the focused control alone: it never travels on
        // to the parents, as Qt would pass a key the widget left alone.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            event->accept();
            done = true;
        }
        if (event->type() == QEvent::Paint && control())
            GuardHandler([&] { paintControls(this, static_cast<QPaintEvent*>(event)->region()); });
        --eventDepth_;
        return done;
    }
};
