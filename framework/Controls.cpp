#include "Controls.h"

#include "ControlWidget.h"
#include "Cp1250.h"
#include "Graphics.h"
#include "QtConversion.h"

#include <cxxabi.h>
#include <QCursor>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <algorithm>
#include <typeinfo>
#include <utility>

// ---- TObject, TComponent ---------------------------------------------------

AnsiString TObject::ClassName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // The class's own name, without its namespaces.
    std::size_t end = name.find('<');
    std::size_t colons = name.rfind("::", end);
    if (colons != std::string::npos) name.erase(0, colons + 2);
    return AnsiString(std::string_view(name));
}

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner) {
    if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
    destroying_ = true;
    // Last created first, as the framework frees them.
    while (!components_.empty()) {
        TComponent* owned = components_.back();
        components_.pop_back();
        owned->owner_ = nullptr;
        owned->Free();
    }
    if (owner_) std::erase(owner_->components_, this);
    for (TComponent* other : std::vector<TComponent*>(notified_)) {
        std::erase(other->notified_, this);
        other->Notification(this);
    }
}

void TComponent::FreeNotification(TComponent* component) {
    if (!component || component == this) return;
    if (std::find(notified_.begin(), notified_.end(), component) == notified_.end()) notified_.push_back(component);
    if (std::find(component->notified_.begin(), component->notified_.end(), this) == component->notified_.end())
        component->notified_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
    if (!component) return;
    std::erase(notified_, component);
    std::erase(component->notified_, this);
}

void TComponent::Free() {
    if (!destroying_) BeforeDestruction();
    destroying_ = true;
    delete this;
}

namespace {

// Names are told apart regardless of letter case. A form names a hundred
// components or more, each checked against all the others, so the bytes
// are compared where they are.
bool sameName(const AnsiString& a, const AnsiString& b) {
    const int length = a.Length();
    if (b.Length() != length) return false;
    const char *x = a.c_str(), *y = b.c_str();
    for (int i = 0; i < length; ++i) {
        if (cp1250::toLower(static_cast<unsigned char>(x[i])) != cp1250::toLower(static_cast<unsigned char>(y[i])))
            return false;
    }
    return true;
}

}  // namespace

void TComponent::SetName(AnsiString name) {
    if (name == name_) return;
    if (!name.IsEmpty() && owner_) {
        for (TComponent* sibling : owner_->components_)
            if (sibling != this && sameName(sibling->name_, name))
                throw EComponentError("A component named " + name + " already exists.");
    }
    name_ = name;
}

// ---- TMouse ----------------------------------------------------------------

namespace {
TMouse theMouse;
}
TMouse* Mouse = &theMouse;

TPoint TMouse::GetCursorPos() const {
    QPoint p = ControlWidget::mouseEventPos().value_or(QCursor::pos());
    return {p.x(), p.y()};
}

void TMouse::SetCursorPos(TPoint pos) { QCursor::setPos(pos.x, pos.y); }

// ---- TControl --------------------------------------------------------------

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), font_(std::make_unique<TFont>()) {
    font_->OnChange = [this](TObject*) { fontChanged(); };
}

TControl::~TControl() {
    MarkDestroying();
    if (parent_) parent_->removeControl(this);
}

void TControl::InitBounds(int width, int height) {
    width_ = width;
    height_ = height;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    if (align_ == alClient && parent_) {
        TRect r = parent_->AlignRect();
        left = r.Left;
        top = r.Top;
        width = r.Width();
        height = r.Height();
    }
    bool moved = left != left_ || top != top_;
    bool resized = width != width_ || height != height_;
    if (!moved && !resized) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    BoundsChanged(moved, resized);
    if (resized) Resize();
}

void TControl::BoundsChanged(bool, bool) {}

void TControl::Resize() { RaiseNotify(OnResize); }

void TControl::RaiseNotify(const TNotifyEvent& event) {
    if (Destroying()) return;
    // A copy: the handler may clear or replace the event it runs from.
    if (auto handler = event) handler(this);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_ || parent == this) return;
    if (parent_) {
        // The focused control leaves the old window with this subtree.
        TWinControl* oldRoot = parent_->Root();
        for (TControl* c = oldRoot->focused_; c; c = c->GetParent())
            if (c == this) {
                oldRoot->focused_ = nullptr;
                break;
            }
        parent_->removeControl(this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->insertControl(this);
        inheritFromParent();
        if (align_ == alClient) SetBounds(left_, top_, width_, height_);
    }
    Invalidate();
}

void TControl::inheritFromParent() {
    if (!parent_) return;
    inheriting_ = true;
    if (parentFont_) font_->Assign(parent_->font_.get());
    if (parentColor_ && color_ != parent_->color_) {
        color_ = parent_->color_;
        ColorChanged();
    }
    inheriting_ = false;
}

void TControl::fontChanged() {
    // A font changed by the program is the control's own from then on.
    if (!inheriting_) parentFont_ = false;
    FontChanged();
}

void TControl::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    VisibleChanged();
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    EnabledChanged();
}

void TControl::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    parentColor_ = false;
    ColorChanged();
}

void TControl::SetParentColor(bool value) {
    parentColor_ = value;
    if (value) inheritFromParent();
}

void TControl::SetFont(TFont* font) { font_->Assign(font); }

void TControl::SetParentFont(bool value) {
    parentFont_ = value;
    if (value) inheritFromParent();
}

void TControl::SetText(AnsiString text) {
    if (text == text_) return;
    text_ = text;
    TextChanged();
}

void TControl::SetCursor(TCursor cursor) {
    if (cursor == cursor_) return;
    cursor_ = cursor;
    CursorChanged();
}

void TControl::SetAlign(TAlign align) {
    if (align == align_) return;
    align_ = align;
    SetBounds(left_, top_, width_, height_);
}

void TControl::BringToFront() {
    if (parent_) parent_->moveControl(this, true);
}

void TControl::SendToBack() {
    if (parent_) parent_->moveControl(this, false);
}

namespace {

// The widget a control is drawn on and the control's offset in it.
QWidget* surfaceOf(const TControl* control, QPoint& offset) {
    offset = QPoint(0, 0);
    // Nothing is drawn yet for a control whose widget is still to come.
    if (auto win = dynamic_cast<const TWinControl*>(control)) return win->HasWidget() ? win->Widget() : nullptr;
    const TWinControl* parent = control->GetParent();
    if (!parent) return nullptr;
    offset = QPoint(control->GetLeft() + parent->ClientInset(), control->GetTop() + parent->ClientInset());
    return parent->HasWidget() ? parent->Widget() : nullptr;
}

}  // namespace

void TControl::Refresh() {
    QPoint offset;
    if (QWidget* w = surfaceOf(this, offset)) w->repaint(QRect(offset, QSize(width_, height_)));
}

void TControl::Invalidate() {
    QPoint offset;
    if (QWidget* w = surfaceOf(this, offset)) w->update(QRect(offset, QSize(width_, height_)));
}

TPoint TControl::ScreenToClient(TPoint screen) const {
    QPoint offset;
    QWidget* w = surfaceOf(this, offset);
    offset += QPoint(clientInset_, clientInset_);
    QPoint p = w ? w->mapFromGlobal(QPoint(screen.x, screen.y)) - offset : QPoint(screen.x, screen.y);
    return {p.x(), p.y()};
}

TPoint TControl::ClientToScreen(TPoint client) const {
    QPoint offset;
    QWidget* w = surfaceOf(this, offset);
    offset += QPoint(clientInset_, clientInset_);
    QPoint p = w ? w->mapToGlobal(QPoint(client.x, client.y) + offset) : QPoint(client.x, client.y);
    return {p.x(), p.y()};
}

bool TControl::Showing() const {
    if (!visible_) return false;
    if (parent_) return parent_->Showing();
    auto win = dynamic_cast<const TWinControl*>(this);
    return win && win->HasWidget() && win->Widget()->isVisible();
}

void TControl::Click() { RaiseNotify(OnClick); }

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (Destroying()) return;
    if (auto handler = OnMouseDown) handler(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (Destroying()) return;
    if (auto handler = OnMouseUp) handler(this, button, shift, x, y);
}

// ---- TGraphicControl -------------------------------------------------------

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner), canvas_(std::make_unique<TCanvas>()) {}

TGraphicControl::~TGraphicControl() { MarkDestroying(); }

void TGraphicControl::PaintOn(QPainter& painter) {
    canvas_->BeginPaint(&painter);
    Paint();
    canvas_->EndPaint();
}

void TGraphicControl::PaintTopOn(QPainter& painter) {
    canvas_->BeginPaint(&painter);
    PaintTop();
    canvas_->EndPaint();
}

void TGraphicControl::SetBounds(int left, int top, int width, int height) {
    // The old place is repainted here, the new one by BoundsChanged.
    if (left != GetLeft() || top != GetTop() || width != GetWidth() || height != GetHeight()) changed();
    TControl::SetBounds(left, top, width, height);
}

void TGraphicControl::changed() {
    // A hidden control's change shows nothing.
    if (GetVisible()) Invalidate();
}

void TGraphicControl::BoundsChanged(bool, bool) { changed(); }

void TGraphicControl::VisibleChanged() { Invalidate(); }

// ---- TWinControl -----------------------------------------------------------

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
    MarkDestroying();
    TWinControl* root = Root();
    if (root->focused_ == this) root->focused_ = nullptr;
    // Children go first, last one first; each leaves this list as it dies.
    while (!controls_.empty()) controls_.back()->Free();
    if (!widget_) return;
    auto* host = ControlWidget::of(widget_);
    if (host && host->inEvent()) {
        // The widget is delivering the event that destroyed its control: it
        // finishes that event detached, then Qt deletes it.
        host->detach();
        widget_->hide();
        widget_->setParent(nullptr);
        widget_->deleteLater();
    } else {
        delete widget_;
    }
}

void TWinControl::AttachWidget(QWidget* widget) {
    // A widget asked for before the class attached its own is a plain
    // stand-in with nothing inside it yet.
    delete std::exchange(widget_, widget);
    paletteColours_.reset();
    // Clicks belong to the control under the pointer, never to its parent.
    widget_->setAttribute(Qt::WA_NoMousePropagation);
    if (GetParent()) widget_->setParent(GetParent()->Widget());
    placeWidget();
    widget_->setFont(ToQFont(*GetFont()));
    widget_->setEnabled(GetEnabled());
    ApplyPalette();
    CursorChanged();
    UpdateWidgetVisibility();
}

void TWinControl::AttachPlainWidget() {
    auto* plain = new Hosted<QWidget>(this);
    plain->setFocusPolicy(Qt::NoFocus);
    AttachWidget(plain);
}

QWidget* TWinControl::Widget() const {
    if (!widget_ && !Destroying()) const_cast<TWinControl*>(this)->AttachPlainWidget();
    return widget_;
}

TControl* TWinControl::GetControls(int index) const {
    return index >= 0 && index < GetControlCount() ? controls_[index] : nullptr;
}

namespace {

bool isGraphic(const TControl* control) { return dynamic_cast<const TWinControl*>(control) == nullptr; }

// A parent keeps its graphic controls before its windowed ones, each kind in
// its stacking order: the first windowed one is found by halving, which
// matters to a window that restacks its hundred children at every resize.
template <class Controls>
auto firstWindowedOf(Controls& controls) {
    return std::partition_point(controls.begin(), controls.end(), isGraphic);
}

}  // namespace

void TWinControl::insertControl(TControl* control) {
    if (auto win = dynamic_cast<TWinControl*>(control)) {
        controls_.push_back(win);
        tabList_.push_back(win);
        return;
    }
    auto firstWindowed = firstWindowedOf(controls_);
    controls_.insert(firstWindowed, control);
    if (widget_) widget_->update();
}

void TWinControl::removeControl(TControl* control) {
    // By address only: a dying control no longer knows its own class.
    std::erase(controls_, control);
    std::erase_if(tabList_, [control](TWinControl* w) { return static_cast<TControl*>(w) == control; });
    if (!widget_) return;
    if (auto* host = ControlWidget::of(widget_)) host->controlGone(control);
    widget_->update();
}

void TWinControl::moveControl(TControl* control, bool toFront) {
    auto it = std::find(controls_.begin(), controls_.end(), control);
    if (it == controls_.end()) return;
    controls_.erase(it);
    bool graphic = isGraphic(control);
    auto firstWindowed = firstWindowedOf(controls_);
    controls_.insert(graphic == toFront ? firstWindowed : toFront ? controls_.end() : controls_.begin(), control);
    if (auto win = dynamic_cast<TWinControl*>(control)) {
        if (toFront)
            win->Widget()->raise();
        else
            win->Widget()->lower();
    } else if (control->GetVisible()) {
        control->Invalidate();
    }
}

int TWinControl::GetTabOrder() const {
    if (!GetParent()) return -1;
    const auto& list = GetParent()->tabList_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int order) {
    if (!GetParent()) return;
    auto& list = GetParent()->tabList_;
    std::erase(list, this);
    order = std::clamp(order, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + order, this);
}

void TWinControl::SetTabStop(bool value) { tabStop_ = value; }

TWinControl* TWinControl::Root() {
    TWinControl* c = this;
    while (c->GetParent()) c = c->GetParent();
    return c;
}

std::vector<TWinControl*> TWinControl::TabOrderList() {
    std::vector<TWinControl*> list;
    for (TWinControl* child : tabList_) {
        list.push_back(child);
        auto inner = child->TabOrderList();
        list.insert(list.end(), inner.begin(), inner.end());
    }
    return list;
}

bool TWinControl::CanFocus() const {
    if (!widget_ || widget_->focusPolicy() == Qt::NoFocus) return false;
    for (const TControl* c = this; c; c = c->GetParent())
        if (!c->GetVisible() || !c->GetEnabled()) return false;
    return Showing();
}

void TWinControl::SetFocus() {
    if (!CanFocus()) return;
    Root()->FocusControl(this);
    if (widget_ && Focused()) widget_->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const { return const_cast<TWinControl*>(this)->Root()->focused_ == this; }

void TWinControl::FocusControl(TWinControl* control) {
    if (control == focused_ || Destroying()) return;
    TWinControl* old = focused_;
    // Set first: a handler that asks where the focus goes sees the new control.
    focused_ = control;
    if (old) old->RaiseNotify(old->OnExit);
    if (control && focused_ == control) control->RaiseNotify(control->OnEnter);
}

bool TWinControl::SelectNext(bool forward) {
    std::vector<TWinControl*> list = Root()->TabOrderList();
    if (!forward) std::reverse(list.begin(), list.end());
    auto at = std::find(list.begin(), list.end(), this);
    std::size_t start = at == list.end() ? 0 : static_cast<std::size_t>(at - list.begin()) + 1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        TWinControl* candidate = list[(start + i) % list.size()];
        if (candidate != this && candidate->tabStop_ && candidate->CanFocus()) {
            candidate->SetFocus();
            return true;
        }
    }
    return false;
}

bool TWinControl::KeyDown(WORD& key, TShiftState shift) {
    if (Destroying()) return false;
    if (auto handler = OnKeyDown) handler(this, key, shift);
    return key != 0;
}

void TWinControl::KeyUp(WORD& key, TShiftState shift) {
    if (Destroying()) return;
    if (auto handler = OnKeyUp) handler(this, key, shift);
}

bool TWinControl::DialogKey(WORD key, TShiftState shift) {
    if (key != VK_TAB || shift.Contains(ssCtrl) || shift.Contains(ssAlt)) return false;
    TWinControl* from = Root()->focused_ ? Root()->focused_ : this;
    from->SelectNext(!shift.Contains(ssShift));
    return true;
}

void TWinControl::SetParent(TWinControl* parent) {
    if (parent == GetParent() || parent == this) return;
    TControl::SetParent(parent);
    if (!widget_) {
        if (GetParent()) Widget();  // shown in a parent, a control needs its widget
        return;
    }
    widget_->setParent(GetParent() ? GetParent()->Widget() : nullptr);
    placeWidget();
    UpdateWidgetVisibility();
}

void TWinControl::placeWidget() {
    if (!widget_) return;
    int inset = GetParent() ? GetParent()->ClientInset() : 0;
    widget_->setGeometry(GetLeft() + inset, GetTop() + inset, GetWidth(), GetHeight());
}

void TWinControl::SetClientInset(int inset) {
    if (inset == ClientInset()) return;
    clientInset_ = inset;
    for (TControl* child : controls_)
        if (auto* win = dynamic_cast<TWinControl*>(child)) win->placeWidget();
    AlignControls();
    if (widget_) widget_->update();
}

void TWinControl::UpdateWidgetVisibility() {
    if (widget_) widget_->setVisible(GetVisible() && (GetParent() || ShowsWithoutParent()));
}

void TWinControl::BoundsChanged(bool, bool resized) {
    placeWidget();
    if (resized) AlignControls();
}

void TWinControl::AlignControls() {
    for (TControl* child : std::vector<TControl*>(controls_))
        if (child->GetAlign() == alClient) child->SetBounds(0, 0, 0, 0);
}

void TWinControl::VisibleChanged() { UpdateWidgetVisibility(); }

void TWinControl::EnabledChanged() {
    if (widget_) widget_->setEnabled(GetEnabled());
}

void TWinControl::ApplyPalette() {
    if (!widget_) return;
    const std::pair<TColor, TColor> colours{GetColor(), GetFont()->GetColor()};
    if (paletteColours_ == colours) return;
    paletteColours_ = colours;
    QPalette palette = widget_->palette();
    palette.setColor(ColorsTextArea() ? QPalette::Base : QPalette::Window, ToQColor(GetColor()));
    QColor text = ToQColor(GetFont()->Color);
    // A disabled control shows its text in the system's grey, whatever its
    // font colour, so that the user sees it cannot be changed.
    QColor grayed = ToQColor(clGrayText);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, text);
        palette.setColor(QPalette::Disabled, role, grayed);
    }
    widget_->setPalette(palette);
    widget_->update();
}

void TWinControl::ColorChanged() {
    ApplyPalette();
    for (TControl* child : controls_)
        if (child->GetParentColor()) child->inheritFromParent();
}

void TWinControl::FontChanged() {
    if (widget_) widget_->setFont(ToQFont(*GetFont()));
    ApplyPalette();
    for (TControl* child : controls_)
        if (child->GetParentFont()) child->inheritFromParent();
}

void TWinControl::CursorChanged() {
    if (!widget_) return;
    switch (GetCursor()) {
        case crDefault:
            widget_->unsetCursor();
            break;
        case crNone:
            widget_->setCursor(Qt::BlankCursor);
            break;
        case crHandPoint:
            widget_->setCursor(Qt::PointingHandCursor);
            break;
        default:
            widget_->setCursor(Qt::ArrowCursor);
            break;
    }
}

void TWinControl::PaintWindow(QPainter& painter) {
    painter.fillRect(QRect(0, 0, GetWidth(), GetHeight()), ToQColor(GetColor()));
}

void TWinControl::PaintControls(QPainter& painter, const QRegion& dirty) {
    const auto paintEach = [&](void (TGraphicControl::*paint)(QPainter&), bool topLayers) {
        for (TControl* child : controls_) {
            auto graphic = dynamic_cast<TGraphicControl*>(child);
            if (!graphic) break;
            if (!graphic->GetVisible() || (topLayers && !graphic->HasTopLayer())) continue;
            const QRect place(graphic->GetLeft() + ClientInset(), graphic->GetTop() + ClientInset(),
                              graphic->GetWidth(), graphic->GetHeight());
            if (!dirty.intersects(place)) continue;
            painter.save();
            painter.translate(place.topLeft());
            painter.setClipRect(0, 0, place.width(), place.height());
            (graphic->*paint)(painter);
            painter.restore();
        }
    };
    paintEach(&TGraphicControl::PaintOn, false);
    paintEach(&TGraphicControl::PaintTopOn, true);
}

TGraphicControl* TWinControl::GraphicControlAt(int x, int y) const {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        auto graphic = dynamic_cast<TGraphicControl*>(*it);
        if (!graphic || !graphic->GetVisible() || !graphic->GetEnabled()) continue;
        if (x >= graphic->GetLeft() && x < graphic->GetLeft() + graphic->GetWidth() && y >= graphic->GetTop() &&
            y < graphic->GetTop() + graphic->GetHeight())
            return graphic;
    }
    return nullptr;
}
