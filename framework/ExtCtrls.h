// Panels, shapes, images, timers and radio groups.
#pragma once

#include "Controls.h"
#include "Graphics.h"
#include "StdCtrls.h"

#include <memory>

class QTimer;

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// A container with a bevelled face and a centred caption. Children aligned
// alClient fill it inside its bevels and border.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* AOwner);

    TBevelCut GetBevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut value);
    TBevelCut GetBevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut value);
    int GetBevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int value);
    int GetBorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int value);
    ZOL_PROPERTY(TPanel, TBevelCut, BevelOuter);
    ZOL_PROPERTY(TPanel, TBevelCut, BevelInner);
    ZOL_PROPERTY(TPanel, int, BevelWidth);
    ZOL_PROPERTY(TPanel, int, BorderWidth);
    TAlignment Alignment = taCenter;
    bool FullRepaint = true;

    void PaintWindow(QPainter& painter) override;

protected:
    TRect AlignRect() const override;
    void TextChanged() override { Invalidate(); }

private:
    void framesChanged();
    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
};

enum TShapeType { stRectangle };

// A rectangle filled with Brush and framed with Pen, the frame lying inside
// the bounds.
class TShape : public TGraphicControl {
public:
    explicit TShape(TComponent* AOwner);

    TBrush* GetBrush() const { return brush_.get(); }
    TPen* GetPen() const { return pen_.get(); }
    ZOL_READONLY_PROPERTY(TShape, TBrush*, Brush);
    ZOL_READONLY_PROPERTY(TShape, TPen*, Pen);
    TShapeType Shape = stRectangle;

protected:
    void Paint() override;

private:
    std::unique_ptr<TBrush> brush_;
    std::unique_ptr<TPen> pen_;
};

// Shows its picture: at its own size in the top left corner (or centred
// with Center), or scaled to the control with Stretch. Proportional keeps the
// picture's proportions and shrinks one larger than the control to fit; with
// Stretch it enlarges a smaller one as well.
class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* AOwner);
    ~TImage() override;

    TPicture* GetPicture() const { return picture_.get(); }
    ZOL_READONLY_PROPERTY(TImage, TPicture*, Picture);
    bool GetStretch() const { return stretch_; }
    void SetStretch(bool value);
    bool GetCenter() const { return center_; }
    void SetCenter(bool value);
    bool GetProportional() const { return proportional_; }
    void SetProportional(bool value);
    ZOL_PROPERTY(TImage, bool, Stretch);
    ZOL_PROPERTY(TImage, bool, Center);
    ZOL_PROPERTY(TImage, bool, Proportional);
    bool AutoSize = false;

protected:
    void Paint() override;

private:
    std::unique_ptr<TPicture> picture_;
    bool stretch_ = false;
    bool center_ = false;
    bool proportional_ = false;
};

// A timer on the UI thread's event loop: a tick runs between other events.
// The interval can change while it runs, and a handler may stop its own
// timer. Ticks missed while the thread was busy are not caught up.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    bool GetEnabled() const { return enabled_; }
    void SetEnabled(bool value);
    unsigned GetInterval() const { return interval_; }
    void SetInterval(unsigned value);
    ZOL_PROPERTY(TTimer, bool, Enabled);
    ZOL_PROPERTY(TTimer, unsigned, Interval);
    TNotifyEvent OnTimer;

    // One tick now, as the running timer would give it; nothing while the
    // timer is disabled. Tests fire ticks with it instead of waiting.
    void Tick();

    // While on, no timer fires from an event loop, only through Tick(): any
    // loop a test runs (a modal form, a message box) would otherwise deliver
    // ticks the test never scripted, as many as the machine's speed allows.
    // Applies at once to the timers already running; off again, they run on.
    static void SetManualTicks(bool on);
    static bool ManualTicks();

private:
    void update();
    std::unique_ptr<QTimer> timer_;
    bool enabled_ = true;
    unsigned interval_ = 1000;
};

// A group box whose items are alternatives; ItemIndex -1 selects none.
class TRadioGroup : public TGroupBox {
public:
    explicit TRadioGroup(TComponent* AOwner);
    TStrings* GetItems() const { return items_.get(); }
    ZOL_READONLY_PROPERTY(TRadioGroup, TStrings*, Items);
    int ItemIndex = -1;

private:
    std::unique_ptr<TStrings> items_;
};
