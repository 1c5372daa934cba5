// The up-down control and its edit.
#pragma once

#include "Controls.h"

#include <functional>

enum TUDBtnType { btNext, btPrev };
using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;

// Two arrows that step a number. Position is the up-down's own value: it is
// written into the associated edit on association and by every step, and
// otherwise kept apart from the edit's text (the program may set either
// alone). Min, Max and Position are 16-bit values; Position may lie outside
// [Min, Max] when the program puts it there.
//
// A press on an arrow, in this order: moves the focus to the associated edit
// (so the edit that had it runs its OnExit first); raises OnMouseDown; steps
// from the number shown in the edit (from Position when the edit shows no
// number) by Increment, kept within [Min, Max], writing the result into the
// edit and Position; raises OnClick, also when the value stayed the same at a
// limit.
class TUpDown : public TWinControl {
public:
    explicit TUpDown(TComponent* AOwner);

    int GetMin() const { return min_; }
    void SetMin(int value) { min_ = static_cast<short>(value); }
    int GetMax() const { return max_; }
    void SetMax(int value) { max_ = static_cast<short>(value); }
    int GetPosition() const { return position_; }
    void SetPosition(int value) { position_ = static_cast<short>(value); }
    int GetIncrement() const { return increment_; }
    void SetIncrement(int value) { increment_ = value; }
    TWinControl* GetAssociate() const { return associate_; }
    // Writes Position into the control's text and places the up-down against
    // its right edge, as high as the control.
    void SetAssociate(TWinControl* control);

    ZOL_PROPERTY(TUpDown, int, Min);
    ZOL_PROPERTY(TUpDown, int, Max);
    ZOL_PROPERTY(TUpDown, int, Position);
    ZOL_PROPERTY(TUpDown, int, Increment);
    ZOL_PROPERTY(TUpDown, TWinControl*, Associate);

    // Replaces the inherited OnClick: which arrow was pressed.
    TUDClickEvent OnClick;

    // One press on an arrow (the upper one is btNext), as the user gives it.
    void Press(TUDBtnType button, TMouseButton mouseButton = mbLeft);

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void Click() override {}
    void PaintWindow(QPainter& painter) override;

protected:
    void Notification(TComponent* gone) override;

private:
    void step(TUDBtnType button);

    short min_ = 0;
    short max_ = 100;
    short position_ = 0;
    int increment_ = 1;
    TWinControl* associate_ = nullptr;
};
