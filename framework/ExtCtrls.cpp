/*
 * Implements a bevelled panel, a framed rectangle, a scaled picture, a timer and a radio group's
 * item list. The visual controls keep their settings in fields, and a change calls Invalidate so
 * that painting reads them afresh. TPanel must also realign its children, since its frames decide
 * the room they get. Timers share manualTicks and a list of live instances; update() alone starts
 * or stops the underlying QTimer, and Tick() is the common way to the handler.
 */
#include "ExtCtrls.h"

#include "ControlWidget.h"
#include "Forms.h"
#include "QtConversion.h"

#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <vector>

// ---- TPanel ----------------------------------------------------------------

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) {
    InitBounds(185, 41);
    AttachPlainWidget();
}

void TPanel::framesChanged() {
    // AlignRect depends on the bevels and the border, so the children are laid out again before
    // the repaint; Invalidate alone would leave them at the old inset.
    AlignControls();
    Invalidate();
}

void TPanel::SetBevelOuter(TBevelCut value) {
    bevelOuter_ = value;
    framesChanged();
}

void TPanel::SetBevelInner(TBevelCut value) {
    bevelInner_ = value;
    framesChanged();
}

void TPanel::SetBevelWidth(int value) {
    bevelWidth_ = value;
    framesChanged();
}

void TPanel::SetBorderWidth(int value) {
    borderWidth_ = value;
    framesChanged();
}

TRect TPanel::AlignRect() const {
    // bvSpace counts like a drawn bevel. With a border of 3 and two bevels of width 2 the inset is
    // 7; the defaults give 1. PaintWindow goes inward through the same widths, so the two must
    // change together.
    int inset = borderWidth_ + (bevelOuter_ != bvNone ? bevelWidth_ : 0) + (bevelInner_ != bvNone ? bevelWidth_ : 0);
    return Rect(inset, inset, GetWidth() - inset, GetHeight() - inset);
}

namespace {

void drawBevel(QPainter& painter, QRect& r, TBevelCut cut, int width) {
    // bvSpace paints nothing but still moves the caller's rectangle inward, which is why r is a
    // reference.
    if (cut == bvSpace)
        r.adjust(width, width, -width, -width);
    else if (cut != bvNone)
        DrawBevel(painter, r, cut == bvRaised, width);
}

}  // namespace

void TPanel::PaintWindow(QPainter& painter) {
    TWinControl::PaintWindow(painter);
    QRect r(0, 0, GetWidth(), GetHeight());
    drawBevel(painter, r, bevelOuter_, bevelWidth_);
    r.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    drawBevel(painter, r, bevelInner_, bevelWidth_);
    if (GetText().IsEmpty()) return;
    int flags = Qt::AlignVCenter | Qt::TextSingleLine;
    flags |= Alignment == taCenter ? Qt::AlignHCenter : Alignment == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    painter.setFont(ToQFont(*GetFont()));
    painter.setPen(ToQColor(GetFont()->Color));
    painter.drawText(r, flags, ToQString(GetText()));
}

// ---- TShape ----------------------------------------------------------------

TShape::TShape(TComponent* AOwner)
    : TGraphicControl(AOwner), brush_(std::make_unique<TBrush>()), pen_(std::make_unique<TPen>()) {
    InitBounds(65, 65);
    brush_->OnChange = [this](TObject*) { Invalidate(); };
    pen_->OnChange = [this](TObject*) { Invalidate(); };
}

void TShape::Paint() {
    TCanvas* canvas = GetCanvas();
    canvas->Pen->Color = pen_->Color;
    canvas->Pen->Width = pen_->Width;
    canvas->Pen->Style = pen_->Style;
    canvas->Brush->Color = brush_->Color;
    canvas->Brush->Style = brush_->Style;
    // The frame lies inside the bounds: it starts half a pen in.
    int penWidth = pen_->Width;
    // For a 65 by 65 shape, a pen of 3 gives x = 1 and w = 63, hence Rectangle(1, 1, 64, 64). A
    // pen of 0 would give w = 66, so it is cut by one and lands on the same rectangle as a pen of
    // 1.
    int x = penWidth / 2;
    int w = GetWidth() - penWidth + 1;
    int h = GetHeight() - penWidth + 1;
    if (penWidth == 0) {
        --w;
        --h;
    }
    canvas->Rectangle(x, x, x + w, x + h);
}

// ---- TImage ---------------------------------------------------------------

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), picture_(std::make_unique<TPicture>()) {
    InitBounds(105, 105);
    picture_->OnChange = [this](TObject*) { Invalidate(); };
}

// picture_ is destroyed after this body, so the handler goes first: no change reported by then can
// reach Invalidate on a half-destroyed control.
TImage::~TImage() { picture_->OnChange = nullptr; }

void TImage::SetStretch(bool value) {
    stretch_ = value;
    Invalidate();
}

void TImage::SetCenter(bool value) {
    center_ = value;
    Invalidate();
}

void TImage::SetProportional(bool value) {
    proportional_ = value;
    Invalidate();
}

void TImage::Paint() {
    const TGraphic* graphic = picture_->Graphic;
    if (!graphic || graphic->Empty) return;
    int w = graphic->Width, h = graphic->Height;
    if (stretch_) {
        w = GetWidth();
        h = GetHeight();
    }
    // Proportional keeps the aspect: with Stretch the picture fits the control,
    // without it only a picture larger than the control shrinks to fit.
    if (proportional_ && (stretch_ || w > GetWidth() || h > GetHeight())) {
        // The smaller ratio wins, so both sides fit. A 210 by 100 picture in a 105 by 105 control
        // gets scale 0.5 and is drawn 105 by 50; with Center it starts at y = 27.
        double scale = std::min(static_cast<double>(GetWidth()) / graphic->Width,
                                static_cast<double>(GetHeight()) / graphic->Height);
        w = static_cast<int>(graphic->Width * scale);
        h = static_cast<int>(graphic->Height * scale);
    }
    int x = center_ ? (GetWidth() - w) / 2 : 0;
    int y = center_ ? (GetHeight() - h) / 2 : 0;
    GetCanvas()->StretchDraw(Rect(x, y, x + w, y + h), graphic);
}

// ---- TTimer ----------------------------------------------------------------

namespace {
bool manualTicks = false;
// Every timer alive, so that switching to manual ticks reaches them all. On
// the heap while any timer lives (a timer may outlive the static objects at
// exit), and gone with the last one, so that a library carrying the
// framework leaves nothing behind when it is unloaded.
std::vector<TTimer*>* timers = nullptr;
std::vector<TTimer*>& allTimers() {
    if (!timers) timers = new std::vector<TTimer*>;
    return *timers;
}
}  // namespace

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), timer_(std::make_unique<QTimer>()) {
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { GuardHandler([this] { Tick(); }); });
    allTimers().push_back(this);
    // A new timer is enabled at 1000 ms, so it starts running here unless manual ticks are on.
    update();
}

TTimer::~TTimer() {
    std::erase(allTimers(), this);
    if (timers->empty()) {
        delete timers;
        timers = nullptr;
    }
}

void TTimer::SetManualTicks(bool on) {
    manualTicks = on;
    for (TTimer* timer : allTimers()) timer->update();
}

bool TTimer::ManualTicks() { return manualTicks; }

void TTimer::update() {
    // An interval of 0 means stopped here, whereas a QTimer started with 0 would fire on each pass
    // of the event loop. Starting a running QTimer begins its interval anew.
    if (enabled_ && interval_ > 0 && !manualTicks)
        timer_->start(static_cast<int>(interval_));
    else
        timer_->stop();
}

void TTimer::SetEnabled(bool value) {
    if (value == enabled_) return;
    enabled_ = value;
    update();
}

void TTimer::SetInterval(unsigned value) {
    // Setting the interval it already has must not reach update(), which would restart the
    // countdown and put off the next tick.
    if (value == interval_) return;
    interval_ = value;
    update();
}

void TTimer::Tick() {
    if (!enabled_ || interval_ == 0 || Destroying()) return;
    // The handler is called through a copy, so it may replace or clear OnTimer while it runs.
    // Nothing here touches the timer afterwards.
    if (auto handler = OnTimer) handler(this);
}

// ---- TRadioGroup -----------------------------------------------------------

TRadioGroup::TRadioGroup(TComponent* AOwner) : TGroupBox(AOwner), items_(std::make_unique<TStrings>()) {}
