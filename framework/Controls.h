// The window framework's component model, on Qt 6 Widgets.
//
// Two relations tie components together and are kept apart:
// - Owner (given to the constructor): the owner destroys what it owns.
// - Parent (a windowed control, set at any time): the control is shown inside
//   its parent, and a windowed control destroys its children.
// A component that is destroyed leaves both lists, so nothing is freed twice.
//
// Windowed controls (TWinControl) each own a Qt widget. Graphic controls
// (TGraphicControl: labels, shapes, images, speed buttons) own none: their
// parent's widget paints them, in their stacking order, before its child
// widgets, and hit-tests mouse events for them. So a graphic control always
// lies beneath every windowed sibling, and graphic siblings stack by creation,
// BringToFront and SendToBack. A graphic control may keep part of its look
// above all of its graphic siblings (HasTopLayer, PaintTop): the parent
// paints those parts after every sibling. A change repaints the control's
// own area (its old and its new one when it moves), and a paint pass paints
// only the graphic controls that meet the area being painted.
//
// Texts are code page 1250 AnsiStrings; they become Unicode only where they
// meet a widget (QtConversion.h). Events are assignable closures, raised
// synchronously: a handler may reassign or clear its own event.
#pragma once

#include "AnsiString.h"
#include "Color.h"
#include "Property.h"
#include "Set.h"
#include "SysUtils.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QWidget;
class QPainter;
class QRegion;
class TFont;
class TCanvas;
class TWinControl;

using WORD = std::uint16_t;

struct TPoint {
    int x = 0;
    int y = 0;
};
struct TSize {
    int cx = 0;
    int cy = 0;
};
// Right and Bottom are exclusive.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};
inline TPoint Point(int x, int y) { return {x, y}; }
inline TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }

enum TShiftStateFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = Set<TShiftStateFlag>;
enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TAlign { alNone, alClient };

// Modal results: a non-zero value ends a modal showing of a form.
using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;

using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crHandPoint = -21;

// Virtual-key codes, as key events report them.
constexpr WORD VK_BACK = 8;
constexpr WORD VK_TAB = 9;
constexpr WORD VK_RETURN = 13;
constexpr WORD VK_SHIFT = 16;
constexpr WORD VK_CONTROL = 17;
constexpr WORD VK_MENU = 18;
constexpr WORD VK_PAUSE = 19;
constexpr WORD VK_CAPITAL = 20;
constexpr WORD VK_ESCAPE = 27;
constexpr WORD VK_SPACE = 32;
constexpr WORD VK_PRIOR = 33;
constexpr WORD VK_NEXT = 34;
constexpr WORD VK_END = 35;
constexpr WORD VK_HOME = 36;
constexpr WORD VK_LEFT = 37;
constexpr WORD VK_UP = 38;
constexpr WORD VK_RIGHT = 39;
constexpr WORD VK_DOWN = 40;
constexpr WORD VK_INSERT = 45;
constexpr WORD VK_DELETE = 46;
constexpr WORD VK_NUMPAD0 = 96;
constexpr WORD VK_MULTIPLY = 106;
constexpr WORD VK_ADD = 107;
constexpr WORD VK_SUBTRACT = 109;
constexpr WORD VK_DECIMAL = 110;
constexpr WORD VK_DIVIDE = 111;
constexpr WORD VK_F1 = 112;

class TObject;
using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;

// An event handler from a member function: `Box->OnClick = Closure(this, &TForm1::BoxClick);`
template <class T, class R, class... A>
auto Closure(T* object, R (T::*method)(A...)) {
    return [object, method](A... args) { return (object->*method)(args...); };
}

class TObject {
public:
    virtual ~TObject() = default;
    // The name of the object's own class, also for classes derived outside
    // the framework ("TGotowe", never its base "TPanel").
    AnsiString ClassName() const;
};

// Raised for a name that another component of the same owner already has.
class EComponentError : public Exception {
public:
    using Exception::Exception;
};

// The pointer, in screen coordinates. While a mouse event is being delivered
// it is where that event happened (synthetic input moves no real pointer).
class TMouse {
public:
    TPoint GetCursorPos() const;
    void SetCursorPos(TPoint pos);
    ZOL_PROPERTY(TMouse, TPoint, CursorPos);
};
extern TMouse* Mouse;

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    // Destroys the component while the whole object is still alive for its
    // last events (a form's OnDestroy). Owners and parents destroy what they
    // hold this way; `delete` works as well for controls, but forms are freed
    // only with Free().
    void Free();

    TComponent* GetOwner() const { return owner_; }
    AnsiString GetName() const { return name_; }
    // Names are unique among one owner's components (letter case ignored, as
    // the framework does); the empty name may repeat.
    void SetName(AnsiString name);

    ZOL_READONLY_PROPERTY(TComponent, TComponent*, Owner);
    ZOL_PROPERTY(TComponent, AnsiString, Name);
    int Tag = 0;

    // Asks for a Notification when `component` is destroyed (and tells it
    // when this one is), for components that hold pointers to others.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

protected:
    virtual void Notification(TComponent* /*gone*/) {}
    virtual void BeforeDestruction() {}
    // True from the start of the destruction on: no events are raised then.
    bool Destroying() const { return destroying_; }
    void MarkDestroying() { destroying_ = true; }

private:
    TComponent* owner_;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> notified_;
    AnsiString name_;
    bool destroying_ = false;
};

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    int GetLeft() const { return left_; }
    int GetTop() const { return top_; }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    virtual void SetBounds(int left, int top, int width, int height);
    // The client area is the whole control less its client inset on every
    // side (a form's BorderWidth); windows draw their frames outside. The
    // children's Left and Top, and mouse coordinates, count from its corner.
    int GetClientWidth() const { return width_ - 2 * clientInset_; }
    int GetClientHeight() const { return height_ - 2 * clientInset_; }
    void SetClientWidth(int v) { SetWidth(v + 2 * clientInset_); }
    void SetClientHeight(int v) { SetHeight(v + 2 * clientInset_); }
    int ClientInset() const { return clientInset_; }

    TWinControl* GetParent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);
    bool GetVisible() const { return visible_; }
    void SetVisible(bool visible);
    bool GetEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    TColor GetColor() const { return color_; }
    void SetColor(TColor color);
    bool GetParentColor() const { return parentColor_; }
    void SetParentColor(bool value);
    TFont* GetFont() const { return font_.get(); }
    void SetFont(TFont* font);  // copies the font
    bool GetParentFont() const { return parentFont_; }
    void SetParentFont(bool value);
    virtual AnsiString GetText() const { return text_; }
    virtual void SetText(AnsiString text);
    AnsiString GetCaption() const { return GetText(); }
    void SetCaption(AnsiString text) { SetText(text); }
    TCursor GetCursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    TAlign GetAlign() const { return align_; }
    void SetAlign(TAlign align);

    ZOL_PROPERTY(TControl, int, Left);
    ZOL_PROPERTY(TControl, int, Top);
    ZOL_PROPERTY(TControl, int, Width);
    ZOL_PROPERTY(TControl, int, Height);
    ZOL_PROPERTY(TControl, int, ClientWidth);
    ZOL_PROPERTY(TControl, int, ClientHeight);
    ZOL_PROPERTY(TControl, TWinControl*, Parent);
    ZOL_PROPERTY(TControl, bool, Visible);
    ZOL_PROPERTY(TControl, bool, Enabled);
    ZOL_PROPERTY(TControl, TColor, Color);
    ZOL_PROPERTY(TControl, bool, ParentColor);
    ZOL_PROPERTY(TControl, TFont*, Font);
    ZOL_PROPERTY(TControl, bool, ParentFont);
    ZOL_PROPERTY(TControl, AnsiString, Caption);
    ZOL_PROPERTY(TControl, AnsiString, Text);
    ZOL_PROPERTY(TControl, TCursor, Cursor);
    ZOL_PROPERTY(TControl, TAlign, Align);
    // Kept for the look of the module's forms; the framework shows no hints.
    AnsiString Hint;

    // Stacking order among siblings of the same kind (graphic or windowed).
    void BringToFront();
    void SendToBack();
    // Repaints at once.
    void Refresh();
    void Invalidate();
    TPoint ScreenToClient(TPoint screen) const;
    TPoint ClientToScreen(TPoint client) const;
    // Visible here and in every parent up to a window.
    bool Showing() const;

    // Raises OnClick (and what the class adds to a click).
    virtual void Click();

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnResize;

    // Mouse input as the platform delivers it; X, Y in client pixels.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);

protected:
    // Hooks for the classes: a property has changed.
    virtual void BoundsChanged(bool moved, bool resized);
    virtual void VisibleChanged() {}
    virtual void EnabledChanged() {}
    virtual void ColorChanged() {}
    virtual void FontChanged() {}
    virtual void TextChanged() {}
    virtual void CursorChanged() {}
    // OnResize after a size change.
    virtual void Resize();
    // Default size without a change event, for the constructors.
    void InitBounds(int width, int height);
    void RaiseNotify(const TNotifyEvent& event);

private:
    friend class TWinControl;
    // Takes the parent's font and colour where the control follows them.
    void inheritFromParent();
    void fontChanged();

    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    TWinControl* parent_ = nullptr;
    bool visible_ = true;
    bool enabled_ = true;
    TColor color_ = clBtnFace;
    bool parentColor_ = false;
    std::unique_ptr<TFont> font_;
    bool parentFont_ = true;
    bool inheriting_ = false;
    AnsiString text_;
    TCursor cursor_ = crDefault;
    TAlign align_ = alNone;
    int clientInset_ = 0;
};

// A windowless control: painted by its parent's widget.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;

    TCanvas* GetCanvas() const { return canvas_.get(); }
    ZOL_READONLY_PROPERTY(TGraphicControl, TCanvas*, Canvas);

    // Paints the control on its parent's painter, origin at the control:
    // its look, or the part of it above its siblings.
    void PaintOn(QPainter& painter);
    void PaintTopOn(QPainter& painter);
    // Whether the control draws a part above every graphic sibling.
    virtual bool HasTopLayer() const { return false; }
    void SetBounds(int left, int top, int width, int height) override;

protected:
    // Draws on Canvas; classes replace it to draw their own look.
    virtual void Paint() {}
    // Draws the part above the siblings on Canvas, after they have painted.
    virtual void PaintTop() {}
    void BoundsChanged(bool moved, bool resized) override;
    void VisibleChanged() override;
    void ColorChanged() override { changed(); }
    void FontChanged() override { changed(); }
    void TextChanged() override { changed(); }

private:
    // Repaints the control's area when it is shown.
    void changed();

    std::unique_ptr<TCanvas> canvas_;
};

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    // Children: graphic ones first, then windowed ones, each kind in
    // stacking order (bottom first).
    int GetControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* GetControls(int index) const;
    ZOL_READONLY_PROPERTY(TWinControl, int, ControlCount);
    IndexedProperty<TWinControl, TControl*, &TWinControl::GetControls> Controls{this};

    // Place among the parent's windowed children in the focus order; setting
    // it moves the control there and shifts the others. -1 without a parent.
    int GetTabOrder() const;
    void SetTabOrder(int order);
    bool GetTabStop() const { return tabStop_; }
    void SetTabStop(bool value);
    ZOL_PROPERTY(TWinControl, int, TabOrder);
    ZOL_PROPERTY(TWinControl, bool, TabStop);

    // Moves the focus here, raising the OnExit of the control that had it,
    // then this control's OnEnter.
    void SetFocus();
    bool Focused() const;
    bool CanFocus() const;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;

    // The Qt widget, for the framework and for tests that drive input. Never
    // null: a class derived straight from TWinControl attaches no widget of
    // its own and gets a plain one when it is first needed, which paints the
    // control's face and graphic children and clicks like a panel.
    QWidget* Widget() const;
    // Whether the widget is there yet, for what runs while a class is built.
    bool HasWidget() const { return widget_ != nullptr; }

    void SetParent(TWinControl* parent) override;

    // Key input as the platform delivers it. KeyDown returns false when a
    // handler consumed the key (set it to 0).
    virtual bool KeyDown(WORD& key, TShiftState shift);
    virtual void KeyUp(WORD& key, TShiftState shift);

    // Keys the window serves after the focused control's OnKeyDown left them
    // (Tab moves the focus; forms add Enter and Esc). True when served.
    virtual bool DialogKey(WORD key, TShiftState shift);

    // The top of the parent chain, which keeps the focused control.
    TWinControl* Root();
    // The windowed controls of this subtree in focus order.
    std::vector<TWinControl*> TabOrderList();
    // Moves the focus to the next (or previous) focusable control of the
    // root's focus order after this one; false when there is none.
    bool SelectNext(bool forward);
    // Keeps the focused control of the root (this) and raises the exit and
    // enter events; called by SetFocus and by the widgets on focus input.
    void FocusControl(TWinControl* control);
    TWinControl* FocusedControl() const { return focused_; }

    // Paints this control's own face; the base fills it with Color.
    virtual void PaintWindow(QPainter& painter);
    // The graphic children that meet `dirty` (client coordinates of the
    // widget), in stacking order, then their top layers in the same order.
    void PaintControls(QPainter& painter, const QRegion& dirty);
    // Top-most visible, enabled graphic child at a client point, or null.
    TGraphicControl* GraphicControlAt(int x, int y) const;

protected:
    // Called by each class's constructor with the widget it made; the
    // control owns it from then on.
    void AttachWidget(QWidget* widget);
    // A widget without a Qt look of its own: the control paints its face
    // (PaintWindow) and clicks like a graphic control.
    void AttachPlainWidget();
    void BoundsChanged(bool moved, bool resized) override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void ColorChanged() override;
    void FontChanged() override;
    void CursorChanged() override;
    // The area alClient children fill (panels leave their bevels out).
    virtual TRect AlignRect() const { return Rect(0, 0, GetClientWidth(), GetClientHeight()); }
    // Moves the client area in from the edges, and the children with it.
    void SetClientInset(int inset);
    void AlignControls();
    // Widget colours: Color fills the role the class names (background, or
    // the text area of edits); the font colour colours the text.
    virtual bool ColorsTextArea() const { return false; }
    void ApplyPalette();
    // Shows the widget when the control and its parent chain allow it.
    void UpdateWidgetVisibility();
    // Forms are windows of their own; other controls show only in a parent.
    virtual bool ShowsWithoutParent() const { return false; }

private:
    friend class TControl;
    void insertControl(TControl* control);
    void removeControl(TControl* control);
    void moveControl(TControl* control, bool toFront);
    void addToTabList(TWinControl* control);
    // The widget at the control's place in its parent's client area.
    void placeWidget();

    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tabList_;
    QWidget* widget_ = nullptr;
    // The colours last given to the widget's palette. The same again would
    // only make Qt resolve the palette anew, and it is asked for at every
    // font and colour change of the control and of its parents.
    std::optional<std::pair<TColor, TColor>> paletteColours_;
    TWinControl* focused_ = nullptr;
    bool tabStop_ = false;
};
