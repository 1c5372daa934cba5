// Forms (windows), the application and the screen.
//
// A form is a top-level window; its client area is the whole form (the
// window manager draws any frame outside it) less BorderWidth on every side,
// so Width == ClientWidth + 2 * BorderWidth.
//
// ShowModal raises OnShow before its loop and returns the ModalResult that
// ended it; mrCancel when the application quits under it. The form is hidden
// on every way out. While the form is modal, Close() only sets ModalResult to
// mrCancel: OnClose runs when the running handler has returned and control is
// back in the modal loop. Otherwise Close() runs OnClose at once. Enter
// presses the Default button, Esc the Cancel button; the close box closes.
//
// Setting WindowState to wsMaximized makes the form cover the whole screen at
// once (also without a window manager) and raises OnResize before the setter
// returns.
#pragma once

#include "Controls.h"
#include "SysUtils.h"

#include <functional>
#include <new>

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TPosition { poDesigned, poDefault, poScreenCenter };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

// An operation the control's state does not allow.
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    TFormBorderStyle GetBorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle value);
    TWindowState GetWindowState() const { return windowState_; }
    void SetWindowState(TWindowState value);
    TModalResult GetModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult value);
    ZOL_PROPERTY(TForm, TFormBorderStyle, BorderStyle);
    ZOL_PROPERTY(TForm, TWindowState, WindowState);
    ZOL_PROPERTY(TForm, TModalResult, ModalResult);
    TPosition Position = poDefault;
    // With AutoSize the form's client area is the extent of its visible
    // children, whatever size it is given: switching it on fits the form at
    // once, and a later Width or Height is replaced by the fit. Children laid
    // out beside each other thus never fall off the form's edge.
    bool GetAutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    ZOL_PROPERTY(TForm, bool, AutoSize);
    // Space kept free inside the form's edges: the client area, where the
    // children sit, is inset by it on every side.
    int GetBorderWidth() const { return ClientInset(); }
    void SetBorderWidth(int value) { SetClientInset(value); }
    ZOL_PROPERTY(TForm, int, BorderWidth);

    TWinControl* GetActiveControl() const { return FocusedControl(); }
    ZOL_READONLY_PROPERTY(TForm, TWinControl*, ActiveControl);

    TModalResult ShowModal();
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void Close();
    bool Modal() const { return loop_ != nullptr || modal_; }

    TNotifyEvent OnShow;
    TCloseEvent OnClose;
    // Runs when the form is freed with Free() (also by its owner), while the
    // whole form is still there. A form with an OnDestroy must never be
    // destroyed with `delete`: that is reported, and a debug build stops.
    TNotifyEvent OnDestroy;

    void SetBounds(int left, int top, int width, int height) override;
    bool DialogKey(WORD key, TShiftState shift) override;
    // The window's size and place as the window system reports them.
    void WindowGeometryChanged(int left, int top, int width, int height);

protected:
    void BeforeDestruction() override;
    void VisibleChanged() override;
    void TextChanged() override;
    bool ShowsWithoutParent() const override { return true; }

private:
    void applyWindowFlags();
    // OnClose with the default action; false when the handler kept the form.
    bool runClose(TCloseAction& action);
    // OnClose for the modal result just set; false when the form stays open.
    bool closeModal();

    TFormBorderStyle borderStyle_ = bsSizeable;
    TWindowState windowState_ = wsNormal;
    TModalResult modalResult_ = mrNone;
    TRect normalBounds_;
    bool modal_ = false;
    class QEventLoop* loop_ = nullptr;
    // The modal loop was ended by a result, not by the application.
    bool loopEnded_ = false;
    bool destroyRaised_ = false;
    bool autoSize_ = false;
};

namespace Forms {

class TApplication : public TComponent {
public:
    explicit TApplication(TComponent* AOwner = nullptr) : TComponent(AOwner) {}

    // Constructs a form owned by the application into `reference`. The
    // reference holds the form before its constructor runs: module code
    // reaches its main form through that variable, also from handlers the
    // construction itself raises (an OnResize while the window is laid out).
    // A constructor that fails leaves the reference null.
    template <class T>
    void CreateForm(T*& reference) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        void* storage = ::operator new(sizeof(T));
        reference = static_cast<T*>(storage);
        try {
            new (storage) T(this);
        } catch (...) {
            reference = nullptr;
            ::operator delete(storage);
            throw;
        }
    }
    // Shows an exception's message in an error box.
    void ShowException(const Exception* error);
    // Handles what is waiting in the event queue, then returns.
    void ProcessMessages();
};

class TScreen : public TComponent {
public:
    explicit TScreen(TComponent* AOwner = nullptr) : TComponent(AOwner) {}

    int GetWidth() const;
    int GetHeight() const;
    TCursor GetCursor() const { return cursor_; }
    // crNone hides the pointer over every window of the process.
    void SetCursor(TCursor cursor);
    ZOL_READONLY_PROPERTY(TScreen, int, Width);
    ZOL_READONLY_PROPERTY(TScreen, int, Height);
    ZOL_PROPERTY(TScreen, TCursor, Cursor);

private:
    TCursor cursor_ = crDefault;
};

// The application and screen objects in use: each library that carries the
// framework has its own, and a host can install its objects in their place.
extern TApplication* Application;
extern TScreen* Screen;

}  // namespace Forms

// Removes what the framework left in the Qt application, which outlives it:
// the objects it parented to the application (the AltGr watch) and a hidden
// pointer; it also closes the audio device, whose thread runs the framework's
// code. A library that carries the framework calls it before it is
// unloaded, since Qt would otherwise run code of the unloaded library when it
// deletes those objects at its own end. Safe to call twice and without a Qt
// application; a control made afterwards starts the framework again.
void ShutdownFramework();

using Forms::Application;
using Forms::Screen;
using Forms::TApplication;
using Forms::TScreen;
