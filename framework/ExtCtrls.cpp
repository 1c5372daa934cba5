#include "ExtCtrls.h"

#include "ControlWidget.h"
#include "Forms.h"
#include "QtConversion.h"

#include <QPainter>
#include <QTimer>

// ---- TPanel ----------------------------------------------------------------

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) {
    InitBounds(185, 41);
    auto* widget = new Hosted<QWidget>(this);
    widget->setFocusPolicy(Qt::NoFocus);
    AttachWidget(widget);
}

void TPanel::framesChanged() {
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
    int inset = borderWidth_ + (bevelOuter_ != bvNone ? bevelWidth_ : 0) + (bevelInner_ != bvNone ? bevelWidth_ : 0);
    return Rect(inset, inset, GetWidth() - inset, GetHeight() - inset);
}

namespace {

// One bevel ring of the given width, light on the top left for raised.
void drawBevel(QPainter& painter, QRect& r, TBevelCut cut, int width) {
    if (cut == bvNone) return;
    QColor light(255, 255, 255), dark(160, 160, 160);
    if (cut == bvLowered) std::swap(light, dark);
    for (int i = 0; i < width; ++i) {
        if (cut != bvSpace) {
            painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), light);
            painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), light);
            painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dark);
            painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), dark);
        }
        r.adjust(1, 1, -1, -1);
    }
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
    int x = penWidth / 2;
    int w = GetWidth() - penWidth + 1;
    int h = GetHeight() - penWidth + 1;
    if (penWidth == 0) {
        --w;
        --h;
    }
    canvas->Rectangle(x, x, x + w, x + h);
}

// ---- TTimer ----------------------------------------------------------------

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), timer_(std::make_unique<QTimer>()) {
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { GuardHandler([this] { Tick(); }); });
    update();
}

TTimer::~TTimer() = default;

void TTimer::update() {
    if (enabled_ && interval_ > 0)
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
    if (value == interval_) return;
    interval_ = value;
    update();
}

void TTimer::Tick() {
    if (!enabled_ || interval_ == 0 || Destroying()) return;
    if (auto handler = OnTimer) handler(this);
}

// ---- TRadioGroup -----------------------------------------------------------

TRadioGroup::TRadioGroup(TComponent* AOwner) : TGroupBox(AOwner), items_(std::make_unique<TStrings>()) {}
